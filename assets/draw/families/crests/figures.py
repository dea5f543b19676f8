"""Crest emblems that show beasts and people."""

from symbols import arms
from symbols.pen import WHITE, dot, oval, pair, rod, solid, stud
from palette import (BLUE, BRONZE, CRIMSON, GOLD, GREEN, HAIR, INK, IRON, LEATHER, MARBLE, PURPLE,
                     SAND, SKIN, TERRACOTTA, WOOD)
from svg import line, patch, shape


def stag():
    antler = rod("M43 40C24 32 14 22 14 5M30 33Q34 22 32 12M20 25Q8 24 4 16M16 16L23 6", SAND, 4,
                 2.4)
    return (pair(antler, solid("M36 46Q22 34 10 42Q18 58 36 55Z", WOOD))
            + solid("M34 62L26 86L40 88L50 99L60 88L74 86L66 62Z", MARBLE)
            + solid("M50 36C68 36 70 52 65 64L59 82Q50 92 41 82L35 64C30 52 32 36 50 36Z", WOOD)
            + pair(patch("M36 54Q44 54 45 62Q37 62 36 54Z", INK), dot(40, 57, 1.1, WHITE))
            + patch("M50 42L54 52L50 68L46 52Z", SAND.base) + patch(oval(50, 80, 7, 5), INK))


def crocodile():
    teeth = ("M48 50L55 57L57 46L64 53L66 42L73 49L75 38L82 45L84 34L91 41L92 30Z"
             "M50 68L57 61L60 71L67 64L70 74L77 67L80 77L87 70L90 79Z")
    return (shape("M22 34L10 32L12 44L1 48L7 58L0 68L10 74Z", GREEN.dark)
            + shape("M30 56L66 42Q54 58 68 74L30 72Z", CRIMSON.dark)
            + shape(teeth, WHITE, stroke_width=1.8)
            + solid("M8 90C2 60 10 36 26 30C28 14 48 14 50 29L78 20C82 8 98 12 97 26Q97 32 90 34"
                    "L44 52Q30 60 44 66L92 77Q96 88 82 88L50 86Q40 88 38 94Z", GREEN,
                    patch("M34 78L88 84L82 88L50 86Q40 88 38 94L24 92Z", SAND.base))
            + shape(oval(38, 31, 6.5), GOLD.base, stroke_width=2)
            + line("M39 27V35M30 23L47 28", INK, 2.6)
            + dot(88, 21, 2) + line("M16 52Q20 56 24 52M14 66Q18 70 22 66M56 36L60 35M66 32L70 31",
                                    GREEN.dark, 2.4))


def shoulders(tones):
    return solid("M10 96Q10 74 38 72H62Q90 74 90 96Z", tones)


def face(skin=SKIN, jaw=20):
    outline = (f"M50 10C70 10 74 26 73 44Q72 58 {50 + jaw} 62Q58 76 50 76Q42 76 {50 - jaw} 62"
               "Q28 58 27 44C26 26 30 10 50 10Z")
    return (shape("M39 62V76Q50 88 61 76V62Z", skin.dark)
            + pair(shape(oval(26, 46, 4.5, 7), skin.base))
            + solid(outline, skin)
            + pair(shape("M34 42L45 44Q39 51 34 42Z", WHITE, stroke_width=1.5), dot(40.5, 45, 2),
                   line("M33 37L46 41", INK, 3))
            + line("M49 46L46 56H53", skin.dark, 2.2))


def slave():
    return (shoulders(SKIN) + face() + line("M42 65Q50 61 58 65", INK, 2.4)
            + line("M60 20L66 34M59 28L66 25", CRIMSON.base, 2)
            + solid("M33 74Q50 82 67 74V84Q50 92 33 84Z", IRON) + stud(41, 82.5, 2, IRON)
            + stud(59, 82.5, 2, IRON) + arms.link(56, 93, 110, scale=0.7)
            + arms.link(72, 93, 75, scale=0.7))


def amazon():
    return (solid("M50 4C82 2 82 36 84 52Q86 66 94 74Q70 88 50 76Q30 88 6 74Q14 66 16 52"
                  "C18 36 18 2 50 4Z", TERRACOTTA)
            + shoulders(GREEN) + face(jaw=16)
            + pair(shape("M50 8Q24 6 24 46Q32 24 50 22Z", TERRACOTTA.base, stroke_width=2),
                   line("M32 53L40 55", BLUE.base, 2.2), stud(25, 57, 3.6, GOLD))
            + solid("M27 26Q42 22 50 11Q58 22 73 26V33Q50 27 27 33Z", GOLD)
            + stud(50, 23, 3.2, GREEN)
            + patch("M43 64Q47 60 50 62Q53 60 57 64Q50 71 43 64Z", CRIMSON.base))


def freeman():
    return (shoulders(BLUE) + face()
            + solid("M27 48Q34 62 42 59H58Q66 62 73 48C76 70 62 84 50 84C38 84 24 70 27 48Z", HAIR)
            + line("M43 66Q50 70 57 66", SKIN.light, 2.6)
            + solid("M25 32C22 8 44 -2 64 2Q80 6 74 16Q70 18 68 16Q76 24 75 32Q50 24 25 32Z",
                    CRIMSON)
            + stud(76, 84, 5, BRONZE))


def mercatores():
    return (shoulders(PURPLE) + rod("M28 78Q50 102 72 78", GOLD, 3, 1.5) + face(jaw=22)
            + shape("M45 69H55L50 85Z", INK)
            + pair(patch("M50 58Q40 56 36 62Q32 62 30 57Q30 70 50 63Z", INK))
            + solid("M24 36C8 12 36 0 50 3C64 0 92 12 76 36Q62 34 50 26Q38 34 24 36Z", MARBLE)
            + line("M50 26Q58 12 72 10M50 26Q38 20 22 22M50 17Q42 9 30 10", MARBLE.dark, 2.2)
            + stud(50, 24, 5.5, CRIMSON) + stud(75, 56, 3.5, GOLD))


def ork():
    return (shoulders(LEATHER) + pair(shape("M14 84L8 64L26 76Z", MARBLE.base),
                                      solid("M28 36L4 26Q8 50 28 54Z", GREEN))
            + shape("M42 16Q38 0 60 0Q54 6 58 16Z", INK)
            + solid("M50 12C70 12 74 28 74 44Q84 60 76 74Q68 86 50 86Q32 86 24 74Q16 60 26 44"
                    "C26 28 30 12 50 12Z", GREEN)
            + line("M32 70Q50 60 68 70", INK, 3) + line("M42 24H58M42 76H58", GREEN.dark, 2.4)
            + pair(shape("M32 38L45 43Q36 51 32 38Z", GOLD.base, stroke_width=1.8),
                   dot(39, 43.5, 1.8, CRIMSON.base), line("M30 34L47 42", INK, 4), dot(46, 55, 2),
                   shape("M31 70Q26 60 31 51Q33 61 40 66Z", MARBLE.light, stroke_width=2))
            + line("M41 55Q50 44 59 55", GREEN.dark, 2.4))


ALL = (stag, crocodile, slave, amazon, freeman, mercatores, ork)
