"""A chest that is dug out of the sand, shakes, and bursts open. The origin is under the chest."""

import math

from palette import CRIMSON, DARK_WOOD, GOLD, INK, IRON, MARBLE, SAND, STONE, WOOD
from svg import group, line, patch, placed, rect, shape

from .pen import (WHITE, blob, both, cord, dot, drawing, flicks, form, glow, points, polar,
                  scalloped, sparkle, spot, studs, whole, written)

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
        x = (n - 4.5) * (7 + 1.6 * age)
        y = -80 - (17 + n * 7 % 6) * age + 1.3 * age * age
        width = 2.5 + 5.5 * abs(math.cos(age * 0.6 + n))
        yield blob(x, y, width, 8, GOLD, stroke_width=1.8, opacity=min(1.0, (14 - age) / 3))


def open_chest(age):
    burst = min(1, (age + 1) / 4)
    flash = max(0.0, 1 - abs(age - 2) / 4)
    twinkles = (sparkle(*polar(burst * (88 + n * 13 % 44), n * 31 - 108),
                        7 + 5 * math.sin(age * 0.9 + n * 2)) for n in range(8))
    return group(
        placed(0, -84, dot(0, 0, 136 * burst, glow(GOLD.base), fill_opacity=0.8),
               rays(140 * burst, age * 2)),
        open_lid((26, 50, 66, 60)[age] if age < 4 else 56),
        dot(0, -76, 66, glow(GOLD.base)),
        form(scalloped("-64,-62 -52,-76 -32,-84 -10,-90 12,-89 34,-84 52,-76 64,-62", 0.3), GOLD,
             stroke=GOLD.dark),
        studs("-30,-75 24,-77 -2,-80", 6, GOLD), box(), spot(0, -88, 56, 26, glow(LIGHT)),
        *(flying_coins(age) if age else ()), placed(0, -72, *twinkles),
        dot(0, -76, 144, glow(LIGHT), fill_opacity=flash),
        dot(0, -80, 80, glow(WHITE), fill_opacity=flash))


def heap(height):
    """The sand in front of the chest, drawn 100 high and flattened to the height."""

    def at(places):
        return written(*((x, 16 - y * (height + 16) / 100) for x, y in points(places)))

    flank = f"Q{at('66,98 76,72')} Q{at('92,66 98,40')} Q{at('116,34 120,14')} L136,18"
    outline = (f"M-136,18 L{at('-120,14')} Q{at('-114,42 -98,46')} Q{at('-94,72 -76,78')} "
               f"Q{at('-66,102 -40,100')} Q{at('-16,116 8,105')} Q{at('28,108 44,96')} {flank} "
               "Q120,32 84,32 Q50,42 10,37 Q-40,43 -80,33 Q-120,33 -136,18Z")
    grains = points(at("-84,34 -70,52 -58,20 -36,70 -14,12 4,48 16,82 38,18 46,58 -46,44 22,30"))
    return group(
        patch(outline, SAND.base),
        patch(f"M{at('44,96')} {flank} Q120,32 84,32 Q50,42 10,37 Q{at('74,0 66,30')} "
              f"Q{at('52,44 58,60')} Q{at('44,72 44,96')}Z", SAND.dark),
        line(outline),
        flicks(f"{at('-68,72 -56,96 -16,96')}|{at('-92,42 -86,64 -66,66')}", 7, SAND.light),
        flicks(f"{at('-76,72 -60,56 -40,60')}|{at('-98,40 -76,24 -52,32')}|"
               f"{at('-14,66 10,76 34,64')}|{at('-22,26 0,38 20,34')}", 3, SAND.dark),
        *(dot(x, y, 1.3, WOOD.light) for x, y in grains),
        blob(-92, 21, 9, 6, STONE), blob(-78, 26, 5, 4, STONE), blob(92, 22, 7, 5, STONE),
        placed(-28, 28, cord("M-10,0 H10", MARBLE.base, 3, 1.8),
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
    x, y, turn = ((56, 22, 20), (50, 16, 36), (48, -6, 44), (62, -6, 14))[(frame - 1) % 4]
    return group(placed(0, 23 * (1 - dug), box(), shut_lid(), turn=-7 * (1 - dug)),
                 spade(x, y - height, turn), heap(height),
                 *(clods(frame, height) if frame > 1 else ()))


def scene(frame):
    if frame < UNEARTHED:
        action = digging(frame)
    else:
        chest = rattling_chest(frame - UNEARTHED) if frame < OPEN else open_chest(frame - OPEN)
        action = group(chest, spade(100, 12, 12), heap(2))
    return drawing(460, 340, placed(230, 232, spot(0, 20, 156, 46, glow(SAND.dark)), action),
                   outline=2.4)


def pictures():
    for frame in range(1, FRAMES + 1):
        yield f"unearth_{frame}", scene(frame)
