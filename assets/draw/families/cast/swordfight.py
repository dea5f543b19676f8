"""Two small gladiators who size each other up, charge, scuffle and spring apart."""

import math
from typing import NamedTuple

from palette import BLUE, BRONZE, CRIMSON, GOLD, INK, LEATHER, SAND, STEEL
from svg import group, line, mirrored, placed, shape

from .emblems import gladius
from .faces import BROWN, TAN
from .pen import (WHITE, blob, cord, dot, drawing, flicks, form, glow, polar, scalloped, spot, star,
                  studs, written)

FRAMES = 48
SCUFFLE = range(15, 41)
GROUND = 162


class Pose(NamedTuple):
    """A fighter who faces right. Angles are clockwise from straight up."""
    x: float
    jump: float
    lean: float
    arm: float
    sword: float
    shield: float
    stride: float


GUARD = Pose(44, 0, 2, 120, 24, 0, 12)
BOB = Pose(46, -3, 7, 126, 36, 2, 14)
WIND_UP = Pose(46, -2, -8, -26, -22, 4, 14)
LEAP = Pose(54, 15, 4, -10, -36, 2, 19)
CLASH = Pose(58, 0, 7, 84, 40, -6, 18)
RAISE = Pose(56, 8, -10, -20, -36, 2, 10)
CHOP = Pose(62, 3, 12, 80, 68, -6, 18)
BLOCK = Pose(54, -5, -12, 190, -20, 20, 17)
RECOIL = Pose(48, 13, -16, 60, -14, 6, 8)

OPENING = {1: GUARD, 4: BOB, 7: GUARD, 10: WIND_UP, 13: LEAP, 15: CLASH, 17: CLASH}
ENDING = {35: RAISE, 38: CLASH, 40: CLASH, 43: RECOIL, 46: BOB, FRAMES + 1: GUARD}
LEFT = {**OPENING, 20: RAISE, 23: CHOP, 25: CHOP, 29: BLOCK, 32: BLOCK, **ENDING}
RIGHT = {**OPENING, 22: BLOCK, 25: BLOCK, 27: RAISE, 30: CHOP, 32: CHOP, **ENDING}
# Where steel meets steel, by the frame in which it does.
BLOWS = {15: (100, 88), 23: (122, 104), 30: (78, 104), 38: (100, 88)}


def pose_at(keys, frame):
    before = max(key for key in keys if key <= frame)
    after = min(key for key in keys if key > frame)
    share = (frame - before) / (after - before)
    return Pose(*(round(a + (b - a) * share, 1) for a, b in zip(keys[before], keys[after])))


def leg(foot_x, foot_y, skin):
    return group(cord(f"M{foot_x * 0.3:.1f},4 Q{foot_x * 0.7 + 7:.1f},12 {foot_x:g},{foot_y - 4:g}",
                      skin.base, 8, 2),
                 placed(foot_x, foot_y, form("M-6,-9 H5 V-4 Q13,-3 12,2 H-6Z", LEATHER)))


def helmeted_head(skin, plume, metal):
    return group(
        form(scalloped("-12,-6 -28,0 -29,-16 -19,-30 -3,-36 13,-32 8,-14", 0.2), plume),
        flicks("-16,-10 -21,-11 -26,-11|-11,-17 -14,-22 -18,-26|-1,-20 -1,-26 -2,-32", 2,
               plume.dark),
        shape("M-12,-6 H16 L17,2 L21,7 L16,9 C16,22 -10,22 -12,8Z", skin.base),
        spot(10, 2, 3.6, 3.6, WHITE), dot(11.4, 2.4, 2, INK),
        shape("M7,11 H15 L14,15 H7Z", WHITE, stroke_width=1.2),
        form("M-17,2 C-20,-26 18,-28 18,-5 L23,-1 L4,-4 L2,4 L5,18 Q-4,18 -7,8 L-21,13Z", metal),
        line("M-15,-4 Q0,-11 17,-7", metal.dark, 1.6), studs("-3,2", 2, GOLD))


