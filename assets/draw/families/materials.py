"""The eighteen materials of the forge and the ludus."""

from symbols.pen import block, dot, glint, oval, put, rod, solid
from symbols.riches import sparkle
from palette import (BLUE, BRONZE, COPPER, CRIMSON, GOLD, GREEN, INK, IRON, LEATHER, MARBLE, SAND,
                     STEEL, STONE, TERRACOTTA, WOOD, Tones)
from svg import ellipse, line, patch, picture, placed, shape

DAMASCUS = Tones("#8fa3bd", "#566783", "#364259")
MAHOGANY = Tones("#b8573c", "#873222", "#591d15")
STRAW = Tones("#fff0a0", "#efc94f", "#c3952b")
WHETSTONE = Tones("#b5cbc4", "#7d9a94", "#526b68")


def stone():
    return (block("M10 36L34 14L70 12L86 28L58 44Z", "M10 36L58 44L60 86L18 82L6 64Z",
                  "M58 44L86 28L94 62L82 78L60 86Z", STONE)
            + line("M30 40L34 53L27 61M72 50L78 60M42 24L54 22", INK, 2)
            + dot(46, 70, 2.5, STONE.dark) + dot(20, 68, 2, STONE.dark)
            + solid("M66 82L76 72L90 75L95 88L74 93Z", STONE))


def log(x, y):
    return placed(x, y, solid("M-9 -14L30 -36C46 -42 56 -20 44 -12L9 14Z", WOOD),
                  line("M16 -14L36 -27M22 -3L40 -16", WOOD.dark, 2.2),
                  ellipse(0, 0, 16, 17, SAND.base),
                  line("M0 0C5 -2 5 6 -1 6C-10 4 -7 -9 2 -9Q10 -7 10 1", WOOD.light, 2.2))


def wood():
    return put(log(16, 78) + log(49, 80) + log(32, 50), 50, 48, 0.92, ink=4)


def straw():
    bale = block("M6 40L30 18L92 24L72 48Z", "M6 40L72 48V88L6 79Z", "M72 48L92 24V64L72 88Z",
                 STRAW)
    stalks = ("M11 51L36 54M42 58L66 61M12 62L28 64M34 67L60 70M12 72L38 75M48 79L66 81"
              "M30 28L48 30M54 35L72 37M22 36L42 38")
    wisps = "M12 42L5 28M72 26L78 10M76 26L88 14M16 79L7 90M68 84L60 94M88 62L95 74"
    return (rod(wisps, STRAW, 2.5, 2) + bale + line(stalks, STRAW.dark, 2.2)
            + line("M46 20L23 42V81M76 23L55 46V85", CRIMSON.base, 4))


def brick():
    one = (block("M0 0L16 -13H56L40 0Z", "M0 0H40V22H0Z", "M40 0L56 -13V9L40 22Z", TERRACOTTA)
           + dot(10, 13, 1.6, TERRACOTTA.dark) + line("M24 7H32M20 -6H36", TERRACOTTA.dark, 2))
    return placed(2, 6, placed(2, 62, one), placed(42, 62, one), placed(21, 36, one), scale=0.96)


def ingot(tones, *markings):
    return (block("M14 44L62 20L86 28L38 55Z", "M14 44L38 55L37 82L4 66Z",
                  "M38 55L86 28L96 50L37 82Z", tones._replace(base=tones.dark, dark=tones.base))
            + "".join(markings))


def ingots(tones):
    one = ingot(tones, glint("M30 43L58 28", 3))
    return "".join(put(one, x, y, 0.68, ink=3.6) for x, y in ((36, 58), (64, 71), (52, 39)))


def iron():
    return ingot(IRON, line("M36 42L50 35M44 45L58 38", IRON.dark, 3), dot(60, 58, 2, IRON.dark),
                 dot(76, 48, 2.5, IRON.dark))


def damascus_ingot():
    return ingot(DAMASCUS, line("M24 44Q34 44 38 37T54 32T68 26M34 49Q44 48 48 42T64 37T77 30"
                                "M43 61Q52 62 58 53T74 48T86 39M43 71Q54 70 61 62T78 55T89 47",
                                STEEL.light, 2.2))


def copper():
    bar = (solid("M-8 -12L42 -40C56 -46 66 -24 54 -17L8 12Z", COPPER) + glint("M14 -18L42 -34", 3)
           + solid(oval(0, 0, 13, 14), COPPER._replace(base=COPPER.light)) + dot(0, 0, 6))
    return "".join(placed(x, y, bar, scale=0.92) for x, y in ((17, 72), (42, 80), (32, 54)))


def bronze():
    disc = (shape("M10 44V57C10 84 90 84 90 57V44Z", BRONZE.dark)
            + line("M17 62Q26 69 40 70", BRONZE.base, 4) + solid(oval(50, 44, 40, 20), BRONZE)
            + line(oval(50, 44, 22, 10), BRONZE.dark, 2.5)
            + line("M42 44H58M50 40V48", BRONZE.dark, 3)
            + glint("M19 42Q24 33 38 31", 3))
    return put(disc, 52, 66, 1, ink=4) + put(disc, 46, 40, 0.9, -8, ink=4)


