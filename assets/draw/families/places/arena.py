"""The arena from its floor: by day, at sunrise, and the pit beneath it by night."""

import math
import random

from motifs import cord, fade, gladius, halo, helmet, meander, mix, plain, polygon, stone_wall
from palette import BLUE, CRIMSON, GOLD, GREEN, INK, IRON, MARBLE, PURPLE, SAND, SKIN, Tones
from svg import circle, ellipse, line, patch, picture, placed, rect, shape

from . import props
from .landmarks import stake
from .masonry import TRAVERTINE, arch, column

TUNICS = (MARBLE.light, CRIMSON.light, BLUE.base, GOLD.base, GREEN.base, PURPLE.light)


def sag(x, depth):
    """How far the ring of the arena has dropped at x, as it curves towards the viewer."""
    return depth * ((x - 160) / 160) ** 2


def tier(top, bottom, depth, fill, **attributes):
    return shape(f"M-2 {top + depth}Q160 {top - depth} 322 {top + depth}V{bottom + depth}"
                 f"Q160 {bottom - depth} -2 {bottom + depth}Z", fill, **attributes)


def crowd(y, depth, size, tint=INK, share=0):
    """A row of spectators. Each is two round-capped strokes, which keeps the file small."""
    chance = random.Random(y)
    bodies, heads = dict.fromkeys(TUNICS, ""), ""
    for seat in range(int(320 / size / 1.15) + 1):
        x = (seat + chance.random() * .5) * size * 1.15
        level = y + sag(x, depth) - chance.random() * size * .3
        bodies[chance.choice(TUNICS)] += f"M{x:.1f} {level:.1f}v{size * .4:.1f}"
        heads += f"M{x:.1f} {level - size * .7:.1f}v.1"
    return ("".join(line(d, mix(tunic, tint, share), size) for tunic, d in bodies.items())
            + line(heads, mix(SKIN.base, tint, share), round(size * .66, 1)))


def portcullis(x, y, width, height, stone=TRAVERTINE):
    bars = "".join(f"M{x + width * share:.1f} {y}v{width * share ** 2 * 1.2 + 1 - height:.1f}"
                   for share in (-.3, -.1, .1, .3))
    bars += "".join(f"M{x - width / 2 + .5} {y - height * share:.1f}h{width - 1}"
                    for share in (.25, .55))
    return (arch(x, y, width * 1.3, height + width * .15, stone.light)
            + arch(x, y, width, height, "#24130a") + line(bars, IRON.dark, width / 22))


def gallery(y, depth, stone, opening, size):
    """The arcade that crowns the stands, with its foot at y."""
    spots = range(0, 321, size)
    return tier(y - size * 1.5, y, depth, stone.base) + tier(
        y - size * 1.6, y - size * 1.35, depth, stone.light) + plain(
        *(arch(x, y + sag(x, depth) - 1, size * .55, size * 1.05, opening) for x in spots))


def ripples(top, bottom, count, colour):
    chance = random.Random(top)
    return line("".join(f"M{chance.randrange(320)} {chance.randrange(top, bottom)}q5 -1.5 "
                        f"{chance.randrange(6, 16)} 0" for _ in range(count)), colour, .8,
                opacity=.6)


def by_day():
    rows = [tier(y, y + 8, 9, TRAVERTINE.dark, stroke="none") + crowd(y + 3, 9, 4.4)
            for y in (20, 27, 34)]
    return [
        plain(rect(0, 0, 320, 90, "#8fcde8"), rect(0, 52, 320, 38, SAND.base)),
        gallery(20, 9, TRAVERTINE, "#8fcde8", 10), *rows, tier(41, 58, 9, TRAVERTINE.base),
        tier(40, 43, 9, TRAVERTINE.light), tier(58, 62, 9, SAND.dark, stroke="none", opacity=.6),
        portcullis(160, 58, 20, 21), ripples(70, 90, 22, SAND.dark),
        *(props.hanging(x, 42 + sag(x, 9), .95) for x in (14, 96, 130, 190, 224, 306)),
        props.fighter(52, 85, .72, facing=1), props.fighter(268, 85, .72, cloth=BLUE)]


def torch(x, y, scale=1):
    light = f"torch{x}"  # Qt warns of an id that is used twice
    return placed(x, y, halo(light, (0, "#ffb648", .55), (1, "#ff8a2a", 0)),
                  plain(circle(0, -9, 28, f"url(#{light})")), cord("M0 12V0", "#643c1a", 2, .7),
                  props.flame(0, -2, 1.1), shape("M-4 -3H4L2 2H-2Z", IRON.dark, stroke_width=.7),
                  scale=scale)


