"""Satchels, chests and crates."""

from symbols import riches
from symbols.pen import block, dot, pair, put, rod, solid, stud
from palette import (DARK_LEATHER, GOLD, GREEN, INK, IRON, LEATHER, PURPLE, SAND, STEEL, TERRACOTTA,
                     WOOD)
from svg import ellipse, line, shape

RARITIES = {"comm": (WOOD, IRON), "unco": (GREEN, STEEL), "rare": (TERRACOTTA, GOLD),
            "epic": (PURPLE, GOLD)}


def stitches(d):
    return line(d, SAND.base, 1.6, stroke_dasharray="3 4")


def satchel_body():
    return (solid("M16 38H84Q96 62 93 80Q90 93 76 93H24Q10 93 7 80Q4 62 16 38Z", LEATHER)
            + stitches("M14 62Q10 86 26 87H74Q90 86 86 62"))


def closed_satchel():
    strap = (shape("M26 30H36V82L31 87L26 82Z", DARK_LEATHER.light, stroke_width=2)
             + rod("M24 60H38V71H24Z", GOLD, 2.4, 1.4) + dot(31, 78, 1.3, SAND.base))
    return (rod("M22 36C24 4 76 4 78 36", LEATHER, 5, 2.5) + satchel_body()
            + solid("M22 28H78Q90 30 89 46Q86 70 50 72Q14 70 11 46Q10 30 22 28Z", WOOD)
            + stitches("M17 42Q17 64 50 66Q83 64 83 42") + pair(strap) + stud(50, 54, 6, GOLD))


def open_satchel():
    return (solid("M16 42Q8 12 50 9Q92 12 84 42Z", DARK_LEATHER._replace(base=LEATHER.dark))
            + stitches("M21 34Q20 17 50 15Q80 17 79 34") + satchel_body()
            + ellipse(50, 42, 37, 12, WOOD.light) + ellipse(50, 42, 30, 7.5, INK)
            + pair(rod("M24 64H38V75H24Z", GOLD, 2.4, 1.4)))


def chest_box(wood, metal):
    return (solid("M9 52H91L87 90H13Z", wood) + line("M12 65H88M13 77H87", wood.dark, 2)
            + pair(solid("M8 52H23L25 92H11Z", metal), dot(17, 66, 1.7), dot(18, 83, 1.7))
            + solid("M6 47H94V57H6Z", metal))


def hasp(metal):
    return (solid("M39 44H61V63Q50 78 39 63Z", metal) + dot(50, 55, 3.4)
            + line("M50 56V64", INK, 3))


def chest(wood, metal):
    return (solid("M8 50C6 24 16 16 28 16H72C84 16 94 24 92 50Z", wood)
            + line("M14 27H86M10 38H90", wood.dark, 2)
            + pair(solid("M7 50C5 24 14 14 30 14Q21 26 23 50Z", metal), dot(16, 36, 1.7))
            + chest_box(wood, metal) + hasp(metal))


def open_chest(wood, metal, *content):
    return (solid("M10 50L6 18Q8 6 24 6H76Q92 6 94 18L90 50Z", metal)
            + shape("M18 50L15 20Q16 14 26 14H74Q84 14 85 20L82 50Z", wood.dark, stroke_width=2)
            + "".join(content) + chest_box(wood, metal) + hasp(metal))


def rarity_chest(rarity):
    jewels = {"rare": stud(50, 29, 6, GREEN),
              "epic": put(riches.token(), 50, 27, 0.27) + riches.sparkle(84, 16, 13)
              + riches.sparkle(12, 74, 8)}
    return chest(*RARITIES[rarity]) + jewels.get(rarity, "")


def chest_pile():
    return "".join(put(rarity_chest(rarity), x, y, 0.54, turn) for rarity, x, y, turn in (
        ("comm", 26, 72, 0), ("unco", 74, 72, 0), ("epic", 50, 33, -5)))


def crate():
    return (block("M8 32L30 12H92L72 32Z", "M8 32H72V92H8Z", "M72 32L92 12V70L72 92Z", WOOD)
            + shape("M18 42H62V82H18Z", WOOD.dark, stroke_width=2)
            + line("M29 42V82M40 42V82M51 42V82M29 32L50 12M50 32L71 12M72 52L92 31M72 72L92 51",
                   INK, 1.6)
            + shape("M18 73L53 42H62V51L27 82H18Z", WOOD.light, stroke_width=2)
            + "".join(stud(x, y, 2.4, IRON) for x in (13, 67) for y in (37, 87)))


def unearthed_crate():
    return (put(crate(), 50, 46, 0.84, -9)
            + solid("M3 94Q6 78 20 78Q28 70 40 78Q54 72 64 79Q78 70 86 80Q96 82 97 94Z", SAND)
            + "".join(dot(x, y, 1.8, SAND.dark)
                      for x, y in ((20, 86), (44, 87), (52, 84), (76, 87)))
            + riches.sparkle(14, 16, 11, GOLD.light))
