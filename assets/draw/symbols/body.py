"""Hands, limbs, faces and what drives them."""

from symbols.pen import WHITE, dot, glint, oval, pair, solid, stud
from palette import BLUE, BRONZE, CRIMSON, GOLD, HAIR, INK, LEATHER, MARBLE, SKIN, TERRACOTTA, Tones
from svg import circle, line, patch, shape

BLOOD = Tones("#ff7a66", "#e02c26", "#9c1518")
FIRE = Tones("#ffe25a", "#ff8a1e", "#dd4a14")
SPIRIT = Tones("#d6f4ff", "#45b2f5", "#2272c8")
ENERGY = Tones("#e2ff8a", "#8fdc34", "#4f9c1e")


def heart(tones=BLOOD):
    return (solid("M50 27C58 4 95 8 95 38C95 62 68 76 50 93C32 76 5 62 5 38C5 8 42 4 50 27Z", tones)
            + glint("M18 36Q19 26 29 25", 5))


def drop(tones=BLOOD):
    return (solid("M50 4C58 26 81 44 81 65C81 104 19 104 19 65C19 44 42 26 50 4Z", tones)
            + glint("M32 68Q31 58 38 49", 5))


def flame(tones=FIRE):
    return (solid("M48 4C68 14 72 30 68 42Q78 38 79 27C98 56 88 95 50 95C14 95 4 62 23 34"
                  "Q24 45 31 48C28 30 50 24 48 4Z", tones._replace(light=tones.base))
            + patch("M51 42C52 56 68 60 68 73C68 94 32 94 32 74Q32 67 36 62Q38 68 42 68"
                    "Q40 54 51 42Z", tones.light))


def bolt(tones=GOLD):
    return solid("M40 5H78L60 36H86L30 96L42 57H15Z", tones)


def flexed_arm():
    return (solid("M5 56Q14 48 25 54C32 38 56 40 62 58Q66 46 60 35Q50 40 41 33C33 24 42 7 56 6"
                  "Q72 6 77 20C90 40 99 66 92 83C70 96 32 94 5 86Z", SKIN)
            + line("M62 58Q63 63 66 66M30 71Q46 79 60 69M47 19L54 25M44 28L49 31", SKIN.dark, 3)
            + shape("M61 37L80 26L87 40L64 50Z", LEATHER.base))


def cuff():
    return (solid("M31 76H69L72 97H28Z", LEATHER)
            + "".join(stud(x, 87, 2.8, GOLD) for x in (38, 50, 62)))


def fist(tones=SKIN):
    fingers = "".join(
        solid(f"M{x} {y + 8}C{x} {y - 3} {x + 16} {y - 3} {x + 16} {y + 8}V42"
              f"C{x + 16} 52 {x} 52 {x} 42Z", tones)
        for x, y in ((67, 19), (51, 13), (35, 10), (19, 13)))
    return (solid("M19 34H83Q85 62 66 72V82H34V72Q14 60 19 34Z", tones) + fingers
            + solid("M30 66C14 62 8 46 16 39Q22 35 50 39C60 42 58 55 48 55L35 54Q38 62 30 66Z",
                    tones)
            + line("M48 62Q54 65 55 71", tones.dark, 2.5) + cuff())


def open_hand():
    return (solid("M34 80Q22 70 9 50C6 42 15 38 20 44L29 54L25 17C25 8 36 8 37 16L41 41L42 9"
                  "C43 0 54 0 54 9L55 41L60 13C62 5 72 7 71 15L68 45L77 27C81 20 90 24 87 32"
                  "L77 60Q74 72 66 80Z", SKIN)
            + line("M36 56Q47 60 47 72M48 53Q58 56 68 53", SKIN.dark, 2.5) + cuff())


