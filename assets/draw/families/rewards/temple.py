"""What the temple sells and offers."""

from families import materials
from families.rewards import containers
from symbols import body, riches
from symbols.pen import WHITE, dot, glint, oval, pair, put, rod, solid
from palette import BLUE, BRONZE, CRIMSON, GOLD, INK, IRON, PARCHMENT, PURPLE, SKY, TERRACOTTA, WOOD
from svg import line, patch, shape


def tokens(scale, *places):
    return "".join(put(riches.token(), x, y, scale, (3 * x + y) % 30 - 15, ink=2.4)
                   for x, y in places)


def heap():
    return tokens(0.22, (50, 24), (36, 32), (64, 32), (22, 43), (78, 43), (50, 38), (38, 46),
                  (62, 46))


def urn():
    return (pair(rod("M24 50C0 44 2 72 28 72", GOLD, 4)) + heap()
            + solid("M38 80H62L70 95H30Z", GOLD) + solid("M16 48H84C84 94 16 94 16 48Z", TERRACOTTA)
            + line("M26 68V61H35V68H43V61H52V68H60V61H69V68H74", INK, 2.2)
            + solid("M12 45H88V54H12Z", GOLD))


def token_packs():
    """From a few tokens to a hoard."""
    pouch = riches.sack(CRIMSON, GOLD)
    full_chest = containers.open_chest(WOOD, IRON, heap())
    hoard = containers.open_chest(PURPLE, GOLD, heap())
    return (
        tokens(0.46, (34, 46), (64, 60)),
        tokens(0.38, (50, 28), (33, 50), (67, 50), (21, 74), (79, 74), (50, 72)),
        put(pouch + tokens(0.4, (50, 66)), 48, 48, 0.92) + tokens(0.25, (16, 84), (84, 84)),
        urn(),
        put(full_chest, 50, 48, 0.94) + tokens(0.22, (14, 86), (86, 86)),
        put(pouch, 19, 50, 0.44, -10) + put(pouch, 81, 50, 0.44, 10) + put(hoard, 50, 42, 0.82)
        + tokens(0.22, (20, 72), (80, 72), (38, 78), (62, 78), (12, 86), (88, 86), (30, 87),
                 (70, 87), (50, 86))
        + riches.sparkle(13, 14, 11) + riches.sparkle(89, 18, 8),
    )


def bundle():
    return (put(materials.wood(), 32, 28, 0.54, -25) + put(materials.cloth(), 72, 26, 0.46, 10)
            + put(materials.gold(), 52, 36, 0.52)
            + solid("M18 48H82Q98 74 86 88Q50 102 14 88Q2 74 18 48Z", riches.SACKCLOTH)
            + solid("M12 42Q50 54 88 42Q94 50 86 57Q50 68 14 57Q6 50 12 42Z", riches.SACKCLOTH)
            + rod("M15 61Q50 72 85 61M50 67L40 84M50 67L61 83"
                  "M50 67C30 52 28 78 50 67C70 52 72 78 50 67", CRIMSON, 3.5, 2))


def potion(tones, sign):
    flask = "M40 18H60V34C94 46 90 95 50 95C10 95 6 46 40 34Z"
    return (solid("M42 4H58L56 20H44Z", WOOD) + patch(flask, SKY.light)
            + patch("M22 52Q36 46 50 52T78 52C90 72 74 95 50 95C26 95 10 72 22 52Z", tones.dark)
            + line(flask) + solid("M35 16H65V25H35Z", BRONZE) + glint("M25 62Q26 50 37 43")
            + put(sign, 51, 69, 0.46))


def reset():
    return riches.cycle(BLUE) + put(body.flexed_arm(), 50, 49, 0.44)


def phoenix():
    plume = solid("M48 60Q44 84 18 90Q30 78 28 70Q38 70 42 58Z", body.BLOOD)
    return (pair(put(body.wing(body.FIRE), 25, 32, 0.56, 22), plume)
            + solid("M44 60H56Q66 80 50 97Q34 80 44 60Z", body.FIRE)
            + shape("M50 11Q42 4 33 6Q40 11 35 17L45 22Z", body.FIRE.base, stroke_width=2)
            + solid("M51 10Q60 9 62 15Q71 17 69 27Q63 22 57 26Q54 32 59 40C66 54 56 64 50 72"
                    "C42 64 34 52 43 38C48 28 38 14 51 10Z", GOLD)
            + line("M52 15L58 18", INK, 2.4)
            + line("M44 47Q47 52 50 47Q53 52 56 47M46 56Q50 61 54 56", GOLD.dark, 2))


def promo():
    return riches.scroll(line("M30 32H70M30 43H62M30 54H46", WOOD.dark, 3.5),
                         shape("M58 64L52 82H72L66 64Z", CRIMSON.light, stroke_width=2),
                         riches.seal(62, 62))


def herald_horn():
    return (solid("M26 62L56 52L60 88L45 82L34 95Z", CRIMSON)
            + solid("M5 66C40 54 56 42 62 18L82 64C60 52 40 60 9 75Z", GOLD)
            + put(shape(oval(50, 50, 8, 26), GOLD.dark), 73, 41, 1, -24)
            + put(riches.star(), 44, 73, 0.17)
            + line("M80 16L87 7M88 30L97 26M91 46H98", WHITE, 3.5))


def letter():
    return put(solid("M8 22H92V80H8Z", PARCHMENT)
               + line("M10 78L40 50M90 78L60 50", PARCHMENT.dark, 2.5)
               + shape("M8 22H92L50 58Z", PARCHMENT.light)
               + riches.seal(50, 55), turn=-8, scale=0.96)


def notice_board():
    def notice(x, y, turn, content):
        return put(solid("M12 6H88V94H12Z", PARCHMENT) + content
                   + dot(50, 12, 6, CRIMSON.base), x, y, 0.42, turn)

    return (pair(solid("M14 20H24V96H14Z", WOOD)) + solid("M6 20H94V80H6Z", WOOD)
            + solid("M12 6H88L97 22H3Z", TERRACOTTA)
            + notice(30, 50, -6, put(riches.token(), 50, 56, 0.6))
            + notice(70, 52, 7, line("M26 38H74M26 56H74M26 74H56", WOOD.dark, 6)))


def mirror():
    return put(solid("M45 66H55L57 98H43Z", BRONZE) + solid(oval(50, 37, 31, 35), GOLD)
               + solid(oval(50, 37, 23, 27), SKY) + put(body.bust(), 50, 37, 0.42), turn=18)


def offers():
    return {
        "bundle_sack_xmas": bundle(),
        "button_refill_endurance": potion(body.ENERGY, body.bolt(body.ENERGY)),
        "button_refill_will": potion(body.SPIRIT, body.flame(body.SPIRIT)),
        "reset_skills_icons": reset(),
        "rebirth_icon": phoenix(),
        "offer_promo": promo(),
        "offer_share": herald_horn(),
        "offer_message": letter(),
        "offer_wall": notice_board(),
        "offer_customise": mirror(),
    }
