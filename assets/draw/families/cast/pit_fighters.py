"""The five pit fighters. `hurt` runs from 0, unhurt, to 4, out on their feet."""

from palette import (BLUE, BRONZE, DARK_LEATHER, GOLD, GREEN, HAIR, INK, IRON, LEATHER, MARBLE,
                     PARCHMENT, PURPLE, RUST, SKY, STEEL, STONE, WOOD, Tones)
from svg import circle, group, line, mirrored, patch, placed, shape

from .faces import (BLACK_HAIR, BLUSH, FAIR, FAT, GAUNT, GINGER_HAIR, GULLET, OLIVE, RUDDY, SOFT,
                    SQUARE, brows, earring, eye, eyes, fist, head, mouth, nose)
from .pen import (WHITE, blob, both, cord, dot, drawing, flicks, form, matt, polar, shadow, shaggy,
                  spot, star, studs, whole)

SALLOW = Tones("#ecdcae", "#d3bd88", "#a88f5e")
SACKING = Tones("#8c9078", "#666b56", "#464a3b")
HIDE = Tones("#b8734c", "#96533a", "#6e382a")
MUZZLE = Tones("#f0cbb0", "#dca78a", "#b57d64")
BLOOD = "#c4201c"
BRUISE = "#5d2f82"

STATES = 5


def since(hurt, first, *marks):
    """Marks that appear at one state and stay."""
    return "".join(marks) if hurt >= first else ""


def until(hurt, last, *things):
    """Things that are lost after one state."""
    return "".join(things) if hurt <= last else ""


def gash(x, y, turn=0, scale=1):
    return placed(x, y, flicks("-15,0 0,-3 15,0", 6.5, BLOOD), flicks("-11,0 0,-2 11,0", 2, GULLET),
                  turn=turn, scale=scale)


def plaster(x, y):
    strip = shape("M-15,-5 H15 V5 H-15Z", PARCHMENT.light, stroke_width=2)
    return placed(x, y, strip, turn=35) + placed(x, y, strip, turn=-45)


def crack(x, y, turn=0):
    return placed(x, y, line("M0,0 l-5,9 l7,6 l-4,11 M2,15 l8,3", width=2.4), turn=turn)


def gaze(hurt, brow_colour, weight, **look):
    """Eyes and brows, from menace through a black eye to a daze."""
    swollen = blob(-24, 0, 17, 13, PURPLE, stroke_width=2) + flicks("-39,1 -24,7 -9,2", 4)
    dazed = (circle(24, 0, 13, WHITE, stroke_width=2.6)
             + line("M24,0 a2,2 0 0 1 4,1 a5,5 0 0 1 -10,-1 a7.5,7.5 0 0 1 15,-2", width=2))
    seen = (eyes("fierce", **look), eyes("fierce", **look), eyes("fierce", left="sly", **look),
            eye("wide", **look) + swollen, dazed + swollen)[hurt]
    right, left = (("angry", "angry"), ("angry", "angry"), ("angry", "stern"),
                   ("worried", "worried"), ("raised", "worried"))[hurt]
    return group(since(hurt, 2, spot(-24, 2, 21, 18, BRUISE, 0.65)), seen,
                 brows(right, brow_colour, weight, left))


def lolling_tongue(x, y):
    return placed(x, y, shape("M-8,0 Q0,-4 9,0 C14,24 -8,26 -8,0", "#ee7a80", stroke_width=2.4),
                  line("M1,3 V12", BLUSH, 2), turn=-16)


def grimace(hurt, unhurt, y=53):
    gaps = patch("M-13,-3 H0 V5 H-13Z M13,5 H24 V13 L13,11Z", INK)
    slack = group(shape("M-24,8 C-18,-8 14,-8 24,2 C28,20 6,14 -4,16 C-14,20 -28,20 -24,8Z", GULLET,
                        stroke_width=3),
                  patch("M-12,-1 L-4,-3 V5 H-11Z M8,-2 L15,0 L13,5 H8Z", WHITE),
                  lolling_tongue(6, 10))
    clenched = mouth("clenched", 0)
    return placed(0, y, (unhurt, mouth("frown", 0), clenched, clenched + gaps, slack)[hurt])