def fighter(pose, skin, cloth, metal):
    hand_x, hand_y = polar(21, pose.arm)
    shield = blob(0, 0, 11, 18, metal) + blob(1, 0, 7, 13.5, cloth, stroke_width=1.2)
    trunk = group(
        placed(16 + pose.shield * 0.4, -10 - pose.shield, shield, studs("3,0", 3.6, GOLD),
               turn=-pose.shield),
        form("M-11,-4 H11 L15,11 Q0,15 -15,11Z", cloth), line("M-6,3 L-7,12 M5,3 L6,12", width=1.4),
        form("M-10,0 C-17,-16 -13,-28 0,-28 C14,-28 17,-16 10,0Z", skin),
        shape("M-11,-4 H11 V2 H-11Z", LEATHER.dark), studs("4,-1", 3, GOLD),
        placed(2, -43, helmeted_head(skin, cloth, metal)),
        placed(-3, -19, cord(f"M0,0 L{written((hand_x, hand_y))}", skin.base, 7, 2),
               placed(hand_x, hand_y, group(gladius(62), stroke_width=3), scale=0.62,
                      turn=pose.sword),
               blob(hand_x, hand_y, 5.4, 5.4, skin), blob(0, 0, 7.5, 7, metal)))
    foot_y = round(28 + min(pose.jump, 0) - max(pose.jump, 0) * 0.3, 1)
    return group(
        spot(pose.x, GROUND + 2, 24 - pose.jump / 2, 4.5, INK, 0.4),
        placed(pose.x, GROUND - 28 - pose.jump, leg(pose.stride, foot_y, skin),
               leg(-pose.stride, foot_y, skin), placed(0, 0, trunk, turn=pose.lean)))


def sparks(frame):
    for start, (x, y) in BLOWS.items():
        age = frame - start
        if 0 <= age < 4:
            rays = "".join(f"M{written(polar(12 + 7 * age, at), polar(21 + 6 * age, at))}"
                           for at in range(-100, 101, 40))
            yield placed(x, y, line(rays, GOLD.light, 3 - age * 0.6),
                         star(0, 0, 17 - 4.5 * age, GOLD.light, tips=7, waist=0.4, turn=age * 20,
                              stroke=GOLD.dark, stroke_width=1.2))


def puff():
    return group(form(scalloped("-12,-4 -4,-12 8,-10 14,0 8,10 -4,11 -13,6", 0.75), SAND),
                 flicks("-5,2 -1,-6 5,-1", 2, SAND.dark), stroke=SAND.dark, stroke_width=1.6)


def wisp():
    return group(form(scalloped("-13,2 -7,-8 5,-9 11,1 1,8", 0.8), SAND),
                 blob(13, 11, 3.5, 3.5, SAND), blob(-11, 13, 2.4, 2.4, SAND),
                 stroke=SAND.dark, stroke_width=1.6)


def kicked_sand(frame):
    if frame not in SCUFFLE:
        return
    swell = min(frame - SCUFFLE.start + 1, SCUFFLE.stop - frame, 4) / 4
    for n, x in enumerate((52, 148, 76, 124, 100)):
        size = swell * (0.8 + 0.2 * math.sin(frame * 0.8 + n * 2))
        yield placed(x, GROUND - 2, puff(), scale=round(size, 2), turn=frame * 12 + n * 70)


def scene(frame):
    return drawing(
        200, 200, spot(100, GROUND + 2, 98, 20, glow(SAND.base)),
        mirrored(100, fighter(pose_at(RIGHT, frame), BROWN, BLUE, STEEL)),
        fighter(pose_at(LEFT, frame), TAN, CRIMSON, BRONZE),
        *kicked_sand(frame), *sparks(frame), outline=2)


def pictures():
    for frame in range(1, FRAMES + 1):
        yield f"swordfight_{frame}", scene(frame)
    yield "dust1", drawing(40, 40, placed(20, 20, puff()), outline=2)
    yield "dust2", drawing(40, 40, placed(20, 20, wisp()), outline=2)
