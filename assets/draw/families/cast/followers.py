"""The people who follow a gladiator, each framed with the tools of their trade."""

from palette import (BLUE, BRONZE, COPPER, CRIMSON, GOLD, GREEN, HAIR, INK, IRON, LEATHER, MARBLE,
                     PARCHMENT, PURPLE, SAND, SKY, STEEL, STONE, TERRACOTTA, WOOD, Tones)
from svg import circle, ellipse, group, line, mirrored, patch, placed, rect, shape

from .faces import (BLACK_HAIR, BLOND_HAIR, BROWN, FAIR, FAT, GAUNT, GINGER_HAIR, GREY_HAIR, OLIVE,
                    OVAL, ROUND, RUDDY, SOFT, SQUARE, TAN, blush, brows, earring, eyes, fist, head,
                    mouth, neck, nose, tunic, wrinkles)
from .guide import face as trainer_face
from .pen import (WHITE, blob, both, cord, dot, drawing, flicks, form, glow, laurel, matt, points,
                  scalloped, shadow, shaggy, sparkle, spot, star, studs, whole)

TEAL = Tones("#6cc4b4", "#35918a", "#1f6062")
NIGHT = Tones("#6672b8", "#3d4384", "#272a58")
ROSE = Tones("#f7b9b4", "#e0858a", "#b05865")

CROP = scalloped("-56,-10 -63,-38 -52,-68 -28,-86 0,-91 28,-86 52,-68 63,-38 56,-10 47,-38 "
                 "26,-50 0,-52 -26,-50 -47,-38", 0.25)
PARTED = whole("M0,-88 C44,-90 70,-56 60,6 C50,-22 20,-34 0,-60")
VEIL = whole("M0,-98 C52,-98 76,-56 78,0 C80,50 90,90 106,124 L0,130")
VEIL_RIM = whole("M0,-98 C52,-98 76,-56 78,0 C80,50 90,90 106,124 Q84,150 50,140 "
                 "C66,90 62,20 54,-24 C46,-52 24,-64 0,-66")


def side_curls(hair):
    return both(form(scalloped("42,-58 60,-50 68,-30 64,-8 52,-12 48,-34"), hair))


def full_beard(hair, length):
    corners = (f"-57,14 -38,36 0,34 38,36 57,14 62,44 52,72 34,{length - 14} 12,{length} "
               f"-12,{length} -34,{length - 14} -52,72 -62,44")
    return group(form(scalloped(corners, 0.28), hair),
                 both(flicks("46,50 50,62 38,66|28,74 30,88 18,88", 3.5, hair.dark)))


def moustache(hair):
    return both(shape("M0,36 C14,30 32,38 38,56 C24,56 8,52 0,44Z", hair.light, stroke_width=3))


def stubble():
    return shadow("M-52,30 Q-30,44 -16,38 H16 Q30,44 52,30 C48,60 26,80 0,81 "
                  "C-26,80 -48,60 -52,30Z", 0.17)


def toga(skin, cloth, border):
    return group(
        tunic(skin, MARBLE),
        form("M34,86 C70,92 104,98 112,130 L120,165 H-66 C-10,150 22,124 34,86Z", cloth),
        line("M43,93 C32,128 2,152 -40,166", border, 12, stroke_linecap="butt"),
        flicks("72,104 62,140 26,162|94,116 90,144 70,164", 5, cloth.dark))


def wreath(tones):
    return both(placed(0, -12, laurel(60, 76, 28, 4, tones, 1)))


def coin(x, y, radius):
    return group(blob(x, y, radius, radius, GOLD, stroke_width=3.5),
                 circle(x, y, radius * 0.6, "none", stroke=GOLD.dark, stroke_width=2.5))


