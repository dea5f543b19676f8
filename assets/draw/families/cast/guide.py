"""Victorinus, the old trainer who shows the player round."""

from palette import BRONZE, CRIMSON, DARK_LEATHER, GOLD, LEATHER, SAND, WOOD, Tones
from svg import circle, group, line, mirrored, patch, placed, shape

from .faces import BLUSH, GREY_HAIR, GULLET, SQUARE, TAN, eyes, fist, head
from .pen import (WHITE, blob, both, drawing, flicks, form, matt, shadow, shaggy, spot, star,
                  studs, whole)

SCAR = "#a84c3a"
GRIZZLED = Tones("#d9d6d0", "#aeaaa4", "#7f7b78")


def beard():
    return group(
        form("M-58,-2 L-50,0 C-50,18 -42,30 -26,34 H30 C44,30 51,18 51,0 L58,-2 "
             "C64,14 66,30 64,44 L68,52 L61,54 Q60,68 52,76 L53,85 L43,84 Q36,96 24,99 L21,106 "
             "L12,102 L2,110 L-8,102 L-18,106 L-22,98 Q-36,96 -42,84 L-52,85 L-51,76 "
             "Q-60,68 -61,54 L-68,52 L-64,44 C-66,30 -64,14 -58,-2Z", GRIZZLED),
        patch("M-17,78 Q2,86 21,77 Q20,92 12,97 L9,92 L2,103 L-5,92 L-9,97 Q-17,90 -17,78Z",
              GREY_HAIR.light),
        flicks("-56,22 -57,34 -52,44|-53,52 -50,64 -42,72|-36,64 -35,78 -26,88", 3, GRIZZLED.dark),
        flicks("57,24 58,34 54,44|53,52 50,64 43,72|37,66 36,78 28,88", 3, GRIZZLED.base))


def laugh():
    outline = "M-29,46 Q2,50 31,43 C26,79 -20,82 -29,46Z"
    moustache = "M0,34 C12,29 26,33 35,37 Q44,40 49,35 C48,50 30,53 18,50 Q6,48 0,44Z"
    return placed(
        3, 0,
        patch("M-16,68 Q2,86 20,66Z", TAN.dark), patch(outline, GULLET), spot(3, 67, 11, 4, BLUSH),
        patch("M-25,47 L29,45 L25,56 Q2,63 -21,57Z", WHITE),
        shape("M9,49 H17 V58 L9,59.6Z", GOLD.base, stroke_width=1), line(outline, width=3),
        both(shape(moustache, GREY_HAIR.light, stroke_width=3),
             flicks("12,40 24,46 38,44", 3, GRIZZLED.base)))


def face():
    brow = shape("M6,-14 C8,-26 22,-32 34,-30 L40,-34 L42,-28 L52,-28 L49,-22 L57,-15 "
                 "C40,-20 24,-20 6,-14Z", GREY_HAIR.light, stroke_width=3)
    return group(
        both(form(shaggy("42,-64 55,-50 61,-30 62,-8 48,-6", 0.36), GRIZZLED)),
        head(SQUARE, TAN),
        form("M-52,-50 Q0,-70 52,-50 L56,-37 Q0,-57 -56,-37Z", matt(CRIMSON), stroke_width=3),
        studs("-38,-48.5 -19,-52.5 21,-52.5 40,-48", 2.6, GOLD), studs("1,-54", 7.5, GOLD),
        flicks("-16,-37 2,-42 20,-37", 2.6, TAN.dark),
        beard(),
        both(spot(32, 20, 12, 7, BLUSH, 0.16), spot(25, -7, 17, 9, TAN.dark, 0.6)),
        flicks("-35,-33 -33,-4 -40,26", 5, SCAR), line("M-42,15 L-33,17", SCAR, 2),
        placed(2, 0, eyes("kind", gaze=-0.5, iris="#3f7590"),
               both(flicks("14,12 26,9 39,13|42,1 47,-1 52,-4|42,5 48,6 52,9", 2.4, "#8d5430"))),
        placed(1, 1, brow, turn=-3), mirrored(1, placed(-1, 4, brow, turn=2)),
        laugh(),
        shape("M9,-4 C14,4 11,9 15,14 C27,18 27,33 16,35 C10,42 -2,42 -7,35 C-18,34 -18,20 -7,16",
              TAN.base, stroke_width=3.2),
        spot(5, 29, 13, 8, BLUSH, 0.16), spot(1, 22, 6, 4, TAN.light))


def cloak():
    return group(
        shape("M60,140 C30,170 20,250 14,312 Q34,304 46,320 Q64,310 80,322 L170,318 "
              "Q186,310 200,314 C192,260 186,190 170,140Z", CRIMSON.dark),
        patch("M50,160 C32,200 24,260 18,307 Q28,304 35,308 C36,260 42,200 50,160Z", CRIMSON.base))


def skirt():
    strap = (form("M-10,0 H10 V38 Q0,50 -10,38Z", matt(LEATHER)) + studs("0,35", 3.4, GOLD)
             + line("M-5,6 V26", LEATHER.light, 2))
    straps = ((72, 282, 12), (160, 282, -12), (93, 288, 6), (139, 288, -6), (116, 290, 0))
    return group(
        *(placed(x, y, strap, turn=turn) for x, y, turn in straps),
        form("M60,264 Q116,282 172,264 L173,286 Q116,306 59,286Z", DARK_LEATHER),
        studs("70,278 87,282 145,282 162,278", 3.6, BRONZE),
        blob(116, 284, 17, 15, GOLD), star(116, 284, 10, GOLD.dark, tips=8, stroke="none"))