def pit_by_night():
    stone = Tones("#7d6f66", "#51463f", "#352c28")
    bones = cord("M196 82l12 -3M198 78l9 5M112 80l9 2", MARBLE.base, 1.4, .6)
    return [
        stone_wall(320, 90, stone.base, 13, 26), crowd(32, 6, 8, "#1c110c", .68),
        *(stake(x, round(64 + sag(x, 6), 1), 22 + x * 7 % 5) for x in range(0, 325, 5)),
        plain(rect(0, 0, 320, 90, "#1c110c", opacity=.35)), tier(62, 100, 6, "#8a6238"),
        ripples(72, 90, 18, "#5f3f20"), portcullis(160, 63, 38, 46, stone), bones,
        line("M22 0V22M298 0V16M286 0V26", IRON.dark, 2.2, stroke_dasharray="2 3"),
        torch(108, 34, 1.2), torch(212, 34, 1.2), props.fighter(52, 86, .72, cloth=GREEN, facing=1),
        props.fighter(268, 86, .72, cloth=PURPLE)]


def sunbeams(x, y):
    def beam(degrees):
        edges = [math.radians(degrees + turn) for turn in (-3.5, 3.5)]
        return polygon((x, y), *((x + 380 * math.sin(a), y - 380 * math.cos(a)) for a in edges))
    return patch("".join(beam(degrees) for degrees in range(-80, 81, 16)), "#fff0b8", opacity=.09)


def at_sunrise():
    stone, dusk = Tones("#e9a868", "#a85c40", "#73382f"), "#73382f"
    rows = [tier(y, y + 12, 20, stone.dark, stroke="none") + crowd(y + 5, 20, 6, dusk, .55)
            for y in (296, 306, 316)]
    relics = [ellipse(56, 478, 44, 7, INK, stroke="none", opacity=.3),
              gladius(34, 434, 100, 172, 1.3), props.round_shield(62, 456, 23),
              patch("M18 482Q40 468 60 476T100 482Q60 490 18 482Z", "#7a492a"),
              ellipse(278, 482, 28, 5, INK, stroke="none", opacity=.3), helmet(276, 455, 58, 1.3)]
    return [
        fade("dawn", (0, "#27244f"), (.35, "#6d3a66"), (.65, "#dc6a4a"), (.9, "#ffcd70")),
        fade("floor", (0, "#d9964f"), (.35, "#a0622f"), (1, "#4a2814")),
        halo("sun", (0, "#fffbe0"), (.3, "#fff0b0"), (.36, "#ffe08a", .6), (1, "#ffc860", 0)),
        plain(rect(0, 0, 320, 330, "url(#dawn)")), sunbeams(160, 262),
        plain(circle(160, 258, 110, "url(#sun)")), props.cloud(44, 222, 1.4, "#f9ae74"),
        props.cloud(282, 200, 1.2, "#f09a70"), props.birds(222, 226),
        *(props.pennant(x, 265 + sag(x, 20), 1.5) for x in (10, 60, 110, 210, 260, 305)),
        gallery(296, 20, stone, "#ffdb8a", 20), *rows, plain(rect(0, 350, 320, 170, "url(#floor)")),
        tier(326, 356, 20, stone.base), tier(324, 329, 20, stone.light),
        tier(356, 368, 20, dusk, stroke="none", opacity=.35), portcullis(160, 356, 30, 34, stone),
        *(props.hanging(x, 328 + sag(x, 20), 1.5) for x in (22, 68, 114, 206, 252, 298)),
        ripples(385, 515, 40, "#6a3d1e"), *relics]


def alcove():
    wedges = "".join(
        f"M{160 + 88 * math.cos(a):.1f} {118 - 88 * math.sin(a):.1f}"
        f"l{16 * math.cos(a):.1f} {-16 * math.sin(a):.1f}"
        for a in (math.radians(degrees) for degrees in range(0, 181, 12)))
    stone = Tones("#c9a06a", "#a87e4e", "#7c5732")
    return [
        stone_wall(320, 280, "#6f4c2f", 22, 44),
        fade("niche", (0, "#2f1a10"), (.5, "#5c3220"), (1, "#7a4828")),
        fade("floor", (0, "#a67a42"), (.35, "#cfa560"), (1, "#8a6034")),
        halo("light", (0, "#ffdf9c", .5), (1, "#ffdf9c", 0)),
        arch(160, 272, 208, 258, stone.base), arch(160, 272, 176, 242, "url(#niche)"),
        line(wedges, stone.dark, 1), shape("M150 10H170L167 35H153Z", stone.light),
        meander(74, 250, 14, 10, stone.base, opacity=.45),
        plain(ellipse(160, 180, 100, 130, "url(#light)")), rect(-2, 270, 324, 102, "url(#floor)"),
        plain(rect(0, 270, 320, 7, INK, opacity=.22), ellipse(160, 302, 110, 30, "url(#light)")),
        ripples(284, 368, 36, "#7c5732"),
        *(column(x, 276, 160, 16, stone, 1) for x in (64, 256)), torch(26, 112, 1.4),
        torch(294, 112, 1.4)]


def pictures():
    yield "banner_arena", picture(320, 90, *by_day(), outline=.8)
    yield "banner_pits", picture(320, 90, *pit_by_night(), outline=.8)
    yield "splash", picture(320, 520, *at_sunrise(), outline=1)
    yield "arsenal_bg", picture(320, 370, *alcove(), outline=1)
