"""Swords and daggers. Each takes the share of its full length to draw, as icons are stubbier."""

from functools import partial

from palette import (BLUE, BRONZE, CRIMSON, GOLD, GREEN, IRON, LEATHER, MARBLE, PURPLE, RUST,
                     STEEL, WOOD)

from .curves import ball, cord, curve, mapped, solid, strokes, studs, symmetric, tint
from .materials import DULL_IRON, GREY_WOOD, HEAVY_HIDE, KEEN_STEEL, LINEN, PALE_WOOD, RUSTY_IRON
from .parts import Held, crack, glint, ridged, rust, wrapped

GUARD_Y = -30

# Right halves of blades, with y from 0 at the guard to -1 at the point.
LEAF = "0,-1! 16,-.8! 15,-.62 13,-.35 16,0! 0,0!"
TAPER = "0,-1! 11,-.88! 15,0! 0,0!"
BROAD = "0,-1! 15,-.88! 18,-.14! 11,-.11! 11,0! 0,0!"
POINT = "0,-1! 10,-.62 14,-.25 11,0! 0,0!"
NEEDLE = "0,-1! 5,-.9! 7,0! 0,0!"
BLUNT = "0,-1 9,-.97 15,-.85 15,0! 0,0!"
WAVY = "0,-1! 12,-.88 8,-.79 16,-.69 9,-.59 17,-.49 10,-.39 18,-.29 10,-.18! 26,-.15! 10,-.1! " \
       "10,0! 0,0!"

# Right halves of guards.
BLOCK = "0,-38! 22,-38! 24,-29 15,-22 0,-21"
BAR = "0,-35! 30,-35! 34,-30! 30,-24! 0,-24!"
CROSS = "0,-39! 12,-34! 34,-35! 42,-39! 42,-21! 34,-25! 0,-23!"
HORNS = "0,-40! 14,-35 32,-40 46,-54! 42,-32 22,-24 0,-22"
SHORT = "0,-34! 14,-34 25,-41! 23,-28 12,-23 0,-23!"


def _nicked(half):
    """The blade with notches cut in its longest stretch of edge."""
    points = curve(half)
    i = max(range(len(points) - 2), key=lambda i: points[i + 1][0].imag - points[i][0].imag)
    start, run = points[i][0], points[i + 1][0] - points[i][0]
    notches = [(start + run * (share + step * 6 / abs(run)) - (5 if step == 0 else 0), True)
               for share in (.3, .65) for step in (-1, 0, 1)]
    return [(at, True) for at, _ in points[:i + 1] + notches + points[i + 1:]]


def sword(profile, length, guard, steel, fittings, grip, reach, hilt=24, wear=None, gem=None):
    length *= reach
    half = mapped(profile, lambda at: complex(at.real, GUARD_Y + at.imag * length))
    upper, middle, lower = (GUARD_Y - length * share for share in (.72, .48, .24))
    marks = {"rusty": rust((-2, middle - length * .08), (3, lower)),
             "dented": crack(-12, middle) + crack(-4, lower),
             "grain": strokes(f"-6,{lower} -5,{middle} -7,{upper};5,-42 6,{middle}", steel.dark),
             "fuller": strokes(f"0,-44 0,{upper}", steel.dark, 5)}.get(wear, "")
    nicked = wear == "dented" or wear == "rusty" and profile is BROAD
    blade = ridged(_nicked(half) if nicked else half, steel, marks)
    if steel is KEEN_STEEL:
        blade += glint(-13, upper) + glint(14, lower, 11)
    return Held(wrapped(7, -26, hilt + 2, grip) + ball(0, hilt + 9, 11, fittings),
                blade + solid(symmetric(guard), fittings, 3)
                + (studs("0,-30", gem, 8) if gem else ""))


def rapier(steel, fittings, wear, reach):
    held = sword(NEEDLE, 230, "0,-48 16,-43 24,-28! 0,-28!", steel, fittings, HEAVY_HIDE, reach,
                 wear=wear)
    bow = cord("-22,-28 -32,-4 -26,22 -8,33;-36,-34 -24,-27 24,-27 38,-20", fittings.base, 4)
    return held._replace(front=held.front + bow)


def scimitar(reach):
    def drawn_out(points):
        return mapped(points, lambda at: complex(at.real, GUARD_Y + at.imag * 190 * reach))

    edge = tint(drawn_out("-10,0! -19,-.35 -15,-.7 34,-1! -5,-.68 -10,-.35 -3,0!"), STEEL.light)
    blade = solid(drawn_out("-10,0! -19,-.35 -15,-.7 34,-1! 22,-.76 27,-.66! 11,-.55 6,-.3 10,0!"),
                  STEEL, 5, edge)
    guard = solid("-34,-16! -26,-33 0,-36 22,-35 34,-46! 28,-27 0,-23 -20,-24", GOLD, 3)
    return Held(wrapped(7, -26, 26, GREEN) + ball(-3, 32, 10, GOLD),
                blade + guard + studs("0,-30", CRIMSON, 7))


def _sword(*make, **finish):
    return partial(sword, *make, **finish)


SWORDS = {
    "dagger_C": _sword(POINT, 100, SHORT, STEEL, BRONZE, LEATHER),
    "daggerDurable_C": _sword(POINT, 112, BAR, STEEL, IRON, BLUE, wear="fuller", gem=GOLD),
    "daggerRusted_C": _sword(POINT, 108, SHORT, RUSTY_IRON, RUST, GREY_WOOD, wear="rusty"),
    "rustedDagger_C": _sword(LEAF, 100, BAR, RUSTY_IRON, DULL_IRON, LINEN, wear="rusty"),
    "gladius_C": _sword(LEAF, 150, BLOCK, STEEL, BRONZE, MARBLE),
    "gladiusDulled_C": _sword(BLUNT, 140, BLOCK, DULL_IRON, GREY_WOOD, LINEN, wear="dented"),
    "gladiusKeen_C": _sword(LEAF, 158, BLOCK, KEEN_STEEL, GOLD, CRIMSON, gem=CRIMSON),
    "woodGladius_C": _sword(LEAF, 145, BLOCK, PALE_WOOD, WOOD, LINEN, wear="grain"),
    "woodSword_C": _sword(BLUNT, 180, BAR, PALE_WOOD, WOOD, WOOD, wear="grain"),
    "shortSword_C": _sword(TAPER, 140, BAR, STEEL, IRON, LEATHER),
    "longsword_C": _sword(TAPER, 215, CROSS, STEEL, IRON, LEATHER, wear="fuller"),
    "longswordDented_C": _sword(TAPER, 205, CROSS, DULL_IRON, DULL_IRON, GREY_WOOD, wear="dented"),
    "longswordHardy_C": _sword(TAPER, 220, CROSS, STEEL, GOLD, BLUE, wear="fuller", gem=BLUE),
    "bastardsword_C": _sword(BROAD, 245, HORNS, STEEL, IRON, LEATHER, hilt=48, wear="fuller"),
    "bastardswordKeen_C": _sword(BROAD, 255, HORNS, KEEN_STEEL, GOLD, CRIMSON, hilt=48, gem=BLUE),
    "bastardswordOld_C": _sword(BROAD, 235, HORNS, DULL_IRON, RUST, LINEN, hilt=48, wear="rusty"),
    "flamberge_C": _sword(WAVY, 265, CROSS, STEEL, GOLD, PURPLE, hilt=52, gem=CRIMSON),
    "rapierBrittle_C": partial(rapier, DULL_IRON, RUST, "dented"),
    "rapierDurable_C": partial(rapier, STEEL, GOLD, None),
    "scimitar_C": scimitar,
}