def face_wounds(hurt):
    sweat = shape("M0,-12 C10,2 8,9 0,9 C-8,9 -10,2 0,-12Z", SKY.base, stroke_width=2)
    return group(
        since(hurt, 1, gash(36, 22, -25), spot(-38, 30, 10, 7, BRUISE, 0.3)),
        since(hurt, 2, line("M-6,37 Q-9,42 -8,49", BLOOD, 4.5)),
        since(hurt, 3, plaster(-40, 33), placed(52, -22, sweat), gash(38, 34, -20, 0.8)))


def bandage(hurt, y=-44):
    return since(hurt, 4, placed(
        0, y, form("M56,-4 L80,-16 L76,0 L86,16 L58,8Z", MARBLE),
        form("M-58,-8 Q0,-28 58,-10 L60,10 Q0,-6 -60,14Z", MARBLE),
        line("M-56,4 Q0,-16 56,-6", MARBLE.dark, 2), spot(-22, -6, 10, 7, BLOOD), turn=-4))


def chest(skin, width):
    """Bare shoulders that end in the curve of a bust."""
    return group(
        form(whole(f"M0,40 L{width * 0.34:g},50 L{width * 0.42:g},76 C{width * 0.8:g},80 "
                   f"{width},96 {width},126 C{width * 0.8:g},150 40,158 0,158"), matt(skin)),
        both(flicks("8,112 26,104 52,108", 4, skin.dark)),
        flicks("0,120 1,136 0,152", 4, skin.dark),
        shadow("M-32,70 Q0,124 36,70Z"))


def sorex(hurt):
    ear = blob(56, -78, 25, 26, SACKING) + spot(57, -77, 14, 15, "#cf9088")
    torn_ear = form("M36,-66 C26,-96 50,-108 62,-102 L56,-84 L70,-88 L68,-74 L80,-72 L60,-50Z",
                    SACKING)
    sneer = (mouth("grin", 0) + shape("M-7,0 H9 V15 H-7Z M1,0 V15", GOLD.light, stroke_width=2))
    body = group(
        form(shaggy("0,50 50,72 82,100 88,128 60,140 30,148 0,150 -30,148 -60,140 -88,128 -82,100 "
                    "-50,72", 0.2), SACKING),
        shape("M40,104 L66,100 L70,124 L44,128Z", LEATHER.base, stroke_width=2,
              stroke_dasharray="4 3"),
        cord("M-40,92 Q0,126 40,92 M0,110 L-8,138 M0,110 L10,134", PARCHMENT.dark, 4, 2))
    face = group(
        mirrored(0, ear), torn_ear if hurt >= 2 else ear,
        form(whole("M0,-100 C50,-96 78,-40 72,20 C68,66 40,92 0,104"), SACKING),
        shape(whole("M0,-70 C40,-66 64,-30 61,20 C58,60 30,86 0,94"), INK),
        head(GAUNT, SALLOW, None),
        form(shaggy("-50,-24 -44,-64 0,-80 44,-64 50,-24 34,-46 12,-42 -10,-48 -32,-42", 0.4),
             BLACK_HAIR),
        form(whole("M0,-100 C44,-96 70,-56 71,-6 C56,-44 34,-60 0,-66"), SACKING),
        both(spot(24, 6, 16, 10, SALLOW.dark)), gaze(hurt, INK, 6, iris="#b8860b"),
        grimace(hurt, sneer, 55),
        shape("M5,0 C12,12 30,24 30,34 C26,42 2,40 -9,32", SALLOW.base, stroke_width=3),
        spot(22, 33, 7, 5, BLUSH, 0.5),
        both(flicks("22,44 44,38 66,38|24,48 44,48 64,54", 2)), face_wounds(hurt), bandage(hurt))
    blade = ("M-9,-20 L-12,-52 L-2,-46 L4,-56 L10,-48 L9,-20Z" if hurt >= 3
             else "M-9,-20 C-18,-50 -10,-84 14,-104 C6,-76 14,-48 9,-20Z")
    knife = group(form(blade, STEEL), spot(0, -36, 5, 8, RUST.base, 0.8),
                  cord("M-15,-22 H15 M0,-20 V26", RUST.base, 6, 3), fist(0, 2, SALLOW, 0.85))
    return body, face, knife


