#!/usr/bin/env python3
"""Writes the placeholder skeleton data sets in data/skeletons/ (one JSON file per factory).

The game only relies on the armature, animation, frame-event and costume-texture names; the bodies are
simple coloured parts whose keyframes make every animation visibly move. Run it again after editing the
inventory below; the output is deterministic.
"""
import hashlib
import json
import math
import os
import re
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "skeletons")

# Loops unless named here (or an A pose); lead-ins continue into the loop named after them.
ONCE = {"dead", "hurt", "in", "out", "open", "close", "dive", "teleport", "shoot", "die", "start",
        "idle1", "idle2_lead", "pose1A", "pose2A", "pose3A", "pose4A", "pose5A", "pose6A"}


def h(name, salt=""):
    return int(hashlib.md5((salt + name).encode()).hexdigest()[:8], 16)


def colour(name, salt=""):
    v = h(name, salt)
    hue = (v % 360) / 360.0
    s, l = 0.55 + (v >> 9) % 30 / 100.0, 0.5 + (v >> 17) % 15 / 100.0
    # hsl -> rgb
    def f(n):
        k = (n + hue * 12) % 12
        a = s * min(l, 1 - l)
        return l - a * max(-1, min(k - 3, 9 - k, 1))
    return "#%02x%02x%02x" % tuple(int(round(255 * f(n))) for n in (0, 8, 4))


def r3(x):
    return round(x, 3)


# --- inventory -------------------------------------------------------------------------------------
# foe armature -> (extra animations, frame labels); every foe also has "idle" and "dead".
FOES = {
    "AlienPink": ([], []), "AlienPinkBig": ([], []), "AlienRed": ([], []), "AlienRedBig": ([], []),
    "AlienYellow": ([], []), "AlienYellowBig": ([], []),
    "ArmorDemon": ([], ["shoot1", "shoot2"]), "ArmorKnight": ([], ["shoot1", "shoot2"]),
    "KnightCircle": ([], ["shoot1", "shoot2"]), "KnightTriangle": ([], ["shoot1", "shoot2"]),
    "BatBlack": ([], ["shoot1"]), "BatFluffy": ([], ["shoot1"]), "BirdThunder": ([], ["shoot1"]),
    "PurpleButterfly": ([], ["shoot1"]), "PurpleYellow": ([], ["shoot1"]), "RedButterfly": ([], ["shoot1"]),
    "BatRed": (["dive"], []), "BirdFire": (["dive"], []),
    "BeatleBlack": ([], []), "BeatleBrown": ([], []), "BeatleGold": ([], []), "BeatleRed": ([], []),
    "SpiderBlack": ([], []), "SpiderBrown": ([], []),
    "BeeRed": ([], []), "BeeYellow": ([], []), "Dragonfly": ([], []),
    "BigGreenBush": ([], ["shoot1", "shoot2"]), "BushRed": ([], ["shoot1", "shoot2"]),
    "BushRedBig": ([], ["shoot1", "shoot2"]), "BushSnow": ([], ["shoot1", "shoot2"]),
    "GreenBush": ([], ["shoot1", "shoot2"]), "GreenBushFlower": ([], ["shoot1", "shoot2"]),
    "MightyOak": ([], ["shoot1", "shoot2"]), "Mushroom": ([], ["shoot1", "shoot2"]),
    "BigGreenSlime": ([], []), "GreenSlime": ([], []), "CarrotSlime": ([], []), "SlimeSkull": ([], []),
    "SlimeSnow": ([], []), "SlimeSnowBig": ([], []), "BigMudSlime": ([], []), "MudSlime": ([], []),
    "SlimePichu": ([], []), "SlimePikachu": ([], []), "SlimeRed": ([], []), "SlimeRedBig": ([], []),
    "BirdGull": ([], []), "BlueButterfly": ([], []), "IdolYellow": (["shoot"], ["shoot"]),
    "BombC": ([], []), "BombCopperBig": ([], []), "BombCopperSmall": ([], []), "BombO": ([], []),
    "BombSteelBig": ([], []), "BombSteelSmall": ([], []), "BombT": ([], []), "BombX": ([], []),
    "Missile": ([], []),
    "BoneLeft": (["in"], []), "BoneMiddle": (["in"], []), "BoneRight": (["in"], []), "Honeycomb": (["in"], []),
    "HoneycombB": (["in"], []), "SpikeballCopper": (["in"], []), "SpikeballSteel": (["in"], []),
    "BrownBunny": ([], ["shoot"]), "GrassBunny": ([], ["shoot"]), "IceBunny": ([], ["shoot"]),
    "KittenSkeleton": ([], ["shoot"]),
    "BubbleBig": (["in"], []), "BubbleSmall": (["in"], []), "IceCube": (["in"], []),
    "BushBlack": ([], []), "BushBlackBig": ([], []), "Tree": ([], []),
    "Cactus": ([], []), "CactusBig": ([], []), "CactusFlower": ([], []),
    "CloudBaby": ([], []), "CloudIce": ([], []), "CloudThunder": ([], []), "CloudWater": ([], []),
    "CloudWind": ([], []),
    "CoralMonster": (["shoot"], ["shoot1", "shoot2"]), "SpikeFish": (["shoot"], ["shoot1", "shoot2", "shoot3"]),
    "Squid": (["shoot"], []),
    "CrabPink": (["in", "out"], []), "CrabRed": (["in", "out"], []), "SlimeCrab": (["in", "out"], []),
    "SlimeTurtle": (["in", "out"], []),
    "CrystalBlue": ([], []), "EmeraldMonolith": ([], []), "MonolithIce": ([], []), "RubyMonolith": ([], []),
    "CrystalRed": ([], ["shoot1", "shoot2", "shoot3"]), "PlasmaFire": ([], ["shoot1", "shoot2", "shoot3"]),
    "PlasmaSpark": ([], ["shoot1", "shoot2", "shoot3"]), "SpriteLightning": ([], ["shoot1", "shoot2", "shoot3"]),
    "SpriteThunder": ([], ["shoot1", "shoot2", "shoot3"]),
    "FireChunk": ([], []), "SpikeballFire": ([], []),
    "FlybotCopper": (["shoot"], []), "FlybotCopperBig": (["shoot"], []), "FlybotSteel": (["shoot"], []),
    "FlybotSteelBig": (["shoot"], []), "FlybotCopperGuns": (["shoot"], []), "FlybotSteelGuns": (["shoot"], []),
    "GoldBot": (["in", "out"], []), "GoldWingRight": (["in", "out"], []), "Golem": (["in", "out"], []),
    "GolemIce": (["in", "out"], []), "GolemIceLeft": (["in", "out"], []), "GolemIceRight": (["in", "out"], []),
    "GolemWingLeft": (["in", "out"], []), "GolemWingRight": (["in", "out"], []),
    "GrassSpikeBall": (["shoot"], ["shoot"]), "SpikeBallIce": ([], ["shoot"]), "GreenJelly": ([], []),
    "IdolBlue": ([], ["shoot"]), "IdolRed": ([], ["shoot"]), "IdolIce": ([], ["shoot"]),
    "IdolIceBig": ([], ["shoot"]), "WoodenIdol": ([], ["shoot"]),
    "IdolCopper": ([], []), "IdolCopperBig": ([], []), "IdolSteel": ([], []), "IdolSteelBig": ([], []),
    "IdolGreen": ([], ["shoot"]), "IdolFire": ([], []),
    "JellyBlue": ([], []), "JellyGreen": ([], []), "JellyPink": ([], []), "JellyRed": ([], []),
    "JellyYellow": ([], []),
    "Kitten": ([], []), "KittenIgloo": ([], []), "KittenTank": ([], []),
    "Kitten1": ([], []), "Kitten2": ([], []), "Kitten3": ([], []), "Kitten4": ([], []), "Kitten5": ([], []),
    "Kitten6": ([], []),
    "MeteorBig": ([], []), "MeteorHuge": ([], []), "MeteorMedium": ([], []), "MeteorSmall": ([], []),
    "MeteorTiny": ([], []),
    "MonolithCosmic": (["in", "out"], []), "MonolithCosmicSmall": (["in", "out"], ["shoot", "shoot2"]),
    "Ring": (["in"], []), "RingBomb": (["in"], []), "RuneRed": (["in"], []), "RuneYellow": (["in"], []),
    "Shield": (["in"], []),
    "SlingerGun": ([], ["shoot"]), "SlingerSword": ([], ["shoot"]),
    "SpriteBurn": ([], []), "SpriteFire": ([], []),
    "SpriteIce": ([], ["shoot1", "shoot2", "shoot3", "shoot4", "shoot5", "shoot6"]),
    "SpriteSnow": ([], ["shoot1", "shoot2", "shoot3", "shoot4", "shoot5", "shoot6"]),
    "WraithIce": ([], ["shoot1", "shoot2", "shoot3", "shoot4", "shoot5", "shoot6"]),
    "StarOrange": ([], []), "StarYellow": ([], []),
    "UfoCopper": ([], []), "UfoCopperBig": ([], []), "UfoSteel": (["shoot"], []), "UfoSteelBig": (["shoot"], []),
    "WormBody": ([], []), "WormHead": (["shoot"], []), "WormTail": ([], []),
    "WraithDark": (["teleport"], ["move", "shoot1", "shoot2"]), "WraithFire": (["teleport"], ["shoot1", "shoot2"]),
    "WraithThunder": (["teleport"], ["shoot"]),
}

# Boss armatures: animations (with frame labels per animation). Every boss has "hurt" and "dead".
def golem():
    a = {"idle": []}
    for i in range(1, 7):
        a["pose%dA" % i] = [["whoosh"], ["ceiling"], ["bam"], ["whoosh", "bam"], ["ceiling", "bam"], ["whoosh"]][i - 1]
        a["pose%dB" % i] = []  # the firing stances loop all through a pattern: no slam in them
    return a

WASP = {"idle": [], "idle2": [], "idle3": [], "idle4": [], "idle5": [], "idle6": [], "left": [], "right": []}
BOSSES = {
    "bosses1": {
        "BigBush": {"idle": [], "mad": [], "tired": []},
        "Turtle": {"idle": [], "idleAll": [], "idlePink": [], "idleYellow": [], "sway": ["bam"]},
        "Protector": {"idle": [], "idle3": ["bam"], "idle4": ["bam"], "walk": ["step", "step"]},
        "IceGolem": golem(),
        "BigWasp": dict(WASP, idle7=[]),
    },
    "bosses2": {
        "BigEye": {"idle": ["roll"], "open": [], "close": []},
        "BigEyeBaby": {"idle": [], "open": [], "close": []},
        "HoverTank": {"idle": [], "idle2": [], "idle3": [], "left": [], "right": []},
        "BigSpider": {"idle": [], "idle2": [], "idle3": [], "idle4": [], "walk": ["step", "step"]},
        "Godly": {"idle": [], "idle2": ["thrash"], "idle3": ["thrash"], "idle4": ["thrash"]},
        "Halo": {"idle": []},
        "Vorgath": {"idle": [], "idle1": ["open1"], "idle12": ["eye1"], "idle2": ["open2"], "idle22": ["eye2"],
                    "idle3": ["close"], "idle4": ["shock"], "idle42": ["eye1", "eye2"]},
        "VorgathTentacle": {"idle": []},
    },
    "bosses3": {
        "ProtectorB": {"idle": [], "idle2": [], "idle3": ["bam"], "idle4": ["bam"], "walk": ["step", "step"]},
        "IceGolemB": golem(),
        "HoverTankB": {"idle": [], "idle2": [], "idle3": [], "left": [], "right": []},
        "BigSpiderB": {"idle": [], "idle2": [], "idle3": [], "walk": ["step", "step"]},
        "GodlyB": {"idle": [], "idle2": ["thrash"], "idle3": ["thrash"], "idle4": ["thrash"]},
    },
    "bosses4": {
        "BigBushB": {"idle": [], "mad": [], "tired": []},
        "TurtleB": {"idle": [], "idleAll": [], "sway": ["bam"], "idleOrange": [], "idleRed": [], "idleNone": []},
        "BigWaspB": dict(WASP),
        "BigEyeB": {"idle": ["roll"], "open": [], "close": []},
        "BigEyeBabyB": {"idle": [], "open": [], "close": []},
        "HaloB": {"idle": []},
    },
}
LEAD_INS = {"idle1": "idle12", "idle2": "idle22", "idle4": "idle42"}  # final boss only
# The slams: the loops whose "bam" shakes the field hard. Each is a 5 s loop with one heavy landing, the
# "bam" on the landing itself, so a pattern shakes that hard once a loop rather than all the time (the
# walkers play their stances at half speed after a walk: once every 10 s).
SLAMS = {("Turtle", "sway"), ("TurtleB", "sway"), ("Protector", "idle3"), ("Protector", "idle4"),
         ("ProtectorB", "idle3"), ("ProtectorB", "idle4")}
SLAM_SECONDS = 5.0
MINIONS = {"BigEyeBaby", "BigEyeBabyB", "VorgathTentacle", "Halo", "HaloB"}

CAPTIONS = ["LevelStart", "LevelComplete", "LevelFailed", "BonusStart", "BonusFailed", "Perfect", "Good",
            "TimeOut", "BossIncoming"]

# character -> (armature suffix, skin path, skin parts)
PLAYERS = {
    "Brodin": ("PlayerBrodin", "!Players/Brodin/", ["Hat", "Back", "RightArm", "LeftArm", "Sword"]),
    "Tumbix": ("PlayerTumbix", "!Players/Tumbix/", ["Head", "Body", "Tail", "Star"]),
    "DryTumbix": ("PlayerDryTumbix", "!Players/DryTumb/", ["Head", "Body", "Tail", "Leaf"]),
    "Zelvia": ("PlayerZelv", "!Players/Zelv/", ["Dress", "LeftArm", "RightArm", "Ribbon", "LeftRibbon", "RightRibbon",
                                                "RightWing", "LeftWing", "RightFeather", "LeftFeather"]),
    "Kestor": ("PlayerKestor", "!Players/Kestor/", ["Legs", "Back", "Hat", "RightWing", "LeftWing", "RightFlap",
                                                    "LeftFlap"]),
    "Imri": ("PlayerImri", "!Players/Imri/", ["LeftHair", "RightHair", "Back", "Skirt", "Leaf", "RightArm",
                                              "LeftArm"]),
    "ZerivEraza": ("PlayerZerivEraza", "!Players/Bunny/", ["Carrot", "LeftEar", "RightEar", "Body", "Tail",
                                                           "LeftWing", "RightWing"]),
    "Selvine": ("PlayerSelvine", "!Players/Selvine/", ["LeftWing", "RightWing", "Hair", "Phones", "Back",
                                                       "RightArm", "LeftArm", "Skirt"]),
}
# Costume textures of these armatures share one picture for the left and right wing and feather.
SHARED_WING = {"PlayerZelv", "PlayerSelvine", "PlayerZerivEraza"}

BOMBS = {  # factory -> (armature, frame labels of its "in" animation)
    "brodinBomb": ("!Players/BrodinBomb", ["shoot2"]),
    "imriBomb": ("!Players/ImriBomb", ["shoot1", "shoot2"]),
    "zelvBomb": ("!Players/ZelvBomb", ["shoot1", "shoot2"]),
    "kestorBomb": ("!Players/KestorBomb", ["shoot1", "shoot3", "shoot4"]),
    "tumbBomb": ("!Players/BombTumbix", ["shoot1", "shoot2"]),
    "dryBomb": ("!Players/BombDryTumbix", ["shoot1", "shoot2"]),
    "bunnyBomb": ("!Players/BombBunny", ["shoot1", "shoot2"]),
    "selvineBomb": ("!Players/BombSelvine", ["shoot1", "shoot2"]),
}

# --- bodies and motion -----------------------------------------------------------------------------

def part(shape, w, h_, c, **extra):
    d = {"shape": shape, "width": r3(w), "height": r3(h_), "color": c}
    d.update(extra)
    return d