def slave():
    links = (cord(f"M{x},{y} a9,11 0 1 0 0.1,0", IRON.light, 4, 2.8)
             for x, y in ((4, 108), (12, 124), (24, 138)))
    return group(
        tunic(TAN, matt(TAN)),
        form("M-36,90 L-70,100 L-50,165 H60 L20,146 L10,130 L-12,128Z", STONE),
        form("M-36,80 Q0,98 36,80 V100 Q0,120 -36,100Z", IRON), *links,
        head(GAUNT, TAN, 51), placed(0, 4, stubble(), scale=0.92),
        form(shaggy("-54,-14 -58,-46 -42,-76 -12,-90 20,-88 46,-72 58,-44 54,-14 42,-42 20,-52 "
                    "-4,-48 -26,-52 -44,-40", 0.4), HAIR),
        eyes("sad"), brows("worried"), nose("straight", TAN), mouth("frown", 55),
        placed(98, 70,
               both(cord("M12,-44 C36,-50 36,-24 26,-14", TERRACOTTA.base, 5)),
               form(whole("M0,-58 L18,-58 L11,-46 L12,-28 C44,-14 40,40 8,74 L0,76"), TERRACOTTA),
               line("M-28,6 l9,10 l9,-10 l10,10 l9,-10 l9,10 l10,-10", INK, 3.5), turn=8))


def commoner():
    ear = (cord("M0,90 V0", SAND.base, 3, 2.5)
           + "".join(both(placed(1, y, blob(0, -9, 5.5, 11, GOLD, stroke_width=2.6), turn=30))
                     for y in (-26, -12, 2, 16)))
    return group(
        blob(0, -44, 104, 40, SAND), tunic(RUDDY, GREEN), head(OVAL, RUDDY), stubble(), blush(),
        form("M-56,-44 C-56,-116 56,-116 56,-44Z", SAND),
        shape("M-54,-68 Q0,-84 54,-68 L56,-52 H-56Z", CRIMSON.base),
        form("M-104,-42 C-60,-76 60,-76 104,-42 C60,-44 30,-48 0,-46 C-30,-48 -60,-44 -104,-42Z",
             SAND),
        eyes("kind"), brows("calm", HAIR.dark), nose("bulb", RUDDY), mouth("grin"),
        placed(-108, 56, ear, turn=-8), placed(-82, 64, ear, turn=12), fist(-96, 132, RUDDY))


def foreigner():
    return group(
        tunic(BROWN, TERRACOTTA), studs("-38,108 -26,124 -9,133 9,133 26,124 38,108", 8, TEAL),
        head(OVAL, BROWN), both(earring(65, 30, GOLD.base, 11)),
        form(whole("M0,36 C20,34 28,42 28,58 C26,80 12,98 0,112"), BLACK_HAIR),
        mouth("grin", 52), eyes("open"), brows("calm", left="raised"), nose("broad", BROWN),
        form("M-60,-18 C-96,-60 -56,-114 0,-112 C56,-114 96,-60 60,-18 Q30,-34 0,-50 "
             "Q-30,-34 -60,-18Z", MARBLE),
        flicks("0,-50 30,-86 52,-94|22,-42 50,-62 68,-64|-4,-54 -36,-78 -56,-84|"
               "-26,-42 -50,-56 -70,-54", 5, MARBLE.dark),
        form("M0,-66 C-12,-96 10,-118 38,-114 C22,-102 20,-82 0,-66Z", CRIMSON),
        blob(0, -60, 13, 15, GOLD), blob(0, -60, 6, 8, TEAL, stroke_width=2))


def apprentice():
    return placed(
        0, 8, tunic(FAIR, BLUE, 21), head(ROUND, FAIR), blush(),
        both(*(dot(x, y, 1.9, COPPER.dark) for x, y in ((28, 22), (37, 19), (40, 27)))),
        form(shaggy("-58,-8 -64,-42 -48,-74 -18,-90 16,-90 48,-74 64,-42 58,-8 44,-38 22,-48 "
                    "-2,-44 -24,-48 -44,-36", 0.4), GINGER_HAIR),
        eyes("wide", iris=GREEN.dark), brows("raised", GINGER_HAIR.dark, 5), nose("small", FAIR),
        mouth("grin", 44),
        placed(-84, 104, rect(-36, -44, 72, 92, WOOD.light, 6),
               rect(-25, -33, 50, 70, WOOD.dark, stroke_width=3),
               line("M-16,-22 v18 M-7,-22 v18 M2,-22 v18 M11,-22 v18 M-16,10 h30 M-16,22 h18",
                    SAND.light, 3), turn=-10),
        cord("M90,130 L108,50", BRONZE.light, 5), fist(94, 118, FAIR, 0.9, 12))


