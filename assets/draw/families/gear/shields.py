"""Shields, centred on the fist."""

import math

from palette import BLUE, BRONZE, COPPER, CRIMSON, DARK_WOOD, GOLD, INK, IRON, RUST, STEEL, WOOD
from svg import line

from .curves import (around, ball, cord, flat, flipped, mapped, path, shifted, solid, strokes,
                     studs, symmetric, tint)
from .materials import DULL_IRON, GREY_WOOD, PALE_WOOD
from .parts import Held, crack, rust

RADIUS = 78
DISC = around(12, RADIUS)
HEATER = symmetric("0,-84! 34,-74 68,-74! 66,0 42,58 0,94!")
TOWER = symmetric("0,-122 36,-119 64,-110! 64,112! 36,121 0,124")


def _scaled(points, factor):
    return mapped(points, lambda at: at * factor)


def _shield(outline, face):
    return Held(flat(shifted(outline, 5, 3), DARK_WOOD.base), face)


def planks(wood, extent):
    """Joints and grain; `extent` gives the top and bottom of the boards at an x."""
    joints = ";".join("{0},{1} {0},{2}".format(x, *extent(x)) for x in (-42, -14, 14, 42))
    return strokes(joints, INK, 1.6) + strokes(
        "-30,-52 -27,-34 -30,-18;28,14 31,32 27,50;2,-62 -1,-40;-54,-8 -52,20;-26,26 -29,48;"
        "30,-50 27,-26;54,-20 53,6", wood.dark, 1.6)


def round_planks(wood):
    return planks(wood, lambda x: (-(y := math.isqrt(RADIUS ** 2 - x ** 2)), y))


def heater_planks(wood):
    return planks(wood, lambda x: (-74, 92 - abs(x) * .85))


def tower_planks(wood):
    return planks(wood, lambda x: (-116, 118))


def rim(outline, metal, rivets=""):
    d = path(_scaled(outline, .95))
    return (line(d, INK, 13.5) + line(d, metal.base, 8.5)
            + line(path(shifted(_scaled(outline, .95), -1.5, -1.5)), metal.light, 2.4)
            + (studs(rivets, metal, 4) if rivets else ""))


def boss(metal, radius=17):
    return ball(0, 0, radius + 7, metal) + ball(0, 0, radius, metal)


def strap(y, half, metal):
    return (solid(f"{-half},{y - 8}! {half},{y - 8}! {half},{y + 8}! {-half},{y + 8}!", metal, 4)
            + studs(" ".join(f"{half * x},{y}" for x in (-.75, -.25, .25, .75)), metal))


def wooden_round():
    return _shield(DISC, solid(DISC, PALE_WOOD, 14, round_planks(PALE_WOOD))
                   + rim(DISC, WOOD, around(12, RADIUS * .95)) + boss(IRON))


def broken_round():
    outline = ("0,-78 14,-77! 18,-44! 28,-56! 34,-24! 46,-38! 54,-14! 76,-18! 68,39 39,68 0,78 "
               "-30,72! -34,50! -48,61! -68,39 -78,0 -68,-39 -39,-68")
    joints = strokes("-42,-65 -42,54;-14,-76 -14,76;14,-76 14,76;42,-30 42,65", INK, 1.6)
    return _shield(outline, solid(outline, GREY_WOOD, 8, joints + crack(-66, -10) + crack(20, 36))
                   + cord("-56,50 -74,0 -52,-53 6,-74;73,2 52,53 -6,74", RUST.base, 6)
                   + boss(DULL_IRON, 14))


def copper_round():
    sun = flat(around(24, 58, 34, corner=True), COPPER.light, stroke=COPPER.dark, stroke_width=2)
    return _shield(DISC, solid(DISC, COPPER, 16, sun) + rim(DISC, COPPER, around(12, RADIUS * .95))
                   + boss(COPPER))


def battered():
    outline = ("0,-84! 22,-76! 30,-58! 40,-74! 68,-74! 66,-10! 54,0! 63,14! 42,58 0,94! -42,58 "
               "-56,34! -48,22! -63,14! -68,-60! -54,-74! -34,-74")
    paint = tint("-64,-44! -44,-72! 58,24! 42,56!", CRIMSON.dark, .75)
    scars = strokes("-40,10 -8,48;-30,2 -2,36;18,-46 46,-24", INK, 2.2)
    scars += rust((-12, -58), (12, 58))
    return _shield(outline, solid(outline, DULL_IRON, 10, paint + scars)
                   + studs("-52,-60 54,-60 0,76", RUST, 5) + boss(DULL_IRON, 12))


def solid_wooden():
    return _shield(HEATER, solid(HEATER, WOOD, 13, heater_planks(WOOD)) + rim(HEATER, PALE_WOOD)
                   + boss(BRONZE, 13))


def hardened_wooden():
    return _shield(HEATER, solid(HEATER, WOOD, 13, heater_planks(WOOD)) + strap(-42, 63, IRON)
                   + strap(38, 50, IRON) + rim(HEATER, IRON, _scaled(HEATER, .95)) + boss(STEEL))


def wooden_tower():
    return _shield(TOWER, solid(TOWER, PALE_WOOD, 12, tower_planks(PALE_WOOD))
                   + strap(-72, 64, WOOD) + strap(74, 64, WOOD) + boss(IRON, 14))


def legion_tower(paint, metal):
    wing = "8,-22! 18,-62 48,-88! 46,-68! 38,-64! 44,-52! 33,-48! 37,-36! 24,-32!"
    wings = [wing, flipped(wing), mapped(wing, complex.conjugate), _scaled(wing, -1)]
    emblem = "".join(flat(each, metal.base, stroke_width=1.6) for each in wings)
    return _shield(TOWER, solid(TOWER, paint, 16, emblem)
                   + cord("0,-114 0,116;-58,0 58,0", metal.base, 4)
                   + rim(TOWER, metal, _scaled(TOWER, .95)) + boss(metal))


SHIELDS = {
    "woodRoundShield_C": wooden_round(),
    "woodRoundShieldBroken_C": broken_round(),
    "copperRoundShield_C": copper_round(),
    "shieldBattered_C": battered(),
    "shieldSolidWooden_C": solid_wooden(),
    "shieldHardenedWooden_C": hardened_wooden(),
    "woodTowerShield_C": wooden_tower(),
    "towershield_C": legion_tower(CRIMSON, GOLD),
    "towershieldHardened_C": legion_tower(BLUE, STEEL),
}
