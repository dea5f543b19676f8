"""What hair and beards are made of."""

from palette import GOLD, HAIR, INK
from svg import circle, group, line, placed, rect, shape

from .pen import brush, gleam


def mass(d, **attributes):
    return shape(d, HAIR.base, **attributes)


def strands(*curves, width=5):
    return brush(INK, width, *curves, opacity=0.5)


def lights(*curves, width=10):
    """Highlights; the white in them shows on hair that is tinted black."""
    return brush(HAIR.light, width, *curves) + gleam(width * 0.6, *curves, opacity=0.16)


def curls(radius, *coordinates):
    """Ringlets with one outline round them all; later ones lie on earlier ones."""
    points = list(zip(coordinates[::2], coordinates[1::2]))
    ringlet = (
        circle(0, 0, 20, HAIR.base, stroke_width=3, stroke_opacity=0.6)
        + line("M-13 1Q-12 -12 2 -13", HAIR.light, 6)
        + line("M-13 -2Q-10 -12 0 -13", "#ffffff", 3, stroke_opacity=0.2)
        + line("M11 -3Q12 10 0 10Q-7 7 -2 1", INK, 3.5, stroke_opacity=0.5)
    )
    outline = group(*(circle(x, y, radius + 5, INK) for x, y in points), stroke="none")
    return outline + "".join(placed(x, y, ringlet, scale=radius / 20) for x, y in points)


def band(x, y, width, turn=0, tones=GOLD):
    """A ring that binds a tail or a braid."""
    return placed(x, y, rect(-width / 2, -8, width, 16, tones.base, 5, stroke_width=5),
                  line(f"M{6 - width / 2} -2L0 -2", tones.light, 4), turn=turn)


def braid(x, y, links, turn=0, scale=1):
    """A plait that hangs from (x, y) and ends in a ring and a tuft."""
    link = (mass("M0 34Q-26 26 -21 -4Q0 0 6 20Z") + mass("M-2 44Q26 38 21 8Q2 12 -6 30Z")
            + lights("-16 4 -14 18 -4 25", width=6))
    end = links * 27 + 14
    tuft = mass(f"M-10 {end}Q-22 {end + 24} 0 {end + 44}Q22 {end + 24} 10 {end}Z")
    plait = "".join(placed(0, 27 * i, link) for i in reversed(range(links)))
    return placed(x, y, group(tuft, plait, stroke_width=5), band(0, end + 2, 28),
                  turn=turn, scale=scale)