# Kinds whose skins must tell apart at a glance: body, limb and core colours and the body shape.
SKINS = {
    "!Armatures/Kitten1": ("#f08c2c", "#ffd2a0", "#7a3a10", "ellipse"),   # ginger
    "!Armatures/Kitten2": ("#9aa2ac", "#dfe4ea", "#3c4450", "ellipse"),   # grey
    "!Armatures/Kitten3": ("#f6f2e8", "#f0a0b4", "#5a5050", "ellipse"),   # white, pink paws
    "!Armatures/Kitten4": ("#3a3238", "#f2f2f2", "#f0d040", "ellipse"),   # black, white paws
    "!Armatures/Kitten5": ("#8cc8f4", "#ffffff", "#2060a0", "triangle"),  # snowy blue
    "!Armatures/Kitten6": ("#8a5a34", "#e8c89c", "#30a050", "rect"),      # brown tabby
    # wall tiles: honey and bone, so a wall reads as one
    "!Armatures/Honeycomb": ("#f0b020", "#ffe27a", "#a86410", "rect"),
    "!Armatures/BoneMiddle": ("#efe6d0", "#d6c8a8", "#b0a080", "rect"),
    "!Armatures/BoneLeft": ("#efe6d0", "#d6c8a8", "#b0a080", "ellipse"),
    "!Armatures/BoneRight": ("#efe6d0", "#d6c8a8", "#b0a080", "ellipse"),
    # cacti in greens; beetles, spiders, wasps and dragonfly in their burst's colour (red or yellow)
    "!Armatures/Cactus": ("#3a9a40", "#7ad060", "#e8f0b0", "rect"),
    "!Armatures/CactusBig": ("#2f8a38", "#7ad060", "#e8f0b0", "rect"),
    "!Armatures/CactusFlower": ("#3a9a40", "#7ad060", "#ff7ab8", "rect"),
    "!Armatures/BeatleBrown": ("#8a5a30", "#e04a3a", "#ffb0a0", "ellipse"),
    "!Armatures/BeatleRed": ("#d8302a", "#ff8a6a", "#ffd8c8", "ellipse"),
    "!Armatures/BeatleGold": ("#e8c030", "#fff080", "#a07810", "ellipse"),
    "!Armatures/BeatleBlack": ("#2a2228", "#d8302a", "#ff6a5a", "ellipse"),
    "!Armatures/SpiderBlack": ("#26262c", "#c8302a", "#ff5040", "triangle"),
    "!Armatures/SpiderBrown": ("#f08cb4", "#d8302a", "#ffe0ee", "triangle"),
    "!Armatures/BeeRed": ("#d8302a", "#ffe0d8", "#2a1a1a", "ellipse"),
    "!Armatures/BeeYellow": ("#f0c020", "#fff8d0", "#2a2218", "ellipse"),
    "!Armatures/Dragonfly": ("#c82a3a", "#ffd0d8", "#5a1018", "triangle"),
}


def body_bones(name, size):
    """A body with two limbs and a core: enough to see bobbing, swinging and fading."""
    c1, c2, c3 = colour(name), colour(name, "limb"), colour(name, "core")
    shape = ["ellipse", "rect", "triangle"][h(name, "shape") % 3]
    if name in SKINS:
        c1, c2, c3, shape = SKINS[name]
    return [
        {"name": "leftLimb", "x": r3(-size * 0.45), "y": r3(size * 0.05),
         "display": part("ellipse", size * 0.45, size * 0.22, c2)},
        {"name": "rightLimb", "x": r3(size * 0.45), "y": r3(size * 0.05),
         "display": part("ellipse", size * 0.45, size * 0.22, c2)},
        {"name": "body", "display": part(shape, size, size * 0.85, c1)},
        {"name": "core", "parent": "body", "y": r3(-size * 0.1), "display": part("ellipse", size * 0.32, size * 0.32, c3)},
    ]


# --- playable characters ---------------------------------------------------------------------------
# Each character is drawn as what it is: a pirate knight with a raised sword, a magical girl of white
# flames with angel wings, an ace pilot with plane wings, a nature girl with green twin tails, an orange
# cat with its star, a ghostly dead cat, a pink slime bunny and a blue musician with headphones.
# The figure's middle sits on the hit dot (the armature is drawn at the character's offset), and its
# colours are kept apart from each other's so four players read at play size. Costumes recolour the
# costume parts and, for some, change a part's shape; costume 1 is the figure as drawn.

SKIN = "#f6cfa8"

# character -> list of (bone, parent, shape, w, h, colour role, x, y, rotation); bones are drawn in
# this order, so what lies behind comes first. "body" (the moving root) is invisible.
FIGURES = {
    "Brodin": [
        ("Back", "body", "triangle", 30, 34, "cape", 0, 6, 0),
        ("LeftArm", "body", "ellipse", 8, 16, "coat", -11, 5, 15),
        ("torso", "body", "rect", 17, 20, "coat", 0, 5, 0),
        ("belt", "body", "rect", 17, 4, "#e0b040", 0, 9, 0),
        ("head", "body", "ellipse", 15, 15, SKIN, 0, -8, 0),
        ("Hat", "body", "dome", 30, 12, "hat", 0, -16, 0),
        ("RightArm", "body", "ellipse", 8, 16, "coat", 11, 4, -30),
        ("Sword", "RightArm", "rect", 5, 34, "steel", 6, -16, 20),
    ],
    "Zelvia": [
        ("LeftWing", "body", "flame", 16, 26, "wing", -15, -2, -70),
        ("RightWing", "body", "flame", 16, 26, "wing", 15, -2, 70),
        ("LeftFeather", "body", "flame", 10, 16, "feather", -14, 9, -110),
        ("RightFeather", "body", "flame", 10, 16, "feather", 14, 9, 110),
        ("hair", "body", "cloud", 22, 20, "#ffe9a0", 0, -9, 0),
        ("Dress", "body", "triangle", 26, 24, "dress", 0, 9, 0),
        ("LeftArm", "body", "ellipse", 6, 13, "glove", -10, 3, 20),
        ("RightArm", "body", "ellipse", 6, 13, "glove", 10, 3, -20),
        ("head", "body", "ellipse", 14, 14, SKIN, 0, -8, 0),
        ("LeftRibbon", "body", "ellipse", 5, 13, "ribbon", -9, -12, 25),
        ("RightRibbon", "body", "ellipse", 5, 13, "ribbon", 9, -12, -25),
        ("Ribbon", "body", "diamond", 16, 8, "ribbon", 0, -17, 0),
    ],
    "Kestor": [
        ("Back", "body", "triangle", 12, 14, "tail", 0, 16, 0),
        ("LeftWing", "body", "rect", 26, 9, "wing", -16, 3, -4),
        ("RightWing", "body", "rect", 26, 9, "wing", 16, 3, 4),
        ("LeftFlap", "body", "rect", 10, 6, "flap", -26, 5, -4),
        ("RightFlap", "body", "rect", 10, 6, "flap", 26, 5, 4),
        ("Legs", "body", "rect", 12, 10, "legs", 0, 13, 0),
        ("torso", "body", "ellipse", 16, 20, "#7a4a2a", 0, 4, 0),
        ("scarf", "body", "rect", 14, 4, "#f4f4f4", 0, -2, 0),
        ("head", "body", "ellipse", 14, 14, SKIN, 0, -9, 0),
        ("goggles", "body", "rect", 14, 5, "#50d0ff", 0, -11, 0),
        ("Hat", "body", "dome", 16, 9, "hat", 0, -15, 0),
    ],
    "Imri": [
        ("Back", "body", "rect", 7, 20, "quiver", -8, 0, -25),
        ("LeftHair", "body", "ellipse", 9, 26, "hair", -9, -4, 10),
        ("RightHair", "body", "ellipse", 9, 26, "hair", 9, -4, -10),
        ("torso", "body", "rect", 13, 16, "#9ad868", 0, 3, 0),
        ("Skirt", "body", "cloud", 24, 14, "skirt", 0, 12, 0),
        ("LeftArm", "body", "ellipse", 5, 12, SKIN, -9, 3, 20),
        ("RightArm", "body", "ellipse", 5, 12, SKIN, 9, 3, -20),
        ("head", "body", "ellipse", 14, 14, SKIN, 0, -9, 0),
        ("fringe", "body", "dome", 15, 6, "#2f8a3c", 0, -14, 0),
        ("Leaf", "body", "diamond", 8, 13, "leaf", 4, -19, 30),
    ],
    "Tumbix": [
        ("Tail", "body", "ellipse", 6, 20, "fur", 12, 8, 35),
        ("Body", "body", "ellipse", 20, 18, "suit", 0, 9, 0),
        ("leftEar", "body", "triangle", 9, 10, "#ff9a2a", -7, -15, -10),
        ("rightEar", "body", "triangle", 9, 10, "#ff9a2a", 7, -15, 10),
        ("Head", "body", "ellipse", 24, 19, "fur", 0, -6, 0),
        ("Star", "body", "star", 15, 15, "star", -15, -14, 0),
    ],
    "DryTumbix": [
        ("Tail", "body", "flame", 8, 22, "fur", 11, 10, 150),
        ("Body", "body", "flame", 20, 22, "suit", 0, 8, 180),
        ("leftEar", "body", "triangle", 9, 7, "#8a7aa0", -7, -13, -25),
        ("rightEar", "body", "triangle", 9, 11, "#8a7aa0", 7, -15, 10),
        ("Head", "body", "ellipse", 24, 19, "fur", 0, -6, 0),
        ("Leaf", "body", "diamond", 9, 13, "leaf", -6, -18, -35),
    ],
    "ZerivEraza": [
        ("LeftWing", "body", "flame", 12, 20, "wing", -15, 0, -75),
        ("RightWing", "body", "flame", 12, 20, "wing", 15, 0, 75),
        ("Tail", "body", "ellipse", 9, 9, "tail", 11, 13, 0),
        ("LeftEar", "body", "ellipse", 7, 20, "slime", -6, -15, -12),
        ("RightEar", "body", "ellipse", 7, 20, "slime", 6, -15, 12),
        ("Body", "body", "blob", 28, 25, "slime", 0, 4, 0),
        ("Carrot", "body", "triangle", 7, 15, "carrot", 13, 6, 160),
    ],
    "Selvine": [
        ("Back", "body", "ellipse", 22, 30, "hair", 0, -1, 0),
        ("LeftWing", "body", "triangle", 12, 22, "wing", -15, 0, -70),
        ("RightWing", "body", "triangle", 12, 22, "wing", 15, 0, 70),
        ("torso", "body", "rect", 13, 14, "#e8f0ff", 0, 3, 0),
        ("Skirt", "body", "triangle", 22, 15, "skirt", 0, 11, 0),
        ("LeftArm", "body", "ellipse", 5, 12, SKIN, -9, 3, 20),
        ("RightArm", "body", "ellipse", 5, 12, SKIN, 9, 3, -20),
        ("Phones", "body", "rect", 23, 7, "phones", 0, -9, 0),
        ("head", "body", "ellipse", 14, 14, SKIN, 0, -9, 0),
        ("Hair", "body", "dome", 16, 7, "hair", 0, -14, 0),
    ],
}

# character -> four costume palettes (role -> colour), costume 1 first
PALETTES = {
    "Brodin": [dict(cape="#c8262e", coat="#2a3656", hat="#1e1e26", steel="#e4ecf6"),
               dict(cape="#2a5ad0", coat="#3a2a20", hat="#5a3a1e", steel="#ffd860"),
               dict(cape="#1e1e26", coat="#5a1e2a", hat="#c8262e", steel="#c8d0dc"),
               dict(cape="#f0f0f4", coat="#8a96a8", hat="#b8c2d0", steel="#80e8ff")],
    "Zelvia": [dict(wing="#fbfbff", feather="#e4e6ff", dress="#ffffff", glove="#fbfbff", ribbon="#ff4f98"),
               dict(wing="#fff4d8", feather="#ffe08a", dress="#ffe8a8", glove="#fff4d8", ribbon="#ff8a1a"),
               dict(wing="#ffe0f0", feather="#ffb0d8", dress="#ff9ac8", glove="#ffffff", ribbon="#a040e0"),
               dict(wing="#e0f6ff", feather="#b0e4ff", dress="#f0f8ff", glove="#ffffff", ribbon="#2a8ae0")],
    "Kestor": [dict(tail="#8a7a4a", wing="#c8a860", flap="#d8402e", legs="#4a3a2a", hat="#6a3c1e"),
               dict(tail="#5a6a3a", wing="#7a8a4a", flap="#f0d040", legs="#3a3a2a", hat="#3a4a2a"),
               dict(tail="#8a1e1e", wing="#d8302a", flap="#f4f4f4", legs="#2a2a2a", hat="#8a1e1e"),
               dict(tail="#8a96a8", wing="#c8d0dc", flap="#2a6ad0", legs="#4a4a56", hat="#5a6470")],
    "Imri": [dict(quiver="#8a5a34", hair="#3aa048", skirt="#2f8f3a", leaf="#7ae04a"),
             dict(quiver="#6a4a2a", hair="#e8a040", skirt="#c86a2a", leaf="#e84a2a"),
             dict(quiver="#8a5a34", hair="#5ac8a0", skirt="#ff8ab0", leaf="#ffd0e0"),
             dict(quiver="#4a3a2a", hair="#2a6a30", skirt="#6a4a2a", leaf="#c8e040")],
    "Tumbix": [dict(fur="#ff9a2a", suit="#ffb860", star="#ffe040"),
               dict(fur="#ff9a2a", suit="#3a6ad0", star="#ffffff"),
               dict(fur="#ff9a2a", suit="#d8302a", star="#ffe040"),
               dict(fur="#ff9a2a", suit="#2a2a36", star="#ff80c0")],
    "DryTumbix": [dict(fur="#8a7aa0", suit="#4a3a60", leaf="#a0703c"),
                  dict(fur="#8a7aa0", suit="#2a4a3a", leaf="#6a8a3a"),
                  dict(fur="#8a7aa0", suit="#6a1e2a", leaf="#3a2a1e"),
                  dict(fur="#8a7aa0", suit="#1e1e26", leaf="#c8c0a0")],
    "ZerivEraza": [dict(wing="#fbfbff", tail="#ffffff", slime="#ff74b4", carrot="#ff8c1a"),
                   dict(wing="#fff0a0", tail="#ffffff", slime="#b478ff", carrot="#ff8c1a"),
                   dict(wing="#d8f4ff", tail="#ffffff", slime="#5ad8c0", carrot="#ff5a1a"),
                   dict(wing="#2a2a36", tail="#3a3a46", slime="#ff4a5a", carrot="#ffd040")],
    "Selvine": [dict(hair="#3a5ae0", wing="#70d0ff", skirt="#23307a", phones="#ff3aa0"),
                dict(hair="#8a4ae0", wing="#d0a0ff", skirt="#3a1e6a", phones="#40e0e0"),
                dict(hair="#e8e8f4", wing="#70d0ff", skirt="#3a5ae0", phones="#202030"),
                dict(hair="#1e2a6a", wing="#ff70b0", skirt="#101018", phones="#ffd040")],
}

# character -> costume number -> part -> shape the costume gives that part
COSTUME_SHAPES = {
    "Brodin": {4: {"Hat": "ellipse"}},                   # a knight's helm
    "Zelvia": {3: {"Ribbon": "star"}, 4: {"Dress": "dome"}},
    "Kestor": {4: {"Hat": "ellipse"}},                     # a pilot's helmet
    "Imri": {2: {"Leaf": "star"}, 3: {"Leaf": "flame"}},   # a blossom, a flame flower
    "Tumbix": {4: {"Star": "ring"}},
    "DryTumbix": {3: {"Leaf": "spiky"}},
    "ZerivEraza": {4: {"LeftWing": "cloud", "RightWing": "cloud"}},
    "Selvine": {3: {"Phones": "ellipse"}, 4: {"Skirt": "dome"}},
}