def thumb_up():
    fingers = "".join(
        solid(f"M60 {y}H{x}C{x + 10} {y} {x + 10} {y + 13} {x} {y + 13}H60"
              f"C52 {y + 13} 52 {y} 60 {y}Z", SKIN)
        for x, y in ((76, 78), (82, 65), (85, 52), (83, 39)))
    return (solid("M20 50Q36 44 42 28Q46 18 46 9C52 0 66 6 64 22L60 39H76V91H44Q34 86 20 85Z", SKIN)
            + fingers + solid("M5 44L25 47V88L5 91Z", LEATHER)
            + "".join(stud(15, y, 2.8, GOLD) for y in (56, 68, 80)))


def skull(tones=MARBLE):
    return (solid("M50 6C76 6 91 22 89 46Q88 54 84 58Q88 72 72 74L70 88Q50 98 30 88L28 74"
                  "Q12 72 16 58Q12 54 11 46C9 22 24 6 50 6Z", tones)
            + pair(patch("M23 42Q34 40 45 49C44 64 20 66 23 42Z", INK))
            + patch("M50 58L57 71L50 69L43 71Z", INK)
            + line("M40 80V91M50 81V92M60 80V91", INK, 3.2)
            + line("M60 8L56 18L63 23L60 30", INK, 2))


def eye(iris=BLUE):
    return (solid("M4 52Q50 2 96 52Q50 94 4 52Z", MARBLE) + solid(oval(50, 50, 20), iris)
            + dot(50, 50, 9) + dot(44, 44, 4, WHITE) + line("M4 52Q50 2 96 52", INK, 5))


def wing(tones=MARBLE):
    """A wing that springs from the lower right."""
    return (solid("M90 80C96 44 60 34 6 10Q4 32 24 42L14 44Q20 60 40 62L33 67Q44 78 60 76"
                  "Q72 94 90 80Z", tones)
            + line("M24 42L56 54M40 62L62 65M60 76Q68 62 80 68", tones.dark, 3))


def winged_boot():
    return (solid("M34 22H66Q62 46 68 58Q78 66 90 70Q98 76 95 85H30Q26 70 34 58Z", LEATHER)
            + line("M52 36H63M52 47H63M58 62L67 57M69 71L76 64", GOLD.base, 4)
            + shape("M28 84H96Q97 93 88 93H31Z", BRONZE.base)
            + shape("M31 14H69V25H31Z", GOLD.base)
            + solid("M48 58C52 38 28 30 4 12Q0 30 13 38L6 41Q10 54 24 54L20 59Q38 72 48 58Z",
                    MARBLE)
            + line("M13 38L32 46M24 54L35 55", MARBLE.dark, 3))


def bust(tunic=CRIMSON):
    return (solid("M10 94C10 66 28 60 50 60C72 60 90 66 90 94Z", tunic)
            + shape("M38 56V63Q50 80 62 63V56Z", SKIN.dark) + solid(oval(50, 35, 22, 26), SKIN)
            + shape("M27 36C20 -2 80 -2 73 36L66 24Q50 29 34 24Z", HAIR.base)
            + dot(41, 38, 2.6) + dot(59, 38, 2.6) + line("M43 48Q50 54 57 48", INK, 2.5))


def lion():
    mane = ("M50 3L60 10L73 7L77 18L90 22L87 34L97 44L90 54L94 68L82 72L79 86L65 87L50 98L35 87"
            "L21 86L18 72L6 68L10 54L3 44L13 34L10 22L23 18L27 7L40 10Z")
    return (solid(mane, TERRACOTTA) + pair(circle(29, 27, 7, GOLD.dark))
            + solid("M50 20C70 20 78 34 75 50Q72 58 68 62C68 94 32 94 32 62Q28 58 25 50"
                    "C22 34 30 20 50 20Z", GOLD)
            + shape("M38 60H62C64 87 36 87 38 60Z", CRIMSON.dark, stroke_width=2)
            + patch("M43 78Q50 68 57 78Q50 83 43 78Z", BLOOD.light)
            + pair(patch("M39 62L42 73L46 62Z", WHITE),
                   shape("M50 50Q36 46 34 58Q38 68 50 59Z", MARBLE.light, stroke_width=2),
                   patch("M31 35L45 40Q36 47 31 35Z", INK), line("M46 31L45 39", GOLD.dark, 2))
            + patch("M42 46H58L50 56Z", INK))