def cloth():
    return (solid("M30 44L86 30Q84 54 96 72Q76 70 66 82Q54 92 36 90Q38 66 30 44Z", BLUE)
            + line("M41 80Q54 82 62 74Q74 63 86 64", GOLD.base, 3.5)
            + solid("M16 28L70 9C88 6 94 32 80 38L28 59Z", BLUE)
            + ellipse(21, 44, 14, 16, MARBLE.base)
            + line("M21 44C26 42 26 51 20 51C12 49 14 35 23 36", BLUE.dark, 2.4))


def leather():
    hide = ("M42 6H58Q62 20 74 18L86 12L93 26Q76 34 78 50Q78 64 93 74L85 88Q66 76 56 86L50 96L44 86"
            "Q34 76 15 88L7 74Q22 64 22 50Q24 34 7 26L14 12L26 18Q38 20 42 6Z")
    return solid(hide, LEATHER) + line("M50 24Q70 28 68 50Q70 72 50 74Q30 72 32 50Q30 28 50 24",
                                       SAND.base, 2.2, stroke_dasharray="4 6")


def rope():
    def strand(d):
        return (rod(d, SAND, 9)
                + line(d, WOOD.base, 9, stroke_dasharray="2 7", stroke_linecap="butt"))

    return (strand("M22 68Q34 92 62 86Q80 82 90 89")
            + "".join(strand(oval(48, y, 34, 17)) for y in (58, 45, 32)))


def oak():
    return (shape("M12 32V66Q10 76 5 82Q18 86 26 84Q44 96 62 86Q76 88 87 80Q80 72 80 62V32Z",
                  WOOD.dark)
            + line("M22 52V74M36 56V80M52 56V72M68 52V66", WOOD.base, 3.5)
            + ellipse(46, 32, 34, 18, SAND.light)
            + line(oval(46, 32, 22, 11) + oval(46, 32, 9, 4), WOOD.light, 2.4)
            + solid("M60 92Q48 82 58 78Q50 66 64 66Q62 52 76 56Q86 42 94 52Q100 62 90 68"
                    "Q98 78 84 80Q86 92 72 88Q68 98 60 92Z", GREEN)
            + line("M58 94L86 59", GREEN.dark, 2.4))


def mahogany():
    plank = (block("M5 44L62 12L95 22L38 58Z", "M5 44L38 58V71L5 57Z", "M38 58L95 22V35L38 71Z",
                   MAHOGANY)
             + line("M20 43Q36 38 44 30T66 19M36 50Q50 38 60 36T80 24", MAHOGANY.dark, 2))
    return placed(0, 20, plank) + placed(0, 1, plank)


def barbs():
    barb = (shape("M36 20L55 46L64 80L45 54Z", STEEL.base)
            + shape("M68 24L55 54L32 76L45 46Z", STEEL.light)
            + rod("M46 42L44 58M55 42L53 58", IRON, 4, 2.5))
    wire = (rod("M6 72Q24 74 34 60T62 42T94 28", IRON, 4)
            + rod("M8 80Q16 60 36 60T64 40T90 20", IRON, 4))
    return wire + put(barb, 29, 64, 0.95, -25, ink=3.4) + put(barb, 71, 37, 0.95, -25, ink=3.4)


def sharpening_stone():
    return (solid("M22 92L42 48H58L78 92H64L50 62L36 92Z", WOOD)
            + shape(oval(54, 41, 34), WHETSTONE.dark) + solid(oval(45, 41, 33, 34), WHETSTONE)
            + line("M24 42Q24 24 40 20M66 42Q65 58 52 62", WHETSTONE.dark, 2.2)
            + rod("M45 41L30 62H14", BRONZE, 5) + shape(oval(45, 41, 7), IRON.dark)
            + sparkle(86, 14, 13, GOLD.base))


def spikes():
    outline = "M50 6L64 72H36Z"
    spike = (patch(outline, STEEL.light) + patch("M50 6L64 72H51Z", STEEL.dark) + line(outline))
    return (put(spike, 25, 58, 0.8, -18, ink=4) + put(spike, 75, 58, 0.8, 18, ink=4) + spike
            + solid("M10 76Q50 62 90 76L87 92Q50 80 13 92Z", IRON)
            + dot(26, 80, 2.4) + dot(50, 77, 2.4) + dot(74, 80, 2.4))


def silver():
    return ingots(STEEL)


def gold():
    return ingots(GOLD)


def pictures():
    for draw in (stone, wood, straw, brick, iron, damascus_ingot, copper, cloth, leather, rope, oak,
                 mahogany, silver, gold, barbs, bronze, sharpening_stone, spikes):
        yield draw.__name__, picture(100, 100, draw(), outline=4)
