"""The male and the female build, as surfaces on which skin, dress and armour are all drawn."""

import math
from typing import NamedTuple

from .curves import curve, flipped, mapped, shifted, solid, symmetric

WIDTH, HEIGHT = 520, 560
MIDDLE = WIDTH // 2
WRIST = (122, 302)
GRIP = (106, 318)


class Form:
    """A trunk or a limb, given by its two edges.

    A place on it is "u,v": u runs from -1 on the outer edge to 1 on the inner one, and v counts the
    points of the edges from the top.
    """

    def __init__(self, outer, inner):
        self.outer, self.inner = curve(outer), curve(inner)

    def at(self, place):
        row = min(max(math.floor(place.imag), 0), len(self.outer) - 2)
        outer, inner = (edge[row][0] + (edge[row + 1][0] - edge[row][0]) * (place.imag - row)
                        for edge in (self.outer, self.inner))
        return outer + (inner - outer) * (place.real + 1) / 2

    def on(self, places):
        return mapped(places, self.at)

    def each(self, curves):
        return [self.on(places) for places in curves.split(";")]

    def paired(self, curves):
        """The curves and their reflections in the form's middle."""
        return self.each(curves) + [self.on(flipped(places)) for places in curves.split(";")]

    def whole(self, half):
        return self.on(symmetric(half))

    def across(self, v, width=1, sag=.15, count=3):
        """Points on a line that hangs from edge to edge."""
        spread = (2 * i / (count - 1) - 1 for i in range(count))
        return self.on((complex(u * width, v + sag * (1 - u * u)), abs(u) == 1) for u in spread)

    def sleeve(self, top, bottom, width=1.12, sag=.15):
        """The outline of what wraps the form between two heights."""
        rows = [v for v in range(len(self.outer)) if top + .25 < v < bottom - .25]
        return (self.across(top, width, sag) + self.on((complex(width, v), False) for v in rows)
                + self.across(bottom, width, sag)[::-1]
                + self.on((complex(-width, v), False) for v in rows[::-1]))

    def band(self, top, bottom, tones, width=1.12, sag=.15, depth=3, marks=""):
        return solid(self.sleeve(top, bottom, width, sag), tones, depth, marks)

    def slimmed(self, *shares):
        return Form(*(self.on((complex(side * share, v), False) for v, share in enumerate(shares))
                      for side in (-1, 1)))

    def mirrored(self, axis=MIDDLE):
        return Form(flipped(self.outer, axis), flipped(self.inner, axis))

    def moved(self, x, y):
        return Form(shifted(self.outer, x, y), shifted(self.inner, x, y))


class Build(NamedTuple):
    """The limbs are those on the viewer's left."""

    sex: str
    trunk: Form  # v: 0 shoulders, 1 chest, 2 ribs, 3 waist, 4 belt, 5 hips, 6 hem
    arm: Form  # v: 0 top, 1 shoulder, 2 biceps, 3 elbow, 4 forearm, 5 wrist
    leg: Form  # v: 0 hip, 1 thigh, 2 above the knee, 3 knee, 4 calf, 5 shin, 6 ankle, 7 sole
    hand_scale: float

    @property
    def female(self):
        return self.sex == "f"


def both(limb, draw, axis=MIDDLE):
    """What `draw` puts on the limb and on its twin."""
    return draw(limb) + draw(limb.mirrored(axis))


def _trunk(edge):
    return Form(edge, flipped(edge, MIDDLE))


_LEG = Form("217,288 194,345 178,392 174,424 163,461 168,495 169,519 169,549",
            "260,298 256,360 232,405 215,434 213,468 200,498 195,521 197,549")

MALE = Build(
    "m", _trunk("202,158 194,190 200,222 211,254 212,284 201,320 189,358"),
    Form("190,157 165,183 155,216 150,241 129,260 112,294",
         "216,172 208,204 199,234 180,261 163,286 132,310"),
    _LEG, 1.08)
FEMALE = Build(
    "f", _trunk("216,158 212,192 218,222 228,252 223,282 205,318 194,354"),
    Form("208,158 188,180 174,213 160,241 140,262 114,296",
         "228,174 219,198 203,229 182,257 163,281 129,308"),
    _LEG.slimmed(.9, .94, .86, .8, .82, .78, .78, .82).moved(2, 0), .9)

FOOT = "-1,5.7! -1.2,6.2 -2.3,6.55 -2.9,6.85 -2.4,7.05 -.6,7.04 .95,6.95 1.15,6.5 1,5.7!"