def bruto(hurt):
    underbite = (flicks("-30,8 0,-6 30,4", 5)
                 + both(shape("M13,2 L18,-12 L24,4Z", WHITE, stroke_width=2)))
    body = group(
        chest(RUDDY, 108), both(cord("M44,80 L40,116", LEATHER.base, 8, 3)),
        form("M-54,112 Q0,122 54,112 L60,149 Q0,166 -60,149Z", MARBLE),
        spot(22, 136, 12, 8, BLOOD, 0.7), dot(40, 128, 3.5, BLOOD), dot(-22, 140, 5, BLOOD),
        flicks("74,100 80,104 78,112|84,108 90,112 88,120|66,112 72,116 70,124", 2.4),
        since(hurt, 2, gash(80, 126, -30)))
    face = group(
        since(hurt, 2, blob(32, -68, 12 + 2 * hurt, 10 + 2 * hurt, RUDDY._replace(base="#ee7a70"))),
        head(FAT, RUDDY), until(hurt, 2, earring(68, 26, GOLD.base)),
        shadow("M-66,36 Q-36,44 -18,34 H18 Q36,44 66,36 C68,76 30,90 0,90 C-30,90 -68,76 -66,36Z"),
        flicks("-28,76 0,88 28,76|-22,-38 0,-32 22,-38|-16,-46 0,-42 16,-46", 3, RUDDY.dark),
        line("M-30,-66 L-8,-52 M-28,-58 l6,-9 M-20,-53 l6,-9 M-13,-49 l5,-8", "#9c4434", 2),
        gaze(hurt, INK, 13), grimace(hurt, underbite, 59),
        both(shape("M0,36 C18,28 44,36 46,70 C36,54 20,46 0,45Z", BLACK_HAIR.base,
                   stroke_width=2.4)),
        nose("bulb", RUDDY), spot(2, 28, 13, 8, BLUSH, 0.4), face_wounds(hurt), bandage(hurt))
    edge = ("L-26,-98 L-12,-88 L-27,-78 L-27,-62 L-16,-56 L-27,-48" if hurt >= 3
            else "Q-30,-70 -27,-48")
    cleaver = group(cord("M10,-36 V26", WOOD.base, 10, 3),
                    form(f"M20,-30 V-108 H-24 {edge} L-24,-30Z", IRON),
                    line("M-17,-102 V-94 M-19,-44 V-36", STEEL.light, 4), dot(8, -96, 4.5, INK),
                    since(hurt, 2, crack(4, -78)), fist(10, 0, RUDDY))
    return body, face, placed(-2, 2, cleaver, turn=4)


def vipera(hurt):
    plait = "".join(blob(x, y, 12, 13, BLACK_HAIR)
                    for x, y in ((62, 96), (66, 78), (67, 58), (66, 38), (64, 18)))
    cobra = group(form(whole("M0,-44 C22,-44 26,-16 8,-2 L6,12 L0,14"), GREEN),
                  shape("M-5,-24 H5 L3,10 H-3Z", GOLD.light, stroke_width=1.6),
                  form(whole("M0,-46 C14,-46 12,-30 0,-20"), GREEN, stroke_width=2.2),
                  both(dot(4.5, -36, 2.2, BLOOD)))
    body = group(
        form(whole("M0,-60 L60,-40 L70,90 L0,100"), matt(BLACK_HAIR)), chest(OLIVE, 86),
        form("M-68,128 Q-34,112 0,134 Q34,112 68,128 L62,144 Q0,172 -62,144Z", GREEN),
        form("M-32,74 Q0,96 32,74 L48,84 Q0,146 -48,84Z", GOLD),
        studs("-26,95 0,105 26,95", 5, GREEN), since(hurt, 2, gash(66, 114, -30)))
    face = group(
        both(plait, studs("61,110", 6, GOLD)), head(SOFT, OLIVE, None),
        form(whole("M0,-88 C50,-90 72,-50 60,10 C52,-10 48,-30 40,-42 L0,-46"), BLACK_HAIR),
        since(hurt, 2, flicks("-50,-60 -76,-70 -84,-46|54,-56 74,-76 86,-58|30,-44 46,-10 38,14", 6,
                              BLACK_HAIR.base)),
        both(patch("M8,0 Q22,-20 52,-14 Q40,10 8,0Z", GREEN.base)),
        gaze(hurt, INK, 5, iris=GOLD.base, lashes=True), nose("small", OLIVE),
        grimace(hurt, mouth("lips", 0) + both(patch("M6,0 L9,9 L12,-1Z", WHITE)), 48),
        face_wounds(hurt), form("M-57,-46 Q0,-66 57,-46 L58,-34 Q0,-52 -58,-34Z", GOLD),
        placed(0, -56, cobra, turn=(0, 0, 12, 38, 74)[hurt]), bandage(hurt, -36))
    prong = shape("M0,-18 L8,2 H-8Z", STEEL.base, stroke_width=2.6)
    outer = cord("M0,-128 Q19,-128 18,-168", STEEL.base, 5, 2.6) + placed(18, -168, prong)
    trident = group(cord("M0,30 V-124", WOOD.base, 7, 3), until(hurt, 2, outer),
                    until(hurt, 3, mirrored(0, outer)), cord("M0,-120 V-180", STEEL.base, 5, 2.6),
                    placed(0, -180, prong), studs("0,-120", 7, GOLD), fist(0, 0, OLIVE, 0.8))
    return body, face, placed(0, 0, trident, turn=4)


