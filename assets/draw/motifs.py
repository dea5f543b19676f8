"""Roman ornaments and painting aids that the interface and the places share."""

import math
import random

from palette import BRONZE, CRIMSON, GOLD, GREEN, INK, LEATHER, STEEL
from svg import circle, element, ellipse, group, line, mirrored, patch, placed, rect, shape


def mix(colour, other, share):
    """The colour with a share, from 0 to 1, of the other in it."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in pairs).hex()


def _stops(stops):
    return [element("stop", offset=offset, stop_color=colour, stop_opacity=next(iter(rest), None))
            for offset, colour, *rest in stops]


def fade(name, *stops):
    """A gradient from top to bottom, for url(#name). A stop is (offset, colour[, opacity])."""
    return element("defs", element("linearGradient", *_stops(stops), id=name,
                                   x1=0, y1=0, x2=0, y2=1))


def halo(name, *stops):
    """A gradient from the centre outwards, for url(#name). Qt rejects one without a radius."""
    return element("defs", element("radialGradient", *_stops(stops), id=name, cx=.5, cy=.5, r=.5))


def plain(*children, **attributes):
    """The children without outlines."""
    return group(*children, stroke="none", **attributes)


def polygon(*points):
    """The path through the points, closed."""
    return "M" + "L".join(f"{round(x, 1):g} {round(y, 1):g}" for x, y in points) + "Z"


def cord(d, colour, width, outline=1.2):
    """A thick line with an outline of its own."""
    return line(d, INK, width + 2 * outline) + line(d, colour, width)


def stud(x, y, radius, tones=BRONZE):
    return (circle(x, y, radius, tones.base, stroke_width=radius * .42)
            + circle(x - radius * .22, y - radius * .25, radius * .42, tones.light, stroke="none"))


def meander(x, y, count, size, colour, **attributes):
    """A Greek key of `count` turns, each `size` high and a quarter wider."""
    u = size / 4
    turn = f"v{-4 * u:g}h{4 * u:g}v{2.7 * u:g}h{-2.2 * u:g}v{-u:g}m{-1.8 * u:g} {2.3 * u:g}"
    return line(f"M{x} {y + size}" + f"{turn}h{5 * u:g}" * count, colour, u * .55,
                stroke_linejoin="miter", stroke_linecap="butt", **attributes)


def stone_wall(width, height, stone, course=26, block=54):
    """Courses of weathered blocks, quiet enough to lie behind text."""
    chance = random.Random(7)
    blocks, lips, cracks = [], "", ""
    for row, y in enumerate(range(0, height, course)):
        for x in range(-(row % 2) * block // 2, width, block):
            left, right = max(x, 0) + .7, min(x + block, width) - .7
            tone = mix(stone, chance.choice((INK, "#d9a868")), chance.uniform(0, .11))
            blocks.append(rect(left, y + .7, right - left, min(course, height - y) - 1.4, tone, 2))
            lips += f"M{left + 2:g} {y + 1.8:g}H{right - 2:g}"
            if right - left > 30 and chance.random() < .22:
                cracks += f"M{chance.uniform(left + 8, right - 8):.0f} {y + 1}l2 4l-3 3l2 4"
    mortar = mix(stone, INK, .42)
    return (plain(rect(0, 0, width, height, mortar), *blocks)
            + line(lips, "#ffe2b0", 1, opacity=.1) + line(cracks, mortar, .7))


def leaf(x, y, turn, length, tones):
    """A laurel leaf that points up before it is turned."""
    def side(sign):
        return f"M0 0Q{sign * length * .42:.1f} {-length * .45:.1f} 0 {-length:.1f}"
    return placed(round(x, 1), round(y, 1), patch(side(-1), tones.light),
                  patch(side(1), tones.base), line(side(-1) + side(1)), turn=round(turn))


def wreath(x, y, radius, pairs=7, sweep=135, length=None, tones=GREEN):
    """Two laurel branches that rise from the bottom of a circle through `sweep` degrees."""
    length = length or radius * .45
    branch = []
    for step in range(pairs, 0, -1):
        angle = sweep * step / pairs - 8
        at = (x - radius * math.sin(math.radians(angle)),
              y + radius * math.cos(math.radians(angle)))
        if step == pairs:
            branch.append(leaf(*at, angle - 84, length * 1.15, tones))
        branch += [leaf(*at, angle - 90 + splay, length, tones) for splay in (-34, 40)]
    return "".join(branch) + mirrored(x, *branch)


def gladius(x, y, length, turn=0, outline=1.2):
    """A short sword about its middle, point up before it is turned."""
    blade = "M-6.5 20L-5.5 -12L-7 -33L0 -50L7 -33L5.5 -12L6.5 20Z"
    return placed(x, y, group(
        patch(blade, STEEL.light), patch("M0 -50L7 -33L5.5 -12L6.5 20H0Z", STEEL.dark), line(blade),
        shape("M-4 25H4V42H-4Z", LEATHER.base), line("M-4 31H4M-4 36H4", width=1.2),
        shape("M-13 19H13Q13 27 0 27Q-13 27 -13 19Z", GOLD.base),
        ellipse(0, 45, 7, 5.5, GOLD.base), circle(-2, 43.5, 2, GOLD.light, stroke="none"),
        stroke_width=outline * 100 / length), scale=length / 100, turn=turn)


def helmet(x, y, size, outline=1.2):
    """A crested helmet from the front, about its middle."""
    bowl = ("M0 -26C-20 -26 -29 -12 -29 6C-29 20 -27 28 -32 38L-8 50L-6 20C-14 19 -20 15 -21 7"
            "L-4 9L-3 26L0 29")
    side = [shape("M0 -18L-30 -6L-43 -19C-36 -39 -20 -50 0 -50", CRIMSON.base),
            line("M-28 -16L-36 -24M-20 -24L-27 -35M-10 -28L-14 -43", CRIMSON.light, 3),
            patch("M1 0H-24V30L-8 42H1Z", INK)]
    return placed(x, y, group(
        *side, mirrored(0, *side), mirrored(0, shape(bowl, BRONZE.base)), shape(bowl, BRONZE.light),
        line("M-21 -5Q-18 -16 -8 -19", "#fff6d8", 3.5), line("M-27 1Q0 -8 27 1", BRONZE.dark, 2.5),
        stroke_width=outline * 100 / size), scale=size / 100)
