"""Victorinus, the old trainer who shows the player round."""

from palette import BRONZE, CRIMSON, DARK_LEATHER, GOLD, LEATHER, WOOD
from svg import circle, group, line, mirrored, patch, placed, shape

from .faces import GREY_HAIR, GULLET, BLUSH, SQUARE, TAN, eyes, fist, head
from .pen import (WHITE, blob, both, drawing, flicks, form, matt, shadow, shaggy, spot, star,
                  studs, whole)

SCAR = "#b8604a"


def beard():
    return group(
        form(shaggy("-58,4 -47,26 0,30 47,26 58,4 62,30 58,56 46,80 26,98 0,108 -24,98 -45,80 "
                    "-58,56 -62,30", 0.24), GREY_HAIR),
        flicks("-50,44 -50,60 -42,72|-34,68 -32,82 -24,90|-12,86 -10,96 -5,103|10,86 10,94 6,101|"
               "-22,76 -19,82 -14,86", 3.5, GREY_HAIR.dark),
        flicks("50,42 52,56 45,68|35,68 34,80 26,89", 3.5, "#7d7870"))


def laugh():
    outline = "M-27,44 Q2,50 31,42 C26,80 -20,82 -27,44Z"
    moustache = ("M0,34 C12,28 28,32 38,36 C44,38 50,36 53,31 C54,48 38,54 24,51 "
                 "C12,50 4,46 0,42Z")
    return placed(
        3, 0,
        patch("M-16,68 Q2,86 20,66Z", TAN.base), patch(outline, GULLET), spot(3, 67, 12, 5, BLUSH),
        patch("M-26,46 H30 L25,56 Q2,63 -22,57Z", WHITE), patch("M10,50 H17 V58 L10,60Z", GOLD.base),
        line(outline, width=3),
        both(shape(moustache, GREY_HAIR.light, stroke_width=3),
             flicks("10,39 22,46 38,44", 3, GREY_HAIR.dark)))


def face():
    brow = shape("M6,-14 C8,-26 22,-32 34,-30 L40,-34 L42,-28 L52,-28 L49,-22 L57,-15 "
                 "C40,-20 24,-20 6,-14Z", GREY_HAIR.light, stroke_width=3)
    return group(
        both(form(shaggy("40,-66 58,-52 66,-30 64,-6 48,-6", 0.42), GREY_HAIR)),
        head(SQUARE, TAN),
        form("M-55,-42 Q0,-66 55,-42 L57,-28 Q0,-52 -57,-28Z", LEATHER, stroke_width=3),
        studs("-40,-41 -20,-45.5 22,-45.5 42,-40", 2.6, GOLD), studs("1,-47", 7.5, GOLD),
        beard(),
        patch("M-50,16 C-40,8 -20,10 -10,22 L12,22 C22,10 42,8 51,16 L46,34 H-46Z", TAN.base),
        both(spot(33, 23, 14, 9, BLUSH, 0.3), spot(25, -7, 17, 9, TAN.dark, 0.6)),
        flicks("-35,-33 -33,-4 -40,26", 5, SCAR), line("M-42,15 L-33,17", SCAR, 2),
        placed(2, 0, eyes("kind", gaze=-0.5, iris="#3f7590"),
               both(flicks("14,12 26,9 39,13|42,1 47,-1 52,-4|42,5 48,6 52,9", 2.4, "#8d5430"))),
        placed(2, -3, brow, turn=-5), mirrored(1, placed(0, 1, brow, turn=3)),
        laugh(),
        shape("M9,-4 C14,4 11,9 15,14 C27,18 27,33 16,35 C10,42 -2,42 -7,35 C-18,34 -18,20 -7,16",
              TAN.base, stroke_width=3.2),
        spot(5, 29, 13, 8, BLUSH, 0.28), spot(1, 22, 6, 4, TAN.light))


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
        flicks("0,180 1,220 0,272", 3, DARK_LEATHER.base),
        line("M-50,222 Q-55,246 -50,264 M50,222 Q55,246 50,264", "#e8c47c", 1.4,
             stroke_dasharray="3 4"),
        flicks("26,186 34,194 38,204|33,185 39,190 42,197", 2, LEATHER.light))


def welcoming_arm():
    return group(
        form("M166,156 C190,152 200,180 202,204 L214,196 L232,216 C222,234 208,250 194,248 "
             "C176,244 166,206 162,186Z", matt(TAN)),
        flicks("202,202 198,212 192,218", 3),
        placed(221, 203,
               form("M-13,4 C-18,-6 -24,-12 -29,-22 C-32,-31 -23,-33 -18,-26 L-11,-19 L-13,-46 "
                    "C-13,-55 -3,-55 -2,-46 L0,-33 L2,-51 C3,-59 13,-58 12,-49 L11,-32 L16,-45 "
                    "C19,-52 27,-49 25,-41 L20,-26 L25,-32 C30,-37 36,-31 32,-25 "
                    "C26,-16 22,-4 13,5Z", matt(TAN)),
               flicks("-10,-19 0,-14 -1,-3|-2,-24 8,-22 17,-17", 2.4, TAN.dark),
               scale=0.86, turn=16),
        placed(214, 215, form("M-17,-13 Q0,-17 17,-13 L19,13 Q0,19 -19,13Z", BRONZE),
               line("M-16,-6 Q0,-10 16,-6 M-17,7 Q0,12 17,7", BRONZE.dark, 1.8),
               studs("-8,1 0,1 8,1", 2.2, GOLD), turn=36),
        form("M158,140 C184,136 200,158 202,182 Q186,196 166,194Z", CRIMSON),
        line("M200,175 Q186,188 168,187", GOLD.base, 3))


def sword_arm():
    """The arm that shoulders the wooden sword of a freed gladiator."""
    rudis = group(
        form("M-10,-24 L-11,-124 L0,-146 L11,-124 L10,-24Z", WOOD),
        flicks("0,-30 1,-80 0,-132|-6,-50 -4,-64 -6,-80|5,-84 7,-100 5,-114", 2, WOOD.dark),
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
        form("M76,136 C50,132 32,148 28,170 Q54,166 74,182Z", BRONZE),
        studs("38,162 52,163 65,169", 2.4, GOLD),
        placed(84, 230, rudis, mirrored(0, fist(0, 0, TAN, scale=0.88)), turn=-27))


def mantle():
    return group(
        form("M68,134 Q116,112 166,134 C168,160 146,184 116,184 C90,184 68,162 68,134Z", CRIMSON),
        flicks("78,150 100,182 140,170", 4, CRIMSON.dark),
        shadow("M84,140 Q116,200 152,140Z"),
        blob(158, 152, 11, 11, GOLD), circle(158, 152, 4.5, CRIMSON.base, stroke_width=1.6))


def pictures():
    yield "followers_victorinus", drawing(
        260, 340, cloak(), cuirass(), skirt(), welcoming_arm(), mantle(), sword_arm(),
        placed(117, 76, group(face(), stroke_width=3.5), scale=0.84, turn=4), outline=2.8)