def cuirass():
    return placed(
        116, 0,
        form(whole("M0,132 L44,138 C62,150 66,190 58,216 C60,234 62,252 56,270 Q30,282 0,282"),
             LEATHER),
        both(flicks("2,204 30,222 54,198|4,240 18,246 34,238|4,260 16,264 30,258", 3.6,
                    DARK_LEATHER.base)),
        patch("M-40,190 Q-20,184 -6,194 Q-22,208 -42,200Z", LEATHER.light),
        flicks("0,180 1,220 0,272", 3, DARK_LEATHER.base),
        line("M-50,222 Q-55,246 -50,264 M50,222 Q55,246 50,264", "#e8c47c", 1.4,
             stroke_dasharray="3 4"),
        flicks("26,186 34,194 38,204|33,185 39,190 42,197", 2, LEATHER.light))


def welcoming_arm():
    return group(
        form("M166,156 C190,152 200,180 202,204 L214,196 L232,216 C222,234 208,250 194,248 "
             "C176,244 166,206 162,186Z", matt(TAN)),
        flicks("202,202 198,212 192,218", 3),
        placed(220, 205,
               form("M-15,8 C-22,-2 -26,-12 -29,-25 C-30,-35 -19,-36 -17,-27 L-15,-20 L-17,-46 "
                    "C-17,-55 -5,-56 -5,-47 C-5,-60 8,-60 8,-48 C10,-57 21,-55 20,-43 "
                    "C24,-48 32,-44 30,-36 C26,-20 26,-4 15,10Z", matt(TAN)),
               line("M-5,-47 L-4,-30 M8,-48 L7,-30 M20,-43 L17,-27", width=2.4),
               flicks("-14,-17 0,-12 -1,0|-6,-22 6,-23 18,-17", 2.8, TAN.dark),
               scale=0.88, turn=27),
        placed(214, 215, form("M-17,-13 Q0,-17 17,-13 L19,13 Q0,19 -19,13Z", BRONZE),
               line("M-16,-6 Q0,-10 16,-6 M-17,7 Q0,12 17,7", BRONZE.dark, 1.8),
               studs("-8,1 0,1 8,1", 2.2, GOLD), turn=36),
        form("M158,140 C184,136 200,158 202,182 Q186,196 166,194Z", CRIMSON),
        line("M200,175 Q186,188 168,187", GOLD.base, 3))


def sword_arm():
    """The arm that shoulders the wooden sword of a freed gladiator."""
    rudis = group(
        form("M-9,-24 L-10,-120 L0,-142 L10,-120 L9,-24Z", SAND),
        flicks("0,-30 1,-80 0,-130|-6,-50 -4,-64 -6,-80|5,-84 7,-100 5,-114", 2, WOOD.base),
        shape("M-5,-20 H5 V24 H-5Z", WOOD.dark), blob(0, 28, 9, 8, WOOD),
        form("M-19,-30 H19 Q21,-17 10,-17 H-10 Q-21,-17 -19,-30Z", WOOD))
    return group(
        form("M66,156 C36,156 24,200 22,232 C22,258 44,264 62,256 L84,244 L72,216 L60,220 L70,190Z",
             matt(TAN)),
        flicks("62,219 52,222 46,230", 3), flicks("32,214 38,216 46,212", 3, SCAR),
        placed(62, 239, form("M-11,-18 H11 L12,18 Q0,22 -12,19Z", DARK_LEATHER),
               line("M-6,-10 L6,-2 M6,-10 L-6,-2 M-6,4 L6,12 M6,4 L-6,12", LEATHER.light, 1.8),
               turn=-20),
        form("M28,180 Q46,182 68,192 L64,206 Q42,194 24,198Z", BRONZE),
        form("M32,164 Q52,166 72,178 L68,194 Q46,182 25,184Z", BRONZE),
        form("M76,136 C46,126 26,146 24,172 Q54,166 72,182 Q82,160 76,136Z", BRONZE),
        studs("38,162 52,163 65,169", 2.4, GOLD),
        placed(84, 232, rudis, mirrored(0, fist(0, 0, TAN, scale=0.9)), turn=-33))


def mantle():
    return group(
        form("M68,134 Q116,112 166,134 C168,160 146,184 116,184 C90,184 68,162 68,134Z", CRIMSON),
        flicks("78,150 100,182 140,170", 4, CRIMSON.dark),
        shadow("M84,140 Q116,200 152,140Z"),
        blob(158, 152, 11, 11, GOLD), circle(158, 152, 4.5, CRIMSON.base, stroke_width=1.6))


def pictures():
    figure = group(cloak(), cuirass(), skirt(), welcoming_arm(), mantle(), sword_arm(),
                   placed(117, 76, group(face(), stroke_width=3.5), scale=0.84, turn=4))
    yield "followers_victorinus", drawing(
        260, 340, placed(-2, 2, figure, scale=0.99), outline=2.8)
