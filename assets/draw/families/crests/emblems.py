"""Crest emblems that show things."""

from symbols import arms, body, riches
from symbols.pen import WHITE, burst, dot, glint, oval, pair, polar, polygon, put, rod, solid, stud
from palette import BLUE, BRONZE, GOLD, GREEN, INK, IRON, MARBLE, SAND, STEEL, WOOD
from svg import line, patch, placed, shape


def sack_o_gold():
    return put(riches.purse(), 46, 48, 0.98) + riches.stack(80, 90, 3) + riches.stack(58, 94, 1)


def flaming_scimitar():
    blade = solid("M43 68Q46 30 26 2Q50 6 60 18L56 22Q64 40 56 68Z", STEEL)
    fire = put(body.flame(), 50, 32, 0.8, -8)
    return put(fire + blade + arms.hilt(), 49, 54, 1.04, 32)


def knife_skull():
    return (put(arms.sword(), 50, 50, 1.16, 205) + put(body.skull(), 50, 57, 0.74)
            + line("M54 25L67 31", INK, 3))


def gold_pile():
    return (put(riches.coin_heap(), 50, 42) + riches.stack(20, 84, 4) + riches.stack(80, 86, 3)
            + put(riches.coin(), 52, 78, 0.32) + riches.sparkle(66, 28, 11))


def peak():
    outline = "M50 8L66 34L72 38L96 88H4L26 44L33 40Z"
    return (patch(outline, IRON.base) + patch("M50 8L66 34L72 38L96 88H56L62 64L48 48Z", IRON.dark)
            + patch("M50 8L66 34L72 38L76 48L62 44L54 54L45 42L34 52L26 44L33 40Z", WHITE)
            + patch("M50 8L66 34L72 38L76 48L62 44L54 54L48 34Z", STEEL.base) + line(outline))


def mountains():
    return (put(peak(), 25, 58, 0.58) + put(peak(), 75, 54, 0.62) + put(peak(), 50, 46, 0.94)
            + solid("M2 86Q14 68 36 78Q54 68 70 78Q88 68 98 86Q50 96 2 86Z", GREEN))


def tree():
    crown = ("M22 58C2 60 0 36 14 32C10 16 26 8 34 13C40 -2 62 -2 67 13C80 8 92 20 86 32"
             "C102 38 96 62 78 58Q70 68 58 60Q50 66 42 60Q30 68 22 58Z")
    return (solid("M28 52H72Q56 64 58 78Q60 88 76 95L58 93L50 98L42 93L24 95Q42 88 42 78"
                  "Q44 64 28 52Z", WOOD)
            + line("M49 70Q52 78 48 88", WOOD.dark, 2) + solid(crown, GREEN)
            + line("M24 40Q30 47 38 42M44 26Q51 32 58 26M56 46Q64 52 72 44", GREEN.dark, 3)
            + "".join(stud(x, y, 3.6, body.BLOOD) for x, y in ((30, 27), (47, 45), (72, 31))))


def sun():
    return (shape(burst(8, 50, 24), body.FIRE.base)
            + put(shape(burst(8, 45, 26), GOLD.base), turn=22.5)
            + solid(oval(50, 50, 27), GOLD) + pair(line("M35 45Q40 40 45 45", INK, 2.5),
                                                  dot(35, 54, 4, body.FIRE.base))
            + line("M41 60Q50 68 59 60M50 47L48 55H52", INK, 2.2))


def shield_n_arrows():
    return ("".join(put(arms.arrow(), 50, 50, size, turn)
                    for size, turn in ((1.2, -45), (1.2, 45), (1.04, 0)))
            + put(arms.round_shield(BLUE), 50, 52, 0.66))


def turtle_shell():
    plates = [polygon(polar(14, 30 + 60 * i, 50, y) for i in range(6)) for y in (26, 50, 74)]
    return (solid(oval(50, 50, 42, 48), SAND)
            + "".join(line(polygon((polar(30, turn), polar(43, turn))), WOOD.dark, 2)
                      for turn in range(15, 360, 30))
            + solid(oval(50, 50, 33, 39), GREEN)
            + pair(line("M36 26L29 21M36 50H17M36 74L29 79M43 38L20 35M43 62L20 65", INK, 2.2))
            + "".join(shape(plate, GREEN.light, stroke_width=2.2) for plate in plates))


def weights():
    return (put(arms.dumbbell(), 50, 28, 0.98, -8) + rod(oval(50, 55, 12, 11), BRONZE, 5)
            + solid("M38 94C14 80 28 56 50 56C72 56 86 80 62 94Z", BRONZE)
            + line("M44 69L56 84M56 69L44 84", BRONZE.dark, 3.5))


def fist():
    return body.fist()


def fast_feet():
    return line("M4 70H20M0 80H18M8 90H22", INK, 3) + put(body.winged_boot(), 52, 48, 1, 10)


def sword_in_ground():
    return (put(arms.sword(), 50, 48, 1, 180)
            + solid("M8 94Q12 80 26 78L34 70L50 74L64 69L74 78Q88 80 92 94Z", WOOD)
            + line("M50 74L46 82L53 87M34 80L28 87M66 80L72 87", INK, 2)
            + pair(shape("M12 92L6 74L16 82L19 68L24 83L31 78L28 94Z", GREEN.light,
                         stroke_width=2)))


def horned_helm():
    return (pair(solid("M28 52C4 50 -4 24 12 4Q12 28 34 34Z", MARBLE),
                 line("M8 34L16 28M16 46L22 34", MARBLE.dark, 2))
            + solid("M22 58C18 10 82 10 78 58L80 82L60 96V72H40V96L20 82Z", IRON)
            + patch("M28 61H72L68 70L58 74V84H42V74L32 70Z", INK)
            + solid("M45 22H55V78L50 84L45 78Z", BRONZE)
            + solid("M21 49Q50 43 79 49V59Q50 53 21 59Z", BRONZE)
            + "".join(dot(x, 52.5, 1.7) for x in (30, 43, 57, 70)) + glint("M30 40Q32 32 39 29", 3))


def lightning_sword():
    fork = solid("M12 4L34 24L24 29L40 46L30 50L42 72L12 48L22 43L3 26L15 21Z", GOLD)
    return pair(placed(-3, -3, fork)) + put(arms.sword(body.SPIRIT), 50, 50, 1.04)


ALL = (sack_o_gold, flaming_scimitar, knife_skull, gold_pile, mountains, tree, sun, shield_n_arrows,
       turtle_shell, weights, fist, fast_feet, sword_in_ground, horned_helm, lightning_sword)