def actor():
    mask = group(
        cord("M0,40 V110", WOOD.base, 6),
        form(whole("M0,-42 Q22,-42 38,-52 C48,0 32,50 0,54"), GOLD),
        both(patch("M7,-12 Q18,-32 31,-12 Q18,-18 7,-12Z", INK, stroke_width=3),
             flicks("6,-10 18,-20 32,-10", 8)),
        shape("M-23,14 Q0,24 23,14 C18,44 -18,44 -23,14Z", INK), flicks("-7,6 0,14 7,6", 3))
    return group(
        placed(-22, 0, tunic(FAIR, PURPLE), line("M-35,96 Q0,152 35,96", GOLD.base, 7),
               form(scalloped("-60,34 -74,0 -72,-40 -52,-74 -18,-92 18,-92 52,-74 72,-40 74,0 "
                              "60,34"), BLOND_HAIR),
               head(OVAL, FAIR, None), blush(0.45),
               form(scalloped("-58,-26 -52,-66 -20,-86 20,-86 52,-66 58,-26 34,-48 4,-54 -30,-50",
                              0.4), BLOND_HAIR),
               both(spot(25, -4, 15, 10, BLUE.base, 0.6)), eyes("shut"),
               brows("worried", HAIR.dark, 5), nose("straight", FAIR), mouth("call"), turn=-6),
        placed(80, 42, mask, turn=10), fist(64, 134, FAIR, 0.9, 10))


def artisan():
    return group(
        tunic(TAN, MARBLE, 32),
        form("M-52,96 L-38,92 L-30,128 H30 L38,92 L52,96 L54,165 H-54Z", LEATHER),
        studs("-40,136 40,136", 5, BRONZE), head(SQUARE, TAN), full_beard(HAIR, 96),
        mouth("smile", 57), moustache(HAIR), eyes("open"), brows("stern", HAIR.dark, 10),
        nose("broad", TAN), form("M-56,-50 Q0,-70 56,-50 L58,-30 Q0,-50 -58,-30Z", CRIMSON),
        form("M-56,-42 L-86,-56 L-80,-38 L-90,-20Z", CRIMSON),
        placed(92, 126, cord("M0,30 V-90", WOOD.base, 11),
               form("M-30,-108 H20 L34,-100 V-80 L20,-72 H-30Z", IRON),
               line("M-20,-106 V-74", IRON.dark, 3), fist(0, 0, TAN), turn=4))


def soldier():
    return group(
        cord("M-106,165 V-40", WOOD.base, 7),
        form("M-106,-104 C-88,-70 -90,-52 -106,-38 C-122,-52 -124,-70 -106,-104Z", STEEL),
        placed(
            0, 14, tunic(TAN, CRIMSON),
            both(form("M60,118 Q100,110 116,140 L118,160 H60Z", IRON),
                 form("M40,92 Q86,92 104,120 Q70,116 46,136Z", IRON), studs("54,110", 4, GOLD)),
            form(scalloped("-30,-70 -76,-78 -62,-104 -34,-120 0,-126 34,-120 62,-104 76,-78 30,-70",
                           0.14), CRIMSON),
            both(flicks("10,-90 12,-104 16,-118|28,-86 36,-98 44,-108", 4, CRIMSON.dark)),
            head(SQUARE, TAN, None), stubble(), eyes("sly"), brows("stern"), nose("straight", TAN),
            mouth("flat", 54),
            both(form("M64,-30 L46,-26 C50,0 46,14 38,22 L38,62 C58,58 70,30 64,-30Z", STEEL),
                 studs("52,30", 4, GOLD)),
            form("M-64,-30 C-66,-108 66,-108 64,-30Z", STEEL),
            form("M-68,-42 Q0,-58 68,-42 V-24 Q0,-40 -68,-24Z", GOLD), studs("0,-64", 8, GOLD)))


def philosopher():
    return group(
        toga(OLIVE, BLUE, BLUE.light), side_curls(GREY_HAIR), head(OVAL, OLIVE), wrinkles(OLIVE),
        full_beard(GREY_HAIR, 124), mouth("flat", 56), moustache(GREY_HAIR),
        eyes("open", gaze=3), brows("raised", WHITE, 11, left="stern"), nose("bulb", OLIVE),
        placed(-94, 92, cord("M0,-66 V66", WOOD.dark, 7), form("M-17,-54 H17 V54 H-17Z", PARCHMENT),
               shape("M-17,-22 H17 V-12 H-17Z", CRIMSON.base, stroke_width=3),
               mirrored(0, fist(0, 28, OLIVE)), turn=-10))


