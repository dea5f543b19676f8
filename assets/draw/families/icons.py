"""Currencies, stats, ranks and medals: square, and bold enough for a line of text."""

from symbols import arms, body, riches
from symbols.pen import WHITE, burst, oval, put, rod, solid
from palette import BLUE, COPPER, CRIMSON, GOLD, GREEN, INK, IRON, PURPLE, STEEL
from svg import circle, line, picture, placed, shape

BOLD = 5.5
ROMAN = ("M50 33V63", "M41 33V63M59 33V63", "M35 33V61M50 33V63M65 33V61",
         "M32 34V60M45 34L56 61L68 34")
ARABIC = ("M44 55L52 49V77", "M41 55C42 45 60 46 59 56Q58 63 41 76H60",
          "M42 52C56 42 66 59 49 62C68 64 58 84 41 74")


def bold(motif, x=50, y=50, scale=1, turn=0):
    return put(motif, x, y, scale, turn, ink=BOLD - 0.7)


def lettering(d, width=7):
    return line(d, INK, width + 6) + line(d, WHITE, width)


def experience():
    return (solid(burst(8, 47, 38), PURPLE)
            + lettering("M25 37L44 64M44 37L25 64M57 64V37C80 34 80 56 58 54"))


def cash_flow(tones, turn):
    return bold(riches.coin(), 38, 40, 0.78) + bold(riches.pointer(tones), 70, 66, 0.64, turn)


def chevrons():
    return "".join(solid(f"M50 {y}L88 {y + 22}V{y + 43}L50 {y + 21}L12 {y + 43}V{y + 22}Z", GOLD)
                   for y in (52, 28, 4))


def deflection():
    return (bold(arms.round_shield(BLUE), 39, 60, 0.8)
            + rod("M36 9L62 40L82 22", GOLD, 8, 4) + shape("M96 7L93 38L66 11Z", GOLD.base))


def weight():
    return (rod(oval(50, 21, 12), IRON, 6, 5) + solid("M26 32H74L91 91H9Z", IRON)
            + line("M38 50L62 76M62 50L38 76", IRON.dark, 7))


def members():
    return (bold(body.bust(BLUE), 28, 42, 0.62) + bold(body.bust(GREEN), 72, 42, 0.62)
            + bold(body.bust(), 50, 62, 0.76))


def rank_badge(rank, rim, face):
    return arms.heater_shield(face, rim) + lettering(ROMAN[rank - 1], 6.5)


def medal(place, metal, ribbon):
    return (solid("M84 4H58L38 40H64Z", ribbon) + solid("M16 4H42L62 40H36Z", ribbon)
            + solid(oval(50, 63, 33), metal)
            + circle(50, 63, 24, "none", stroke=metal.dark, stroke_width=2)
            + line(ARABIC[place - 1], INK, 7))


def roundel():
    return solid(oval(50, 50, 46), COPPER) + solid(oval(50, 50, 36), BLUE)


def banking(tones, turn):
    return bold(riches.purse(), 40, 52, 0.86) + bold(riches.pointer(tones), 74, 32, 0.56, turn)


def exchange():
    swing = solid("M54 12Q78 8 86 28L95 25L84 48L62 36L71 33Q66 25 54 27Z", body.ENERGY)
    return (swing + placed(100, 100, swing, turn=180) + put(riches.coin(), 29, 29, 0.56, ink=4)
            + put(riches.token(), 72, 73, 0.54, ink=4))


def pictures():
    icons = {
        "gold": riches.coin(),
        "token": riches.token(),
        "vigor": body.heart(),
        "willpower": body.flame(body.SPIRIT),
        "endurance": body.bolt(body.ENERGY),
        "xp": experience(),
        "fame": riches.laurel() + bold(riches.star(), 50, 42, 0.64),
        "income": cash_flow(body.ENERGY, 0),
        "upkeep": cash_flow(body.BLOOD, 180),
        "timer": riches.hourglass(),
        "rank": chevrons(),
        "strength": body.flexed_arm(),
        "fortitude": arms.cuirass(),
        "quickness": body.winged_boot(),
        "damage": solid(burst(8, 42, 26, 54, 46), body.BLOOD)
        + bold(arms.sword(), 51, 49, 1.15, 45),
        "precision": arms.target() + bold(arms.arrow(), 70, 30, 0.62, 225),
        "parry": arms.crossed_swords(4.8),
        "protection": arms.heater_shield(),
        "deflection": deflection(),
        "mitigation": arms.scutum(),
        "dodge": body.wing(),
        "critical": solid(burst(6, 48, 24), GOLD) + bold(body.drop(), scale=0.5),
        "critbonus": solid(burst(6, 48, 24), CRIMSON) + bold(riches.plus(GOLD), scale=0.5),
        "weight": weight(),
        "skull": body.skull(),
        "star_on": riches.star(),
        "anvil": arms.anvil(),
        "members": members(),
        "deposit": banking(body.ENERGY, 180),
        "withdraw": banking(body.FIRE, 0),
        "exchange": exchange(),
        "roundel": roundel(),
        "missio_up": body.thumb_up(),
        "missio_down": put(body.thumb_up(), turn=180, flip=True, ink=BOLD),
    }
    for name, drawing in icons.items():
        yield f"icon_{name}", picture(100, 100, drawing, outline=BOLD)
    ranks = ((IRON, GREEN), (COPPER, BLUE), (STEEL, PURPLE), (GOLD, CRIMSON))
    for rank, colours in enumerate(ranks, 1):
        yield f"rank_{rank}", picture(100, 100, rank_badge(rank, *colours), outline=BOLD)
    for place, colours in enumerate(((GOLD, CRIMSON), (STEEL, BLUE), (COPPER, GREEN)), 1):
        yield f"medal_{place}", picture(100, 100, medal(place, *colours), outline=4.5)