def ursus(hurt):
    bear_eye = (line("M22,-88 l12,10 M34,-88 l-12,10", width=3) if hurt == 4
                else shape("M19,-78 L37,-88 Q36,-74 19,-78Z", GOLD.base, stroke_width=2))
    fang = shape("M24,-46 L31,-26 L38,-44Z", WHITE, stroke_width=2.2)
    plait = group(*(blob(20, y, 10, 10, GINGER_HAIR) for y in (142, 128, 114)),
                  cord("M13,136 H27", IRON.light, 4, 2))
    body = group(
        chest(FAIR, 106),
        both(form(shaggy("40,40 72,60 96,80 106,106 102,130 78,138 54,128 42,96", 0.42), LEATHER),
             flicks("70,84 78,94 78,106|86,104 92,112 90,122", 3, HAIR.dark)))
    face = group(
        until(hurt, 2, blob(54, -96, 18, 18, LEATHER), spot(54, -96, 9, 9, HAIR.dark)),
        blob(-54, -96, 18, 18, LEATHER), spot(-54, -96, 9, 9, HAIR.dark),
        form(shaggy("0,-110 36,-104 62,-80 74,-44 76,-6 72,34 0,60 -72,34 -76,-6 -74,-44 -62,-80 "
                    "-36,-104", 0.3), LEATHER),
        head(SQUARE, FAIR, None),
        patch("M-56,-10 H56 V14 L40,8 L30,18 L0,8 L-30,18 L-40,8 L-56,14Z", BLUE.base,
              fill_opacity=0.75),
        both(plait),
        form(shaggy("-58,16 -36,38 0,36 36,38 58,16 62,48 54,78 34,102 0,112 -34,102 -54,78 -62,48",
                    0.22), GINGER_HAIR),
        both(flicks("48,52 48,68 40,80|26,82 24,94 16,102", 3, GINGER_HAIR.dark)),
        gaze(hurt, GINGER_HAIR.dark, 12, iris=SKY.dark),
        grimace(hurt, placed(0, 0, mouth("call", 0), scale=1.3), 57),
        both(shape("M0,36 C16,30 40,38 44,66 C30,54 14,50 0,46Z", GINGER_HAIR.light,
                   stroke_width=2.6)),
        nose("broad", FAIR), face_wounds(hurt), mirrored(0, fang), until(hurt, 1, fang),
        form(whole("M0,-102 C40,-100 64,-70 62,-30 Q36,-50 0,-42"), LEATHER, stroke="none"),
        line("M-62,-30 Q-36,-50 0,-42 Q36,-50 62,-30"), both(bear_eye),
        form(whole("M0,-80 C18,-80 30,-56 24,-44 Q10,-38 0,-44"), BRONZE, stroke_width=2.6),
        shape(whole("M0,-68 L11,-66 Q10,-55 0,-53"), INK), bandage(hurt, -32))
    edge = "L-34,-104 L-18,-94 L-36,-84 L-22,-72 L-32,-62" if hurt >= 3 else "Q-42,-90 -32,-62"
    axe = group(cord("M6,30 V-118", WOOD.base, 9, 3),
                form(f"M16,-106 H0 Q-14,-108 -24,-124 {edge} L-22,-50 Q-16,-78 0,-82 H16Z", STEEL),
                studs("6,-94", 3.5, BRONZE), fist(6, 0, FAIR))
    return body, face, placed(-2, 0, axe, turn=6)


