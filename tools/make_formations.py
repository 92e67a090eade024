#!/usr/bin/env python3
"""Writes data/formations.json: the marker points of every frame of the formation clip.

Frame n is formation n. Each slot k has a start point and, as the frame's use needs, a mid point (where
the foe stays) and an end point (where it leaves to, or where a crossing ends). Starts lie off the field so
foes fly in. Frames that hand their slots out again to later foes keep their slot numbers at 18 or below:
after slot 19 the search would go on at 20 and never come back to slot 1. Run it again after editing the
shapes below; the output is deterministic.
"""
import json
import math
import os
import sys

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "formations.json")
W, H = 800, 600
CX = W / 2


def r(v):
    return round(v, 1)


def fly_in(mid, end=None):
    """A slot that flies in from above to `mid` (and leaves to `end` after its stay)."""
    x, y = mid
    s = {"start": [r(x), r(min(-60, y - 420))], "mid": [r(x), r(y)]}
    if end:
        s["end"] = [r(end[0]), r(end[1])]
    return s


def from_side(mid, end=None):
    """Flies in from the nearer side edge."""
    x, y = mid
    s = {"start": [-70 if x < CX else W + 70, r(y - 40)], "mid": [r(x), r(y)]}
    if end:
        s["end"] = [r(end[0]), r(end[1])]
    return s


def from_below(mid):
    x, y = mid
    return {"start": [r(x), H + 70], "mid": [r(x), r(y)]}


def cross(start, end):
    return {"start": [r(start[0]), r(start[1])], "end": [r(end[0]), r(end[1])]}


def leave_side(mid):
    """Off the nearer side edge, a little higher."""
    x, y = mid
    return (-90 if x < CX else W + 90, y - 60)


def pair(dx, y):
    """Mirror points: the left one first (it takes the negative sway)."""
    return [(CX - dx, y), (CX + dx, y)]


def grid(xs, ys):
    return [(x, y) for y in ys for x in xs]


def row_xs(n, gap):
    return [CX + (i - (n - 1) / 2) * gap for i in range(n)]


def ring(n, radius, centre, first=-90):
    return [(centre[0] + radius * math.cos(math.radians(first + 360 * i / n)),
             centre[1] + radius * math.sin(math.radians(first + 360 * i / n))) for i in range(n)]


def slots(points, make=fly_in):
    return [make(p) for p in points]


# --- the frames ------------------------------------------------------------------------------------

def invaders(stagger):
    pts = []
    for rr in range(4):
        shift = 40 if stagger and rr % 2 else 0
        pts += [(x + shift - (20 if stagger else 0), 80 + 62 * rr) for x in row_xs(5, 85)]
    return slots(pts)


def bent_wall(up):
    pts = []
    for k in range(4):  # the wall's two arms, pair by pair from the bend outward
        dy = 38 * k if up else -38 * k
        pts += pair(70 + 80 * k, (90 if up else 210) + dy)
    for k in range(2):  # two threes in the bend
        y = (190 if up else 90) + 60 * k
        pts += [(x, y) for x in row_xs(3, 80)]
    return slots(pts)


def wings_plus(swept_back):
    pts = []
    for k in range(5):
        y = 80 + 32 * k if swept_back else 240 - 32 * k
        pts += pair(120 + 55 * k, y)
    pts += pair(45, 150)  # the two leaders
    return slots(pts)


def split_diamond(tall):
    # A diamond with its middle column taken out, pair by pair.
    cy, hw, hh = (180, 260, 140) if tall else (170, 300, 110)
    pts = []
    for dx, fy in ((0.25, -0.5), (0.25, 0.5), (0.55, -0.3), (0.55, 0.3), (0.85, 0.0), (0.55, 0.0)):
        pts += pair(hw * dx, cy + hh * fy)
    return slots(pts)


def two_columns(xa, xb, ys_a, ys_b):
    pts = []
    for k in range(4):
        pts += [(xa, ys_a[k]), (xb, ys_b[k])]
    return [fly_in(p, leave_side(p)) for p in pts]


def skewed_columns(columns, skew):
    """Columns slanted by `skew` px per row; each foe leaves off its nearer side."""
    out = []
    for k in range(5):
        for x0 in columns:
            p = (x0 + skew * k, 60 + 58 * k)
            out.append(fly_in(p, leave_side(p)))
    return out


