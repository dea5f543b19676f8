"""Axes, clubs and polearms: a head about the origin, on a haft that runs down from it."""

from functools import partial

from palette import (BRONZE, COPPER, CRIMSON, GOLD, INK, IRON, LEATHER, RUST, SAND, STEEL, STONE,
                     WOOD)

from .curves import (around, ball, bar, cord, curve, dots, flat, flipped, solid, stitches, strokes,
                     studs, symmetric, tint)
from .materials import ASH, DULL_IRON, GREY_WOOD, HEAVY_HIDE, LINEN, PALE_WOOD, RUSTY_IRON
from .parts import Held, crack, ridged, rust, wrapped

# How far the haft runs from the head to the fist, on from there, and in all in an icon.
ONE_HAND = (125, 40, 125)
TWO_HANDS = (185, 105, 150)
POLE = (186, 205, 120)

# The bit of an axe: its cutting edge from top to bottom, then its way to the haft and back.
HATCHET = ("-48,-24! -54,2 -46,28!", "-26,14 0,12! 0,-14! -24,-15")
BEARDED = ("-54,-30! -62,10 -46,54!", "-36,22 -20,12 0,12! 0,-14! -28,-17")
CRESCENT = ("-42,-48! -64,0 -42,48!", "-30,20 0,13! 0,-13! -30,-20")
GREAT = ("-38,-62! -68,-28 -68,28 -38,62!", "-30,26 0,16! 0,-16! -30,-26")
CHIPPED = ("-38,-62! -62,-38 -67,-22! -54,-14! -70,-4! -68,22! -57,26! -62,38! -38,62!", GREAT[1])
LONG = ("-14,-100! -48,-50 -54,10 -34,66!", "0,60! 0,48! -22,40 -20,8 0,0! 0,-24! -16,-44")


def hafted(size, head, wood=ASH, binding=LEATHER):
    def draw(reach):
        grip, butt, stub = size
        end = grip + butt if reach == 1 else stub
        hold = grip if reach == 1 else end - 26
        haft = bar(6.5, 0, end, wood) + bar(8, end - 4, end + 6, IRON)
        return Held(haft + wrapped(7.5, hold - 28, hold + 22, binding), head, grip)

    return draw


def bit(form, steel, marks="", back=False):
    edge, rest = (flipped(part) if back else curve(part) for part in form)
    bevel = [(at + (11 if at.real < 0 else -11), False) for at, _ in edge[-2:0:-1]]
    return solid(edge + rest, steel, 5, tint(edge + bevel, steel.light) + marks)


def socket(metal, top=-20, bottom=20):
    return bar(10, top, bottom, metal) + studs(f"0,{top + 10} 0,{bottom - 10}", metal, 3.5)


def spike(steel, height):
    return ridged(f"0,{-height}! 10,-36! 6,-16! 0,-16!", steel)


def beak(steel):
    return solid("0,-12! 24,-10 46,10! 22,7 0,11!", steel, 4)


def double_axe(form, steel, fittings, marks=""):
    return bit(form, steel, marks) + bit(form, steel, back=True) + socket(fittings, -26, 26)


def mace(metal):
    flange = "0,-40! 18,-38 36,-14! 26,6 10,24! 0,24!"
    return (ball(0, -44, 8, metal) + solid(flange, metal) + solid(flipped(flange), metal)
            + ridged("0,-44! 14,-12! 6,26! 0,26!", metal) + bar(10, 22, 36, metal))


def spiked_ball(metal, radius, centre=0j):
    points = around(18, radius * 1.7, radius * .8, centre=centre, corner=True)
    return (solid(points, metal._replace(base=metal.light), 3)
            + ball(centre.real, centre.imag, radius, metal)
            + studs(around(3, radius * .5, centre=centre), metal, radius / 4))


def flail():
    chain = "0,-12 -4,-26 -15,-36 -29,-37 -41,-28 -47,-15"
    return (dots(chain, INK, 17) + dots(chain, STEEL.base, 12) + dots(chain, INK, 5)
            + socket(IRON, -8, 20) + spiked_ball(IRON, 20, -50 + 18j))


def mallet(tones, marks):
    return solid("-44,-24! 0,-28 44,-24! 48,0 44,24! 0,28 -44,24! -48,0", tones, 9, marks)


def wooden_hammer():
    grain = strokes("-24,-12 0,-14 22,-10;-20,2 16,3;-24,14 4,16 22,13", PALE_WOOD.dark)
    return (bar(6.5, -36, 0, WOOD) + mallet(PALE_WOOD, grain)
            + cord("-32,-25 -34,0 -32,25;32,-25 34,0 32,25", WOOD.dark, 4))


def stone_maul():
    boulder = "-50,-20! -30,-34! 26,-36! 52,-18! 50,22! 28,34! -34,32! -54,12!"
    return (solid(boulder, STONE, 10, crack(-44, -4) + crack(26, 6))
            + cord("-15,-35 15,34;15,-35 -15,34;-8,42 8,40;-8,49 8,47", SAND.dark, 5))


def battle_hammer():
    face = solid("0,-14! -24,-14! -32,-24! -50,-24! -50,24! -32,24! -24,14! 0,14!", IRON, 7,
                 strokes("-33,-23 -33,23"))
    return spike(STEEL, 56) + face + beak(IRON) + socket(BRONZE)


def spear():
    return (cord("4,8 16,22 14,44;4,8 24,12 30,30", CRIMSON.base, 4)
            + ridged("0,-100! 13,-62 18,-36 6,-12! 0,-12!", STEEL) + socket(BRONZE, -16, 16))


def wooden_spear():
    return (ridged("0,-84! 11,-30! 7,6! 0,6!", PALE_WOOD, tint("0,-84! 5,-58! -5,-62!", WOOD.dark))
            + wrapped(9, -6, 22, LINEN))


