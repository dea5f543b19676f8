"""Strokes for faces. x = 0 is the middle of the face; paths use only absolute M, L, Q and C."""

import math
import re

from palette import INK
from svg import group, line, mirrored, patch

OUTLINE = 7


def _segments(d):
    for command, numbers in re.findall(r"([MLQC])([^MLQCZ]*)", d):
        values = [float(value) for value in numbers.split()]
        yield command, list(zip(values[::2], values[1::2]))


def _written(points):
    return " ".join(f"{x:.0f} {y:.0f}" for x, y in points)


def _back_along(d, move):
    """The way back from the end of an open path, with every point moved."""
    segments = [(command, [move(*point) for point in points]) for command, points in _segments(d)]
    steps = [f"L{_written(segments[-1][1][-1:])}"]
    for (command, points), (_, before) in zip(segments[:0:-1], segments[-2::-1]):
        steps.append(command + _written(points[-2::-1] + before[-1:]))
    return "".join(steps)


def whole(half):
    """The closed symmetric shape of which this open path is the right half."""
    return half + _back_along(half, lambda x, y: (-x, y)) + "Z"


def rim(half, across=0.84, lift=0):
    """A crescent just inside an open path: the side of a round form that is turned away."""
    return half + _back_along(half, lambda x, y: (x * across, y - lift * max(0, y - 290))) + "Z"


def pair(*children):
    return "".join(children) + mirrored(0, *children)


def shifted(x, y, *children, across=1, down=1):
    return group(*children, transform=f"translate({x} {y}) scale({across} {down})")


def scallops(bulge, *coordinates):
    """Arcs from the first point through the others; a positive bulge is to the traveller's left."""
    points = list(zip(coordinates[::2], coordinates[1::2]))
    return "".join(
        "Q" + _written([((x + u) / 2 + (v - y) * bulge, (y + v) / 2 - (u - x) * bulge), (u, v)])
        for (x, y), (u, v) in zip(points, points[1:])
    )


def leaf(x, y, bend_x, bend_y, end_x, end_y, width):
    """A brush stroke that swells to a width and ends in two points."""
    length = math.hypot(end_x - x, end_y - y)
    dx, dy = (end_y - y) * width / length, (x - end_x) * width / length
    there = _written([(bend_x + dx, bend_y + dy), (end_x, end_y)])
    back = _written([(bend_x - dx, bend_y - dy), (x, y)])
    return f"M{_written([(x, y)])}Q{there}Q{back}Z"


def brush(colour, width, *curves, opacity=None):
    """Brush strokes, each given as "x y bend_x bend_y end_x end_y"."""
    leaves = (leaf(*map(float, curve.split()), width) for curve in curves)
    return patch("".join(leaves), colour, fill_opacity=opacity, fill_rule="nonzero")


def shade(d, opacity=0.22):
    """A shadow that keeps its depth under any tint."""
    return patch(d, INK, fill_opacity=opacity)


def crease(d, width=4):
    return line(d, INK, width, stroke_opacity=0.45)


def gleam(width, *curves, opacity=0.25):
    return brush("#ffffff", width, *curves, opacity=opacity)


def dots(colour, size, *coordinates, opacity=None):
    points = zip(coordinates[::2], coordinates[1::2])
    return line("".join(f"M{x} {y}l.1 .1" for x, y in points), colour, size, stroke_opacity=opacity)
