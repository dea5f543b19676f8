"""Weapons, armour and the smith's tools. Long things point up."""

from symbols.pen import dot, glint, oval, pair, polar, put, rod, solid, stud
from palette import BRONZE, CRIMSON, GOLD, INK, IRON, LEATHER, MARBLE, STEEL, WOOD
from svg import circle, line, patch, shape


def hilt():
    return (shape("M45 70H55V90H45Z", LEATHER.base) + line("M45 79L55 77M45 85L55 83", INK, 1.5)
            + solid(oval(50, 93, 7.5, 6), GOLD)
            + solid("M33 64Q50 68 67 64Q71 68 67 73Q50 77 33 73Q29 68 33 64Z", GOLD))


def sword(tones=STEEL):
    blade = "M50 0L61 17Q58 42 60 68H40Q42 42 39 17Z"
    return (patch(blade, tones.light) + patch("M50 0L61 17Q58 42 60 68H50Z", tones.dark)
            + patch("M50 3L54 18V68H50Z", tones.base) + line(blade) + hilt())


def crossed_swords(ink=3):
    return put(sword(), 50, 50, 1.08, 42, ink=ink) + put(sword(), 50, 50, 1.08, -42, ink=ink)


def arrow():
    return (rod("M50 16V96", WOOD, 3, 2)
            + shape("M50 72L59 80V97L50 90L41 97V80Z", CRIMSON.light) + line("M50 72V90", INK, 1.5)
            + solid("M50 0L60 22L50 18L40 22Z", STEEL))


def axe():
    bit = "M52 20Q66 20 76 6C94 20 94 46 76 60Q66 42 52 42Z"
    return (rod("M50 10V94", WOOD, 6)
            + pair(solid(bit, IRON,
                         patch("M76 6C94 20 94 46 76 60L73 55Q87 33 73 10Z", STEEL.light)))
            + solid("M43 17H57V45H43Z", BRONZE) + stud(50, 31, 3, GOLD))


def hammer():
    return (rod("M50 30V94", WOOD, 8) + line("M46 76L54 73M46 84L54 81", INK, 2)
            + solid("M20 12L26 8L42 12H58L74 8L80 12V40L74 44L58 40H42L26 44L20 40Z", IRON)
            + solid("M43 8H57V44H43Z", BRONZE))


def anvil():
    return (solid("M4 30H30V23H95V37Q72 42 70 54Q70 66 86 71V84H66Q56 76 46 84H24V71Q42 66 41 56"
                  "Q40 50 32 49Q12 46 4 30Z", IRON, patch("M30 23H95V32H30Z", STEEL.base))
            + glint("M37 30H60", 3))


def round_shield(face=CRIMSON):
    return (solid(oval(50, 50, 44), BRONZE) + solid(oval(50, 50, 33), face)
            + "".join(dot(*polar(38.5, turn), 1.8) for turn in range(0, 360, 45))
            + solid(oval(50, 50, 12), GOLD))


def heater_shield(face=CRIMSON, rim=STEEL):
    return (solid("M50 5Q68 16 89 15C92 54 80 80 50 96C20 80 8 54 11 15Q32 16 50 5Z", rim)
            + patch("M50 17Q64 25 79 25C80 52 71 72 50 84Z", face.base)
            + patch("M50 17Q36 25 21 25C20 52 29 72 50 84Z", face.light)
            + line("M50 17Q64 25 79 25C80 52 71 72 50 84C29 72 20 52 21 25Q36 25 50 17Z", INK, 2))


def scutum():
    wings = pair(line("M58 40L68 32L63 28L71 20M58 60L68 68L63 72L71 80M62 50H73", GOLD.base, 3))
    return (solid("M20 12Q50 0 80 12V88Q50 100 20 88Z", GOLD)
            + patch("M25 16Q50 6 75 16V84Q50 94 25 84Z", CRIMSON.base)
            + patch("M66 13L75 16V84L66 87Z", CRIMSON.dark)
            + patch("M25 16L32 13V87L25 84Z", CRIMSON.light)
            + wings + line("M50 16V84", GOLD.base, 3) + solid(oval(50, 50, 9), STEEL))


def helmet(metal=BRONZE):
    """A crested helmet, facing right."""
    return (solid("M80 14C58 -4 16 2 7 38Q3 58 10 74L26 54L70 34Z", CRIMSON,
                  line("M62 10L58 24M44 9L46 24M28 16L36 28M16 30L28 38M11 47L24 48",
                       CRIMSON.dark, 2.5))
            + solid("M24 56C22 20 82 16 85 52L90 70L80 67L78 56Q66 52 58 58Q64 66 74 68L84 95"
                    "Q58 92 50 72Q40 84 17 84Q27 72 24 56Z", metal)
            + line("M26 57Q50 42 83 46", metal.dark, 3) + stud(46, 61, 4, GOLD)
            + glint("M37 42Q44 34 55 33"))


def cuirass(metal=STEEL):
    return ("".join(shape(f"M{x} 76H{x + 13}V92Q{x + 6} 99 {x} 92Z", CRIMSON.base)
                    for x in (24, 37, 50, 63))
            + solid("M34 7Q50 24 66 7L88 14L93 32Q78 34 77 46Q70 62 77 78Q50 90 23 78Q30 62 23 46"
                    "Q22 34 7 32L12 14Z", metal)
            + line("M50 28V72M31 43Q42 51 50 42Q58 51 69 43M40 59H60M41 68H59", metal.dark, 3.5)
            + stud(25, 20, 4, GOLD) + stud(75, 20, 4, GOLD))


def target():
    return (solid(oval(50, 50, 43), CRIMSON) + circle(50, 50, 30, MARBLE.light, stroke="none")
            + dot(50, 50, 17, CRIMSON.base) + dot(50, 50, 6, GOLD.base))


def link(x, y, turn, tones=IRON, scale=1):
    return put(rod("M43 43C43 33 57 33 57 43V57C57 67 43 67 43 57Z", tones, 4, 2.2),
               x, y, scale, turn)


def dumbbell(tones=IRON):
    return (rod("M6 50H94", STEEL, 7) + pair(solid("M9 36Q9 32 13 32H20V68H13Q9 68 9 64Z", tones),
            solid("M19 26Q19 21 24 21H30Q35 21 35 26V74Q35 79 30 79H24Q19 79 19 74Z", tones))
            + line("M43 47V53M50 47V53M57 47V53", INK, 1.5))