def augur():
    raven = group(
        form("M-24,-22 C-24,-48 10,-48 10,-22 C30,-6 30,24 36,54 L16,40 C-16,36 -30,10 -24,-22Z",
             BLACK_HAIR),
        shape("M-21,-33 L-44,-22 L-21,-18Z", GOLD.base, stroke_width=3),
        dot(-10, -28, 5, WHITE), dot(-11, -28, 2.4, INK),
        flicks("-6,-6 -8,20 20,32", 4, IRON.base))
    return group(
        sparkle(96, -82, 16, GOLD.light), sparkle(112, -44, 9, GOLD.light),
        shape(VEIL, STONE.dark), tunic(OLIVE, STONE), head(GAUNT, OLIVE, None), wrinkles(OLIVE),
        form(shaggy("-16,72 16,72 14,96 0,118 -14,96", 0.2), GREY_HAIR),
        eyes("wide", left="sly", iris=SKY.base), brows("raised", WHITE, 8, left="stern"),
        nose("hooked", OLIVE), mouth("frown", 56), form(VEIL_RIM, STONE),
        cord("M-100,165 V-22 C-128,-34 -124,-78 -98,-76 C-76,-72 -80,-44 -98,-50", BRONZE.light, 7),
        mirrored(-100, fist(-100, 116, OLIVE)), placed(94, 88, raven))


def priest():
    return group(
        tunic(FAIR, MARBLE), both(form("M36,90 L62,98 L54,165 H26Z", GOLD)),
        head(FAT, FAIR), blush(), eyes("shut"), brows("raised", HAIR.base, 5),
        nose("small", FAIR), mouth("smile", 48), flicks("-26,74 0,86 26,74", 4, FAIR.dark),
        cord("M0,-84 V-112", WOOD.base, 5), blob(0, -94, 13, 7, MARBLE),
        form("M-57,-34 C-58,-104 58,-104 57,-34Z", MARBLE),
        form("M-58,-48 Q0,-62 58,-48 V-30 Q0,-44 -58,-30Z", GOLD),
        placed(-92, 110,
               form("M-24,0 C-40,-30 -14,-40 -14,-62 C-4,-54 0,-46 2,-40 C8,-48 10,-56 8,-70 "
                    "C34,-44 36,-20 24,0Z", TERRACOTTA._replace(base="#f07a22")),
               patch("M-12,0 C-20,-18 -2,-22 0,-36 C16,-20 18,-10 12,0Z", GOLD.light),
               form(whole("M0,-2 L36,-2 C34,18 18,24 8,26 L16,46 L0,46"), BRONZE)))


def investor():
    return group(
        tunic(TAN, TEAL), cord("M-40,98 Q0,164 40,98", GOLD.base, 6), head(FAT, TAN),
        form("M-56,-12 C-72,-70 -30,-90 4,-86 C44,-88 70,-60 56,-12 C52,-40 40,-52 24,-58 "
             "C0,-44 -30,-50 -46,-44Z", BLACK_HAIR),
        eyes("sly", gaze=4), brows("raised", left="stern", weight=6), nose("hooked", TAN),
        mouth("grin", 54), patch("M6,53 H14 V60 L6,61Z", GOLD.base),
        both(flicks("2,42 22,50 40,34", 6)),
        form("M-104,84 L-116,60 L-94,66 L-74,58 L-82,84 C-40,110 -48,156 -92,156 "
             "C-140,156 -140,110 -104,84Z", LEATHER),
        cord("M-106,85 H-80", GOLD.base, 4, 2.5), coin(-91, 122, 16),
        coin(100, 84, 22), fist(100, 124, TAN), sparkle(114, 54, 15))


def praetor():
    fasces = group(
        form("M10,-66 L34,-80 Q46,-52 34,-24 L10,-40Z", STEEL),
        form("M-16,-96 H16 V110 H-16Z", WOOD), line("M-5,-94 V110 M6,-94 V110", WOOD.dark, 2.5),
        cord("M-16,-78 H16 M-16,-14 L16,12 L-16,38 M16,-14 L-16,12 L16,38", CRIMSON.light, 5, 2))
    return group(
        placed(-14, 0, toga(BROWN, MARBLE, CRIMSON.base), head(SQUARE, BROWN),
               form(CROP, BLACK_HAIR), eyes("fierce"), brows("stern", weight=9),
               nose("broad", BROWN), mouth("frown", 55), flicks("0,72 2,77 0,83", 3)),
        placed(84, 50, fasces, fist(0, 76, BROWN, 1.1), turn=3))