def javelin():
    return (bar(3.5, -66, 0, IRON) + ridged("0,-102! 11,-64! 0,-58!", STEEL)
            + solid(symmetric("0,-14! 6,-14! 13,16! 0,16!"), WOOD, 4) + ball(0, 26, 11, IRON))


def harpoon():
    rope = "6,10 30,20 38,50 24,72 16,50 34,44 40,84"
    return (cord(rope, SAND.base, 3.5) + stitches(rope, SAND.dark, 2)
            + ridged("0,-100! 24,-54! 6,-62! 6,-48! 19,-24! 5,-30! 5,0! 0,0!", STEEL)
            + wrapped(9, -4, 22, SAND))


def trident():
    fork = ("0,-102! 12,-72! 4.5,-74! 4.5,-22! 20,-26 27,-42 27,-62! 19,-60! 33,-90! 43,-60! "
            "36,-62! 36,-38 26,-17 7,-9! 7,0! 0,0!")
    return solid(symmetric(fork), STEEL, 3) + socket(GOLD, -10, 18)


def pike():
    return (ridged("0,-104! 9,-44! 5,-20! 0,-20!", DULL_IRON, rust((0, -48)))
            + solid(symmetric("0,-26! 22,-22! 0,-14!"), RUST, 2) + socket(DULL_IRON, -16, 30))


def glaive(steel, fittings, marks=""):
    blade = "-8,0! -24,-30 -22,-72 14,-112! 10,-70 11,-48! 28,-52! 12,-30! 8,0!"
    edge = tint("-8,0! -24,-30 -22,-72 14,-112! -12,-68 -15,-30", steel.light)
    return solid(blade, steel, 5, edge + marks) + socket(fittings, -6, 24)


def war_scythe():
    edge = "-4,-8! -16,-44 -34,-74 -62,-94!"
    return (solid(edge + " -28,-100 3,-72 13,-30 9,0!", STEEL, 6,
                  tint(edge + " -29,-84 -8,-50", STEEL.light))
            + flat("8,-26! 30,-34! 9,-10!", IRON.base) + socket(IRON, -12, 24))


HAFTED = {
    "hatchetRusted_C": hafted((90, 34, 100), bit(HATCHET, RUSTY_IRON, rust((-38, 4), (-22, 0)))
                              + socket(RUST, -18, 16), GREY_WOOD, LINEN),
    "waraxe_C": hafted(ONE_HAND, bit(BEARDED, IRON) + socket(IRON)),
    "waraxeDurable_C": hafted(ONE_HAND, bit(BEARDED, STEEL, studs("-26,-3 -41,0", GOLD))
                              + beak(STEEL) + socket(GOLD), binding=CRIMSON),
    "battleaxe_C": hafted(ONE_HAND, bit(CRESCENT, BRONZE) + beak(BRONZE) + socket(BRONZE)),
    "battleaxeIron_C": hafted(ONE_HAND, spike(IRON, 62) + bit(CRESCENT, IRON) + beak(IRON)
                              + socket(IRON), binding=HEAVY_HIDE),
    "greataxe_C": hafted(TWO_HANDS, double_axe(GREAT, STEEL, BRONZE)),
    "greataxeIron_C": hafted(TWO_HANDS, spike(IRON, 76) + double_axe(GREAT, IRON, IRON),
                             binding=CRIMSON),
    "dentedGreatAxe_C": hafted(TWO_HANDS, double_axe(CHIPPED, DULL_IRON, RUST, crack(-54, -14)),
                               GREY_WOOD, LINEN),
    "bardiche_C": hafted(POLE, bit(LONG, STEEL, dots("-28,-40 -32,-22 -32,-4", INK, 5))
                         + socket(IRON, -28, 4) + bar(9, 46, 62, IRON)),
    "poleaxe_C": hafted(POLE, spike(STEEL, 92) + bit(HATCHET, STEEL) + beak(STEEL)
                        + socket(IRON, -20, 40), binding=CRIMSON),
    "maceCopper_C": hafted(ONE_HAND, mace(COPPER)),
    "maceIron_C": hafted(ONE_HAND, mace(IRON), binding=HEAVY_HIDE),
    "morningstar_C": hafted(ONE_HAND, socket(IRON, 16, 52) + spiked_ball(IRON, 27)),
    "morningstarOld_C": hafted(ONE_HAND, socket(RUST, 16, 50) + spiked_ball(RUSTY_IRON, 25)
                               + rust((-9, 4), (10, -5)), GREY_WOOD, LINEN),
    "flail_C": hafted((105, 36, 105), flail()),
    "battlehammer_C": hafted(ONE_HAND, battle_hammer()),
    "woodWarhammer_C": hafted(ONE_HAND, wooden_hammer(), binding=LINEN),
    "maulStone_C": hafted(TWO_HANDS, stone_maul()),
    "spear_C": hafted(POLE, spear()),
    "woodSpear_C": hafted(POLE, wooden_spear(), PALE_WOOD, LINEN),
    "javelin_C": hafted((150, 150, 105), javelin(), PALE_WOOD),
    "harpoon_C": hafted(POLE, harpoon(), GREY_WOOD),
    "trident_C": hafted(POLE, trident(), binding=CRIMSON),
    "pikeOld_C": hafted((196, 215, 130), pike(), GREY_WOOD, LINEN),
    "durableGlaive_C": hafted(POLE, glaive(STEEL, GOLD), binding=CRIMSON),
    "rustedGlaive_C": hafted(POLE, glaive(RUSTY_IRON, RUST, rust((-8, -34), (-4, -70))), GREY_WOOD,
                             LINEN),
    "warscythe_C": hafted((175, 205, 105), war_scythe(), binding=HEAVY_HIDE),
}
