"""The tones that only gear uses, and the sets in which armour comes."""

from functools import partial

from palette import COPPER, IRON, Tones

LIGHT_HIDE = Tones("#f1e0b0", "#d2b574", "#a08348")
MEDIUM_HIDE = Tones("#cf8348", "#a65a28", "#753a18")
HEAVY_HIDE = Tones("#a08276", "#73564d", "#4d3733")
LINEN = Tones("#f3ead2", "#d6c8a4", "#a39370")
ASH = Tones("#dcaa68", "#b57d3e", "#845426")
PALE_WOOD = Tones("#ecc88a", "#d0a05c", "#a2733a")
GREY_WOOD = Tones("#b5a284", "#8f7b5e", "#66553e")
DULL_IRON = Tones("#cdcdc4", "#a6a7a0", "#7b7d79")
RUSTY_IRON = Tones("#dcc3a8", "#b89c82", "#8f6e56")
KEEN_STEEL = Tones("#ffffff", "#d8eefa", "#8fb8d8")

HIDES = {"lightLeather": LIGHT_HIDE, "mediumLeather": MEDIUM_HIDE, "heavyLeather": HEAVY_HIDE}
METALS = {"copper": COPPER._replace(light="#ffd3ae"), "iron": IRON._replace(light="#e2e9ee")}


def weight(hide):
    """0 for light leather, 1 for medium and 2 for heavy."""
    return list(HIDES.values()).index(hide)


def pieces(in_leather, in_metal):
    """Names pieces for every hide and metal, and binds the material to the drawing of each."""
    return {f"{prefix}{piece}_C": partial(draw, tones)
            for materials, drawings in ((HIDES, in_leather), (METALS, in_metal))
            for prefix, tones in materials.items() for piece, draw in drawings.items()}