# Shared wing and feather textures draw as the right-hand part; the bone's rotation mirrors it.
def player_figure(char, suffix, gxo, gyo):
    """Bones, costume part displays {part: [display for costume 1..4]} and the two swinging limbs."""
    scale = 0.45 * 1.5
    big = 1.3  # the figures are drawn at about 32 px in play
    # The armature is placed at (gxo, -30 + gyo) from the hit point: undo it so the figure's middle
    # is on the hit point.
    x0, y0 = -gxo / scale, (30 - gyo) / scale
    pal = PALETTES[char]
    bones = [{"name": "body", "x": r3(x0), "y": r3(y0), "display": part("ellipse", 1, 1, "#00000000")}]
    skins = {}
    for (name, parent, shape, w, h_, role, x, y, rot) in FIGURES[char]:
        c = pal[0].get(role, role)
        w, h_, x, y = w * big, h_ * big, x * big, y * big
        b = bone(name, parent, shape, w, h_, c, x=x, y=y, rot=rot)
        bones.append(b)
        skins[name] = [part(COSTUME_SHAPES.get(char, {}).get(k, {}).get(name, shape), w, h_,
                            pal[k - 1].get(role, role)) for k in range(1, 5)]
    # the face, on top of the head
    head = next((b for b in bones if b["name"] in ("head", "Head", "Body") and b["name"] != "body"
                 and (b["name"] != "Body" or char == "ZerivEraza")), None)
    if head is not None:
        hy = head.get("y", 0) + (1 if char in ("Tumbix", "DryTumbix") else 0)
        iris = {"DryTumbix": "#c01818", "Tumbix": "#2aa040", "ZerivEraza": "#c01870"}.get(char, "#3a2a20")
        big = char in ("Tumbix", "DryTumbix", "ZerivEraza")
        sz, gap = (5 * 1.3, 9 * 1.3) if big else (3.2 * 1.3, 6 * 1.3)
        for side, nm in ((-1, "leftEye"), (1, "rightEye")):
            bones.append(bone(nm, "body", "eye", sz, sz * 1.15, "#ffffff", x=side * gap / 2 + head.get("x", 0),
                              y=hy, c2=iris))
    return bones, skins


# --- foe and boss figures by family -----------------------------------------------------------------
# A figure's family and colours come from the words of its name, so a new kind added to the inventory
# gets a fitting look without drawing of its own: "BatBlack" is a black bat, "JellyPink" a pink jelly.
# The game fits each figure to its kind's hit area at run time (the "body" bone covers it), so sizes
# here only set proportions.

COLOUR_WORDS = {
    "pink": "#ff6fb5", "red": "#e8323c", "yellow": "#ffd93a", "black": "#3c3448", "brown": "#8a5a34",
    "gold": "#f0c030", "golden": "#f0c030", "green": "#4cc94c", "blue": "#3f86ff", "purple": "#9b55e0",
    "white": "#f2f2f2", "pale": "#efe3c0", "snow": "#e6f0ff", "ice": "#9fdcff", "fire": "#ff7a1a",
    "mud": "#7a5a3a", "copper": "#c97a40", "steel": "#9aa6b4", "orange": "#ff9a2a", "grass": "#6ad04a",
    "emerald": "#2fbf71", "ruby": "#d81e4a", "carrot": "#ff8c1a", "thunder": "#ffe640", "lightning": "#fff070",
    "dark": "#4a2a6a", "cosmic": "#6a4ad0", "wooden": "#a0703c", "wood": "#a0703c", "skull": "#e8e0d0", "skeleton": "#ede4d0",
    "pichu": "#ffe04a", "pikachu": "#ffd020", "water": "#4aa0ff", "wind": "#b0f0dc", "plasma": "#ff5ae0",
    "spark": "#fff27a", "burn": "#ff5020", "fluffy": "#d8c8e8", "gull": "#f4f4f4", "honey": "#f0b030",
    "topaz": "#ffc830", "silver": "#c8d0dc", "grey": "#8a8a96", "gray": "#8a8a96", "cyan": "#40e0e0",
    "violet": "#a060ff", "lava": "#ff4a10", "sand": "#e0c080", "sandy": "#e0c080", "rainbow": "#ff80c0",
}

# family -> (main colour, accent colour) when the name carries no colour word
FAMILY_COLOURS = {
    "slime": ("#4cc94c", "#1f5a1f"), "bush": ("#3fae48", "#ff6fb5"), "tree": ("#3f9a40", "#8a5a34"),
    "mushroom": ("#e8323c", "#f4ead8"), "cactus": ("#4a9a40", "#ff6fb5"), "bat": ("#6a4a8a", "#ffd93a"),
    "bird": ("#5aa0e8", "#ff9a2a"), "butterfly": ("#5aa0ff", "#ffd93a"), "wasp": ("#ffd020", "#2a2430"),
    "jelly": ("#60d0f0", "#ffffff"), "crab": ("#e8503c", "#ffffff"), "wraith": ("#7a60c0", "#ffe640"),
    "golem": ("#8c8478", "#60e0ff"), "robot": ("#9aa6b4", "#ff4040"), "saucer": ("#9aa6b4", "#80f0ff"),
    "eye": ("#f4e8e8", "#e8323c"), "spider": ("#3c3448", "#e8323c"), "turtle": ("#3f9a50", "#c8a060"),
    "worm": ("#d88060", "#7a3a2a"), "meteor": ("#8a7466", "#4a3a30"), "star": ("#ffd93a", "#ff9a2a"),
    "alien": ("#7ad05a", "#1a1a22"), "beetle": ("#3c3448", "#c8d0dc"), "bunny": ("#f0e8e0", "#ff9ab5"),
    "kitten": ("#e8a860", "#ffffff"), "idol": ("#b08850", "#60e0ff"), "crystal": ("#8fe6ff", "#ffffff"),
    "cloud": ("#e8eef8", "#6a7a90"), "flame": ("#ff8a2a", "#fff27a"), "spikeball": ("#9aa6b4", "#4a4a56"),
    "honeycomb": ("#f0b030", "#8a5a10"), "bomb": ("#4a4a5a", "#ff9a2a"), "missile": ("#b0b8c4", "#e8323c"),
    "bubble": ("#9fdcff", "#ffffff"), "cube": ("#bfeaff", "#ffffff"), "bone": ("#ede4d0", "#8a7a60"),
    "fish": ("#ff9a4a", "#ffffff"), "squid": ("#e890c0", "#ffffff"), "coral": ("#ff7f6a", "#ffd0c0"),
    "humanoid": ("#7a86a0", "#f0c8a0"), "tentacle": ("#9a50a0", "#e0a0e0"), "ring": ("#f0c030", "#fff0a0"),
    "tank": ("#7a8a6a", "#ff4040"), "monolith": ("#6a6478", "#80f0ff"), "creature": None,
}

# (word in the lower-cased name, family), first match wins: specific words before general ones.
FAMILY_WORDS = [
    ("tentacle", "tentacle"), ("honeycomb", "honeycomb"), ("spikeball", "spikeball"), ("spikefish", "fish"),
    ("slime", "slime"), ("butterfly", "butterfly"), ("dragonfly", "butterfly"), ("jelly", "jelly"),
    ("crab", "crab"), ("turtle", "turtle"), ("wraith", "wraith"), ("golem", "golem"), ("protector", "golem"),
    ("knight", "golem"), ("armor", "golem"), ("bot", "robot"), ("hovertank", "tank"), ("tank", "tank"),
    ("ufo", "saucer"), ("saucer", "saucer"), ("eye", "eye"), ("spider", "spider"), ("wasp", "wasp"),
    ("bee", "wasp"), ("worm", "worm"), ("meteor", "meteor"), ("rock", "meteor"), ("alien", "alien"),
    ("beatle", "beetle"), ("beetle", "beetle"), ("bunny", "bunny"), ("kitten", "kitten"), ("cat", "kitten"),
    ("bat", "bat"), ("bird", "bird"), ("gull", "bird"), ("bush", "bush"), ("oak", "tree"), ("tree", "tree"),
    ("mushroom", "mushroom"), ("cactus", "cactus"), ("monolith", "monolith"), ("idol", "idol"),
    ("rune", "idol"), ("crystal", "crystal"), ("cloud", "cloud"), ("sprite", "flame"), ("plasma", "flame"),
    ("fire", "flame"), ("flame", "flame"), ("spike", "spikeball"), ("missile", "missile"), ("bomb", "bomb"),
    ("bubble", "bubble"), ("cube", "cube"), ("bone", "bone"), ("squid", "squid"), ("fish", "fish"),
    ("coral", "coral"), ("slinger", "humanoid"), ("godly", "humanoid"), ("halo", "ring"), ("ring", "ring"),
    ("shield", "ring"), ("star", "star"),
]


def name_words(name):
    return [w.lower() for w in re.findall(r"[A-Z][a-z]*|[a-z]+|[0-9]+", name)]


def base_of(name):
    """A bonus variant ("TurtleB", "HoneycombB") shares the figure of the name it varies."""
    if len(name) > 2 and name.endswith("B") and name[-2].islower():
        return name[:-1], True
    return name, False


def family_of(name):
    """A family word counts where it starts or ends a word of the name ("Flybot" is a robot), never
    inside one ("BeeYellow" holds no eye)."""
    low = name.lower()
    starts, ends, at = set(), set(), 0
    for w in name_words(name):
        at = low.find(w, at)
        starts.add(at)
        ends.add(at + len(w))
        at += len(w)
    for word, fam in FAMILY_WORDS:
        i = low.find(word)
        while i >= 0:
            if i in starts or i + len(word) in ends:
                return fam
            i = low.find(word, i + 1)
    return "creature"


def hex_rgb(c):
    return tuple(int(c[i:i + 2], 16) for i in (1, 3, 5))


