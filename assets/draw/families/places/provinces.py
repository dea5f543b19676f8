"""Banners of 320 by 90 for the five locations of the tasks."""

from motifs import cord, fade, plain
from palette import BLUE, CRIMSON, GOLD, MARBLE, PURPLE, SAND, SKY, WOOD
from svg import circle, group, line, patch, picture, placed, rect, shape

from . import landmarks, props
from .arena import ripples
from .capital import HAZE, PAVING
from .masonry import (OCHRE, PLASTER, ROSE, TRAVERTINE, amphitheatre, aqueduct, arch, block, column,
                      courses, house)


def sky(top=SKY.dark, bottom="#fdf0c8"):
    return fade("sky", (0, top), (.65, bottom)) + plain(rect(0, 0, 320, 90, "url(#sky)"))


def hills(far="#9db7cc", near="#a9c268"):
    return (patch("M0 40L36 26L70 40L120 30L170 44L226 24L262 38L292 30L320 40V70H0Z", far)
            + patch("M0 50Q50 38 110 50T220 48T320 46V90H0Z", near))


def street(*houses):
    """Houses given as (x, y, scale), which take their heights and colours in turn."""
    return "".join(house(x, y, 20, 16, (12, 18)[i % 2], (PLASTER, ROSE, OCHRE)[i % 3], scale)
                   for i, (x, y, scale) in enumerate(houses))


def ludus():
    return [sky(), props.cloud(50, 18), props.cloud(262, 16, .8), hills(),
            patch("M20 90Q40 62 160 60T304 90Z", SAND.base), ripples(76, 90, 12, SAND.dark),
            props.cypress(104, 64, 1.2), props.cypress(222, 62, 1.1), props.pine(26, 68, 1.3),
            placed(108, -8, landmarks.school(), scale=1.2), props.dummy(56, 84, 1.3),
            props.fighter(86, 86, .48), props.weapon_rack(246, 82, 1.3),
            props.cypress(300, 76, 1.5)]


def galley(x, y, scale, cloth):
    oars = "".join(f"M{at} -3l-4 7" for at in range(-14, 19, 6))
    return props.prop(
        x, y, scale, cord("M0 -6V-42", WOOD.base, 1.4, .6),
        shape("M-15 -37H15Q21 -25 15 -14Q0 -18 -14 -14Q-9 -25 -15 -37Z", MARBLE.light),
        patch("M-8 -36.5H-2Q3 -26 -1 -16.4L-7 -15.8Q-2 -26 -8 -36.5Z"
              "M4 -36.5H10Q15 -26 10 -15.5L5 -16.2Q9 -26 4 -36.5Z", cloth.base),
        cord("M-17 -37H17", WOOD.base, 1.2, .6), props.pennant(0, -38, .8, cloth),
        shape("M-26 -20Q-22 -19 -24 -14Q-22 -8 -14 -8H18Q25 -9 27 -17"
              "Q31 -8 24 -2L30 0H-16Q-32 -6 -26 -20Z", WOOD.base),
        line("M-19 -6H21", GOLD.base, 1.2), line(oars, WOOD.dark, 1))


def harbour():
    beacon = [block((0, 0, 0), 18, 16, 22, TRAVERTINE, courses(18, 22, TRAVERTINE)
                    + arch(9, 0, 6, 10)),
              block((3, 3, 22), 12, 10, 16, TRAVERTINE, arch(6, -5, 4, 7)),
              props.flame(12, -39, 1.1)]
    return [sky(), props.cloud(190, 18), props.birds(232, 20),
            fade("sea", (0, "#6cc3dc"), (1, "#2a74ad")),
            patch("M220 44Q260 28 290 38T320 36V46H220Z", "#9db7cc"),
            plain(rect(0, 43, 320, 47, "url(#sea)")),
            ripples(48, 90, 40, SKY.light), patch("M0 24Q50 22 96 52L60 70H0Z", "#a9c268"),
            shape("M-2 56L140 60V72L96 76L84 86H-2Z", TRAVERTINE.dark),
            shape("M-2 52L140 56V67L96 71L84 81H-2Z", PAVING.base),
            street((4, 44, .9), (34, 48, .9), (62, 58, 1), (6, 70, 1.1)), placed(112, 61, *beacon),
            props.barrel(52, 76), props.amphora(62, 78), props.citizen(78, 76, BLUE),
            galley(282, 60, .65, BLUE), galley(204, 80, 1.25, CRIMSON)]


def volcano_town():
    return [sky("#b9718a", "#ffd592"), props.smoke(168, 19, 1.5, "#8a7378"),
            props.cloud(204, 14, .8, "#8a7378"),
            patch("M50 66Q120 50 150 17L160 20L168 16L178 19Q212 52 290 66Z", "#8c6a66"),
            patch("M168 16L178 19Q212 52 290 66H190L196 54L178 42L180 33Z", "#6d5059"),
            patch("M150 17L160 20L168 16L178 19L181 23L173 23L170 36"
                  "L165 24L158 25L151 33L153 22L147 21Z", "#f5802a"),
            patch("M0 58Q80 50 160 60T320 56V90H0Z", "#9aad5a"),
            patch("M0 80Q160 66 320 80V90H0Z", PAVING.base),
            props.cypress(100, 70), props.pine(300, 62, 1.1), props.cypress(10, 64, 1.1),
            street((22, 66, 1), (56, 70, 1.1), (206, 70, 1), (238, 70, 1.1), (276, 82, 1.3),
                   (2, 84, 1.2)),
            *(column(x, 78, 24, 4.6) for x in (126, 142, 158, 174)),
            rect(120, 50, 60, 4.5, MARBLE.light),
            props.citizen(108, 86, CRIMSON), props.citizen(194, 85, MARBLE)]


def farmland():
    furrows = "".join(f"M{x} 62L{x * 1.5 - 130:g} 90" for x in range(222, 322, 9))
    vines = [props.bush(x + row * -6, 68 + row * 9, .7 + row * .12, PURPLE.base)
             for row in range(3) for x in range(16, 100, 17)]
    return [sky(), props.cloud(110, 16, .9), props.cloud(270, 13, .7), hills(near="#9cbb55"),
            group(aqueduct(-4, 36, 10, 14, 20), stroke=HAZE, stroke_width=.7),
            patch("M214 62H320V90H190Z", "#ecc650"), line(furrows, GOLD.dark, .9),
            patch("M152 68H170L178 90H122Z", PAVING.base), amphitheatre(162, 60, 32),
            street((216, 56, .9), (246, 58, 1)), *vines,
            *(props.cypress(x, y, size)
              for x, y, size in ((116, 78, 1), (196, 80, 1.1), (292, 60, 1), (306, 62, 1.2)))]


def rome():
    return [sky("#e9a24f", "#fff0bd"), plain(circle(104, 28, 15, "#fffbe0")),
            props.cloud(230, 14, .8),
            hills("#d9ab7c", "#c2b070"),
            group(aqueduct(196, 34, 9, 14, 22), stroke=HAZE, stroke_width=.6),
            plain(rect(0, 62, 320, 28, PAVING.base)),
            street((0, 58, .9), (84, 60, .9), (208, 62, .9), (294, 64, 1)),
            amphitheatre(160, 64, 52), placed(12, 10, landmarks.temple(), scale=.95),
            placed(224, 14, landmarks.treasury(), scale=.9),
            props.standard(104, 88, 1.2, PURPLE), props.standard(216, 88, 1.2, PURPLE)]


def pictures():
    for number, draw in enumerate((ludus, harbour, volcano_town, farmland, rome), 1):
        yield f"location_{number}", picture(320, 90, *draw(), outline=.85)
