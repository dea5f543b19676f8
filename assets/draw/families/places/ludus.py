"""The six buildings of a ludus, each on a canvas of 90 by 80."""

from motifs import cord, stud
from palette import BLUE, CRIMSON, GOLD, GREEN, IRON, MARBLE, PARCHMENT, SAND, TERRACOTTA, WOOD
from svg import ellipse, line, patch, picture, placed, rect, shape

from . import props
from .masonry import (OCHRE, PLASTER, ROSE, TRAVERTINE, arch, arches, at, block, cast_shadow,
                      colonnade, column, courses, dome, drum, drum_arches, face, gable_roof,
                      hip_roof, on_front, on_ground, steps)


def main_hall():
    return placed(
        6, 61, cast_shadow(62, 30),
        block((0, 4, 0), 62, 28, 21, OCHRE, arches(62, -7, 6, 4.5, 9), arches(28, -7, 3, 5, 9)),
        hip_roof((0, 4, 21), 62, 28, 7),
        block((15, 10, 25), 32, 16, 13, OCHRE, arches(32, -4, 4, 3.5, 6), arches(16, -4, 2, 4, 6)),
        hip_roof((15, 10, 38), 32, 16, 7), props.pennant(*at(31, 18, 45)),
        block((17, -6, 0), 28, 10, 4, MARBLE), steps((21, -6, 0), 20, 2),
        on_front((31, 3, 4), arch(-3, 0, 14, 16, CRIMSON.dark)),
        colonnade((19, -4, 4), (43, -4, 4), 4, 17, width=3),
        gable_roof((15, -6, 21), 32, 14, 9, field=CRIMSON.base),
        props.standard(*at(6, -6), .85), props.standard(*at(58, -6), .85))


def institute():
    scroll = [rect(-9, -7, 18, 13, PARCHMENT.light), line("M-5 -3H5M-5 0H5M-5 3H2", WOOD.base, .9),
              *(rect(x, -9, 4, 17, PARCHMENT.base, 1.5) for x in (-12, 8))]
    return placed(
        12, 63, cast_shadow(48, 32), block((0, 0, 0), 48, 34, 4, MARBLE), steps((13, 0, 0), 22, 2),
        block((2, 7, 4), 44, 25, 21, PLASTER, arch(19, 0, 11, 16), arches(25, -6, 2, 6, 11)),
        colonnade((3, 2, 4), (45, 2, 4), 4, 21), block((0, 0, 25), 48, 34, 4, MARBLE),
        drum(*at(24, 17, 29), 14, 7, PLASTER), drum_arches(*at(24, 17, 29.5), 14, 6, 5),
        dome(*at(24, 17, 36), 14, BLUE), stud(*at(24, 17, 51), 2, GOLD),
        props.cypress(-5, 3, .9), props.prop(59, 4, 1, *scroll))


def gymnasium():
    weight = [cord("M-10 -5H10", IRON.light, 1.4, .7), 
              *(rect(x, -10, 4.5, 10, IRON.base, 2) for x in (-9, 4.5))]
    return placed(
        4, 60, cast_shadow(58, 44), block((0, -6, -2), 60, 52, 2, SAND),
        block((0, 32, 0), 60, 14, 24, ROSE), colonnade((3, 26, 0), (57, 26, 0), 5, 23),
        hip_roof((0, 25, 24), 60, 21, 10), props.dummy(*at(9, 2), 1),
        props.weapon_rack(*at(55, 20), .9), props.fighter(*at(31, 6), .4),
        props.prop(47, 15, .8, *weight))