def rgb_hex(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def shade(c, k):
    r, g, b = hex_rgb(c)
    if k <= 1:
        return rgb_hex(r * k, g * k, b * k)
    t = k - 1
    return rgb_hex(r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t)


def hue_shift(c, degrees):
    import colorsys
    r, g, b = (v / 255.0 for v in hex_rgb(c))
    hh, ll, ss = colorsys.rgb_to_hls(r, g, b)
    r, g, b = colorsys.hls_to_rgb((hh + degrees / 360.0) % 1.0, ll, ss)
    return rgb_hex(r * 255, g * 255, b * 255)


def colours_of(name, fam):
    """Main and accent colour: the name's colour words in order, else the family's own."""
    words = [COLOUR_WORDS[w] for w in name_words(name) if w in COLOUR_WORDS]
    default = FAMILY_COLOURS.get(fam) or (colour(name), colour(name, "accent"))
    main = words[0] if words else default[0]
    accent = words[1] if len(words) > 1 else default[1]
    if accent == main:
        accent = shade(main, 0.45)
    return main, accent


def bone(name, parent, shape, w, h_, c, x=0.0, y=0.0, rot=0.0, c2=None):
    b = {"name": name}
    if parent:
        b["parent"] = parent
    if x:
        b["x"] = r3(x)
    if y:
        b["y"] = r3(y)
    if rot:
        b["rotation"] = r3(rot)
    d = part(shape, w, h_, c)
    if c2:
        d["color2"] = c2
    b["display"] = d
    return b


def eyes(s, y, size=0.2, gap=0.36, iris="#202030", parent="body"):
    return [bone("leftEye", parent, "eye", s * size, s * size * 1.15, "#ffffff", x=-s * gap / 2, y=y, c2=iris),
            bone("rightEye", parent, "eye", s * size, s * size * 1.15, "#ffffff", x=s * gap / 2, y=y, c2=iris)]


def figure(fam, s, main, accent, base):
    """Bones of a figure of that family at nominal size s: limbs first (drawn behind), then the body,
    its core and the details on it. The motions move "body", "leftLimb", "rightLimb" and "core"."""
    dk, lt = shade(main, 0.6), shade(main, 1.35)

    def limbs(shape, w, h_, x, y, c=None, rot=0.0):
        c = c or dk
        return [bone("leftLimb", None, shape, w, h_, c, x=-x, y=y, rot=-rot),
                bone("rightLimb", None, shape, w, h_, c, x=x, y=y, rot=rot)]

    def core(shape, w, h_, y, c, c2=None):
        return [bone("core", "body", shape, w, h_, c, y=y, c2=c2)]

    B = lambda shape, w, h_, c=main, c2=None: [bone("body", None, shape, w, h_, c, c2=c2)]
    if fam == "slime":
        return (limbs("blob", s * 0.3, s * 0.25, s * 0.42, s * 0.28, c=dk) + B("blob", s, s * 0.8)
                + core("ellipse", s * 0.22, s * 0.1, s * 0.18, shade(main, 0.35)) + eyes(s, -s * 0.02))
    if fam in ("bush", "tree"):
        out = limbs("cloud", s * 0.42, s * 0.36, s * 0.42, s * 0.1, c=dk)
        if fam == "tree":
            out += [bone("trunk", None, "rect", s * 0.24, s * 0.45, "#7a4e2c", y=s * 0.42)]
        return (out + B("cloud", s, s * 0.86, c2=dk) + core("ellipse", s * 0.16, s * 0.16, -s * 0.28, accent)
                + eyes(s, s * 0.05, iris="#201810"))
    if fam == "mushroom":
        return (limbs("ellipse", s * 0.2, s * 0.14, s * 0.2, s * 0.42, c="#d8c8a8")
                + [bone("stem", None, "rect", s * 0.38, s * 0.45, accent, y=s * 0.25)]
                + B("dome", s, s * 0.55) + core("ellipse", s * 0.18, s * 0.12, -s * 0.08, "#ffffff")
                + [bone("spot", "body", "ellipse", s * 0.14, s * 0.1, "#ffffff", x=-s * 0.26, y=s * 0.04),
                   bone("spot2", "body", "ellipse", s * 0.12, s * 0.09, "#ffffff", x=s * 0.26, y=s * 0.06)]
                + eyes(s, s * 0.34, size=0.14, gap=0.22))
    if fam == "cactus":
        return (limbs("rect", s * 0.2, s * 0.45, s * 0.34, -s * 0.05, c=main) + B("rect", s * 0.48, s)
                + core("ellipse", s * 0.2, s * 0.16, -s * 0.44, accent) + eyes(s, -s * 0.12, size=0.14, gap=0.2))
    if fam == "bat":
        return (limbs("wing", s * 0.62, s * 0.5, s * 0.42, -s * 0.06, c=dk) + B("ellipse", s * 0.5, s * 0.52)
                + [bone("leftEar", "body", "triangle", s * 0.16, s * 0.2, main, x=-s * 0.13, y=-s * 0.27),
                   bone("rightEar", "body", "triangle", s * 0.16, s * 0.2, main, x=s * 0.13, y=-s * 0.27)]
                + core("ellipse", s * 0.14, s * 0.07, s * 0.12, lt) + eyes(s, -s * 0.05, size=0.15, gap=0.2, iris=accent))
    if fam == "bird":
        return (limbs("wing", s * 0.55, s * 0.4, s * 0.38, -s * 0.05, c=dk) + B("ellipse", s * 0.6, s * 0.55)
                + core("triangle", s * 0.16, s * 0.14, s * 0.12, accent) + eyes(s, -s * 0.08, size=0.15, gap=0.24))
    if fam == "butterfly":
        return (limbs("eye", s * 0.5, s * 0.72, s * 0.3, -s * 0.02, c=main, rot=18) + B("ellipse", s * 0.18, s * 0.7, "#2a2430")
                + core("ellipse", s * 0.16, s * 0.16, -s * 0.3, "#2a2430")
                + [bone("spot", "leftLimb", "ellipse", s * 0.2, s * 0.2, accent, y=s * 0.18),
                   bone("spot2", "rightLimb", "ellipse", s * 0.2, s * 0.2, accent, y=s * 0.18)])
    if fam == "wasp":
        return (limbs("ellipse", s * 0.46, s * 0.3, s * 0.3, -s * 0.28, c="#d8f4ffdd") + B("stripes", s * 0.56, s * 0.8, c2=accent)
                + [bone("sting", "body", "triangle", s * 0.14, s * 0.18, accent, y=s * 0.45, rot=180)]
                + core("ellipse", s * 0.36, s * 0.28, -s * 0.3, main) + eyes(s, -s * 0.3, size=0.14, gap=0.18, iris="#b01010"))
    if fam == "jelly":
        out = limbs("rect", s * 0.1, s * 0.45, s * 0.3, s * 0.36, c=lt)
        out += B("dome", s, s * 0.62) + core("ellipse", s * 0.3, s * 0.16, s * 0.12, lt)
        out += [bone("tentacle%d" % k, "body", "rect", s * 0.08, s * 0.38, lt, x=s * (k - 1.5) * 0.12, y=s * 0.5)
                for k in range(4)]
        return out + eyes(s, s * 0.02, size=0.14, gap=0.26)
    if fam == "crab":
        return (limbs("ellipse", s * 0.34, s * 0.26, s * 0.52, -s * 0.22, c=main, rot=30) + B("ellipse", s, s * 0.6)
                + [bone("legs", "body", "rect", s * 1.08, s * 0.08, dk, y=s * 0.2)]
                + core("ellipse", s * 0.28, s * 0.1, s * 0.12, dk) + eyes(s, -s * 0.34, size=0.16, gap=0.3))
    if fam == "wraith":
        return (limbs("flame", s * 0.28, s * 0.4, s * 0.4, s * 0.1, c=dk) + B("flame", s * 0.72, s, c2=accent)
                + core("ellipse", s * 0.3, s * 0.12, s * 0.22, shade(main, 0.3))
                + eyes(s, -s * 0.02, size=0.16, gap=0.24, iris=accent))
    if fam in ("golem", "monolith"):
        body = ("rect", s * 0.8, s) if fam == "golem" else ("diamond", s * 0.7, s)
        return (limbs("rect", s * 0.3, s * 0.46, s * 0.52, s * 0.12, c=dk) + B(*body)
                + [bone("head", "body", "rect", s * 0.44, s * 0.28, lt, y=-s * 0.5)]
                + core("hexagon", s * 0.3, s * 0.3, s * 0.08, accent, c2=shade(accent, 0.5))
                + eyes(s, -s * 0.5, size=0.12, gap=0.2, iris=accent))
    if fam in ("robot", "tank"):
        wide = fam == "tank"
        return (limbs("rect", s * 0.22, s * 0.4, s * (0.56 if wide else 0.46), s * 0.14, c=dk)
                + B("rect", s * (1.0 if wide else 0.78), s * (0.62 if wide else 0.7))
                + [bone("dome", "body", "dome", s * 0.5, s * 0.26, lt, y=-s * (0.44 if wide else 0.46))]
                + core("eye", s * 0.3, s * 0.22, -s * 0.02, "#202028", c2=accent)
                + [bone("rivets", "body", "rect", s * (0.8 if wide else 0.6), s * 0.06, dk, y=s * 0.22)])
    if fam == "saucer":
        return (limbs("ellipse", s * 0.16, s * 0.12, s * 0.36, s * 0.14, c=accent)
                + [bone("dome", None, "dome", s * 0.5, s * 0.34, accent, y=-s * 0.2)]
                + B("ellipse", s, s * 0.36) + core("ellipse", s * 0.14, s * 0.1, s * 0.04, "#ffffff"))
    if fam == "eye":
        return (limbs("triangle", s * 0.22, s * 0.3, s * 0.5, 0, c=dk, rot=90) + B("ellipse", s, s * 0.82, c=main)
                + core("eye", s * 0.74, s * 0.6, 0, "#ffffff", c2=accent))
    if fam == "spider":
        out = limbs("rect", s * 0.5, s * 0.1, s * 0.4, -s * 0.05, c=dk, rot=-25)
        legs = []
        for side, p in ((-1, "leftLimb"), (1, "rightLimb")):
            for k, rot in enumerate((25, 50)):
                legs.append(bone("%sLeg%d" % (p, k), p, "rect", s * 0.5, s * 0.1, dk, y=s * 0.05, rot=side * rot))
        return (out + legs + B("ellipse", s * 0.7, s * 0.7) + core("ellipse", s * 0.36, s * 0.3, -s * 0.3, shade(main, 1.2))
                + eyes(s, -s * 0.32, size=0.1, gap=0.14, iris=accent))
    if fam == "turtle":
        return (limbs("ellipse", s * 0.3, s * 0.2, s * 0.46, s * 0.18, c=shade(accent, 0.9), rot=20)
                + [bone("head", None, "ellipse", s * 0.3, s * 0.28, shade(accent, 0.9), y=-s * 0.44)]
                + B("shell", s, s * 0.82, c2=dk) + core("hexagon", s * 0.3, s * 0.28, 0, lt, c2=dk))
    if fam == "worm":
        # Only the head has a face (its mouth at the bottom, where it fires); the links are plain rings of
        # the column, the tail a thinner one.
        w = s * 0.6 if base == "WormTail" else s * 0.8
        ring = (limbs("ellipse", w * 0.5, w * 0.5, w * 0.5, s * 0.2, c=dk) + B("stripes", w, s * 0.8, c2=accent))
        if base != "WormHead":
            return ring + core("ellipse", w * 0.3, s * 0.3, 0, dk)
        return ring + core("ellipse", s * 0.3, s * 0.12, s * 0.2, accent) + eyes(s, -s * 0.12, size=0.16, gap=0.3)
    if fam == "meteor":
        return (limbs("ellipse", s * 0.12, s * 0.12, s * 0.56, s * 0.2, c=dk) + B("cloud", s, s * 0.9, c2=accent)
                + core("ellipse", s * 0.26, s * 0.2, -s * 0.1, dk)
                + [bone("crater", "body", "ellipse", s * 0.16, s * 0.12, dk, x=s * 0.22, y=s * 0.2)])
    if fam == "star":
        return (limbs("ellipse", s * 0.12, s * 0.12, s * 0.5, -s * 0.3, c=lt) + B("star", s, s, c2=accent)
                + core("ellipse", s * 0.16, s * 0.08, s * 0.14, accent) + eyes(s, -s * 0.02, size=0.14, gap=0.2))
    if fam == "alien":
        return (limbs("rect", s * 0.06, s * 0.4, s * 0.2, -s * 0.48, c=dk, rot=20)
                + B("ellipse", s * 0.86, s * 0.8) + core("ellipse", s * 0.2, s * 0.06, s * 0.24, shade(main, 0.4))
                + [bone("leftEye", "body", "eye", s * 0.26, s * 0.3, "#1a1a22", x=-s * 0.18, y=-s * 0.04, c2=accent if accent != "#1a1a22" else "#60ff60"),
                   bone("rightEye", "body", "eye", s * 0.26, s * 0.3, "#1a1a22", x=s * 0.18, y=-s * 0.04, c2=accent if accent != "#1a1a22" else "#60ff60")])
    if fam == "beetle":
        return (limbs("rect", s * 0.5, s * 0.07, s * 0.36, s * 0.05, c=dk, rot=20)
                + [bone("head", None, "ellipse", s * 0.4, s * 0.3, dk, y=-s * 0.4)]
                + B("shell", s * 0.8, s * 0.86, c2=accent) + core("ellipse", s * 0.06, s * 0.7, 0, dk)
                + eyes(s, -s * 0.44, size=0.12, gap=0.2, iris=accent))
    if fam in ("bunny", "kitten"):
        ear = ("ellipse", s * 0.18, s * 0.5, s * 0.16, -s * 0.5) if fam == "bunny" else ("triangle", s * 0.26, s * 0.26, s * 0.24, -s * 0.34)
        return (limbs(ear[0], ear[1], ear[2], ear[3], ear[4], c=main, rot=10) + B("ellipse", s * 0.8, s * 0.72)
                + core("ellipse", s * 0.14, s * 0.1, s * 0.12, accent) + eyes(s, -s * 0.06, size=0.16, gap=0.28))
    if fam == "idol":
        return (limbs("triangle", s * 0.26, s * 0.4, s * 0.4, 0, c=dk) + B("rect", s * 0.66, s)
                + core("hexagon", s * 0.36, s * 0.36, -s * 0.1, accent, c2=shade(accent, 0.5))
                + [bone("base", "body", "rect", s * 0.8, s * 0.14, dk, y=s * 0.42)])
    if fam == "crystal":
        return (limbs("diamond", s * 0.26, s * 0.5, s * 0.34, s * 0.14, c=dk) + B("diamond", s * 0.66, s)
                + core("diamond", s * 0.24, s * 0.4, 0, lt))
    if fam == "cloud":
        return (limbs("cloud", s * 0.4, s * 0.34, s * 0.44, s * 0.1, c=shade(main, 0.85)) + B("cloud", s, s * 0.66, c2=accent)
                + core("ellipse", s * 0.14, s * 0.08, s * 0.12, accent) + eyes(s, -s * 0.04, size=0.14, gap=0.24))
    if fam == "flame":
        return (limbs("flame", s * 0.3, s * 0.42, s * 0.36, s * 0.08, c=accent) + B("flame", s * 0.8, s, c2=accent)
                + core("ellipse", s * 0.2, s * 0.1, s * 0.24, shade(main, 0.4)) + eyes(s, s * 0.06, size=0.14, gap=0.22))
    if fam == "spikeball":
        return (limbs("triangle", s * 0.2, s * 0.2, s * 0.5, 0, c=dk, rot=90) + B("spiky", s, s)
                + core("ellipse", s * 0.3, s * 0.3, 0, lt) + eyes(s, -s * 0.02, size=0.14, gap=0.2))
    if fam == "honeycomb":
        return (limbs("hexagon", s * 0.36, s * 0.36, s * 0.44, s * 0.2, c=dk) + B("hexagon", s, s * 0.9, c2=accent)
                + core("hexagon", s * 0.36, s * 0.32, 0, lt, c2=accent))
    if fam in ("bomb", "missile"):
        if fam == "missile":
            return (limbs("triangle", s * 0.24, s * 0.3, s * 0.2, s * 0.3, c=accent) + B("ellipse", s * 0.36, s)
                    + core("triangle", s * 0.3, s * 0.26, -s * 0.4, accent))
        return (limbs("rect", s * 0.06, s * 0.22, s * 0.16, -s * 0.46, c="#8a6a40", rot=20) + B("ellipse", s, s)
                + core("star", s * 0.2, s * 0.2, -s * 0.5, accent)
                + [bone("band", "body", "rect", s * 0.8, s * 0.1, shade(main, 1.4), y=s * 0.1)])
    if fam in ("bubble", "ring", "cube"):
        shape = {"bubble": "ellipse", "ring": "ring", "cube": "rect"}[fam]
        # Bubbles and ice are see-through, so a foe carried inside shows through them (#aarrggbb).
        see = (lambda c, a: "#" + a + c[1:7]) if fam in ("bubble", "cube") else (lambda c, a: c)
        return (limbs("ellipse", s * 0.12, s * 0.12, s * 0.45, -s * 0.3, c=see(accent, "99"))
                + B(shape, s, s, c=see(main, "55"))
                + core("ellipse", s * 0.2, s * 0.14, -s * 0.24, see(accent, "aa")))
    if fam == "bone":
        return (limbs("ellipse", s * 0.3, s * 0.3, s * 0.38, 0, c=main) + B("rect", s * 0.7, s * 0.26)
                + core("ellipse", s * 0.1, s * 0.06, 0, accent))
    if fam in ("fish", "squid", "coral", "tentacle"):
        if fam == "fish":
            return (limbs("triangle", s * 0.26, s * 0.3, s * 0.52, 0, c=dk, rot=90) + B("spiky" if "spike" in base.lower() else "ellipse", s, s * 0.62)
                    + core("ellipse", s * 0.2, s * 0.06, s * 0.12, dk) + eyes(s, -s * 0.06, size=0.16, gap=0.3))
        if fam == "squid":
            return (limbs("rect", s * 0.12, s * 0.5, s * 0.2, s * 0.4, c=dk, rot=10) + B("flame", s * 0.66, s)
                    + core("ellipse", s * 0.2, s * 0.06, s * 0.24, dk) + eyes(s, s * 0.08, size=0.15, gap=0.24))
        if fam == "tentacle":
            return (limbs("ellipse", s * 0.2, s * 0.2, s * 0.2, s * 0.4, c=dk) + B("stripes", s * 0.4, s, c2=accent)
                    + core("eye", s * 0.3, s * 0.26, -s * 0.32, "#ffffff", c2="#e8323c"))
        return (limbs("cloud", s * 0.36, s * 0.36, s * 0.38, s * 0.2, c=dk) + B("spiky", s, s * 0.9, c2=accent)
                + core("ellipse", s * 0.2, s * 0.1, s * 0.16, dk) + eyes(s, -s * 0.06, size=0.14, gap=0.24))
    if fam == "humanoid":
        return (limbs("rect", s * 0.16, s * 0.5, s * 0.36, s * 0.06, c=dk, rot=8) + B("rect", s * 0.5, s * 0.7)
                + [bone("head", "body", "ellipse", s * 0.34, s * 0.34, accent, y=-s * 0.5)]
                + core("hexagon", s * 0.2, s * 0.2, -s * 0.05, lt)
                + eyes(s, -s * 0.5, size=0.1, gap=0.14))
    # anything else: a round creature with a face, its shape varied by the name
    shape = ["ellipse", "blob", "cloud", "spiky", "hexagon"][h(base, "shape") % 5]
    return (limbs("ellipse", s * 0.36, s * 0.22, s * 0.45, s * 0.05) + B(shape, s, s * 0.88, c2=accent)
            + core("ellipse", s * 0.26, s * 0.12, s * 0.2, accent) + eyes(s, -s * 0.08))


# --- the shield -------------------------------------------------------------------------------------
# A see-through dome over the foe it covers, so the foe reads through it: a pale gold glass with a
# brighter rim, a glint and two sparks that swing with the idle.
def shield_figure(s):
    glass, rim = "#80ffe27a", "#ddfff4c0"
    return [bone("leftLimb", None, "star", s * 0.12, s * 0.12, "#ddfff8d8", x=-s * 0.36, y=-s * 0.3),
            bone("rightLimb", None, "star", s * 0.1, s * 0.1, "#ddfff8d8", x=s * 0.38, y=-s * 0.1),
            bone("body", None, "dome", s, s * 0.85, glass),
            bone("rim", "body", "rect", s * 0.96, s * 0.05, rim, y=s * 0.4),
            bone("core", "body", "ellipse", s * 0.2, s * 0.12, "#aaffffff", x=-s * 0.18, y=-s * 0.2)]


DRAWN_APART = {"Shield": shield_figure}

# --- the sky's armors, the golems and their wings ----------------------------------------------------
# The names carry no colour words, so each gets its own: the knights in steel with a crest shaped like
# what they fire (triangle, circle), the gold armor in gold, the demon armor in ember red; the rock golem
# in sandstone with a ruby core, the gold golem's machine in gold. name -> (main, accent, core shape).
ARMOR_LOOKS = {
    "KnightTriangle": ("#b4bed2", "#ffd93a", "triangle"),
    "KnightCircle": ("#cdd4e2", "#fff27a", "ellipse"),
    "ArmorKnight": ("#f0c030", "#fff6c0", "hexagon"),
    "ArmorDemon": ("#7a1420", "#ff7a1a", "star"),
    "Golem": ("#b08a5a", "#e8323c", "hexagon"),
    "GoldBot": ("#f0c030", "#e8323c", None),
}
# A golem's wings: a broad vane beside it in the golem's colours. name -> (main, accent).
WING_LOOKS = {
    "GolemWingLeft": ("#b08a5a", "#e8323c"), "GolemWingRight": ("#b08a5a", "#e8323c"),
    "GolemIceLeft": ("#9fdcff", "#ffffff"), "GolemIceRight": ("#9fdcff", "#ffffff"),
    "GoldWingRight": ("#f0c030", "#fff6c0"),
}


def wing_figure(name, s):
    main, accent = WING_LOOKS[name]
    dk = shade(main, 0.6)
    return [bone("leftLimb", None, "rect", s * 0.18, s * 0.3, dk, x=-s * 0.3, y=s * 0.3),
            bone("rightLimb", None, "rect", s * 0.18, s * 0.3, dk, x=s * 0.3, y=s * 0.3),
            bone("body", None, "wing", s, s * 0.8, main, c2=dk),
            bone("core", "body", "hexagon", s * 0.26, s * 0.26, accent, c2=shade(accent, 0.5))]


# Bonus variants whose theme has colours of its own (else the variant is the base in a shifted palette):
# base name -> (main colour, accent colour).
VARIANT_THEMES = {
    "BigBush": ("#e0782a", "#b8342a"),  # the autumn bush: orange leaves, red berries
    "IceGolem": ("#4f9a3a", "#ff7ab8"),  # the forest golem: mossy green, pink blossoms
    "Turtle": ("#c8341e", "#ffa428"),  # the fire turtle: an ember-red shell, flame-orange skin
    "Protector": ("#a8d8f4", "#3a8ce8"),  # the ice protector: frosted blue, sapphire core
}


def family_bones(name, size, boss=False):
    short = name.split("/")[-1]
    base, variant = base_of(short)
    fam = family_of(base)
    main, accent = colours_of(base, fam)
    if variant and base in VARIANT_THEMES:
        main, accent = VARIANT_THEMES[base]
    elif variant:  # the bonus variant: the same figure in a shifted palette
        main, accent = hue_shift(main, 35), hue_shift(accent, 35)
    if base in DRAWN_APART:
        return DRAWN_APART[base](size)
    if base == "Godly":
        return godly_figure(size, variant)
    if base == "Halo" and not variant:
        return halo_figure()
    if base in WING_LOOKS:
        return wing_figure(base, size)
    if base in ARMOR_LOOKS:
        main, accent, crest = ARMOR_LOOKS[base]
        bones = figure(fam, size, main, accent, base)
        if crest:
            for b in bones:
                if b["name"] == "core":
                    b["display"]["shape"] = crest
        return bones
    if base == "HoverTank":
        return tank_figure(size, variant)
    if name in SPIDER_BOSSES:
        return spider_figure(size, SPIDER_BOSSES[name])
    if short in EYE_LOOKS:
        return eye_figure(short, size)
    if short == "HaloB":
        return halo_b_figure(HALO_SIZE)
    if base == "Protector" and not variant:
        main, accent = PROTECTOR_SANDSTONE
    bones = figure(fam, size, main, accent, base)
    if base == "IceGolem":
        bones += golem_dress(size, main, accent, variant)
    if base == "Turtle":
        bones = turtle_dress(bones, size, main, accent, variant)
    if base == "Protector":
        bones = protector_legs(size, main) + bones
    if base == "BigWasp":
        bones = wasp_dress(bones, size, main, accent)
    return bones


def turtle_dress(bones, s, main, accent, fiery):
    """The huge turtle swims down the field toward the players: its head, with eyes, comes out under the
    shell, the hind flippers and the tail show above it, and the shell has a rim. The fire turtle keeps the
    figure (a bonus variant keeps its boss's silhouette): an ember shell with a glowing rim and eyes."""
    skin, dk = shade(accent, 0.9), shade(main, 0.6)
    out = []
    for b in bones:
        if b["name"] == "head":
            b = bone("head", None, "ellipse", s * 0.3, s * 0.3, skin, y=s * 0.5)
        out.append(b)
        if b["name"] == "rightLimb":  # behind the shell, paddling with the front flippers
            out += [bone("tail", None, "triangle", s * 0.14, s * 0.2, skin, y=-s * 0.48, rot=180),
                    bone("leftHind", "leftLimb", "ellipse", s * 0.22, s * 0.14, skin, x=s * 0.06, y=-s * 0.46, rot=30),
                    bone("rightHind", "rightLimb", "ellipse", s * 0.22, s * 0.14, skin, x=-s * 0.06, y=-s * 0.46, rot=-30)]
        if b["name"] == "body":
            out.append(bone("rim", "body", "ring", s * 0.98, s * 0.8, shade(accent, 0.75) if fiery else dk))
    out += eyes(s, s * 0.04, size=0.09, gap=0.14, parent="head", iris="#ffe040" if fiery else "#202030")
    return out


def tank_figure(s, blue):
    """The hover tank: a wide hull on a dark skirt with a tread band, a domed turret with a lit hatch, two
    muzzles under the hull (where its rows leave from) and a hover jet under each side. The jets are the
    limbs, so the idles pulse them; the rest hangs on the hull, so "left" and "right" lean the whole tank.
    The sea world's tank is the same machine in navy and ice blue."""
    hull, light = ("#35609a", "#8fe0ff") if blue else ("#7d8048", "#ffd040")
    dark, jet = shade(hull, 0.55), ("#bff4ff" if blue else "#ffe89a")
    return [bone("leftLimb", None, "flame", s * 0.18, s * 0.3, jet, x=-s * 0.36, y=s * 0.42, rot=180),
            bone("rightLimb", None, "flame", s * 0.18, s * 0.3, jet, x=s * 0.36, y=s * 0.42, rot=180),
            bone("body", None, "rect", s * 1.06, s * 0.42, hull),
            bone("skirt", "body", "rect", s * 1.16, s * 0.1, dark, y=s * 0.22),
            bone("tread", "body", "stripes", s * 1.0, s * 0.1, shade(hull, 0.8), y=s * 0.3, c2=dark),
            bone("leftMuzzle", "body", "rect", s * 0.08, s * 0.26, dark, x=-s * 0.12, y=s * 0.36),
            bone("rightMuzzle", "body", "rect", s * 0.08, s * 0.26, dark, x=s * 0.12, y=s * 0.36),
            bone("leftPod", "body", "hexagon", s * 0.2, s * 0.24, shade(hull, 1.2), x=-s * 0.5, y=-s * 0.02),
            bone("rightPod", "body", "hexagon", s * 0.2, s * 0.24, shade(hull, 1.2), x=s * 0.5, y=-s * 0.02),
            bone("turret", "body", "dome", s * 0.5, s * 0.3, shade(hull, 1.15), y=-s * 0.3),
            bone("core", "body", "ellipse", s * 0.16, s * 0.1, light, y=-s * 0.3)]


# --- the protectors: a sandstone walker and its ice twin, on two legs that stride ------------------
PROTECTOR_SANDSTONE = ("#c8a05a", "#ffc830")  # desert stone, topaz core


def protector_legs(s, main):
    """Two legs hung from hip joints under the body (drawn behind it), so a turn of a hip swings a leg."""
    dk = shade(main, 0.55)
    out = []
    for side, sx in (("left", -1), ("right", 1)):
        out.append(bone(side + "Hip", None, "ellipse", 1, 1, "#00000000", x=sx * s * 0.2, y=s * 0.34))
        out.append(bone(side + "Leg", side + "Hip", "rect", s * 0.2, s * 0.42, dk, y=s * 0.2))
        out.append(bone(side + "Foot", side + "Leg", "rect", s * 0.3, s * 0.1, shade(main, 0.4), x=sx * s * 0.04, y=s * 0.2))
    return out


def protector_strides(d):
    """Hip swings of a stride: each foot lands at a quarter and three quarters of the cycle (where the
    "step" events lie), the legs in opposite phase."""
    def keys(sign):
        return [{"time": 0, "rotation": 0}, {"time": d / 4, "rotation": 24 * sign}, {"time": d / 2, "rotation": 0},
                {"time": 3 * d / 4, "rotation": -24 * sign}, {"time": d, "rotation": 0}]
    return [{"bone": "leftHip", "keys": keys(1)}, {"bone": "rightHip", "keys": keys(-1)}]


def golem_dress(s, main, accent, leafy):
    """Shards on the ice golem's head and shoulders; the forest golem wears leaves and blossoms in their
    place (a bonus variant keeps its boss's silhouette, so only the colours differ)."""
    tip, shoulder = (shade(main, 0.7), accent) if leafy else ("#eaf8ff", "#d8f2ff")
    return [bone("shard", "body", "triangle", s * 0.18, s * 0.34, tip, x=-s * 0.14, y=-s * 0.74),
            bone("shard2", "body", "triangle", s * 0.14, s * 0.26, shoulder, x=s * 0.12, y=-s * 0.72),
            bone("leftShard", "leftLimb", "triangle", s * 0.16, s * 0.24, shoulder, y=-s * 0.3),
            bone("rightShard", "rightLimb", "triangle", s * 0.16, s * 0.24, tip, y=-s * 0.3)]


# --- the haloed bosses: a winged figure, its halo, and the desert's sword-bearing variant ----------
# The boss's armature is drawn at (181, 66) / 1.5 px from its hit centre, and the figure is fitted so
# that its "body" (a faint glow round the whole figure, 1 x 0.9 of the nominal size) spans 2.2 x the hit
# radius (161): one unit of the nominal size is then 354 px, and the figure is shifted back by that
# offset so it stands on its hit centre. The halo is a separate armature drawn unfitted at 0.75 and kept
# 100 px below the hit centre; its ring is drawn 140 px above that, behind the figure's head.
GODLY_PX = 2.2 * 161
GODLY_ARM = (181 / 1.5, 66 / 1.5)
HALO_SCALE = 0.75

# sky figure / desert figure: robe, trim, wing feathers (two tones), coverts, hair, gem
GODLY_LOOKS = {
    False: dict(robe="#f6f2ff", trim="#ffd24a", feather="#fdfbff", feather2="#e2e8ff", covert="#fff0b8",
                hair="#ffe27a", gem="#6fe0ff", glow="#30fff4c8"),
    True: dict(robe="#e8a848", trim="#ff6a1a", feather="#ffd84a", feather2="#ffb02a", covert="#ff8a2a",
               hair="#b8561a", gem="#ff4a1a", glow="#30ffb060"),
}


def godly_figure(s, desert):
    """A winged figure in a long robe, arms out at its sides, a gem on its chest. Each wing is a fan of
    five long feathers under a covert, hung from the shoulder (the limbs), so the idles beat the wings.
    The desert one keeps the figure in sand, flame and topaz, and adds a yellow sword in each hand, points
    raised, and a crown."""
    c = GODLY_LOOKS[desert]
    x0, y0 = -GODLY_ARM[0] * s / GODLY_PX, -GODLY_ARM[1] * s / GODLY_PX
    out = [bone("frame", None, "ellipse", 1, 1, "#00000000", x=x0, y=y0),
           bone("body", "frame", "ellipse", s, s * 0.9, c["glow"])]
    feathers = ((-42, 0.3), (-22, 0.32), (-3, 0.3), (16, 0.26), (34, 0.21))
    for side, limb in ((-1, "leftLimb"), (1, "rightLimb")):
        out.append(bone(limb, "frame", "ellipse", 1, 1, "#00000000", x=side * s * 0.1, y=-s * 0.1))
        for k, (angle, length) in enumerate(feathers):
            d = s * (0.07 + length / 2)
            a = math.radians(angle)
            out.append(bone("%sFeather%d" % (limb, k), limb, "ellipse", s * length, s * 0.09,
                            c["feather"] if k % 2 == 0 else c["feather2"],
                            x=side * d * math.cos(a), y=d * math.sin(a), rot=side * angle))
        out.append(bone(limb + "Covert", limb, "ellipse", s * 0.22, s * 0.12, c["covert"],
                        x=side * s * 0.1, y=-s * 0.04, rot=-side * 18))
    out += [bone("hairBack", "body", "ellipse", s * 0.2, s * 0.26, c["hair"], y=-s * 0.17),
            bone("robe", "body", "triangle", s * 0.36, s * 0.52, c["robe"], y=s * 0.1),
            bone("hem", "body", "rect", s * 0.34, s * 0.035, c["trim"], y=s * 0.345),
            bone("torso", "body", "ellipse", s * 0.19, s * 0.26, c["robe"], y=-s * 0.04),
            bone("belt", "body", "rect", s * 0.17, s * 0.03, c["trim"], y=s * 0.07)]
    for side, nm in ((-1, "left"), (1, "right")):
        out += [bone(nm + "Arm", "body", "ellipse", s * 0.07, s * 0.2, c["robe"], x=side * s * 0.13, y=-s * 0.01,
                     rot=-side * 28),
                bone(nm + "Hand", "body", "ellipse", s * 0.05, s * 0.05, SKIN, x=side * s * 0.18, y=s * 0.08)]
        if desert:  # a sword held point up, leaning outward
            lean = math.radians(side * 18)
            hx, hy = side * s * 0.18, s * 0.08
            along = lambda t: (hx + t * s * math.sin(lean), hy - t * s * math.cos(lean))
            for part_name, shape, w, h_, t, col in (("Hilt", "rect", 0.025, 0.07, -0.02, "#7a3a10"),
                                                    ("Blade", "rect", 0.035, 0.36, 0.21, "#ffe040"),
                                                    ("Guard", "rect", 0.12, 0.025, 0.03, "#c07018")):
                bx, by = along(t)
                out.append(bone(nm + "Sword" + part_name, "body", shape, s * w, s * h_, col, x=bx, y=by,
                                rot=side * 18))
            bx, by = along(0.4)
            out.append(bone(nm + "SwordTip", "body", "triangle", s * 0.035, s * 0.05, "#fff4a0", x=bx, y=by,
                            rot=side * 18))
    out += [bone("head", "body", "ellipse", s * 0.15, s * 0.16, SKIN, y=-s * 0.23),
            bone("hair", "body", "dome", s * 0.17, s * 0.08, c["hair"], y=-s * 0.295)]
    if desert:
        out.append(bone("crown", "body", "star", s * 0.09, s * 0.07, c["trim"], y=-s * 0.35))
    out += [bone("core", "body", "diamond", s * 0.06, s * 0.08, c["gem"], y=-s * 0.08)]
    out += eyes(s, -s * 0.225, size=0.035, gap=0.06, iris="#3a5ad0" if not desert else "#a0300a")
    return out


def halo_figure():
    """A golden ring with a lighter inner ring and twelve rays set round it; it turns slowly in "idle".
    Its middle lies behind the boss's head (see the note on the haloed bosses)."""
    r = 110 / HALO_SCALE  # px of the ring's radius at the halo's scale
    cy = -140 / HALO_SCALE
    out = [bone("body", None, "ring", 2 * r, 2 * r, "#e0ffd24a", y=cy),
           bone("inner", "body", "ring", 1.45 * r, 1.45 * r, "#b0fff2b0"),
           bone("core", "body", "ellipse", 0.5 * r, 0.5 * r, "#40fffbe0")]
    for k in range(12):
        a = math.radians(30 * k)
        out.append(bone("ray%d" % k, "body", "diamond" if k % 2 else "star", 0.16 * r, 0.24 * r if k % 2 else 0.16 * r,
                        "#fff0a0" if k % 2 else "#ffffff", x=0.9 * r * math.cos(a), y=0.9 * r * math.sin(a),
                        rot=30 * k + 90))
    return out


def halo_turn(d):
    """A full turn of the ring over the animation, at an even pace (it loops without a jump)."""
    return [{"bone": "body", "keys": [{"time": d * k / 4, "rotation": 90 * k} for k in range(5)]},
            {"bone": "core", "keys": [{"time": 0}, {"time": d / 2, "scaleX": 1.2, "scaleY": 1.2}, {"time": d}]}]


def godly_wing_beats(kind, d):
    """The wings beat twice a loop, wider than the generic flap; "hurt" and "dead" keep their motion."""
    if kind in ("hurt", "dead"):
        return None
    tracks = []
    for limb, sign in (("leftLimb", -1), ("rightLimb", 1)):
        keys = [{"time": d * k / 4, "rotation": (-14 if k % 2 else 10) * sign} for k in range(5)]
        tracks.append({"bone": limb, "keys": keys})
    return tidy(tracks)


def caption_words(name):
    """ "LevelStart" -> "LEVEL START"; a one-word cheer gets its exclamation mark ("PERFECT!")."""
    words = [w.upper() for w in re.findall(r"[A-Z][a-z]*", name)]
    return " ".join(words) + ("!" if len(words) == 1 else "")


def caption_colours(name):
    """Banner colours by meaning: failures red, warnings orange, starts blue, successes gold."""
    low = name.lower()
    if "failed" in low or "out" in low:
        return "#d8343c", "#4a0a10"
    if "boss" in low:
        return "#ff7a1a", "#5a1a00"
    if "start" in low:
        return "#3f86ff", "#0a2050"
    return "#f0b830", "#5a3a00"


# Captions of one frame sit 64 units apart at 0.9 scale: a banner 66 high keeps both readable.


def events_for(labels, duration):
    n = len(labels)
    return [{"label": l, "time": r3(duration * (k + 0.5) / n)} for k, l in enumerate(labels)]


def motion(kind, duration, size, limbs=("leftLimb", "rightLimb"), body="body"):
    """Keyframe tracks for an animation of this kind."""
    d = duration
    L, R = limbs
    if kind == "dead":
        return [{"bone": body, "keys": [{"time": 0}, {"time": d, "scaleX": 1.4, "scaleY": 0.3, "alpha": 0, "rotation": 25}]},
                {"bone": L, "keys": [{"time": 0}, {"time": d, "x": -size * 0.4, "alpha": 0, "rotation": -60}]},
                {"bone": R, "keys": [{"time": 0}, {"time": d, "x": size * 0.4, "alpha": 0, "rotation": 60}]},
                {"bone": "core", "keys": [{"time": 0}, {"time": d, "alpha": 0, "scaleX": 2, "scaleY": 2}]}]
    if kind == "die":
        return [{"bone": body, "keys": [{"time": 0}, {"time": d, "rotation": 360, "scaleX": 0.2, "scaleY": 0.2, "alpha": 0}]}]
    if kind == "hurt":
        keys = [{"time": d * k / 8, "x": (6 if k % 2 else -6) if 0 < k < 8 else 0} for k in range(9)]
        return [{"bone": body, "keys": keys},
                {"bone": "core", "keys": [{"time": 0}, {"time": d / 2, "scaleX": 1.6, "scaleY": 1.6}, {"time": d}]}]
    if kind in ("in", "start"):
        return [{"bone": body, "keys": [{"time": 0, "scaleX": 0.05, "scaleY": 0.05, "alpha": 0},
                                       {"time": d * 0.25, "scaleX": 1.15, "scaleY": 1.15, "alpha": 1},
                                       {"time": d * 0.35}, {"time": d * 0.8}, {"time": d, "alpha": 0 if kind == "start" else 1}]}]
    if kind == "out":
        return [{"bone": body, "keys": [{"time": 0}, {"time": d, "scaleX": 0.1, "scaleY": 0.1, "alpha": 0.2}]}]
    if kind in ("open", "close"):
        a, b = (0.1, 1) if kind == "open" else (1, 0.1)
        return [{"bone": "core", "keys": [{"time": 0, "scaleY": a}, {"time": d, "scaleY": b}]}]
    if kind == "teleport":
        return [{"bone": body, "keys": [{"time": 0}, {"time": d / 2, "alpha": 0, "scaleX": 0.3}, {"time": d}]}]
    if kind == "dive":
        return [{"bone": body, "keys": [{"time": 0}, {"time": d / 2, "y": 20, "rotation": 20}, {"time": d}]}]
    if kind == "shoot":
        return [{"bone": body, "keys": [{"time": 0}, {"time": d * 0.3, "scaleX": 0.85, "scaleY": 1.2}, {"time": d}]},
                {"bone": "core", "keys": [{"time": 0}, {"time": d * 0.3, "scaleX": 1.8, "scaleY": 1.8}, {"time": d}]}]
    if kind in ("left", "right"):
        s = -1 if kind == "left" else 1
        return [{"bone": body, "keys": [{"time": 0, "rotation": 10 * s}, {"time": d / 2, "rotation": 14 * s, "y": -2},
                                       {"time": d, "rotation": 10 * s}]}]
    if kind == "walk":
        return [{"bone": body, "keys": [{"time": 0}, {"time": d / 4, "y": -6}, {"time": d / 2}, {"time": 3 * d / 4, "y": -6}, {"time": d}]},
                {"bone": L, "keys": [{"time": 0, "rotation": -30}, {"time": d / 2, "rotation": 30}, {"time": d, "rotation": -30}]},
                {"bone": R, "keys": [{"time": 0, "rotation": 30}, {"time": d / 2, "rotation": -30}, {"time": d, "rotation": 30}]}]
    if kind == "slam":
        # A calm bob, then a heave up and a hard landing at the middle of the loop (where "bam" lies).
        up, hit = d * 0.4, d * 0.5
        return [{"bone": body, "keys": [{"time": 0}, {"time": d * 0.2, "y": -size * 0.03}, {"time": up, "y": -size * 0.12, "scaleY": 1.06},
                                       {"time": hit, "y": size * 0.04, "scaleX": 1.12, "scaleY": 0.86}, {"time": hit + d * 0.08},
                                       {"time": d}]},
                {"bone": L, "keys": [{"time": 0, "rotation": 8}, {"time": up, "rotation": -30}, {"time": hit, "rotation": 40},
                                     {"time": hit + d * 0.12, "rotation": 8}, {"time": d, "rotation": 8}]},
                {"bone": R, "keys": [{"time": 0, "rotation": -8}, {"time": up, "rotation": 30}, {"time": hit, "rotation": -40},
                                     {"time": hit + d * 0.12, "rotation": -8}, {"time": d, "rotation": -8}]},
                {"bone": "core", "keys": [{"time": 0}, {"time": hit, "scaleX": 1.5, "scaleY": 1.5}, {"time": hit + d * 0.15}, {"time": d}]}]
    # idle-like loops (idle, idleN, poses, mad, tired, sway, ...): a bob and a flap, faster when agitated
    amp = 14 if kind in ("mad", "sway") or kind.startswith("pose") else 8
    return [{"bone": body, "keys": [{"time": 0}, {"time": d / 2, "y": -size * 0.06, "scaleY": 1.04}, {"time": d}]},
            {"bone": L, "keys": [{"time": 0, "rotation": amp}, {"time": d / 2, "rotation": -amp}, {"time": d, "rotation": amp}]},
            {"bone": R, "keys": [{"time": 0, "rotation": -amp}, {"time": d / 2, "rotation": amp}, {"time": d, "rotation": -amp}]},
            {"bone": "core", "keys": [{"time": 0}, {"time": d / 2, "scaleX": 1.15, "scaleY": 1.15}, {"time": d}]}]


def tidy(tracks):
    for t in tracks:
        for k in t["keys"]:
            for key in list(k):
                k[key] = r3(k[key])
    return tracks


def duration_for(kind, name, boss):
    base = {"dead": 2.0 if boss else 0.6, "hurt": 1.5, "in": 0.8, "out": 0.8, "open": 0.5, "close": 0.5,
            "dive": 0.9, "teleport": 1.0, "shoot": 0.8, "walk": 1.2, "die": 1.0, "start": 2.4,
            "left": 0.6, "right": 0.6}.get(kind)
    if base is None:
        base = 1.0 + (h(name, kind) % 60) / 100.0  # loops: 1.0 .. 1.6 s
        if kind.endswith("A") and kind.startswith("pose"):
            base = 1.2
    return base


def animation(kind, name, size, labels, boss=False, loop=None, nxt=None, motion_kind=None, dur=None):
    d = dur or duration_for(kind, name, boss)
    a = {"name": kind, "duration": r3(d),
         "loop": (kind not in ONCE and not (kind.startswith("pose") and kind.endswith("A"))) if loop is None else loop}
    if nxt:
        a["next"] = nxt
    if labels:
        a["events"] = events_for(labels, d)
    a["tracks"] = tidy(motion(motion_kind or kind, d, size))
    return a

# --- the giant wasps -----------------------------------------------------------------------------------
# The two boss wasps share one figure, the bonus one in blue: a banded body with a sting under two pairs
# of see-through wings, legs tucked under it and a pair of feelers. Their wings beat fast in every
# animation but "dead" (a wasp hovers also while it walks, poses or is hurt); "dead" folds them away.
WASP_BOSSES = {"!Armatures/!Bosses/BigWasp", "!Armatures/!Bosses/BigWaspB"}
# The blue wasp: sky-blue bands on a navy body; its blue honeycomb cells in the same blues.
VARIANT_THEMES.update({"BigWasp": ("#3a8cff", "#101c4a"), "Honeycomb": ("#4a9cff", "#123a80")})
WASP_WINGS = ("leftLimb", "rightLimb", "leftHindWing", "rightHindWing")


def wasp_dress(bones, s, main, accent):
    glass = "#c8ecffa8"
    dk = shade(accent, 0.8)
    out = [bone("leftHindWing", None, "ellipse", s * 0.38, s * 0.22, glass, x=-s * 0.3, y=-s * 0.12, rot=-24),
           bone("rightHindWing", None, "ellipse", s * 0.38, s * 0.22, glass, x=s * 0.3, y=-s * 0.12, rot=24),
           bone("legs", None, "rect", s * 0.7, s * 0.05, dk, y=s * 0.08),
           bone("legs2", None, "rect", s * 0.6, s * 0.05, dk, y=s * 0.2)]
    for b in bones:
        out.append(b)
        if b["name"] == "core":  # feelers on the head
            out += [bone("leftFeeler", "core", "rect", s * 0.03, s * 0.22, dk, x=-s * 0.08, y=-s * 0.2, rot=-25),
                    bone("rightFeeler", "core", "rect", s * 0.03, s * 0.22, dk, x=s * 0.08, y=-s * 0.2, rot=25)]
    return out


def wasp_wing_tracks(kind, d):
    """About six beats a second, each wing swinging about its root; the hind pair beats against the fore."""
    if kind == "dead":
        return [{"bone": w, "keys": [{"time": 0}, {"time": d, "rotation": 50 if w.startswith("left") else -50,
                                                 "alpha": 0}]} for w in WASP_WINGS]
    beats = max(2, int(round(d * 6)))
    tracks = []
    for w in WASP_WINGS:
        sign = (1 if w.startswith("left") else -1) * (1 if "Hind" in w else -1)
        keys = [{"time": d * k / (2 * beats), "rotation": (22 if k % 2 else -10) * sign,
                 "scaleY": 0.7 if k % 2 else 1} for k in range(2 * beats + 1)]
        tracks.append({"bone": w, "keys": keys})
    return tidy(tracks)


def wasp_armature(arm):
    for a in arm["animations"]:
        a["tracks"] = [t for t in a["tracks"] if t["bone"] not in WASP_WINGS] + wasp_wing_tracks(a["name"], a["duration"])
    return arm


# --- the giant spiders ---------------------------------------------------------------------------------
# Seen from above and facing the players: a round abdomen with its marking, a head with a cluster of
# eyes and two fangs, and four legs a side, each a thigh and a shin from a hip at the head's side. The
# black boss wears a red hourglass, the bonus one is yellow with black bands. "walk" moves the legs in
# two alternating sets of four (a front and a third leg of one side with the second and hind leg of the
# other): a set lands at a quarter and at three quarters of the cycle, where the "step" events lie,
# pushes back while planted and swings forward raised. Played backwards (a walk to the left), the
# planted feet push the other way.
SPIDER_BOSSES = {"!Armatures/!Bosses/BigSpider": False, "!Armatures/!Bosses/BigSpiderB": True}
# leg k (0 front, 3 hind): angle from the hip on the right side (0 right, 90 down), the knee's bend
SPIDER_LEGS = [(52, 34), (16, 24), (-16, -24), (-50, -34)]
SPIDER_SWING = 16  # degrees a leg turns each way about its hip


def spider_leg_name(side, k):
    return "%sLeg%d" % (side, k)


def spider_figure(s, yellow):
    """The body is the hit area the game fits (unseen); the abdomen, legs, palps and head hang on it."""
    main, mark, dk = ("#f0c020", "#2a2218", "#b88a10") if yellow else ("#2e2834", "#e8323c", "#19151e")
    leg, shin = (shade(main, 0.55), shade(main, 0.42)) if yellow else ("#3c3446", "#4a4056")
    by = s * 0.1  # the figure's middle is the body's centre
    out = [bone("body", None, "ellipse", s, s, "#00000000"),
           bone("abdomen", "body", "ellipse", s * 0.62, s * 0.7, main, y=by - s * 0.2)]
    # The same marks on both (a bonus variant keeps its boss's figure): bands across the abdomen, faint on
    # the black one and black on the yellow one, and an hourglass, red on black and amber on yellow.
    band = mark if yellow else shade(main, 1.3)
    glass = "#c85a10" if yellow else mark
    out += [bone("band%d" % k, "abdomen", "rect", s * (0.5 - 0.1 * abs(k - 1)), s * 0.06, band,
                 y=s * (-0.16 + 0.14 * k)) for k in range(3)]
    out += [bone("hourglass", "abdomen", "triangle", s * 0.16, s * 0.14, glass, y=-s * 0.05),
            bone("hourglass2", "abdomen", "triangle", s * 0.16, s * 0.14, glass, y=s * 0.09, rot=180)]
    for side, sx in (("left", -1), ("right", 1)):
        for k, (ang, bend) in enumerate(SPIDER_LEGS):
            hip = spider_leg_name(side, k)
            rot = ang if sx > 0 else 180 - ang
            thigh, shin_len = s * 0.27, s * 0.3
            out += [bone(hip, "body", "ellipse", 1, 1, "#00000000", x=sx * s * 0.13, y=s * (0.16 - 0.075 * k) + by,
                         rot=rot),
                    bone(hip + "Thigh", hip, "rect", thigh, s * 0.055, leg, x=thigh / 2),
                    bone(hip + "Knee", hip, "ellipse", s * 0.07, s * 0.07, shin, x=thigh,
                         rot=bend if sx > 0 else -bend),
                    bone(hip + "Shin", hip + "Knee", "triangle", s * 0.045, shin_len, shin, x=shin_len / 2,
                         rot=90 if sx > 0 else -90)]
    # the palps swing in the idles (the limbs of the common motions)
    out += [bone("leftLimb", "body", "ellipse", s * 0.08, s * 0.2, leg, x=-s * 0.07, y=s * 0.3 + by, rot=18),
            bone("rightLimb", "body", "ellipse", s * 0.08, s * 0.2, leg, x=s * 0.07, y=s * 0.3 + by, rot=-18),
            bone("head", "body", "ellipse", s * 0.36, s * 0.32, dk, y=s * 0.16 + by),
            bone("leftFang", "head", "triangle", s * 0.06, s * 0.12, mark, x=-s * 0.05, y=s * 0.17, rot=180),
            bone("rightFang", "head", "triangle", s * 0.06, s * 0.12, mark, x=s * 0.05, y=s * 0.17, rot=180),
            bone("core", "head", "ellipse", s * 0.16, s * 0.08, "#00000000", y=s * 0.04)]
    iris = "#101018" if yellow else "#ff3030"
    for i, (ex, ey, es) in enumerate([(-0.05, 0.03, 0.07), (0.05, 0.03, 0.07), (-0.11, -0.02, 0.045),
                                      (0.11, -0.02, 0.045), (-0.03, -0.05, 0.04), (0.03, -0.05, 0.04)]):
        out.append(bone("eye%d" % i, "core", "eye", s * es, s * es, "#f4f0f0", x=s * ex, y=s * ey, c2=iris))
    return out


def spider_strides(d):
    """Hip turns and lifts of the two leg sets; set A lands at d/4, set B at 3d/4."""
    tracks = []
    for side, sx in (("left", -1), ("right", 1)):
        for k, (ang, _) in enumerate(SPIDER_LEGS):
            rot = ang if sx > 0 else 180 - ang
            # the turn that moves the foot back (to -x): a planted foot pushes the body on
            back = SPIDER_SWING * (1 if math.sin(math.radians(rot)) >= 0 else -1)
            lift = {"scaleX": 1.14, "scaleY": 1.14}
            if (k % 2 == 0) == (sx > 0):  # set A
                keys = [dict(time=0, **lift), {"time": d / 4, "rotation": -back}, {"time": 3 * d / 4, "rotation": back},
                        dict(time=d, **lift)]
            else:
                keys = [{"time": 0}, {"time": d / 4, "rotation": back}, dict(time=d / 2, **lift),
                        {"time": 3 * d / 4, "rotation": -back}, {"time": d}]
            tracks.append({"bone": spider_leg_name(side, k), "keys": keys})
    # the body sinks a little on each footfall
    tracks.append({"bone": "body", "keys": [{"time": 0, "y": -3}, {"time": d / 4, "y": 2}, {"time": d / 2, "y": -3},
                                            {"time": 3 * d / 4, "y": 2}, {"time": d, "y": -3}]})
    return tidy(tracks)


def spider_armature(arm):
    for a in arm["animations"]:
        if a["name"] == "walk":
            a["tracks"] = [t for t in a["tracks"] if t["bone"] != "body"] + spider_strides(a["duration"])
    return arm


# --- the eye bosses --------------------------------------------------------------------------------
# The big eye is one huge eyeball in a dark socket ringed by flame-like spikes, its iris rolling round in
# "idle" (the "roll" event comes as it swings back). Its small eyes are little eyeballs with two lids that
# meet over them in "close" and draw back (fading away) in "open"; each holds its last pose, so an eye
# reads shut or open at a glance. The bonus boss's eyes are gold: a cream eye with a golden iris, gold
# lids and rays. Its halo is a wide golden ring with rays that turns behind it.
EYE_LOOKS = {  # name -> (socket, sclera, iris, lid, spikes)
    "BigEye": ("#5a1414", "#fbeee6", "#e8401c", "#b8362a", "#ff7a1a"),
    "BigEyeBaby": ("#5a1414", "#fbeee6", "#e8401c", "#b8362a", "#ff7a1a"),
    "BigEyeB": ("#8a6410", "#fff8e0", "#ffc820", "#e0b030", "#fff07a"),
    "BigEyeBabyB": ("#8a6410", "#fff8e0", "#ffc820", "#e0b030", "#fff07a"),
}
EYE_LIDS = ("upperLid", "lowerLid")
# The armatures are drawn at (armX, armY) px from the hit centre and fitted so that "body" spans 2.2 x the
# hit radius (init's radius + 6): name -> (armX, armY, hit radius). Each figure is shifted back by that
# offset, so the eye that is drawn is the eye that is hit and the halo rings it.
EYE_ARMS = {"BigEye": (-20, 55, 116), "BigEyeB": (-20, 55, 116), "BigEyeBaby": (-50, 0, 51),
            "BigEyeBabyB": (-50, 0, 51)}


def eye_figure(name, s):
    socket, white, iris, lid, spike = EYE_LOOKS[name]
    baby = "Baby" in name
    ax, ay, hit = EYE_ARMS[name]
    unit = s / (2.2 * hit)
    out = [bone("body", None, "ellipse", s, s, "#00000000", x=-ax * unit, y=-ay * unit)]
    # The big eye is drawn a little inside its hit area, so the small eyes circling close to it show whole.
    s = s if baby else s * 0.86
    w, h_ = s * 0.86, s * 0.8
    spikes = 4 if baby else 8
    for k in range(spikes):
        ang = 360.0 * k / spikes + (45 if baby else 22.5)
        rad = math.radians(ang)
        nm = {0: "rightLimb", spikes // 2: "leftLimb"}.get(k, "spike%d" % k)
        out.append(bone(nm, "body", "flame", s * 0.2, s * (0.26 if baby else 0.34), spike,
                        x=math.cos(rad) * s * 0.46, y=math.sin(rad) * s * 0.44, rot=ang + 90))
    out += [bone("socket", "body", "ellipse", s * 0.98, s * 0.92, socket),
            bone("sclera", "body", "ellipse", w, h_, white)]
    if not baby:
        for k, (vx, vy, rot) in enumerate([(-0.3, -0.12, 20), (0.3, 0.1, 200), (0.26, -0.2, 150), (-0.28, 0.18, -30)]):
            out.append(bone("vein%d" % k, "sclera", "rect", s * 0.16, s * 0.012, "#e06060", x=s * vx, y=s * vy, rot=rot))
    out += [bone("core", "sclera", "ellipse", s * 0.42, s * 0.42, iris, c2=shade(iris, 0.6)),
            bone("iris", "core", "ring", s * 0.42, s * 0.42, shade(iris, 0.7)),
            bone("pupil", "core", "ellipse", s * 0.2, s * 0.22, "#14080a"),
            bone("glint", "core", "ellipse", s * 0.08, s * 0.07, "#ffffff", x=-s * 0.07, y=-s * 0.07)]
    lh = h_ * 0.54
    out += [bone("upperLid", "sclera", "dome", w * 1.04, lh, lid, y=-lh / 2),
            bone("lash", "upperLid", "rect", w * 0.96, s * 0.03, shade(lid, 0.4), y=lh / 2),
            bone("lowerLid", "sclera", "dome", w * 1.04, lh, lid, y=lh / 2, rot=180)]
    return out


def eye_tracks(kind, d, s, rolls):
    """Lids (set up shut: every animation says where they are) and the rolling iris."""
    shut = [{"y": 0, "alpha": 1}, {"y": 0, "alpha": 1}]
    open_ = [{"y": -s * 0.3, "alpha": 0}, {"y": s * 0.3, "alpha": 0}]
    if kind == "close":
        frm, to, at = open_, shut, d
    elif kind == "open":
        frm, to, at = shut, open_, d
    elif kind == "dead":
        frm, to, at = open_, shut, d * 0.4
    else:
        frm, to, at = open_, open_, d
    tracks = [{"bone": b, "keys": [dict(frm[i], time=0), dict(to[i], time=at)] + ([dict(to[i], time=d)] if at < d else [])}
              for i, b in enumerate(EYE_LIDS)]
    if kind == "idle" and rolls:
        r = s * 0.1
        tracks.append({"bone": "core", "keys": [{"time": 0}, {"time": d * 0.25, "x": r, "y": -r * 0.4},
                                                {"time": d * 0.5, "y": r * 0.6}, {"time": d * 0.75, "x": -r, "y": -r * 0.4},
                                                {"time": d}]})
    return tidy(tracks)


def eye_armature(arm, short, size):
    rolls = short in ("BigEye", "BigEyeB")
    for a in arm["animations"]:
        drop = set(EYE_LIDS) | ({"core"} if a["name"] in ("idle", "open", "close") else set())
        a["tracks"] = [t for t in a["tracks"] if t["bone"] not in drop] + eye_tracks(a["name"], a["duration"], size, rolls)
    return arm


HALO_SIZE = 420  # drawn at the halo's own size: a halo is not fitted to a hit area


def halo_b_figure(s):
    """A ring of golden beads in a faint glow, with rays between stars round it: light enough that the
    boss and the field read through it."""
    gold, pale = "#ffd84a", "#fff6c0"
    out = [bone("body", None, "ring", s * 0.98, s * 0.98, "#50ffe890"),
           bone("core", "body", "ring", s * 0.9, s * 0.9, "#38fff6c0")]
    for k in range(24):
        rad = math.radians(15.0 * k)
        out.append(bone("bead%d" % k, "body", "ellipse", s * 0.05, s * 0.05, gold if k % 2 else pale,
                        x=math.cos(rad) * s * 0.47, y=math.sin(rad) * s * 0.47))
    for k in range(12):
        ang = 30.0 * k
        rad = math.radians(ang)
        out.append(bone("ray%d" % k, "body", "diamond" if k % 2 else "star", s * (0.06 if k % 2 else 0.1),
                        s * (0.14 if k % 2 else 0.1), pale if k % 2 else gold,
                        x=math.cos(rad) * s * 0.54, y=math.sin(rad) * s * 0.54, rot=ang + 90))
    out += [bone("leftLimb", "body", "ellipse", 1, 1, "#00000000"), bone("rightLimb", "body", "ellipse", 1, 1, "#00000000")]
    return out


def halo_b_tracks(d):
    return tidy([{"bone": "body", "keys": [{"time": 0}, {"time": d / 2, "rotation": 180, "alpha": 0.8}, {"time": d, "rotation": 360}]}])


# --- the final boss and its tentacles --------------------------------------------------------------
# The final boss fills the top of the field: a mantle of lobes 924 px wide with horns behind it and a
# fringe of small tentacles under it, two great claws at its sides, and in the middle a face with a huge
# eye over a maw, two smaller eyes beside it and two more on the mantle. The figure is drawn with its
# top-left corner at the armature's origin (the boss sets its armature 462 px left of and 160 px above
# its anchor), and its head is sized so that the hit-area fit leaves one unit a pixel. The lead-ins open
# the maw and widen the eye into their loops; "idle3" keeps the maw shut, "idle4" is a shudder.
VORGATH_HEAD = 486.2  # 2.2 x the boss's hit radius (215 + 6): one unit a pixel once fitted
VORGATH_FRINGE = (90, 190, 290, 380, 544, 634, 734, 834)
# Its tentacles hang from above the field, the tip (where they fire from) just under the anchor; the
# bulb above the tip is sized like the head, one unit a pixel at the tentacle's hit radius (45 + 6).
TENTACLE_BULB = 112.2
TENTACLE_SEGMENTS = 6


def vorgath_bones():
    skin, dark, deep = "#5a2470", "#3a1648", "#240c2e"
    out = [bone("leftLimb", None, "flame", 150, 300, dark, x=150, y=215, rot=200, c2="#c8283c"),
           bone("rightLimb", None, "flame", 150, 300, dark, x=774, y=215, rot=160, c2="#c8283c"),
           bone("leftHorn", None, "triangle", 62, 140, "#d8c8b0", x=300, y=40, rot=-22),
           bone("rightHorn", None, "triangle", 62, 140, "#d8c8b0", x=624, y=40, rot=22)]
    for k, fx in enumerate(VORGATH_FRINGE):
        out.append(bone("fringe%d" % k, None, "flame", 46, 120, "#7a2f8c", x=fx, y=245, rot=180 + (fx - 462) / 40.0))
    out += [bone("mantle", None, "cloud", 924, 230, deep, x=462, y=105, c2="#c8283c"),
            bone("leftEye2", "mantle", "eye", 54, 40, "#ffd27a", x=-300, y=-6, c2="#e0203a"),
            bone("rightEye2", "mantle", "eye", 54, 40, "#ffd27a", x=300, y=-6, c2="#e0203a"),
            bone("body", None, "ellipse", VORGATH_HEAD, 290, skin, x=462, y=165),
            bone("maw", "body", "dome", 230, 96, "#1a0510", y=78, rot=180),
            bone("leftFang", "body", "triangle", 30, 56, "#f4ecd8", x=-58, y=58, rot=180),
            bone("rightFang", "body", "triangle", 30, 56, "#f4ecd8", x=58, y=58, rot=180),
            bone("core", "body", "eye", 190, 130, "#ffe9a0", y=-28, c2="#e0203a"),
            bone("leftEye", "body", "eye", 72, 52, "#ffd27a", x=-152, y=-40, c2="#ff8a1a"),
            bone("rightEye", "body", "eye", 72, 52, "#ffd27a", x=152, y=-40, c2="#ff8a1a")]
    return out


def vorgath_tracks(kind, d):
    """Keyframes of the boss's animations: how far the maw opens (scaleY of "maw"), how wide the big
    eye is, the claws' spread and the fringe's sway, by animation."""
    K = lambda t, **v: dict(time=t, **v)
    calm = {"maw": 0.25, "eye": 1.0, "claw": 6, "sway": 8, "bob": 5}
    if kind in ("dead",):
        return [{"bone": "body", "keys": [K(0), K(d, y=40, scaleX=1.2, scaleY=0.4, alpha=0)]},
                {"bone": "mantle", "keys": [K(0), K(d, y=30, alpha=0)]},
                {"bone": "core", "keys": [K(0), K(d * 0.3, scaleX=1.6, scaleY=1.6), K(d, scaleY=0.1, alpha=0)]},
                {"bone": "leftLimb", "keys": [K(0), K(d, x=-80, y=120, rotation=40, alpha=0)]},
                {"bone": "rightLimb", "keys": [K(0), K(d, x=80, y=120, rotation=-40, alpha=0)]},
                {"bone": "leftHorn", "keys": [K(0), K(d, alpha=0)]},
                {"bone": "rightHorn", "keys": [K(0), K(d, alpha=0)]}] + \
               [{"bone": "fringe%d" % k, "keys": [K(0), K(d, y=60, alpha=0)]} for k in range(len(VORGATH_FRINGE))]
    if kind == "hurt":
        return [{"bone": "body", "keys": [K(d * k / 8, x=(10 if k % 2 else -10) if 0 < k < 8 else 0) for k in range(9)]},
                {"bone": "mantle", "keys": [K(d * k / 8, x=(-6 if k % 2 else 6) if 0 < k < 8 else 0) for k in range(9)]},
                {"bone": "core", "keys": [K(0), K(d / 3, scaleY=0.15), K(d)]},
                {"bone": "maw", "keys": [K(0, scaleY=0.25), K(d / 3, scaleY=1.2), K(d, scaleY=0.25)]},
                {"bone": "leftLimb", "keys": [K(0), K(d / 3, rotation=25), K(d)]},
                {"bone": "rightLimb", "keys": [K(0), K(d / 3, rotation=-25), K(d)]}]
    tracks = []
    if kind in ("idle1", "idle2"):  # the maw opens, the eye widens, the claws rise
        wide = 1.0 if kind == "idle1" else 1.3
        tracks += [{"bone": "maw", "keys": [K(0, scaleY=0.25), K(d * 0.5, scaleY=wide * 1.1), K(d, scaleY=wide)]},
                   {"bone": "core", "keys": [K(0), K(d * 0.5, scaleX=1.2, scaleY=1.3), K(d, scaleX=1.15, scaleY=1.2)]},
                   {"bone": "leftLimb", "keys": [K(0), K(d, rotation=18 * wide)]},
                   {"bone": "rightLimb", "keys": [K(0), K(d, rotation=-18 * wide)]}]
        return tracks + vorgath_fringe(d, 10)
    if kind == "idle4":  # a shudder: the eye shuts, then flashes open at the shock
        tracks += [{"bone": "body", "keys": [K(d * k / 10, x=(7 if k % 2 else -7) if 0 < k < 10 else 0) for k in range(11)]},
                   {"bone": "core", "keys": [K(0), K(d * 0.4, scaleY=0.2), K(d * 0.5, scaleX=1.4, scaleY=1.5), K(d, scaleX=1.2, scaleY=1.2)]},
                   {"bone": "maw", "keys": [K(0, scaleY=0.25), K(d * 0.5, scaleY=1.3), K(d, scaleY=0.9)]},
                   {"bone": "leftLimb", "keys": [K(0), K(d * 0.5, rotation=-14), K(d, rotation=12)]},
                   {"bone": "rightLimb", "keys": [K(0), K(d * 0.5, rotation=14), K(d, rotation=-12)]}]
        return tracks + vorgath_fringe(d, 16)
    open_ = {"idle12": (1.0, 1.15, 18), "idle22": (1.3, 1.2, 23), "idle42": (0.9, 1.2, 12)}.get(kind)
    if open_:  # the loops: held open, the eye pulsing
        wide, eye, claw = open_
        tracks += [{"bone": "maw", "keys": [K(0, scaleY=wide), K(d / 2, scaleY=wide * 0.85), K(d, scaleY=wide)]},
                   {"bone": "core", "keys": [K(0, scaleX=eye, scaleY=eye), K(d / 2, scaleX=eye * 1.1, scaleY=eye * 1.12),
                                             K(d, scaleX=eye, scaleY=eye)]},
                   {"bone": "leftLimb", "keys": [K(0, rotation=claw), K(d / 2, rotation=claw - 8), K(d, rotation=claw)]},
                   {"bone": "rightLimb", "keys": [K(0, rotation=-claw), K(d / 2, rotation=8 - claw), K(d, rotation=-claw)]}]
        return tracks + vorgath_bob(d, calm["bob"]) + vorgath_fringe(d, 14 if kind == "idle42" else 10)
    # idle, idle3: calm, the maw shut
    tracks += [{"bone": "maw", "keys": [K(0, scaleY=calm["maw"])]},
               {"bone": "core", "keys": [K(0), K(d / 2, scaleX=1.05, scaleY=0.9), K(d)]},
               {"bone": "leftLimb", "keys": [K(0, rotation=calm["claw"]), K(d / 2, rotation=-calm["claw"]), K(d, rotation=calm["claw"])]},
               {"bone": "rightLimb", "keys": [K(0, rotation=-calm["claw"]), K(d / 2, rotation=calm["claw"]), K(d, rotation=-calm["claw"])]}]
    return tracks + vorgath_bob(d, calm["bob"]) + vorgath_fringe(d, calm["sway"])


def vorgath_bob(d, h_):
    return [{"bone": "body", "keys": [{"time": 0}, {"time": d / 2, "y": -h_}, {"time": d}]},
            {"bone": "mantle", "keys": [{"time": 0}, {"time": d / 2, "y": -h_ * 0.6, "scaleY": 1.02}, {"time": d}]}]


def vorgath_fringe(d, amp):
    out = []
    for k in range(len(VORGATH_FRINGE)):
        sgn = 1 if k % 2 else -1
        out.append({"bone": "fringe%d" % k, "keys": [{"time": 0, "rotation": amp * sgn}, {"time": d / 2, "rotation": -amp * sgn},
                                                     {"time": d, "rotation": amp * sgn}]})
    return out


def tentacle_bones():
    """Segments from the tip up, each hung on the one below, so a turn of a lower one carries the rest:
    the tentacle writhes above its tip, which stays where it fires from. Each segment lies over the one
    below it, like scales."""
    out = [bone("body", None, "ellipse", 60, TENTACLE_BULB, "#8a3a9c")]
    parent = "body"
    for k in range(TENTACLE_SEGMENTS):
        name = "segment%d" % (k + 1)
        out.append(bone(name, parent, "ellipse", 52 + 5 * k, 104, "#7a2f8c" if k % 2 else "#6a2680", y=-84))
        out.append(bone(name + "Sucker", name, "ellipse", 18, 13, "#f0a0d8", x=-11 if k % 2 else 11, y=12))
        parent = name
    # The glowing tip over everything, where the shots leave.
    out.append(bone("core", "body", "flame", 40, 56, "#ff9a3a", y=46, rot=180, c2="#ffe080"))
    return out


def tentacle_tracks(kind, d):
    if kind == "dead":
        return [{"bone": "body", "keys": [{"time": 0}, {"time": d, "scaleX": 0.5, "scaleY": 0.5, "alpha": 0, "rotation": 20}]},
                {"bone": "core", "keys": [{"time": 0}, {"time": d, "alpha": 0, "scaleX": 2, "scaleY": 2}]}]
    amp = 9 if kind == "hurt" else 5
    out = [{"bone": "core", "keys": [{"time": 0}, {"time": d / 2, "scaleX": 1.2, "scaleY": 1.15}, {"time": d}]}]
    for k in range(TENTACLE_SEGMENTS + 1):
        name = "body" if k == 0 else "segment%d" % k
        keys = [{"time": d * q / 4, "rotation": amp * math.sin(2 * math.pi * q / 4 + k * math.pi / 3)} for q in range(5)]
        out.append({"bone": name, "keys": keys})
    return out


def drawn_armature(name, anims, boss, bones, tracks):
    arm = {"name": name, "bones": bones, "animations": []}
    for k, labels in anims:
        a = animation(k, name, 160, labels, boss=boss, loop=False if k in LEAD_INS and boss else None,
                      nxt=LEAD_INS.get(k) if boss else None)
        a["tracks"] = tidy(tracks(k, a["duration"]))
        arm["animations"].append(a)
    return arm


def armature(name, size, anims, boss=False):
    if name == "!Armatures/!Bosses/Vorgath":
        return drawn_armature(name, anims, True, vorgath_bones(), vorgath_tracks)
    if name == "!Armatures/!Bosses/VorgathTentacle":
        return drawn_armature(name, anims, False, tentacle_bones(), tentacle_tracks)
    arm = {"name": name, "bones": family_bones(name, size),
           "animations": [animation(k, name, size, labels, boss=boss,
                                    loop=False if k in LEAD_INS and "Vorgath" in name else None,
                                    nxt=LEAD_INS.get(k) if "Vorgath" in name and k in LEAD_INS else None)
                          for k, labels in anims]}
    short = name.split("/")[-1]
    for a in arm["animations"]:
        if (short, a["name"]) in SLAMS:
            labels = [e["label"] for e in a.get("events", [])]
            a["duration"] = SLAM_SECONDS
            a["events"] = events_for(labels, SLAM_SECONDS)
            a["tracks"] = tidy(motion("slam", SLAM_SECONDS, size))
    if name.startswith("!Armatures/!Bosses/Protector"):
        for a in arm["animations"]:
            if a["name"] == "walk":
                a["tracks"] += tidy(protector_strides(a["duration"]))
    if name in WASP_BOSSES:
        wasp_armature(arm)
    if name in SPIDER_BOSSES:
        spider_armature(arm)
    if short in EYE_LOOKS:
        eye_armature(arm, short, size)
    if short == "HaloB":
        for a in arm["animations"]:
            a["duration"] = 6.0
            a["tracks"] = halo_b_tracks(6.0)
    if name == "!Armatures/!Bosses/Halo":
        for a in arm["animations"]:
            a["duration"] = 6.0
            a["tracks"] = tidy(halo_turn(a["duration"]))
    if name in ("!Armatures/!Bosses/Godly", "!Armatures/!Bosses/GodlyB"):
        for a in arm["animations"]:
            beats = godly_wing_beats(a["name"], a["duration"])
            if beats:
                a["tracks"] = [t for t in a["tracks"] if t["bone"] not in ("leftLimb", "rightLimb")] + beats
    return arm


# Bodies sized after the kind's hit radius (drawn at 0.75 of the size).
FOE_SIZES = {"Cactus": 67, "CactusFlower": 67, "CactusBig": 115, "BeatleBrown": 89, "BeatleRed": 89,
             "BeatleGold": 89, "BeatleBlack": 89, "SpiderBlack": 91, "SpiderBrown": 91, "BeeRed": 96,
             "BeeYellow": 96, "Dragonfly": 108,
             # the golems are the largest ordinary foes, their wings as big as a big foe
             "Golem": 130, "GolemIce": 130, "GoldBot": 130, "GolemWingLeft": 80, "GolemWingRight": 80,
             "GolemIceLeft": 80, "GolemIceRight": 80, "GoldWingRight": 80}


def foe_size(name):
    if name in FOE_SIZES:
        return FOE_SIZES[name]
    for key, s in (("Huge", 110), ("Big", 80), ("Medium", 50), ("Tiny", 22), ("Small", 32)):
        if key in name:
            return s
    return 56


# --- the sea and shore foes ----------------------------------------------------------------------
# Their frame-event rhythm, played like the tick-driven foes around them (a volley every 1 to 3 s):
# armature -> animation -> (seconds, loops, frame labels). The puffer fish plays "idle" once, then
# "shoot" with its three spine labels, and back: a volley every 2.8 s (0.4 s between the labels). The
# coral monster's looping "idle" holds its wave ring and its darts 1.2 s apart; the yellow idol tosses
# its triangles once a 1.5 s loop.
SEA_RHYTHM = {
    "SpikeFish": {"idle": (1.6, False, []), "shoot": (1.2, False, ["shoot1", "shoot2", "shoot3"])},
    "CoralMonster": {"idle": (2.4, True, ["shoot1", "shoot2"])},
    "IdolYellow": {"idle": (1.5, True, ["shoot"])},
}
# The armoured crabs pull into their shells on "in" and hold that pose until "out" brings them back.
SHELLED = {"CrabRed", "CrabPink"}
# The shore slimes would read as green slimes: the turtle slime is sea green under a brown shell, the
# crab slime coral red with a pair of claws. name -> (main colour, accent colour).
SHORE_LOOKS = {"SlimeTurtle": ("#4fb8a0", "#9a6a34"), "SlimeCrab": ("#f07a5a", "#c03424")}

# --- the green idol ----------------------------------------------------------------------------------
# Three "shoot" beats in a 1.8 s loop. The idol fires on every third beat on Normal (one chasing orb a
# loop), on two of three on Hard and on each one on Heavenly.
SEA_RHYTHM["IdolGreen"] = {"idle": (1.8, True, ["shoot", "shoot", "shoot"])}

# --- the desert's wraiths and sword slinger ----------------------------------------------------------
# The dark wraith's loop gives its two ring beats, 1.2 s apart, on and on; "move" lies in its teleport, at
# the vanished pose, so an active wraith stays gone while it is away and comes back when the teleport
# resumes (then "idle" again). The thunder wraith fires once a 2 s loop, the fire wraith's bar flies
# on every second of its two beats (once a 1.6 s loop), the sword slinger throws once a 1.5 s loop.
SEA_RHYTHM.update({
    "WraithDark": {"idle": (2.4, True, ["shoot1", "shoot2"]), "teleport": (1.0, False, ["move"])},
    "WraithThunder": {"idle": (2.0, True, ["shoot"])},
    "WraithFire": {"idle": (1.6, True, ["shoot1", "shoot2"])},
    "SlingerSword": {"idle": (1.5, True, ["shoot"])},
})

# --- the volcano's fire bird and plasma flame --------------------------------------------------------
# The fire bird's "dive" label lies in its "dive" animation alone, so only a bird whose dive has begun
# falls (its looping "idle" holds none). The plasma flame fires its three side shots 0.8 s apart in a
# 2.4 s loop.
SEA_RHYTHM.update({
    "BirdFire": {"dive": (0.9, False, ["dive"])},
    "PlasmaFire": {"idle": (2.4, True, ["shoot1", "shoot2", "shoot3"])},
})


# --- the armory's robots, saucers and plasma spark ------------------------------------------------
# The plasma spark's 2.7 s loop gives a spark shower from its right, one from its left, then its rings.
# The big steel saucer's "shoot" lasts 0.8 s: its four volleys come 0.8 s apart. The robots and their
# pods flinch through a short "shoot" and go back to hovering.
SEA_RHYTHM.update({
    "PlasmaSpark": {"idle": (2.7, True, ["shoot1", "shoot2", "shoot3"])},
    "UfoSteelBig": {"idle": (1.4, True, []), "shoot": (0.8, False, [])},
})
# The small cosmic monolith goes on firing while it vanishes and comes back: "out" and "in" carry its labels.
FIRES_WHILE_AWAY = {"MonolithCosmicSmall"}
BACK_TO_IDLE = {"FlybotCopper", "FlybotSteel", "FlybotCopperBig", "FlybotSteelBig", "FlybotCopperGuns",
                "FlybotSteelGuns"}


def back_to_idle(arm):
    """A short "shoot" that continues into "idle" by itself."""
    if arm["name"][len("!Armatures/"):] not in BACK_TO_IDLE:
        return arm
    for a in arm["animations"]:
        if a["name"] == "shoot":
            a["duration"] = 0.5
            a["next"] = "idle"
            a["tracks"] = tidy(motion("shoot", 0.5, foe_size(arm["name"])))
    return arm


def shore_bones(name, s):
    main, accent = SHORE_LOOKS[name]
    bones = figure("slime", s, main, accent, name)
    if name == "SlimeTurtle":
        bones.insert(3, bone("shell", "body", "shell", s * 0.7, s * 0.42, accent, y=-s * 0.26,
                             c2=shade(accent, 0.6)))
    else:
        bones[:0] = [bone("leftClaw", None, "ellipse", s * 0.3, s * 0.22, accent, x=-s * 0.5, y=-s * 0.26, rot=-30),
                     bone("rightClaw", None, "ellipse", s * 0.3, s * 0.22, accent, x=s * 0.5, y=-s * 0.26, rot=30)]
    return bones


def shell_tracks(kind, d, size):
    tucked = [{"bone": "body", "keys": [{"scaleX": 0.8, "scaleY": 0.45, "y": size * 0.12}]},
              {"bone": "leftLimb", "keys": [{"x": size * 0.3, "alpha": 0, "scaleX": 0.3}]},
              {"bone": "rightLimb", "keys": [{"x": -size * 0.3, "alpha": 0, "scaleX": 0.3}]},
              {"bone": "core", "keys": [{"alpha": 0.3}]}]
    tracks = []
    for t in tucked:
        pose = dict(t["keys"][0])
        first, last = ({"time": 0}, dict(pose, time=d)) if kind == "in" else (dict(pose, time=0), {"time": d})
        tracks.append({"bone": t["bone"], "keys": [first, last]})
    return tidy(tracks)


def sea_armature(name, extra, labels):
    """The armature of a sea or shore foe with its own rhythm or shell motions (None: the common one)."""
    if name not in SEA_RHYTHM and name not in SHELLED and name not in SHORE_LOOKS:
        return None
    full, size = "!Armatures/" + name, foe_size(name)
    rhythm = SEA_RHYTHM.get(name, {})
    anims = []
    for k in ["idle"] + list(extra) + ["dead"]:
        if k in rhythm:
            d, loop, lbl = rhythm[k]
            a = animation(k, full, size, lbl, loop=loop, dur=d, motion_kind="idle" if k == "idle" else None)
        else:
            a = animation(k, full, size, labels if k in ("idle", "shoot") and not rhythm else [])
        if name in SHELLED and k in ("in", "out"):
            a["tracks"] = shell_tracks(k, a["duration"], size)
        anims.append(a)
    bones = shore_bones(name, size) if name in SHORE_LOOKS else family_bones(full, size)
    return {"name": full, "bones": bones, "animations": anims}


def write(factory, data):
    data = {"format": 1, "factory": factory, "placeholder": True, **data}
    path = os.path.join(OUT, factory + ".json")
    with open(path, "w") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")
    return path


def main():
    os.makedirs(OUT, exist_ok=True)
    # captions: a designed banner with the caption's words on it
    caps = []
    for c in CAPTIONS:
        main, accent = caption_colours(c)
        caps.append({"name": "!Text/" + c, "bones": [
            {"name": "body", "display": dict(part("banner", 460, 66, main), text=caption_words(c), color2=accent)}],
            "animations": [animation("start", c, 460, [])]})
    write("text", {"armatures": caps})

    for fac, bosses in BOSSES.items():
        arms = []
        for b, anims in bosses.items():
            lst = [(k, v) for k, v in anims.items()]
            if b not in ("Halo", "HaloB"):
                lst += [("hurt", []), ("dead", [])]
            arms.append(armature("!Armatures/!Bosses/" + b, 70 if b in MINIONS else 160, lst, boss=b not in MINIONS))
        write(fac, {"armatures": arms})

    arms = []
    for f, (extra, labels) in sorted(FOES.items()):
        sea = sea_armature(f, extra, labels)
        if sea:
            arms.append(sea)
            continue
        anims = [("idle", labels)] + [(a, labels if a == "shoot" or f in FIRES_WHILE_AWAY else []) for a in extra]
        anims += [("dead", [])]
        arms.append(back_to_idle(armature("!Armatures/" + f, foe_size(f), anims)))
    write("foes", {"armatures": arms})

    # players: a figure per character; costume textures for skins 1 to 4 of its costume parts
    arms, textures = [], []
    offsets = {"Brodin": (0, -9), "Tumbix": (0, 40), "DryTumbix": (0, 32), "Zelvia": (0, 25), "Kestor": (-2, 25),
               "Imri": (0, 50), "ZerivEraza": (0, 29), "Selvine": (0, 30)}
    for char, (suffix, path, parts) in PLAYERS.items():
        name = "!Players/" + suffix
        bones, skins = player_figure(char, suffix, *offsets[char])
        limbs = [p for p in parts if "Left" in p][:1] + [p for p in parts if "Right" in p][:1]
        limbs = (limbs + [parts[0], parts[-1]])[:2]
        anims = []
        for k in ("idle", "left", "right", "die"):
            d = duration_for(k, name, False)
            a = {"name": k, "duration": r3(d), "loop": k != "die",
                 "tracks": tidy([t for t in motion(k, d, 40, limbs=tuple(limbs)) if t["bone"] != "core"])}
            anims.append(a)
        arms.append({"name": name, "skinParts": parts, "skinPath": path, "bones": bones, "animations": anims})
        seen = set()
        for p in parts:
            tex = p
            if suffix in SHARED_WING:
                tex = {"RightWing": "Wing", "LeftWing": "Wing", "RightFeather": "Feather", "LeftFeather": "Feather"}.get(p, p)
            if tex in seen:
                continue
            seen.add(tex)
            for k in range(1, 5):
                textures.append({"name": path + tex + str(k), "display": skins[p][k - 1]})
    arms.append({"name": "!Players/Player", "bones": body_bones("!Players/Player", 40),
                 "animations": [animation(k, "!Players/Player", 40, [], loop=k != "die") for k in ("idle", "left", "right", "die")]})
    sub = "!Players/SubBrodin"
    arms.append({"name": sub, "bones": [{"name": "body", "display": part("rect", 90, 18, "#d8e4ff")},
                                        {"name": "core", "parent": "body", "x": 40, "display": part("triangle", 20, 18, "#ffffff")}],
                 "animations": [animation("out", sub, 90, ["on", "off"], motion_kind="shoot"),
                                animation("in", sub, 90, ["off"], motion_kind="out")]})
    write("players", {"armatures": arms, "textures": textures})

    for fac, (name, labels) in BOMBS.items():
        bones = body_bones(name, 300)
        write(fac, {"armatures": [{"name": name, "bones": bones,
                                   "animations": [animation("in", name, 300, labels, loop=False, dur=3.0)]}]})
    return 0


if __name__ == "__main__":
    sys.exit(main())
