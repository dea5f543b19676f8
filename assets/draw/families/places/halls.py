"""Banners of 320 by 90 that look into the halls of the Capital."""

from motifs import cord, fade, gladius, halo, helmet, meander, plain, stone_wall, stud, wreath
from palette import (BLUE, BRONZE, CRIMSON, GOLD, GREEN, INK, IRON, MARBLE, PURPLE, SAND, SKY,
                     STONE, TERRACOTTA, WOOD)
from svg import circle, ellipse, group, line, mirrored, patch, picture, placed, rect, shape

from . import props
from .arena import portcullis, ripples, torch
from .masonry import OCHRE, arch, column


def both_sides(*left):
    return "".join(left) + mirrored(160, *left)


def floor(y, tones):
    """Slabs that run towards the viewer."""
    joints = "".join(f"M{x} {y}L{160 + (x - 160) * 1.4:g} 90" for x in range(0, 321, 20))
    return rect(-2, y, 324, 92 - y, tones.base) + line(f"{joints}M0 {y + 7}H320", tones.dark, .6)


def frieze(ground, key):
    return rect(-2, -2, 324, 12, ground) + meander(1, 2.2, 48, 5.4, key)


def glow(x, y, radius, colour):
    return (halo("glow", (0, colour, .8), (1, colour, 0))
            + plain(circle(x, y, radius, "url(#glow)")))


def temple():
    altar = [rect(134, 73, 52, 6, MARBLE.base), rect(141, 52, 38, 21, MARBLE.light),
             group(wreath(160, 62, 6, 4, 140, 4, GOLD), stroke_width=.4),
             rect(137, 48, 46, 5, MARBLE.base, 2),
             props.flame(160, 43, 2), shape("M146 41H174Q171 48 160 48T146 41Z", GOLD.base)]
    return [plain(rect(0, 0, 320, 90, "#2f4a70")),
            arch(160, 72, 76, 60, BLUE.base, stroke=GOLD.base, stroke_width=2),
            glow(160, 38, 52, GOLD.light), floor(70, MARBLE),
            shape("M138 79H182L190 91H130Z", CRIMSON.base),
            both_sides(props.hanging(41, 14, 2.4, PURPLE), props.hanging(85, 14, 2.4),
                       props.amphora(41, 80, 1.5), props.brazier(85, 82, 1.7)),
            *(column(x, 76, 66, 11) for x in (19, 63, 107, 213, 257, 301)),
            frieze(MARBLE.base, GOLD.dark), *altar]


def theatre():
    curtain = [shape("M-2 0H92Q84 42 36 56Q44 66 44 78H-2Z", CRIMSON.base),
               line("M76 12Q66 40 34 53M54 12Q50 36 28 52M30 12Q30 34 20 52M30 60L33 76M16 60V76",
                    CRIMSON.dark, 2.2),
               line("M82 12Q74 36 50 47M60 12Q57 30 44 41M36 12Q36 28 30 40", CRIMSON.light, 1.6),
               cord("M-2 54Q18 60 37 55", GOLD.base, 2.4, .7)]
    swags = [shape(f"M{x} -2v8q20 16 40 0v-8Z", CRIMSON.base)
             + line(f"M{x + 1} 4q19 14 38 0", GOLD.base, 1.3)
             for x in range(0, 320, 40)]
    return [plain(rect(0, 0, 320, 90, "#40264f")),
            *(arch(x, 72, 30, 48, "#2c1a3a", stroke="none") for x in (80, 120, 160, 200, 240)),
            glow(160, 44, 62, "#ffd98a"), floor(72, WOOD), both_sides(*curtain), *swags,
            props.mask(178, 46, 2.1, laughing=False), props.mask(143, 44, 2.2),
            both_sides(props.brazier(96, 82, 1.9))]


def coffers():
    bolts = [placed(160, 43, stud(0, -24, 1.8, GOLD), turn=turn) for turn in range(0, 360, 30)]
    spokes = [placed(160, 43, cord("M0 -14V14", GOLD.base, 2.2, .7), turn=turn)
              for turn in (0, 60, 120)]
    return [stone_wall(320, 90, "#5c4a3c", 15, 32), floor(72, STONE),
            circle(160, 43, 34, STONE.light),
            circle(160, 43, 28.5, BRONZE.base), circle(160, 43, 19.5, BRONZE.dark), *bolts, *spokes,
            stud(160, 43, 5, GOLD), torch(104, 30), torch(216, 30), props.coins(28, 80, 3.4),
            props.coins(292, 80, 3.8), props.amphora(112, 80, 2), props.chest(74, 84, 2.2),
            props.chest(236, 84, 1.9), props.coins(200, 86, 1.4), props.coins(128, 88, 1),
            stud(30, 66, 3, CRIMSON), stud(284, 60, 3, BLUE), stud(304, 72, 3, GREEN)]