def minotaur(hurt):
    horn = (form("M40,-62 C70,-60 86,-76 82,-116 C112,-84 108,-34 50,-30Z", PARCHMENT)
            + cord("M68,-62 L76,-38", GOLD.base, 5, 2))
    stump = form("M40,-62 L66,-66 L64,-56 L76,-52 L70,-44 L78,-36 L50,-30Z", PARCHMENT)
    snort = flicks("30,50 52,54 64,72|30,56 44,66 46,84", 7, WHITE)
    spikes = (placed(x, y, form("M-7,0 L0,-24 L7,0Z", STEEL), turn=turn)
              for x, y, turn in ((74, 80, 10), (94, 92, 30)))
    body = group(
        chest(HIDE, 110), cord("M56,90 L-30,150", DARK_LEATHER.light, 14, 3),
        studs("26,111 6,125 -14,139", 3.5, GOLD), until(hurt, 2, *spikes),
        form("M48,78 C84,64 114,94 110,130 Q70,128 48,78Z", GOLD),
        line("M58,84 Q76,116 104,122", GOLD.dark, 2.5), since(hurt, 2, crack(84, 86, 10)),
        since(hurt, 1, gash(40, 140, -20)))
    face = group(
        both(form("M52,-26 C72,-32 92,-20 98,-4 C80,6 62,2 52,-6Z", HIDE),
             patch("M62,-18 Q80,-20 88,-7 Q72,-4 62,-10Z", MUZZLE.dark)),
        stump if hurt >= 3 else horn, mirrored(0, stump if hurt == 4 else horn),
        form(whole("M0,-78 C36,-78 60,-58 62,-20 C64,10 52,30 44,60 C40,92 20,100 0,100"), HIDE),
        form(shaggy("-40,-66 -20,-84 8,-88 36,-72 30,-50 12,-38 -6,-34 -26,-46", 0.35), BLACK_HAIR),
        placed(0, -6, gaze(hurt, INK, 13, iris="#ff3b1f"), scale=1.14),
        flicks("-14,12 0,6 14,12|-18,20 0,13 18,20", 3),
        since(hurt, 1, gash(42, 16, -35)), since(hurt, 3, plaster(-44, 22)),
        form(whole("M0,24 C30,22 48,36 48,58 C48,82 26,96 0,96"), MUZZLE),
        grimace(hurt, mouth("clenched", 0), 73),
        both(shape("M12,46 C14,34 32,36 31,46 C28,54 18,54 12,46Z", INK)),
        since(hurt, 2, line("M-24,52 V64", BLOOD, 4.5)),
        cord("M-14,49 C-22,74 22,74 14,49", GOLD.base, 4.5, 2.2), until(hurt, 1, both(snort)),
        bandage(hurt, -48))
    club = group(cord("M0,30 V-44", WOOD.dark, 10, 3),
                 star(0, -58, 32 if hurt < 3 else 25, STEEL.base, tips=8, waist=0.55),
                 blob(0, -58, 20, 20, IRON), studs("-2,-60", 5, STEEL),
                 since(hurt, 3, crack(8, -74)), fist(0, 2, HIDE, 1.05))
    return body, face, placed(2, 4, club, turn=6)


def circling_stars():
    places = (polar(1, angle) for angle in (-70, -20, 40, 100))
    return group(line("M-74,-84 C-90,-116 70,-124 80,-92", STONE.light, 2),
                 *(star(x * 76, y * 14 - 94, 11, GOLD.base, turn=x * 30, stroke_width=2.2)
                   for x, y in places))


def pit_fighter(parts, hurt):
    body, face, weapon = parts(hurt)
    return drawing(400, 480, placed(
        200, 209, body, placed(0, (0, 0, 1, 3, 7)[hurt], face, turn=(0, -2, 2, -4, 7)[hurt]),
        placed(-74, 118 + hurt, weapon, turn=-8), since(hurt, 4, circling_stars()), scale=1.62),
        outline=3.4)


def pictures():
    for number, parts in enumerate((sorex, bruto, vipera, ursus, minotaur), 1):
        for hurt in range(STATES):
            yield f"PitBoss{number}_{hurt + 1}", pit_fighter(parts, hurt)
