"""Smooth curves through points, and the shading that makes them look solid.

A curve is written as its points, "0,0! 10,4 20,0!", where "!" marks a corner.
"""

import cmath
import math
import re
from functools import cache

from palette import INK
from svg import circle, group, line, patch, picture, shape

SHADOW_SIDE = cmath.rect(1, math.radians(35))
ICON_SIZE = 128


@cache
def _parsed(text):
    return tuple((complex(*map(float, word.rstrip("!").split(","))), word.endswith("!"))
                 for word in text.split())


def curve(points):
    """The points as (position, is a corner) pairs, be they written out or pairs already."""
    return list(_parsed(points) if isinstance(points, str) else points)


def mapped(points, move):
    return [(move(point), corner) for point, corner in curve(points)]


def shifted(points, x, y):
    return mapped(points, lambda point: point + complex(x, y))


def flipped(points, axis=0):
    return mapped(points, lambda point: 2 * axis - point.conjugate())


def symmetric(half, axis=0):
    """A whole outline from one half of it."""
    return curve(half) + [pair for pair in flipped(half, axis)[::-1] if pair[0].real != axis]


def around(count, *radii, centre=0j, corner=False):
    """Points evenly spaced on a circle; several radii take turns, as in a star."""
    return [(centre + cmath.rect(radii[i % len(radii)], math.tau * (i / count - .25)), corner)
            for i in range(count)]


def _xy(point):
    return f"{point.real:.1f} {point.imag:.1f}"


def path(points, closed=True):
    points = curve(points)
    count = len(points)
    headings = []
    for i, (_, corner) in enumerate(points):
        chord = points[(i + 1) % count][0] - points[i - 1][0]
        ends = not closed and i in (0, count - 1)
        headings.append(0 if corner or ends or not chord else chord / abs(chord))
    d = "M" + _xy(points[0][0])
    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        start, end = points[i][0], points[j][0]
        if headings[i] or headings[j]:
            pull = abs(end - start) * .35
            d += f"C{_xy(start + headings[i] * pull)} {_xy(end - headings[j] * pull)} {_xy(end)}"
        else:
            d += "L" + _xy(end)
    return d + "Z" if closed else d


def flat(points, colour, **attributes):
    return shape(path(points), colour, **attributes)


def tint(points, colour, opacity=None):
    return patch(path(points), colour, opacity=opacity)


def strokes(curves, colour=INK, width=1.8, **attributes):
    """Open curves: a list of them, or one text with ";" between them."""
    curves = curves.split(";") if isinstance(curves, str) else curves
    return line("".join(path(each, closed=False) for each in curves), colour, width, **attributes)


def cord(curves, colour, width):
    """Outlined strokes: a thong, a wire or a rope."""
    return strokes(curves, INK, width + 4) + strokes(curves, colour, width)


def stitches(curves, colour, width=1.4):
    return strokes(curves, colour, width, stroke_dasharray=f"{width * 2:g} {width * 2.6:g}")


def dots(points, colour, size):
    return line("".join(f"M{_xy(point)}h.1" for point, _ in curve(points)), colour, size)


def studs(points, tones, size=4):
    return (dots(points, INK, size * 1.55) + dots(points, tones.base, size)
            + dots(shifted(points, -size / 7, -size / 7), tones.light, size * .6))


def solid(points, tones, depth=6, marks=""):
    """An outlined shape, shaded `depth` deep away from the light, with marks under its outline."""
    points = curve(points)
    at = [point for point, _ in points]
    clockwise = sum((at[i - 1].conjugate() * at[i]).imag for i in range(len(at))) > 0
    lit, plain = [], []
    for i, (point, corner) in enumerate(points):
        before, after = point - at[i - 1], at[(i + 1) % len(at)] - point
        heading = before / (abs(before) or 1) + after / (abs(after) or 1)
        outward = heading / 2 * (-1j if clockwise else 1j)
        shade = (outward * SHADOW_SIDE.conjugate()).real
        lit.append((point - outward * depth * 1.3 * max(shade, 0), corner))
        plain.append((point - outward * depth * max(shade * 1.3, -shade * .9), corner))
    d = path(points)
    return patch(d, tones.dark) + tint(lit, tones.light) + tint(plain, tones.base) + marks + line(d)


def ball(x, y, radius, tones):
    return (circle(x, y, radius, tones.dark)
            + circle(x - radius * .13, y - radius * .13, radius * .74, tones.base, stroke="none")
            + circle(x - radius * .32, y - radius * .32, radius * .3, tones.light, stroke="none"))


def bar(half_width, top, bottom, tones):
    """An upright round bar on x = 0."""
    w = half_width
    shade = f"{w * .35},{top}! {w},{top}! {w},{bottom}! {w * .35},{bottom}!"
    return solid(f"{-w},{top}! {w},{top}! {w},{bottom}! {-w},{bottom}!", tones, 0,
                 strokes(f"{-w * .35},{top + 2} {-w * .35},{bottom - 2}", tones.light, w * .4)
                 + tint(shade, tones.dark))


def icon(markup, turn=0, margin=6):
    """A square picture that the markup, which must hold no transforms, just fills."""
    points = [complex(float(x), float(y)) for d in re.findall(r' d="([^"]*)"', markup)
              for x, y in re.findall(r"(-?[\d.]+) (-?[\d.]+)(?=[MLCZh]|$)", d)]
    for x, y, radius in re.findall(r'cx="(\S+)" cy="(\S+)" r="(\S+)"', markup):
        points += [at for at, _ in around(8, float(radius), centre=complex(float(x), float(y)))]
    rotation = cmath.rect(1, math.radians(turn))
    xs, ys = zip(*(((point * rotation).real, (point * rotation).imag) for point in points))
    scale = (ICON_SIZE - 2 * margin) / max(max(xs) - min(xs), max(ys) - min(ys))
    x, y = ((ICON_SIZE - scale * (min(along) + max(along))) / 2 for along in (xs, ys))
    fit = f"translate({x:.1f} {y:.1f}) rotate({turn}) scale({scale:.3f})"
    return picture(ICON_SIZE, ICON_SIZE, group(markup, transform=fit), outline=2.6 / scale)