def baths():
    steam = "".join(f"M{x} {y}q-5 -6 0 -11t0 -11"
                    for x, y in ((62, 70), (112, 74), (206, 72), (262, 74)))
    mane = [placed(160, 31, shape("M-4 -8L0 -14L4 -8Z", BRONZE.base), turn=turn)
            for turn in range(0, 360, 30)]
    spout = [*mane, circle(160, 31, 9, BRONZE.light),
             line("M155 28l2.5 1M165 28l-2.5 1M159 31.5h2", INK, 1.2),
             circle(160, 35.5, 2.4, INK), line("M160 36V68", SKY.light, 3.4),
             ellipse(160, 69, 12, 2.6, "none", stroke=SKY.light, stroke_width=1.2)]
    windows = [arch(x, 50, 30, 34, SKY.base) + props.cloud(x, 34, .45)
               + props.cypress(x + 6, 54, .7)
               for x in (46, 102, 218, 274)]
    return [plain(rect(0, 0, 320, 90, "#e9b98c")), *windows, rect(-2, 50, 324, 8, TERRACOTTA.base),
            fade("water", (0, "#6fd0d6"), (1, "#2b86b0")), rect(-2, 62, 324, 30, "url(#water)"),
            rect(-2, 57, 324, 6, MARBLE.light), ripples(67, 89, 34, "#fff"),
            *(column(x, 59, 50, 9) for x in (18, 74, 130, 190, 246, 302)),
            frieze(BLUE.dark, SKY.light),
            *spout, line(steam, "#fff", 3, opacity=.45), props.amphora(32, 60, 1.3),
            props.bush(286, 59, 1.1)]


def forge():
    anvil = [shape("M-30 -26H-12V-29H24V-20Q11 -19 11 -12L18 -7V0H-14V-7L-7 -12"
                   "Q-7 -17 -13 -17Q-25 -17 -30 -26Z", IRON.base),
             patch("M-27 -25.4H-11.4V-28.4H23.4V-24H-26Z", IRON.light),
             cord("M-8 -31H20", "#ffb03a", 2.4, .7),
             line("M-2 -37l-5 -6M6 -38v-8M14 -37l6 -6", GOLD.light, 1.2)]
    return [stone_wall(320, 90, "#54402f", 15, 32), floor(72, STONE._replace(base="#77695a")),
            shape("M22 76V34L40 16V-2H84V16L102 34V76Z", TERRACOTTA.dark),
            line("M40 8H84M34 22H90M23 34H101M23 48H101M23 62H101"
                 "M54 8V22M72 22V34M30 34V48M94 48V62", INK, .6, opacity=.5),
            arch(62, 68, 54, 40, TERRACOTTA.base), arch(62, 68, 44, 35, "#3a1208"),
            glow(62, 56, 48, "#ff9a30"),
            props.flame(50, 68, 1.5), props.flame(74, 68, 1.6), props.flame(62, 68, 2.3),
            rect(30, 67, 64, 5, STONE.base), rect(212, 17, 96, 4, WOOD.base),
            *(gladius(x, 34, 40, 180, .8) for x in (224, 242, 260)),
            props.round_shield(289, 34, 14),
            placed(160, 84, *anvil), props.barrel(280, 86, 2.4), helmet(240, 73, 27, .8)]


def training_yard():
    tiles = "".join(f"M{x} 12l-2 11" for x in range(3, 324, 6))
    return [plain(rect(0, 0, 320, 90, SKY.base)), props.cloud(60, 11, .7), props.cloud(250, 10, .6),
            rect(-2, 22, 324, 42, OCHRE.base), plain(rect(0, 23, 320, 4, OCHRE.dark)),
            both_sides(*(arch(x, 62, 18, 29, "#7a4a26") for x in (18, 50, 82, 114)),
                       *(props.round_shield(x, 35, 4) for x in (34, 66, 98))),
            rect(-2, 12, 324, 11, TERRACOTTA.light), line(tiles, TERRACOTTA.base, 1),
            rect(134, 14, 52, 50, OCHRE.light), shape("M128 16L160 2L192 16Z", TERRACOTTA.base),
            portcullis(160, 63, 26, 34), rect(-2, 62, 324, 30, SAND.base),
            ripples(68, 90, 22, SAND.dark),
            props.standard(130, 68, 1.3), props.standard(190, 68, 1.3), props.dummy(24, 84, 1.9),
            props.fighter(68, 86, .68), props.weapon_rack(290, 82, 1.8), props.dummy(248, 80, 1.6)]


HALLS = {"temple": temple, "theatre": theatre, "coffers": coffers, "baths": baths, "forge": forge,
         "ludus": training_yard}


def pictures():
    for name, draw in HALLS.items():
        yield f"banner_{name}", picture(320, 90, *draw(), outline=.9)