def track():
    def oval(margin, fill, **attributes):
        return rect(margin, margin - 44, 84 - 2 * margin, 44 - 2 * margin, fill, 22 - margin,
                    **attributes)
    stands = [block((10, 44 + 4 * row, 0), 56, 4, 4 + 4 * row, TRAVERTINE) for row in (2, 1, 0)]
    obelisk = [shape("M-3.5 -3L-2.2 -27L0 -31L2.2 -27L3.5 -3Z", GOLD.base),
               patch("M0 -3V-30L-1.8 -27L-3 -3Z", GOLD.light), rect(-5, -4, 10, 4, MARBLE.light)]
    return placed(
        -3, 58, *stands, *(props.pennant(*at(x, 55, 12), 1.2, cloth)
                           for x, cloth in ((12, CRIMSON), (33, BLUE), (54, GREEN))),
        on_ground((0, 0, -3), oval(0, TRAVERTINE.dark, stroke_width=1.3)),
        on_ground((0, 0, 0), oval(0, TERRACOTTA.light, stroke_width=1.3),
                  *(oval(margin, "none", stroke="#fff3d6", stroke_width=1) for margin in (5, 10)),
                  oval(15, GREEN.light)),
        column(*at(23, 22), 11, 3, GOLD), placed(*at(42, 22), *obelisk),
        column(*at(61, 22), 11, 3, GOLD),
        props.citizen(*at(32, 5), BLUE, 1.1),
        props.citizen(*at(55, 6), CRIMSON, 1.1, cheering=True))


def quarters():
    rails = "".join(f"M{x} 0V-5" for x in range(0, 59, 4))
    washing = [shape(f"M{x} {y}h6v7l-3 -1l-3 1Z", cloth.light)
               for x, y, cloth in ((8, -5, CRIMSON), (26, -5, MARBLE), (42, -5, BLUE))]
    doors = arches(58, 0, 5, 6, 11, WOOD.dark) + arches(58, -18, 5, 5, 11)
    return placed(
        8, 62, cast_shadow(58, 28),
        block((0, 4, 0), 58, 26, 33, PLASTER, doors, arches(26, -20, 2, 5, 7)
              + arches(26, -5, 2, 5, 7)),
        colonnade((1, -1, 0), (57, -1, 0), 4, 15, width=1.8, tones=WOOD),
        block((0, -2, 15), 58, 6, 2, WOOD),
        on_front((0, -2, 17), line(rails + "M0 -5H58", WOOD.dark, 1.1), *washing),
        hip_roof((0, 4, 33), 58, 26, 10), props.bush(68, 10), props.amphora(57, 15))


def mess_hall():
    roast = [ellipse(0, -3, 5, 3.2, TERRACOTTA.base),
             cord("M4 -4.5L7.5 -6.5", MARBLE.light, 1.3, .6)]
    awning = [face(tone, (x, 8, 20), (x + 6, 8, 20), (x + 6, -3, 15), (x, -3, 15), stroke_width=.6)
              for x, tone in zip(range(3, 45, 6), [GREEN.base, MARBLE.light] * 4)]
    return placed(
        8, 59, cast_shadow(48, 38),
        block((0, 8, 0), 48, 30, 23, ROSE, arches(48, 0, 3, 9, 14), arches(30, -8, 2, 6, 8)),
        gable_roof((-2, 7, 23), 52, 33, 13, gable=ROSE.light),
        on_front((24, 7, 28), stud(0, 0, 2.6, WOOD)),
        block((35, 22, 29), 7, 7, 12, TRAVERTINE, courses(7, 12, TRAVERTINE)),
        props.smoke(*at(38, 25, 42), .85),
        colonnade((4, -2, 0), (44, -2, 0), 2, 15, width=1.6, tones=WOOD),
        *awning, colonnade((18, -14, 0), (42, -14, 0), 2, 6, width=1.8, tones=WOOD),
        block((15, -16, 5), 30, 10, 1.6, WOOD), props.prop(*at(26, -11, 6.6), 1, *roast),
        props.amphora(*at(40, -11, 6.6), .7), props.barrel(60, 8, 1.2), props.barrel(52, 14, 1.2))


BUILDINGS = {"ludus": main_hall, "institute": institute, "gym": gymnasium, "track": track,
             "quarters": quarters, "messhall": mess_hall}


def pictures():
    for name, draw in BUILDINGS.items():
        yield f"building_{name}", picture(90, 80, draw(), outline=1)
