"""The skills: a framed tile each, coloured by its kind, and the same in grey under a padlock."""

import re

from symbols import arms, body, riches
from symbols.pen import WHITE, burst, dot, oval, pair, put, rod, solid
from palette import BLUE, BRONZE, CRIMSON, GOLD, GREEN, INK, IRON, MARBLE, SAND, STEEL, WOOD, Tones
from svg import line, patch, picture, rect, shape

ATTACK = Tones("#d9603c", "#a83424", "#6e1c16")
DEFENCE = Tones("#5c9fd0", "#34699f", "#1f426b")
VITALITY = Tones("#72ad58", "#427c3c", "#27512a")
FAVOUR = Tones("#9f6fc4", "#6f419a", "#462666")


def impact(x, y, radius):
    return (shape(burst(8, radius, 0.5 * radius, x, y), body.FIRE.base, stroke_width=2)
            + patch(burst(8, 0.6 * radius, 0.3 * radius, x, y), GOLD.light))


def swish(d):
    return line(d, WHITE, 4, opacity=0.75)


def altruist():
    return put(body.open_hand(), 50, 56, 0.92) + put(body.heart(), 50, 56, 0.36) + "".join(
        put(riches.coin(), x, y, 0.26) for x, y in ((12, 16), (88, 12)))


def athletic():
    limbs = "M56 32L38 30L26 42M56 32L70 44L84 34M46 56L66 64L60 86L70 88M46 56L34 74L12 70L8 79"
    return (swish("M2 22H22M0 54H22") + rod(limbs, body.SKIN, 9)
            + solid("M48 26L66 34L56 54L60 64L34 64L39 48Z", MARBLE)
            + line("M40 49L55 55", CRIMSON.base, 4)
            + solid(oval(65, 15, 12), body.SKIN)
            + shape("M53 18C48 0 72 -2 76 9Q62 8 60 19Z", WOOD.dark))


def berserk():
    return put(body.flame(), 50, 46, 1.1) + put(arms.axe(), 50, 58, 0.82, 18)


def blood():
    return (put(body.drop(), 44, 46, 0.9) + put(body.drop(), 84, 76, 0.36)
            + put(body.drop(), 84, 26, 0.26))


def brutal():
    return (put(body.skull(), 36, 70, 0.6, -14) + impact(40, 40, 26)
            + put(arms.hammer(), 62, 30, 0.78, -72))


def crit():
    return (put(body.heart(), 46, 56, 0.84) + impact(46, 54, 20)
            + put(arms.sword(), 68, 32, 0.74, 225))


def defiance():
    links = ((10, 90, 60), (24, 82, 60), (78, 80, -70), (92, 70, 30))
    return "".join(arms.link(*link, STEEL, 0.8) for link in links) + put(body.fist(), 50, 48, 0.96)


def deny():
    return (put(arms.sword(), 50, 50, 0.9, 45)
            + rod(oval(50, 50, 42) + "M21 21L79 79", body.BLOOD, 9))


def dmg():
    return put(arms.sword(), 42, 48, 1.1, 30) + put(riches.pointer(GOLD), 78, 72, 0.5)


def dmgdef():
    return put(arms.sword(), 54, 48, 1.16, 38) + put(arms.heater_shield(BLUE), 46, 56, 0.68)


def dodge():
    return (swish("M58 44Q74 56 72 76M72 40Q88 54 86 72") + put(arms.helmet(), 36, 62, 0.72, -24)
            + put(arms.arrow(), 56, 16, 0.86, -80))


def exp():
    return riches.scroll(put(riches.star(), 50, 48, 0.52))


def focus():
    return arms.target() + rod("M50 2V26M50 74V98M2 50H26M74 50H98", GOLD, 5)


def fof():
    return pair(put(body.wing(), 23, 42, 0.58, 10)) + put(arms.sword(), 50, 50, 1, 180)


def forged():
    return (put(arms.anvil(), 48, 70, 0.9) + impact(42, 44, 20)
            + put(arms.hammer(), 64, 24, 0.62, -75))


def gift():
    return (solid("M16 50H84V94H16Z", CRIMSON) + solid("M10 34H90V52H10Z", CRIMSON)
            + solid("M42 34H58V94H42Z", GOLD)
            + pair(rod("M50 32C38 2 10 14 26 28Q36 33 50 32", GOLD, 6))
            + solid(oval(50, 31, 8), GOLD))


def income():
    return (riches.stack(19, 88, 3) + riches.stack(50, 88, 6) + riches.stack(81, 88, 9)
            + put(riches.pointer(body.ENERGY), 32, 26, 0.54, 50))


def influence():
    return (put(body.bust(MARBLE), 34, 62, 0.76)
            + solid("M74 4C104 4 104 46 74 46L54 56L59 42C42 30 48 4 74 4Z", MARBLE)
            + put(riches.coin(), 73, 25, 0.32))


def ironwill():
    return put(body.flame(body.SPIRIT), 50, 44, 1.06) + put(body.fist(IRON), 50, 66, 0.68)


def mob():
    crowd = ((22, 34, GREEN), (78, 34, GOLD), (50, 28, MARBLE), (30, 70, CRIMSON), (70, 70, BLUE))
    return "".join(put(body.bust(tunic), x, y, 0.56) for x, y, tunic in crowd)