def diamond(gap):
    # Build order: the bottom tip first, so later foes never fly through earlier ones.
    cy = 160
    rows = [[(CX, cy + 2 * gap)], [(CX - gap, cy + gap), (CX + gap, cy + gap)],
            [(CX, cy), (CX - 2 * gap, cy), (CX + 2 * gap, cy)],
            [(CX - gap, cy - gap), (CX + gap, cy - gap)], [(CX, cy - 2 * gap)]]
    return slots([p for row in rows for p in row])


def spike_ball():
    c = (CX, 170)
    ball = {1: 270, 4: 225, 5: 315, 6: 180, 7: 0, 10: 135, 11: 45, 12: 90}
    spikes = {2: 235, 3: 305, 8: 160, 9: 20, 13: 115, 14: 65}
    pts = {}
    for k, a in ball.items():
        pts[k] = (c[0] + 65 * math.cos(math.radians(a)), c[1] + 65 * math.sin(math.radians(a)))
    for k, a in spikes.items():
        pts[k] = (c[0] + 135 * math.cos(math.radians(a)), c[1] + 135 * math.sin(math.radians(a)))
    pts[15] = c
    return [fly_in(pts[k]) for k in range(1, 16)]


def surround():
    # A plus sign with a hollow centre: the side arms come in from the sides, the top arm from above and
    # the bottom arm from below, so the foes close in from all round.
    c = (CX, 220)
    out = []
    for dx in (90, 170):
        a, b = pair(dx, c[1])
        out += [from_side(a), from_side(b)]
    for dy in (-150, -80):
        out += [fly_in(p) for p in pair(30, c[1] + dy)]
    for dy in (80, 150):
        out += [from_below(p) for p in pair(30, c[1] + dy)]
    return out


def heart():
    def at(t):
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        return (CX + 11 * x, 185 - 11 * y)
    pts = pair(35, 215)  # the two inside
    pts.append(at(0))  # the dip at the top
    for k in range(1, 6):
        left, right = at(-k * math.pi / 6), at(k * math.pi / 6)
        pts += [left, right]
    pts.append(at(math.pi))  # the tip
    return slots(pts)


