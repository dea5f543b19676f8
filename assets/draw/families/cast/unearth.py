"""A chest that is dug out of the sand, shakes, and bursts open. The origin is under the chest."""

import math

from palette import CRIMSON, DARK_WOOD, GOLD, INK, IRON, MARBLE, SAND, STONE, WOOD
from svg import group, line, patch, placed, rect, shape

from .pen import (WHITE, blob, both, cord, dot, drawing, flicks, form, glow, polar, scalloped,
                  sparkle, spot, studs, whole, written)

UNEARTHED, OPEN, FRAMES = 20, 30, 44
LIGHT = "#ffe98a"


def box():
    return group(
        form("M-72,-64 H72 L66,0 H-66Z", WOOD), line("M-69,-42 H69 M-67,-22 H67", WOOD.dark, 2),
        flicks("-36,-34 -24,-30 -14,-34|16,-14 28,-18 38,-14|18,-50 28,-47 38,-51", 2, WOOD.dark),
        both(form("M44,-64 H60 L56,0 H41Z", GOLD), studs("51,-44 50,-24", 2.8, IRON)),
        rect(-70, -9, 140, 11, GOLD.dark, 3), rect(-75, -68, 150, 11, GOLD.base, 3),
        form(whole("M0,-62 L15,-62 L15,-40 Q12,-28 0,-24"), GOLD),
        patch("M-3,-44 a5,5 0 1 1 6,0 l2,10 h-10Z", INK))


def shut_lid():
    return group(
        form("M-73,-70 C-76,-104 -62,-118 -48,-118 H48 C62,-118 76,-104 73,-70Z", WOOD),
        line("M-71,-90 H71 M-64,-106 H64", WOOD.dark, 2),
        both(form("M44,-70 C46,-96 42,-110 34,-119 H49 C58,-110 62,-96 60,-70Z", GOLD),
             studs("52,-88 48,-105", 2.8, IRON)),
        rect(-76, -78, 152, 11, GOLD.base, 3), line("M-71,-75 H20", GOLD.light, 2),
        form("M-11,-88 H11 V-62 Q0,-54 -11,-62Z", GOLD), studs("0,-76", 5.5, CRIMSON))


def open_lid(height):
    top = -70 - height
    return group(
        shape(f"M-68,-70 L-76,{top} Q0,{top - 22} 76,{top} L68,-70Z", GOLD.base),
        shape(f"M-59,-70 L-66,{top + 7} Q0,{top - 12} 66,{top + 7} L59,-70Z", DARK_WOOD.light),
        line(f"M-22,-70 L-24,{top} M22,-70 L24,{top}", DARK_WOOD.dark, 2),
        rect(-10, top - 22, 20, 16, GOLD.base, 4))


def rays(reach, turn):
    beams = "".join(f"M0,0 L{written(polar(reach, at + turn - 7), polar(reach, at + turn + 7))}Z"
                    for at in range(0, 360, 30))
    return patch(beams, glow(LIGHT))


def rattling_chest(age):
    """The chest in the frames before it opens, with light leaking from under its lid."""
    sway = (0, -3, 4, -5, 6, -7, 7, -8, 6, 0)[age]
    gap = age * 0.6 + 3 * (age % 2)
    return group(
        dot(0, -66, 60 + age * 8, glow(LIGHT), fill_opacity=age / 12),
        placed(0, -abs(sway), rect(-70, -68 - gap, 140, gap + 2, LIGHT, stroke="none"), box(),
               placed(0, -gap, shut_lid()), spot(0, -68, 100, age * 1.4 + 1, glow(WHITE), age / 10),
               turn=sway))


def flying_coins(age):
    for n in range(10):
        x = (n - 4.5) * 1.9 * age
        y = -80 - (17 + n * 7 % 6) * age + 1.3 * age * age
        width = 2.5 + 5.5 * abs(math.cos(age * 0.6 + n))
        yield blob(x, y, width, 8, GOLD, stroke_width=1.8, opacity=min(1.0, (14 - age) / 3))


