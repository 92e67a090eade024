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
    "BatRed": (["dive"], []), "BirdFire": (["dive"], ["dive"]),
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
        a["pose%dB" % i] = ["bam"] if i % 2 else []
    return a

WASP = {"idle": [], "idle2": [], "idle3": [], "idle4": [], "idle5": [], "idle6": [], "left": [], "right": []}
BOSSES = {
    "bosses1": {
        "BigBush": {"idle": [], "mad": [], "tired": []},
        "Turtle": {"idle": [], "idleAll": ["bam"], "idlePink": ["bam"], "idleYellow": ["bam"], "sway": ["bam"]},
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
        "ProtectorB": {"idle": [], "idle2": ["bam"], "idle3": ["bam"], "idle4": ["bam"], "walk": ["step", "step"]},
        "IceGolemB": golem(),
        "HoverTankB": {"idle": [], "idle2": [], "idle3": [], "left": [], "right": []},
        "BigSpiderB": {"idle": [], "idle2": [], "idle3": [], "walk": ["step", "step"]},
        "GodlyB": {"idle": [], "idle2": ["thrash"], "idle3": ["thrash"], "idle4": ["thrash"]},
    },
    "bosses4": {
        "BigBushB": {"idle": [], "mad": [], "tired": []},
        "TurtleB": {"idle": [], "idleAll": ["bam"], "sway": ["bam"], "idleOrange": ["bam"], "idleRed": ["bam"],
                    "idleNone": ["bam"]},
        "BigWaspB": dict(WASP),
        "BigEyeB": {"idle": ["roll"], "open": [], "close": []},
        "BigEyeBabyB": {"idle": [], "open": [], "close": []},
        "HaloB": {"idle": []},
    },
}
LEAD_INS = {"idle1": "idle12", "idle2": "idle22", "idle4": "idle42"}  # final boss only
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


def body_bones(name, size):
    """A body with two limbs and a core: enough to see bobbing, swinging and fading."""
    c1, c2, c3 = colour(name), colour(name, "limb"), colour(name, "core")
    shape = ["ellipse", "rect", "triangle"][h(name, "shape") % 3]
    return [
        {"name": "leftLimb", "x": r3(-size * 0.45), "y": r3(size * 0.05),
         "display": part("ellipse", size * 0.45, size * 0.22, c2)},
        {"name": "rightLimb", "x": r3(size * 0.45), "y": r3(size * 0.05),
         "display": part("ellipse", size * 0.45, size * 0.22, c2)},
        {"name": "body", "display": part(shape, size, size * 0.85, c1)},
        {"name": "core", "parent": "body", "y": r3(-size * 0.1), "display": part("ellipse", size * 0.32, size * 0.32, c3)},
    ]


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


def armature(name, size, anims, boss=False):
    return {"name": name, "bones": body_bones(name, size),
            "animations": [animation(k, name, size, labels, boss=boss,
                                     loop=False if k in LEAD_INS and "Vorgath" in name else None,
                                     nxt=LEAD_INS.get(k) if "Vorgath" in name and k in LEAD_INS else None)
                           for k, labels in anims]}


def foe_size(name):
    for key, s in (("Huge", 110), ("Big", 80), ("Medium", 50), ("Tiny", 22), ("Small", 32)):
        if key in name:
            return s
    return 56


def write(factory, data):
    data = {"format": 1, "factory": factory, **data}
    path = os.path.join(OUT, factory + ".json")
    with open(path, "w") as f:
        json.dump(data, f, indent=1, sort_keys=False)
        f.write("\n")
    return path


def main():
    os.makedirs(OUT, exist_ok=True)
    # captions: a banner with the caption's name written on it
    caps = []
    for c in CAPTIONS:
        caps.append({"name": "!Text/" + c, "bones": [
            {"name": "body", "display": part("rect", 420, 90, colour(c, "caption"))},
            {"name": "core", "parent": "body", "display": part("text", 400, 70, "#ffffff", text=c)}],
            "animations": [animation("start", c, 420, [])]})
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
        anims = [("idle", labels)] + [(a, labels if a == "shoot" else []) for a in extra] + [("dead", [])]
        arms.append(armature("!Armatures/" + f, foe_size(f), anims))
    write("foes", {"armatures": arms})

    # players: one bone per costume part around a small body; costume textures for skins 1 to 4
    arms, textures = [], []
    for char, (suffix, path, parts) in PLAYERS.items():
        name = "!Players/" + suffix
        bones = [{"name": "body", "display": part("ellipse", 34, 40, colour(name))}]
        for i, p in enumerate(parts):
            ang = 2 * math.pi * i / len(parts)
            bones.append({"name": p, "parent": "body", "x": r3(math.cos(ang) * 18), "y": r3(math.sin(ang) * 18),
                          "display": part("ellipse", 16, 12, colour(p, name))})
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
                textures.append({"name": path + tex + str(k),
                                 "display": part(["ellipse", "rect", "triangle", "ellipse"][k - 1], 16, 12,
                                                 colour(tex + str(k), name))})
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