def frames():
    f = {}
    f[1] = []  # the resting frame, and the manual mode's: no slots
    f[2] = invaders(False)
    f[3] = invaders(True)
    f[4] = slots([(x, 120) for x in row_xs(5, 110)])
    f[5] = slots([(CX, 110)] + [(x, 230) for x in row_xs(3, 110)] + pair(190, 170) + pair(280, 90) +
                 pair(150, 60) + pair(300, 260))
    f[6] = slots(grid(row_xs(7, 85), (95, 165)))
    f[7] = bent_wall(True)
    f[8] = slots([p for k in range(4) for p in pair(90 + 70 * k, 100 + 40 * k)])
    f[9] = split_diamond(False)
    f[10] = slots([p for y in (100, 170) for k in range(3) for p in pair(70 + 85 * k, y)])
    f[11] = wings_plus(True)
    f[12] = two_columns(250, 550, [80, 150, 220, 290], [80, 150, 220, 290])
    f[13] = slots([(CX, 230)] + [p for k in range(1, 5) for p in pair(60 * k, 230 - 45 * k)])
    f[14] = slots([(CX, 80)] + [p for k in range(1, 5) for p in pair(60 * k, 80 + 45 * k)])
    f[15] = slots([(x, 120) for x in row_xs(5, 90)] + [(x, 220) for x in row_xs(4, 95)])
    f[16] = slots([p for k in range(4) for p in pair(110 + 65 * k, 110 + 35 * k)] + [(CX, 140)])
    f[17] = slots([(x, 90) for x in (160, 240, 320, 480, 560, 640)] +
                  [(x, 170) for x in (160, 240, 320, 480, 560, 640)] + [(CX, 130)])
    f[18] = slots([(CX, 110)] + pair(140, 130) + [p for k in range(3) for p in pair(250, 90 + 60 * k)])
    f[19] = slots([(CX, 300)])
    f[20] = [cross((CX, -60), (CX, H + 60)) for _ in range(18)]
    f[21] = [cross((x, -60), (x, H + 60)) for x in (250, 550) for _ in range(9)]
    f[22] = [cross((-60, 120), (W + 60, 120)), cross((W + 60, 220), (-60, 220))]
    f[23] = [cross((-60, 100), (W + 60, 100)), cross((W + 60, 180), (-60, 180)),
             cross((-60, 270), (W + 60, 270)), cross((W + 60, 350), (-60, 350))]
    f[24] = slots([(CX, 150)])
    f[25] = slots(pair(140, 150))
    f[26] = slots(pair(110, 120) + pair(260, 200))
    f[27] = [cross((x, -60), (x, H + 60)) for x in (200, 400, 600) for _ in range(6)]
    f[28] = diamond(45)
    f[29] = diamond(75)
    f[30] = [{"start": [CX, -120], "mid": [CX, 150]}]
    f[31] = slots(pair(150, 120) + pair(150, 260))
    f[32] = slots(pair(200, 200))
    f[33] = slots(pair(200, 130))
    f[34] = spike_ball()
    f[35] = surround()
    f[36] = heart()
    # Parallel lanes down to the right; then two lanes each way, crossing in an X; then the same lower.
    f[37] = [cross((x, -60), (x + 520, H + 60)) for x in (40, 190, 340, 490)]
    f[38] = [cross((-60, 20), (W + 60, 420)), cross((-60, 100), (W + 60, 500)),
             cross((W + 60, 20), (-60, 420)), cross((W + 60, 100), (-60, 500))]
    f[39] = [cross((-60, 60), (W + 60, 380)), cross((-60, 140), (W + 60, 460)),
             cross((W + 60, 60), (-60, 380)), cross((W + 60, 140), (-60, 460))]
    f[40] = skewed_columns((220, 520), 25)
    f[41] = skewed_columns((280, 580), -25)
    f[42] = slots(pair(100, 170))
    f[43] = slots(grid(row_xs(7, 85), (80, 145, 210)))
    f[44] = skewed_columns((120, 280, 480, 640), 18)
    f[45] = skewed_columns((160, 320, 520, 680), -18)
    f[46] = bent_wall(False)
    f[47] = wings_plus(False)
    f[48] = [{"start": [CX, -120], "mid": [CX, 260]}]
    f[49] = two_columns(140, 660, [80, 150, 220, 290], [80, 150, 220, 290])
    f[50] = two_columns(330, 470, [80, 150, 220, 290], [80, 150, 220, 290])
    f[51] = two_columns(250, 550, [70, 140, 210, 280], [105, 175, 245, 315])
    f[52] = split_diamond(True)
    f[53] = slots(ring(8, 160, (CX, 180)))
    f[54] = invaders(True)
    f[55] = slots([(CX + 330 * math.cos(math.radians(a)), 60 + 180 * math.sin(math.radians(a)))
                   for a in (165 - 150 * i / 11 for i in range(12))])
    f[56] = slots(pair(160, 210))
    return f


NAMES = {1: "MANUAL", 2: "SPACE_INVADERS_A", 3: "SPACE_INVADERS_B", 5: "BIG_SLIME_AND_TANKS", 6: "WALL_2",
         7: "WALL_MIX", 8: "WINGS_A", 9: "WINGS_B", 10: "WINGS_C", 11: "WINGS_D", 12: "WINGS_E", 13: "ARROW_A",
         14: "ARROW_B", 15: "TANK_WALL", 16: "WINGS_F", 17: "WALL_AND_TANK", 18: "WALL_AND_TANKS",
         19: "MINIBOSS_LOW", 20: "STRAIGHT_DOWN", 21: "STRAIGHT_DOWN_2", 22: "SHOOTING_GALLERY_A",
         23: "SHOOTING_GALLERY_B", 24: "MINIBOSS", 25: "MINIBOSS_X2", 26: "MINIBOSS_X4", 27: "STRAIGHT_DOWN_3",
         28: "DIAMOND_TIGHT", 29: "DIAMOND_LOOSE", 30: "BOSS", 31: "BOSS_BACKUP_X4", 32: "BOSS_BACKUP_X2",
         33: "MINIBOSS_X2_B", 34: "SPIKE_BALL", 35: "SURROUND", 36: "HEART", 37: "DIAGONAL_A", 38: "DIAGONAL_B",
         39: "DIAGONAL_C", 40: "SKEWED_COLUMNS_A", 41: "SKEWED_COLUMNS_B", 42: "MINIBOSS_X2_C"}


def main():
    out = []
    for n, ss in sorted(frames().items()):
        assert len(ss) <= 30, n
        entry = {"frame": n}
        if n in NAMES:
            entry["name"] = NAMES[n]
        entry["slots"] = [dict(slot=k, **s) for k, s in enumerate(ss, start=1)]
        out.append(entry)
    with open(OUT, "w") as fh:
        json.dump({"format": 1, "frames": out}, fh, indent=1)
        fh.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