def senator():
    column = group(rect(-18, -70, 36, 240, MARBLE.base), line("M-7,-66 V165 M7,-66 V165",
                                                              MARBLE.dark, 4),
                   rect(-26, -88, 52, 18, MARBLE.light), studs("-24,-74 24,-74", 10, MARBLE))
    return group(
        both(placed(108, -10, column, scale=0.9)), toga(RUDDY, MARBLE, PURPLE.base),
        head(FAT, RUDDY), side_curls(GREY_HAIR), wrinkles(RUDDY), wreath(GREEN), eyes("sly"),
        brows("raised", GREY_HAIR.light, 8), nose("hooked", RUDDY), mouth("frown", 54),
        flicks("-30,74 0,88 30,74", 4, RUDDY.dark))


def consul():
    eagle = group(
        cord("M0,20 V200", GOLD.dark, 6),
        both(form("M4,0 Q14,-30 32,-40 L30,-24 L34,-20 L28,-8 L30,-2 L8,14Z", GOLD)),
        form("M-8,-14 L-17,-19 C-12,-34 8,-32 7,-14 Q12,10 6,18 L12,28 H-12 L-6,18 Q-12,4 -8,-14Z",
             GOLD), dot(-3, -22, 2, INK), rect(-20, 30, 40, 12, GOLD.base))
    return group(
        placed(-96, -10, eagle, scale=0.95),
        placed(14, 0, toga(TAN, PURPLE, GOLD.base), studs("62,108", 13, GOLD), head(OVAL, TAN),
               form(CROP, HAIR), wreath(GOLD), eyes("open", iris=BLUE.dark),
               brows("stern", HAIR.dark), nose("hooked", TAN), mouth("smirk", 54)))


def matron(*expression):
    return group(
        shape(VEIL, TERRACOTTA.dark), tunic(RUDDY, PARCHMENT), head(FAT, RUDDY, None), blush(0.4),
        form(PARTED, GREY_HAIR), both(flicks("10,-62 30,-40 52,-26", 3, GREY_HAIR.dark)),
        *expression, nose("bulb", RUDDY), form(VEIL_RIM, TERRACOTTA),
        both(*(dot(x, y, 3.5, SAND.light) for x, y in points("12,-82 38,-72 57,-48 67,-16"))),
        both(earring(64, 40, GOLD.base)))


def stew():
    return group(
        flicks("-14,-14 -30,-34 -12,-56|10,-16 24,-36 8,-62", 7, WHITE),
        form("M-42,0 C-42,48 42,48 42,0Z", WOOD), ellipse(0, 0, 42, 11, TERRACOTTA.light),
        dot(-14, 0, 4.5, GREEN.base), dot(6, -2, 4.5, CRIMSON.base), dot(21, 2, 3.5, GREEN.base))


def mother():
    return group(matron(eyes("merry"), brows("raised", STONE.dark, 5), mouth("grin", 52)),
                 placed(80, 118, stew()))


def maiden():
    flower = (form(scalloped("0,-9 9,-3 6,8 -6,8 -9,-3", 1), MARBLE, stroke_width=2.5)
              + dot(0, 0, 4.5, GOLD.base))
    braid = (blob(x, y, 15, 15, HAIR) for x, y in ((44, 142), (50, 122), (54, 100), (55, 78)))
    return group(
        form(whole("M0,-88 C70,-90 80,-10 66,60 L0,90"), matt(HAIR)), tunic(FAIR, SKY, 19), *braid,
        head(SOFT, FAIR, None), blush(), form(PARTED, HAIR),
        eyes("open", iris=GREEN.dark, lashes=True), brows("calm", HAIR.dark, 4),
        nose("small", FAIR), mouth("lips", 48),
        *(placed(x, y, flower) for x, y in points("-54,-46 -30,-70 0,-78 30,-70 54,-46")),
        placed(-88, 112, placed(-50, -6, laurel(56, 88, 46, 3, GREEN)),
               blob(20, -10, 17, 17, MARBLE), line("M20,-10 a4,4 0 1 1 -5,7", MARBLE.dark, 3),
               form("M-38,0 H42 C40,46 -36,46 -38,0Z", BRONZE)))


