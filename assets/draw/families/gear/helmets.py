"""Caps and helms, on the head canvas."""

from palette import CRIMSON, DARK_LEATHER, GOLD, INK, LEATHER, STEEL

from .anatomy import Form
from .curves import (ball, cord, dots, flat, flipped, solid, stitches, strokes, studs, symmetric,
                     tint)
from .materials import HEAVY_HIDE, LIGHT_HIDE, MEDIUM_HIDE, pieces

AXIS = 200
BROW = Form("70,168 68,208", "330,168 332,208")


def whole(half):
    return symmetric(half, AXIS)


def pair(tones, left):
    return solid(left, tones, 11) + solid(flipped(left, AXIS), tones, 11)


def dome(tones, marks=""):
    shine = tint("108,140! 130,100 172,78! 146,110 130,146!", tones.light)
    return solid(whole("200,52 280,76 322,135 330,195! 200,180"), tones, 20, shine + marks)


def brow_band(tones, rivets=None):
    return (BROW.band(0, 1, tones, 1.02, -.3, 8)
            + (studs(BROW.across(.5, .86, -.22, 7), rivets, 12) if rivets else ""))


def cheek_guards(tones, rivets):
    return (pair(tones, "66,195! 112,195! 108,262 124,312 120,368! 84,338 66,270")
            + studs("90,240 96,310 310,240 304,310", rivets, 12))


def leather_cap(hide):
    seams = "200,56 200,165;160,62 128,110 120,170;240,62 272,110 280,170"
    if hide is LIGHT_HIDE:
        return (cord("76,200 70,270 80,330;324,200 330,270 320,330", hide.dark, 9)
                + dome(hide, stitches(seams, LEATHER.dark, 5)) + brow_band(hide)
                + stitches([BROW.across(.5, .92, -.3)], LEATHER.dark, 5))
    if hide is MEDIUM_HIDE:
        flaps = pair(hide, "64,195! 110,195! 106,270 86,304 64,272")
        welts = strokes(seams, hide.dark, 14) + stitches(seams, LIGHT_HIDE.light, 4)
        return flaps + dome(hide, welts) + brow_band(HEAVY_HIDE, GOLD)
    ribs = strokes(seams, INK, 30) + strokes(seams, hide.light, 20)
    return (cheek_guards(hide, STEEL) + dome(hide, ribs) + brow_band(MEDIUM_HIDE, STEEL)
            + studs("200,82 200,128 140,90 122,138 260,90 278,138", STEEL, 13))


def skullcap(metal):
    rib = solid(whole("200,46! 216,48! 216,175! 200,175!"), metal, 8)
    return dome(metal) + rib + studs("200,85 200,128", GOLD, 11) + brow_band(metal, GOLD)


def mesh_skullcap(metal):
    rings = whole(" ".join(f"{x + row % 2 * 6 + max(row - 5, 0) * 4},{y}"
                           for row, y in enumerate(range(222, 400, 21)) for x in (67, 89)))
    return (pair(metal, "62,195! 110,195! 108,300 122,365 146,420! 90,422 50,400! 54,300")
            + dots(rings, INK, 22) + dots(rings, metal.light, 16) + dots(rings, metal.dark, 9)
            + dome(metal, strokes("200,55 200,170", metal.dark, 6)) + ball(200, 46, 16, metal)
            + brow_band(LEATHER, metal))


def visored_helm(metal):
    """An arena helm with a crest, whose grille is raised above the face."""
    plume = whole("200,4 236,10 262,30! 236,70! 200,80!")
    visor = whole("200,112! 270,122 338,160! 350,212! 280,196 200,212!")
    slots = ";".join(f"{x},{140 + abs(x - AXIS) // 7} {x},{178 + abs(x - AXIS) // 30}"
                     for x in range(116, 290, 28))
    return (cheek_guards(metal, GOLD)
            + solid(plume, CRIMSON, 10, strokes("200,14 200,50;176,18 186,54;224,18 214,54",
                                                CRIMSON.dark, 5))
            + dome(metal) + solid(whole("200,44! 214,48! 210,120! 200,120!"), GOLD, 6)
            + solid(visor, metal, 12) + strokes(slots, INK, 11) + studs("72,184 328,184", GOLD, 18))


def greathelm(metal):
    """A closed helm; the eyes look out through its slit."""
    crown = whole("200,44 280,58 330,100! 340,218! 200,224!")
    mask = whole("200,276! 290,272! 304,216! 340,216! 340,330 326,412! 270,436 200,452!")
    breaths = " ".join(f"{AXIS + side * x},{y}" for side in (-1, 1) for x in (48, 76, 104)
                       for y in (325, 355, 385))
    cross = whole("200,42! 217,44! 217,186! 340,182! 341,216! 214,222! 214,446! 200,454!")
    return (flat(whole("200,215! 310,215! 300,280! 200,280!"), DARK_LEATHER.dark, opacity=.25)
            + solid(mask, metal, 18, dots(breaths, INK, 13))
            + solid(crown, metal, 20, tint("96,112! 135,82! 130,170! 92,172!", metal.light))
            + solid(cross, GOLD, 6)
            + studs("90,200 145,202 255,202 310,200 200,90 200,145", metal, 11))


HELMETS = pieces({"Cap": leather_cap}, {"Skullcap": skullcap, "MeshSkullcap": mesh_skullcap,
                                        "VisoredHelm": visored_helm, "Greathelm": greathelm})
