"""Shapes that shade themselves, and ways to arrange motifs."""

import math
import re
from functools import cache

from palette import INK
from svg import circle, group, line, mirrored, patch, shape

WHITE = "#ffffff"
TO_SHADOW = complex(0.74, 0.67)
CURVE_STEPS = 5


def polar(radius, degrees, x=50, y=50):
    """The point at a distance from (x, y), clockwise from straight up."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 1), round(y - radius * math.cos(angle), 1)


def polygon(points):
    return "M" + " ".join(f"{x:.4g} {y:.4g}" for x, y in points) + "Z"


def oval(x, y, rx, ry=None):
    ry = ry or rx
    kx, ky = 0.55 * rx, 0.55 * ry
    numbers = (x + kx, y - ry, x + rx, y - ky, x + rx, y, x + rx, y + ky, x + kx, y + ry, x, y + ry,
               x - kx, y + ry, x - rx, y + ky, x - rx, y, x - rx, y - ky, x - kx, y - ry, x, y - ry)
    return f"M{x:g} {y - ry:g}C" + " ".join(f"{number:.4g}" for number in numbers) + "Z"


def burst(points, outer, inner, x=50, y=50):
    """The outline of a star."""
    return polygon(polar(inner if i % 2 else outer, 180 * i / points, x, y)
                   for i in range(2 * points))


def _flattened(d):
    """Points along one closed path of absolute M, L, H, V, Q and C commands."""
    points = []
    for command, text in re.findall(r"([MLHVQC])([^A-Z]*)", d):
        numbers = [float(number) for number in re.findall(r"-?[\d.]+", text)]
        given = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
        if command == "H":
            points.append(complex(numbers[0], points[-1].imag))
        elif command == "V":
            points.append(complex(points[-1].real, numbers[0]))
        elif command in "ML":
            points += given
        else:
            order = 2 if command == "Q" else 3
            for start in range(0, len(given), order):
                points += _curve(points[-1], *given[start:start + order])
    return [point for i, point in enumerate(points) if abs(point - points[i - 1]) > 0.01]


def _curve(a, b, c, d=None):
    if d is None:
        b, c, d = (a + 2 * b) / 3, (c + 2 * b) / 3, c
    steps = (step / CURVE_STEPS for step in range(1, CURVE_STEPS + 1))
    return [(1 - t) ** 3 * a + 3 * t * (1 - t) * ((1 - t) * b + t * c) + t ** 3 * d for t in steps]


def _crescent(run, inward):
    """The band between a stretch of outline and its copy moved inward, tapered at both ends."""
    lengths = [abs(b - a) for a, b in zip(run, run[1:])]
    if len(run) == 2:
        run, lengths = [run[0], (run[0] + run[1]) / 2, run[1]], [lengths[0] / 2] * 2
    total, walked, inner = sum(lengths), 0, []
    if total < 5:
        return ""
    for point, length in zip(run[1:-1], lengths):
        walked += length
        inner.append(point + inward * min(1, min(walked, total - walked) / abs(2 * inward)))
    return polygon((round(p.real, 1), round(p.imag, 1)) for p in run + inner[::-1])


def _rim(points, direction, depth):
    """Crescents inside the edges of a clockwise outline that face a direction."""
    edges = list(zip(points, points[1:] + points[:1]))
    facing = [((b - a) / direction).imag > 0.12 * abs(b - a) for a, b in edges]
    first = facing.index(False)
    runs = [[]]
    for (a, b), faces in zip(edges[first:] + edges[:first], facing[first:] + facing[:first]):
        if faces:
            runs[-1] += [b] if runs[-1] else [a, b]
        elif runs[-1]:
            runs.append([])
    return "".join(_crescent(run, -direction * depth) for run in runs if run)


@cache
def _rims(d):
    points = _flattened(d)
    edges = list(zip(points, points[1:] + points[:1]))
    twice_area = sum((a.conjugate() * b).imag for a, b in edges)
    thickness = abs(twice_area) / sum(abs(b - a) for a, b in edges)
    points = points if twice_area > 0 else points[::-1]
    return (_rim(points, -TO_SHADOW, min(7, 0.3 * thickness)),
            _rim(points, TO_SHADOW, min(11, 0.42 * thickness)))


def solid(d, tones, *markings):
    """An outlined shape, lit along its upper left edges and shaded along the lower right."""
    lit, shaded = _rims(d)
    return (patch(d, tones.base) + patch(lit, tones.light) + patch(shaded, tones.dark)
            + "".join(markings) + line(d))


def rod(d, tones, width, ink=3):
    """An outlined stroke: a shaft, a cord or a link."""
    return (line(d, INK, width + 2 * ink) + line(d, tones.base, width)
            + line(d, tones.light, 0.35 * width,
                   transform=f"translate({-0.2 * width:.2g} {-0.2 * width:.2g})"))


def glint(d, width=3.5):
    return line(d, WHITE, width, opacity=0.8)


def dot(x, y, radius, colour=INK):
    return circle(x, y, radius, colour, stroke="none")


def stud(x, y, radius, tones):
    return (circle(x, y, radius, tones.base, stroke_width=0.5 * radius)
            + dot(x - 0.25 * radius, y - 0.25 * radius, 0.35 * radius, tones.light))


def put(motif, x=50, y=50, scale=1, turn=0, flip=False, ink=3):
    """A motif centred on (x, y). Its outline thins less than it shrinks."""
    across = -scale if flip else scale
    return group(motif, stroke_width=ink / scale ** 0.7, transform=(
        f"translate({x:g} {y:g}) rotate({turn:g}) scale({across:g} {scale:g}) translate(-50 -50)"))


def pair(*half):
    """Something and its reflection in the middle of the box."""
    return "".join(half) + mirrored(50, *half)


def block(top, front, side, tones):
    """The three visible faces of a box."""
    return shape(front, tones.base) + shape(side, tones.dark) + shape(top, tones.light)
