"""The town on which the nine places stand. Their positions are listed in assets/README.md."""

import math
import random

from motifs import fade, halo, plain
from palette import BLUE, CRIMSON, GOLD, GREEN, MARBLE, PURPLE, SAND, SKY, TERRACOTTA, Tones
from svg import circle, element, ellipse, group, line, patch, picture, rect, shape

from . import props
from .masonry import OCHRE, PLASTER, ROSE, TRAVERTINE, amphitheatre, aqueduct, house

HAZE = "#8f8567"
PAVING = Tones("#f6e3b4", "#ecd29a", "#b99b5e")
STREETS = ("M160 200V108M160 200Q120 170 96 146Q80 136 56 134"
           "M160 200Q206 178 226 152Q240 142 266 140"
           "M160 205Q110 246 56 238L-10 246M160 205Q214 250 270 240L330 250"
           "M140 220Q104 262 106 300Q104 336 56 340M180 220Q214 262 210 300Q210 342 264 342"
           "M106 310Q120 346 158 344Q196 346 210 312M158 344V380")
PLOTS = ((160, 100, 52, 19), (57, 130, 50, 21), (266, 136, 48, 20), (52, 229, 54, 22),
         (268, 233, 48, 21), (56, 334, 50, 22), (157, 313, 50, 25), (264, 336, 50, 21))


def horizon():
    return "".join([
        fade("sky", (0, "#58a9dc"), (.65, "#b4dfec"), (1, "#fdf0c8")),
        halo("sun", (0, "#fffbe0"), (.25, "#fff6c8", .9), (1, "#fff6c8", 0)),
        plain(rect(0, 0, 320, 70, "url(#sky)"), circle(72, 20, 46, "url(#sun)")),
        props.cloud(116, 22, .8), props.cloud(236, 19, 1), props.cloud(18, 36, .7),
        props.birds(186, 13),
        patch("M0 48L24 38L44 45L84 33L120 47L200 44L236 29L256 37L286 27L320 42V80H0Z", "#9db7cc"),
        patch("M84 33L120 47L92 50L88 41ZM236 29L256 37L246 50L238 39ZM286 27L320 42V52L292 46Z",
              "#89a3bd"),
        patch("M0 54Q40 44 90 56T200 54T320 50V90H0Z", "#a7c084"),
        group(aqueduct(196, 48, 9, 14, 24), amphitheatre(72, 62, 24, opening="#a48558"),
              stroke=HAZE, stroke_width=.6)])


def meadows():
    chance = random.Random(3)
    spots = [(chance.randrange(320), chance.randrange(80, 370)) for _ in range(150)]
    tufts = "".join(f"M{x} {y}l-1 -2m2.4 2l.4 -2.6" for x, y in spots[:100])
    flowers = [circle(x, y, .8, chance.choice(("#fff", GOLD.light, CRIMSON.light)))
               for x, y in spots[100:]]
    return "".join([
        fade("grass", (0, "#b9cb70"), (.5, "#9cbb55"), (1, "#7fa843")),
        patch("M0 72Q50 62 100 70Q160 44 220 68Q270 74 320 66V370H0Z", "url(#grass)"),
        patch("M92 104Q100 130 160 132T228 104Q226 142 160 144T92 104Z", GREEN.base, opacity=.35),
        line(tufts, GREEN.base, .7, stroke_linecap="butt"), plain(*flowers)])


def along(d):
    """The subpaths of a path of M, L, V and Q commands, each as a list of points close together."""
    tokens = d.replace("M", " M ").replace("L", " L ").replace("V", " V ").replace("Q", " Q ").split()
    subpaths, at, index = [], (0, 0), 0
    while index < len(tokens):
        command, index = tokens[index], index + 1
        numbers = []
        while index < len(tokens) and tokens[index] not in "MLVQ":
            numbers.append(float(tokens[index]))
            index += 1
        if command == "M":
            at = tuple(numbers)
            subpaths.append([at])
        elif command == "L":
            at = tuple(numbers)
            subpaths[-1].append(at)
        elif command == "V":
            at = (at[0], numbers[0])
            subpaths[-1].append(at)
        else:
            (cx, cy, x, y), (x0, y0) = numbers, at
            subpaths[-1].extend(((1 - t) ** 2 * x0 + 2 * (1 - t) * t * cx + t * t * x,
                                 (1 - t) ** 2 * y0 + 2 * (1 - t) * t * cy + t * t * y)
                                for t in (step / 40 for step in range(1, 41)))
            at = (x, y)
    return subpaths


def point_at(points, distance):
    """The point that lies `distance` along a line of points, or None past its end."""
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        if distance <= length:
            share = distance / length if length else 0
            return x0 + (x1 - x0) * share, y0 + (y1 - y0) * share
        distance -= length
    return None