def doctore():
    return group(
        neck(TAN, 34), tunic(TAN, LEATHER), form("M-60,94 Q0,70 60,94 Q0,190 -60,94Z", CRIMSON),
        form("M-56,96 C-96,90 -118,116 -120,150 Q-84,132 -56,146Z", BRONZE),
        trainer_face(),
        cord("M98,96 C84,50 124,20 122,-20 C120,-56 82,-46 88,-22 C94,0 126,-30 112,-74 "
             "Q106,-92 88,-96", LEATHER.light, 4, 3),
        cord("M102,160 L98,90", LEATHER.dark, 11), fist(100, 128, TAN))


FOLLOWERS = {
    1: (slave, SAND), 2: (commoner, SKY), 3: (foreigner, TEAL), 4: (apprentice, GREEN),
    5: (actor, CRIMSON), 6: (artisan, COPPER), 7: (soldier, SAND), 8: (philosopher, BRONZE),
    9: (augur, NIGHT), 10: (priest, PURPLE), 11: (investor, GREEN), 12: (praetor, SKY),
    13: (senator, BLUE), 14: (consul, CRIMSON), 20: (mother, TEAL), 21: (maiden, ROSE),
    22: (doctore, BLUE),
}


def framed(bust, backdrop):
    return drawing(
        200, 200, rect(0, 0, 200, 200, backdrop.dark, stroke="none"),
        dot(100, 96, 88, backdrop.base), dot(90, 80, 84, glow(backdrop.light)),
        placed(100, 88, bust, scale=0.68),
        rect(5, 5, 190, 190, "none", stroke_width=10, stroke_linejoin="miter"),
        rect(5, 5, 190, 190, "none", stroke=BRONZE.base, stroke_width=5),
        line("M5,195 V5 H195", BRONZE.light, 5), outline=4.5)


def mama():
    """A mother who will not have her darling hurt."""
    rolling_pin = group(cord("M0,-92 V60", WOOD.base, 9),
                        form("M-16,-72 Q0,-78 16,-72 V14 Q0,20 -16,14Z", WOOD),
                        fist(0, 42, RUDDY))
    heart = form(whole("M0,-10 C10,-30 34,-16 22,4 Q14,16 0,26"), CRIMSON)
    return group(
        matron(eyes("fierce", lashes=True), brows("angry", STONE.dark), mouth("call", 53)),
        placed(88, 84, rolling_pin, turn=10), placed(-100, -74, heart, turn=-16),
        placed(-110, -22, heart, scale=0.6, turn=10), star(98, -76, 20, GOLD.base, tips=7))


def lithyia():
    """The keeper of the baths, with a towel on her shoulder and a jug of hot water."""
    jug = group(
        flicks("-10,-44 -24,-62 -8,-82|10,-46 22,-64 8,-88", 6, WHITE),
        cord("M16,-22 C48,-26 46,14 24,20", TERRACOTTA.dark, 6),
        form(whole("M0,-36 L20,-36 Q8,-18 24,-4 C40,14 28,40 14,46 L0,46"), TERRACOTTA),
        line("M-28,12 H28", INK, 4))
    return group(
        blob(0, -92, 30, 22, BLACK_HAIR), tunic(OLIVE, TEAL, 19),
        form("M38,86 Q66,84 88,100 L84,165 H40Z", MARBLE), line("M42,144 H83", BLUE.base, 6),
        head(SOFT, OLIVE, None), blush(), form(PARTED, BLACK_HAIR),
        cord("M-50,-52 Q0,-100 50,-52", GOLD.base, 6), eyes("open", lashes=True),
        brows("raised", BLACK_HAIR.dark, 4), nose("small", OLIVE), mouth("lips", 48),
        both(earring(55, 30, GOLD.base)), placed(-90, 104, jug))


def pictures():
    for number, (bust, backdrop) in FOLLOWERS.items():
        yield f"follower_{number}", framed(bust(), backdrop)
    yield "offer_mama", framed(mama(), ROSE)
    yield "lithyia", framed(lithyia(), SKY)