def open_chest(age):
    burst = min(1, (age + 1) / 4)
    flash = max(0.0, 1 - abs(age - 2) / 4)
    twinkles = (sparkle(*polar(burst * (88 + n * 13 % 44), n * 31 - 108),
                        7 + 5 * math.sin(age * 0.9 + n * 2)) for n in range(8))
    return group(
        placed(0, -72, dot(0, 0, 140 * burst, glow(GOLD.base), fill_opacity=0.7),
               rays(150 * burst, age * 2)),
        open_lid((26, 50, 66, 60)[age] if age < 4 else 56),
        dot(0, -80, 72, glow(LIGHT)),
        form(scalloped("-64,-62 -52,-76 -32,-84 -10,-90 12,-89 34,-84 52,-76 64,-62", 0.3), GOLD,
             stroke=GOLD.dark),
        studs("-30,-75 24,-77 -2,-80", 6, GOLD), box(), spot(0, -84, 60, 34, glow(WHITE)),
        *(flying_coins(age) if age else ()), placed(0, -72, *twinkles),
        dot(0, -76, 144, glow(WHITE), fill_opacity=flash))


def heap(height):
    """The sand in front of the chest."""
    top, half = -height, -height * 0.5
    crest = (f"M-134,18 C-108,10 -104,{top * 0.8:.0f} -66,{top * 0.94:.0f} Q-44,{top - 7} -22,{top} "
             f"Q0,{top - 8} 24,{top + 1} Q46,{top - 4} 66,{top * 0.92:.0f} "
             f"C104,{top * 0.8:.0f} 108,10 134,18")
    return group(
        patch(f"{crest} C90,44 -90,44 -134,18Z", SAND.base),
        patch(f"M66,{top * 0.92:.0f} C104,{top * 0.8:.0f} 108,10 134,18 Q100,35 30,37 "
              f"C84,24 82,{half} 66,{top * 0.92:.0f}Z", SAND.dark),
        line(f"{crest} C90,44 -90,44 -134,18Z"),
        flicks(f"-96,{half + 12} -76,{top + 6} -30,{top + 9}", 7, SAND.light),
        flicks(f"-50,{half + 16} -30,{half + 8} -8,{half + 15}|"
               f"10,{half + 24} 30,{half + 16} 50,{half + 22}", 3, SAND.dark),
        blob(-92, 19, 9, 6, STONE), blob(-78, 24, 5, 4, STONE), blob(92, 20, 7, 5, STONE),
        placed(-28, 26, cord("M-10,0 H10", MARBLE.base, 3, 1.8),
               studs("-12,-2 -12,2 12,-2 12,2", 3, MARBLE), turn=-10))


def spade(x, y, turn):
    return placed(x, y, cord("M0,-30 V-92 M-11,-94 H11", WOOD.light, 6, 2.4),
                  form(whole("M0,-42 L5,-42 L6,-30 L18,-30 C20,-4 10,8 0,14"), IRON),
                  line("M0,-28 V-6", IRON.dark, 2), turn=turn)


def clods(frame, height):
    """The sand in the air at one of the four frames of a stroke of the spade."""
    age = (frame - 2) % 4 + 1
    for n in range(7):
        yield blob(30 - age * (8 + n * 4.5), -height - age * (20 + n * 5 % 9) + 3.4 * age * age,
                   6 - n % 3 * 1.4, 5 - n % 3 * 1.2, SAND, stroke_width=1.6)


def digging(frame):
    dug = (frame - 1) / (UNEARTHED - 1)
    height = round(88 - 86 * dug)
    x, y, turn = ((60, 6, 20), (52, 2, 36), (50, -16, 44), (66, -20, 14))[(frame - 1) % 4]
    return group(placed(0, 20 * (1 - dug), box(), shut_lid(), turn=-7 * (1 - dug)),
                 spade(x, y - height, turn), heap(height),
                 *(clods(frame, height) if frame > 1 else ()))


def scene(frame):
    if frame < UNEARTHED:
        action = digging(frame)
    else:
        chest = rattling_chest(frame - UNEARTHED) if frame < OPEN else open_chest(frame - OPEN)
        action = group(spade(100, 4, 12), chest, heap(2))
    return drawing(460, 340, placed(230, 232, spot(0, 20, 156, 46, glow(SAND.dark)), action),
                   outline=2.4)


def pictures():
    for frame in range(1, FRAMES + 1):
        yield f"unearth_{frame}", scene(frame)