def offend():
    return (put(arms.round_shield(BLUE), 48, 54, 0.8) + line("M48 54L38 24M48 54L76 70", INK, 3)
            + impact(52, 48, 22) + rod("M4 96L22 78M52 48L68 32", WOOD, 6)
            + solid("M98 2L84 36L66 34L64 16Z", STEEL) + line("M66 34L90 10", STEEL.dark, 2))


def paid():
    return put(riches.purse(), 42, 48, 0.92) + riches.stack(82, 92, 5) + riches.stack(58, 97, 2)


def parry():
    return (swish("M16 30Q22 12 40 6") + put(arms.sword(IRON), 62, 44, 0.9, 205)
            + put(arms.sword(), 50, 62, 1.04, 78) + impact(54, 58, 19))


def reddmg():
    return put(arms.cuirass(), 44, 48, 0.9) + put(riches.pointer(body.BLOOD), 78, 74, 0.5, 180)


def regen():
    return riches.cycle(body.ENERGY) + put(body.heart(), 50, 52, 0.48)


def sac():
    return (put(body.flame(), 50, 28, 0.58) + solid("M26 58H74V86H26Z", MARBLE)
            + solid("M16 48H84L80 60H20Z", MARBLE) + solid("M20 84H80L84 96H16Z", MARBLE)
            + shape("M34 48H62V58Q58 64 55 58V72Q50 80 46 72V60Q42 68 38 62Z", body.BLOOD.base,
                    stroke_width=2))


def sidestep():
    foot = (solid("M40 30C56 22 72 32 68 50Q62 66 64 82C64 100 38 100 38 82"
                  "Q48 60 36 46Q32 36 40 30Z", SAND)
            + "".join(shape(oval(*toe), SAND.base)
                      for toe in ((38, 14, 8), (54, 12, 5.5), (66, 18, 5), (74, 28, 4))))
    return (put(foot, 24, 66, 0.62, -10, flip=True) + put(foot, 72, 56, 0.62, 24)
            + put(riches.pointer(GOLD), 38, 17, 0.4, 80))


def sight():
    lashes = "M50 6V18M22 14L29 25M78 14L71 25M50 84V94M24 88L30 78M76 88L70 78"
    return line(lashes, GOLD.base, 5) + body.eye(GREEN)


def spirit():
    return pair(put(body.wing(), 20, 42, 0.52)) + put(body.flame(body.SPIRIT), 50, 54, 0.76)


def stalwart():
    return (put(arms.scutum(), 24, 52, 0.7) + put(arms.scutum(), 76, 52, 0.7) + arms.scutum())


def unyielding():
    return (solid("M32 26H68L70 84H30Z", MARBLE)
            + line("M41 32V80M50 32V80M59 32V80", MARBLE.dark, 2.5)
            + solid("M20 84H80V96H20Z", MARBLE) + solid("M20 8H80V26H20Z", MARBLE)
            + pair(shape(oval(22, 22, 11), MARBLE.base),
                   line("M22 22Q28 20 24 16Q15 16 17 26", MARBLE.dark, 2.2))
            + line("M68 44L56 52L61 60L50 66", INK, 2.5) + impact(78, 50, 17))


def skills():
    """Each kind's colours, with its skills' drawings by name."""
    def named(*draws):
        return {draw.__name__: draw() for draw in draws}

    yield ATTACK, named(berserk, brutal, crit, dmg, offend, defiance) | {
        "dual": arms.crossed_swords(), "str": body.flexed_arm(),
        "unforgiving": put(body.thumb_up(), turn=180, flip=True)}
    yield DEFENCE, named(fof, deny, dmgdef, dodge, parry, reddmg, sidestep, stalwart, forged,
                         unyielding)
    yield VITALITY, named(athletic, blood, focus, ironwill, regen, sac, sight, spirit)
    yield FAVOUR, named(altruist, exp, gift, income, influence, mob, paid) | {
        "mercy": body.thumb_up(), "roar": body.lion()}


def tile(drawing, tones):
    return (rect(2, 2, 96, 96, BRONZE.dark, 14)
            + rect(3.5, 3.5, 91, 91, BRONZE.light, 12, stroke="none")
            + rect(6, 6, 88.5, 88.5, BRONZE.base, 11, stroke="none")
            + rect(8, 8, 84, 84, tones.dark, 9, stroke_width=2) + dot(50, 50, 40, tones.base)
            + patch(burst(12, 40, 24), tones.light, opacity=0.7)
            + put(drawing, scale=0.76, ink=2.7))


def greyed(markup):
    def grey(colour):
        red, green, blue = bytes.fromhex(colour[1])
        level = round(14 + 0.6 * (0.3 * red + 0.59 * green + 0.11 * blue))
        return "#" + bytes((level + 6, level + 2, level)).hex()

    return re.sub(r"#([0-9a-f]{6})", grey, markup)


def padlock():
    return (rod("M72 74V68C72 57 88 57 88 68V74", STEEL, 3.5, 2) + solid("M66 72H94V94H66Z", BRONZE)
            + dot(80, 81, 3) + line("M80 82V88", INK, 2.5))


def pictures():
    for tones, drawings in skills():
        for name, drawing in drawings.items():
            unlocked = tile(drawing, tones)
            yield f"sk_{name}", picture(100, 100, unlocked)
            yield f"sk_{name}_dis", picture(100, 100, greyed(unlocked), padlock())