def cobbles(d, width, length, gap):
    """Rounded stones along a path, as a dashed line with round ends would draw them. Each is a
    filled shape of its own: Qt strokes such a dashed line, or fills one path of them all, at
    several times the cost."""
    radius = width / 2
    for points in along(d):
        start = 0
        while (head := point_at(points, start)) and (tail := point_at(points, start + length)):
            (x0, y0), (x1, y1) = head, tail
            ux, uy = (x1 - x0) / length, (y1 - y0) / length
            nx, ny = -uy * radius, ux * radius
            yield (f"M{x0 + nx:.2f} {y0 + ny:.2f}L{x1 + nx:.2f} {y1 + ny:.2f}"
                   f"A{radius} {radius} 0 0 0 {x1 - nx:.2f} {y1 - ny:.2f}"
                   f"L{x0 - nx:.2f} {y0 - ny:.2f}"
                   f"A{radius} {radius} 0 0 0 {x0 + nx:.2f} {y0 + ny:.2f}Z")
            start += length + gap


def streets():
    chance = random.Random(5)
    plots = [*PLOTS, (160, 204, 58, 29)]
    flags = "".join(f"M{x + chance.uniform(-.7, .7) * rx:.0f} "
                    f"{y + chance.uniform(-.7, .7) * ry:.0f}h3"
                    for x, y, rx, ry in plots for _ in range(16))
    stairs = [rect(149 - row * .5, 121 + row * 3, 22 + row, 3, MARBLE.light) for row in range(6)]
    return "".join([
        line(STREETS, PAVING.dark, 15),
        plain(*(ellipse(x, y + .6, rx + 1, ry + 1.2, PAVING.dark) for x, y, rx, ry in plots),
              *(ellipse(*plot, PAVING.base) for plot in plots)),
        line(STREETS, PAVING.base, 13),
        plain(*(element("path", d=stone) for stone in cobbles(STREETS, 6, 2, 9)),
              fill=PAVING.light, opacity=.7),
        line(flags, PAVING.dark, 1.2, opacity=.4, stroke_linecap="butt"),
        ellipse(160, 204, 52, 25, PAVING.light, stroke=PAVING.dark, stroke_width=.7),
        ellipse(160, 204, 46, 21, "none", stroke=TERRACOTTA.light, stroke_width=2.4,
                stroke_dasharray="4 3", stroke_linecap="butt"),
        group(*stairs, stroke=MARBLE.dark, stroke_width=.8)])


def river():
    course = "M70 378Q110 358 160 362T250 380"
    return "".join([
        line(course, SAND.dark, 16), line(course, SKY.dark, 13),
        line("M104 366q6 -2 12 -3M126 364h9M184 363l10 1M202 368l10 2", SKY.light, .9),
        shape("M149 352H167L169 371H147Z", TRAVERTINE.light, stroke_width=.7),
        *(rect(x, 351, 3.4, 21, TRAVERTINE.base, 1.5, stroke_width=.7) for x in (145, 167.6))])


def town():
    """What stands between the places, from the back to the front."""
    houses = ((2, 76, 18, 14, 10, ROSE), (92, 78, 16, 12, 10, PLASTER), (206, 84, 16, 14, 17, ROSE),
              (294, 88, 20, 14, 11, OCHRE), (100, 164, 16, 14, 17, ROSE),
              (196, 162, 17, 14, 11, OCHRE),
              (298, 176, 20, 14, 17, PLASTER), (-6, 172, 18, 14, 11, PLASTER),
              (78, 276, 17, 14, 11, PLASTER), (62, 270, 15, 12, 9, ROSE),
              (16, 178, 14, 12, 9, OCHRE),
              (78, 180, 16, 12, 10, PLASTER), (222, 88, 14, 12, 9, PLASTER),
              (234, 286, 15, 12, 9, OCHRE),
              (218, 280, 16, 14, 11, ROSE), (300, 282, 18, 14, 17, OCHRE))
    cypresses = ((112, 98, .85), (120, 82, .7), (212, 112, .9), (138, 146, .7), (183, 146, .7),
                 (6, 118, .9), (314, 128, .9), (98, 214, .8), (222, 208, .8), (5, 296, 1),
                 (314, 322, 1), (126, 270, .7), (191, 268, .7))
    bushes = ((108, 122), (228, 170), (142, 256), (174, 255), (112, 354), (206, 354),
              (6, 366), (314, 366), (16, 274))
    people = ((122, 186, CRIMSON), (200, 184, BLUE), (108, 232, PURPLE), (210, 236, MARBLE),
              (104, 300, GREEN), (212, 306, TERRACOTTA), (158, 364, BLUE))
    standing = [(y, house(x, y, *plan, scale=.9)) for x, y, *plan in houses]
    standing += [(y, props.cypress(x, y, size)) for x, y, size in cypresses]
    standing += [(y, props.bush(x, y, .85, GOLD.base if x % 4 else None)) for x, y in bushes]
    standing += [(y, props.citizen(x, y, tunic, .8)) for x, y, tunic in people]
    standing += [(y, props.pine(x, y, .7)) for x, y in ((32, 76), (282, 82))]
    return "".join(markup for _, markup in sorted(standing))


def pictures():
    yield "capital_scene", picture(320, 370, horizon(), meadows(), streets(), river(), town(),
                                   outline=.8)
