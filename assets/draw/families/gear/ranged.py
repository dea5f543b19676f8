"""Bows and the net."""

from palette import CRIMSON, GOLD, IRON, LEATHER, MARBLE, SAND, STEEL, WOOD

from .anatomy import Form
from .curves import ball, bar, cord, mapped, solid, studs, symmetric
from .materials import LINEN, PALE_WOOD
from .parts import Held, ridged, wrapped


def bow(limb, string_x, height, wood, binding, reach):
    """The limb is the upper half, with y from 0 at the grip to -1 at the tip."""
    height *= reach ** 2
    upper = mapped(limb, lambda at: complex(at.real, at.imag * height))
    lower = mapped(upper, complex.conjugate)
    string = cord(f"{string_x},{-height * .94} {string_x},{height * .94}", LINEN.light, 1.6)
    tip = min(upper, key=lambda pair: pair[0].imag)[0]
    tips = studs([(tip, False), (tip.conjugate(), False)], MARBLE, 7)
    arrow = "" if reach == 1 else (
        cord(f"-50,0 {string_x + 14},0", PALE_WOOD.base, 4)
        + solid("-76,0! -46,-12! -51,0! -46,12!", STEEL, 3)
        + solid(mapped("0,0! 12,-11! 32,-11! 24,0! 32,11! 12,11!", lambda at: at + string_x - 6),
                CRIMSON, 3))
    return Held(string + solid(lower, wood, 3) + wrapped(9, -26, 26, binding),
                solid(upper, wood, 3) + tips + bar(10, -31, -23, binding) + arrow)


def longbow(reach):
    limb = "-7,-.12! -1,-.45 18,-.78 44,-1! 27,-.74 11,-.43 7,-.12!"
    return bow(limb, 40, 205, PALE_WOOD, LEATHER, reach)


def composite_bow(reach):
    limb = "-7,-.14! -10,-.4 10,-.66 34,-.84 26,-1! 44,-.86 24,-.6 6,-.38 7,-.14!"
    return bow(limb, 38, 165, CRIMSON, GOLD, reach)


def crossbow(_reach):
    prod = symmetric("0,-128 40,-120 76,-92! 38,-107 0,-113")
    stock = symmetric("0,-136! 10,-136! 10,-26! 0,-26!")
    return Held(solid(symmetric("0,-30! 9,-30! 8,16 14,48! 0,52"), WOOD, 5),
                cord("-74,-93! 0,-54! 74,-93!", LINEN.light, 1.6) + solid(stock, WOOD, 5)
                + solid(prod, IRON, 4) + cord("0,-56 0,-140", PALE_WOOD.light, 3)
                + ridged("0,-166! 10,-138! 0,-142!", STEEL) + ball(0, -44, 7, GOLD))


def net(_reach):
    drape = Form("-5,16 -42,52 -66,100 -74,146", "5,16 34,52 56,100 62,146")
    ticks = [i / 5 - 1 for i in range(11)]
    knots = [[complex(u, row * 3 / 8) for u in ticks[row % 2::2]] for row in range(9)]
    mesh = [drape.on([(knot, False), (below, False)]) for row, under in zip(knots, knots[1:])
            for knot in row for below in under if abs(knot.real - below.real) < .3]
    mesh += drape.paired("1,0 1,1 1,2 1,3")
    return Held(cord("0,18 -9,-14 0,-34 9,-14 0,18", SAND.dark, 4),
                cord(mesh, SAND.base, 2.6)
                + studs(drape.on((knot + .08j, False) for knot in knots[-1]), IRON, 12))


RANGED = {"longbow_C": longbow, "compositBow_C": composite_bow, "crossbow_C": crossbow, "net": net}
