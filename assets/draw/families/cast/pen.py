"""Ways of drawing that the cast shares. A list of points is written "x,y x,y ..."."""

import math
import re

from palette import INK, Tones
from svg import circle, element, ellipse, group, line, mirrored, patch, picture, placed, shape

WHITE = "#fffaf0"


def points(text):
    return [tuple(map(float, pair.split(","))) for pair in text.split()]


def written(*pairs):
    return " ".join(f"{round(x, 1):g},{round(y, 1):g}" for x, y in pairs)


def polar(radius, degrees):
    """The point at a distance from the origin, clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def lit(tones):
    """A fill that lays a material's three tones on any shape, as on a rounded thing."""
    return f"url(#lit{''.join(tone[1:] for tone in tones)})"


def glow(colour):
    """A fill that fades to nothing from the middle of a shape."""
    return f"url(#glow{colour[1:]})"


def stop(offset, colour, opacity=None):
    return element("stop", offset=offset, stop_color=colour, stop_opacity=opacity)


def gradient(name):
    if name.startswith("glow"):
        stops = (stop(at, f"#{name[4:]}", alpha) for at, alpha in ((0, 1), (0.5, 0.55), (1, 0)))
        return element("radialGradient", *stops, id=name, cx=0.5, cy=0.5, r=0.5)
    tones = Tones(*(f"#{name[at:at + 6]}" for at in (3, 9, 15)))
    return element("radialGradient", stop(0.44, tones.light), stop(0.452, tones.base),
                   stop(0.85, tones.base), stop(0.862, tones.dark),
                   id=name, cx=0.16, cy=0.16, r=0.86)


def drawing(width, height, *children, outline):
    """A picture, with the fills that `lit` and `glow` named in it."""
    names = sorted(set(re.findall(r"url\(#(\w+)\)", "".join(children))))
    fills = element("defs", *map(gradient, names))
    return picture(width, height, fills, *children, outline=outline)


def matt(tones):
    """The material without its highlight."""
    return tones._replace(light=tones.base)


def form(d, tones, **attributes):
    return shape(d, lit(tones), **attributes)


def blob(x, y, rx, ry, tones, **attributes):
    return ellipse(x, y, rx, ry, lit(tones), **attributes)


def dot(x, y, radius, colour, **attributes):
    return circle(x, y, radius, colour, stroke="none", **attributes)


def spot(x, y, rx, ry, colour, opacity=None):
    return ellipse(x, y, rx, ry, colour, stroke="none", fill_opacity=opacity)


def shadow(d, opacity=0.22):
    return patch(d, INK, fill_opacity=opacity)


def both(*children):
    """The children and their reflection in x = 0."""
    return group(*children, mirrored(0, *children))


def whole(half):
    """The closed path of a symmetrical shape, from its right half in absolute M, L, Q and C."""
    steps = [(verb, points(rest)) for verb, rest in re.findall(r"([MLQC])([^MLQC]+)", half)]
    back = [
        verb + written(*((-x, y) for x, y in [*reversed(stops[:-1]), before[-1]]))
        for (_, before), (verb, stops) in zip(steps, steps[1:])
    ]
    return f"{half} {' '.join(reversed(back))}Z"


def scalloped(corners, bulge=0.45):
    """A closed path that bulges between clockwise corners: curls, wool or a cloud."""
    ring = points(corners)
    arcs = (
        "Q" + written(((x + u) / 2 + (v - y) * bulge, (y + v) / 2 - (u - x) * bulge), (u, v))
        for (x, y), (u, v) in zip(ring, ring[1:] + ring[:1])
    )
    return f"M{written(ring[0])}{''.join(arcs)}Z"


def shaggy(corners, length=0.45):
    """A closed path with a hanging tuft between each two clockwise corners: fur or a beard."""
    ring = points(corners)
    tufts = []
    for (x, y), (u, v) in zip(ring, ring[1:] + ring[:1]):
        out_x, out_y = (v - y) * length, (x - u) * length
        (top_x, top_y), (low_x, low_y) = ((x, y), (u, v)) if y < v else ((u, v), (x, y))
        tip = (low_x * 0.8 + top_x * 0.2 + out_x, low_y * 0.8 + top_y * 0.2 + out_y)
        bend = (top_x * 0.8 + low_x * 0.2 + out_x, top_y * 0.8 + low_y * 0.2 + out_y)
        tufts.append(f"Q{written(bend, tip)}L{written((u, v))}" if y < v
                     else f"L{written(tip)}Q{written(bend, (u, v))}")
    return f"M{written(ring[0])}{''.join(tufts)}Z"


def flicks(strokes, width=3, colour=INK):
    """Brush strokes that taper at both ends, each a start, a bend and an end, parted by "|"."""
    lenses = []
    for stroke in strokes.split("|"):
        start, (x, y), end = points(stroke)
        run, rise = end[0] - start[0], end[1] - start[1]
        across = width / math.hypot(run, rise)
        lenses.append(f"M{written(start)}Q{written((x + rise * across, y - run * across), end)}"
                      f"Q{written((x - rise * across, y + run * across), start)}Z")
    return patch("".join(lenses), colour)


def cord(d, colour, width, edge=3.5):
    """An outlined stroke: a rope, a staff or a strap."""
    return line(d, INK, width + 2 * edge) + line(d, colour, width)


def studs(places, radius, tones):
    return group(*(blob(x, y, radius, radius, tones) for x, y in points(places)),
                 stroke_width=round(min(radius * 0.45, 3), 1))


def star(x, y, radius, colour, tips=5, waist=0.48, turn=0, **attributes):
    corners = (polar(radius * (waist if n % 2 else 1), turn + 180 * n / tips)
               for n in range(2 * tips))
    return shape(f"M{written(*((x + u, y + v) for u, v in corners))}Z", colour, **attributes)


def sparkle(x, y, radius, colour=WHITE):
    return star(x, y, radius, colour, tips=4, waist=0.26, stroke="none")


def laurel(radius, start, end, pairs, tones, size=1):
    """A branch that grows along a circle about the origin, between two angles."""
    leaf = form("M0,0 C4,-10 18,-10 28,0 C18,9 5,9 0,0Z", tones)
    sprig = placed(0, 0, leaf, turn=-32) + placed(0, 0, leaf, turn=28)
    heading = 0 if end > start else 180
    angles = (end + (start - end) * n / (pairs - 1) for n in range(pairs))
    return group(*(placed(*polar(radius, at), sprig, scale=size, turn=at + heading)
                   for at in angles), stroke_width=2.8)
