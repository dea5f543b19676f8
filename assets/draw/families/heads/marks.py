"""What is on the skin: scars and paint that a player chooses, and the marks of a lost fight."""

from palette import BLUE, CRIMSON, DARK_LEATHER, INK, MARBLE, PURPLE
from svg import ellipse, group, line, patch, shape

from .eyes import EYE_Y, eye_x
from .mouths import mouth_y
from .pen import brush, dots, gleam, pair, shifted, whole

SCAR = "#a8483a"
BLOOD = "#c4161c"


def _scar(*curves, stitches=None):
    sewn = line(stitches, INK, 3, stroke_opacity=0.7) if stitches else ""
    return brush(SCAR, 9, *curves) + gleam(3, *curves, opacity=0.4) + sewn


def skin_mods(female):
    sockets = ("M22 250C26 220 74 218 81 243C76 268 32 270 22 250Z"
               "M-22 250C-26 220 -74 218 -81 243C-76 268 -32 270 -22 250Z")
    mask = whole("M0 226Q50 204 111 216L104 230L112 242L103 254L111 272Q60 292 22 272L0 262")
    eye_patch = (
        line("M-112 196L-78 226M-26 232L102 158", INK, 9)
        + shape("M-86 224Q-52 214 -18 228Q-18 276 -52 278Q-86 272 -86 224Z", DARK_LEATHER.light,
                stroke_width=5)
        + gleam(7, "-76 254 -76 228 -46 229", opacity=0.2)
    )
    choices = [
        "",
        _scar("-72 160 -66 196 -58 232", "-54 260 -50 290 -54 322",
              stitches="M-77 184L-59 180M-61 280L-43 278M-60 298L-44 298"),
        _scar("48 280 72 296 92 324", "92 278 70 296 54 322", "-58 166 -40 172 -20 190"),
        pair(brush(CRIMSON.base, 12, "42 272 48 300 44 326", "62 272 68 298 62 334",
                   "82 268 86 290 80 318", opacity=0.9)),
        patch(mask + sockets, INK, fill_opacity=0.6, fill_rule="evenodd"),
        pair(brush(BLUE.base, 11, "32 276 66 288 102 270", "42 294 68 304 96 290"))
        + patch(whole("M0 166L10 184L0 206"), BLUE.base),
        pair(dots(SCAR, 5, 34, 280, 48, 288, 62, 279, 76, 286, 60, 296, 42, 300, 84, 274,
                  opacity=0.7)),
        eye_patch,
        pair(brush(MARBLE.light, 11, "24 190 48 164 84 176", "92 272 84 304 56 312"),
             dots(MARBLE.light, 9, 36, 282, 52, 287, 68, 283))
        + brush(MARBLE.light, 12, "0 374 0 388 0 404"),
    ]
    return [shifted(0, 0, mod, across=0.92) if female and mod else mod for mod in choices]


def black_eye(female):
    ring = "M-36 0C-36 -36 40 -36 41 0C42 44 -34 44 -36 0ZM-24 5Q0 -12 26 1Q4 18 -24 5Z"
    swelling = shape("M-27 4C-22 -26 24 -26 30 0Q2 -8 -27 4Z", PURPLE.base, stroke_width=4)
    return shifted(eye_x(female), EYE_Y,
                   patch(ring, PURPLE.dark, fill_opacity=0.62, fill_rule="evenodd"), swelling,
                   brush(PURPLE.light, 6, "-16 -8 -2 -18 14 -12", "-18 20 2 30 24 17"))


def bloody_lip(female):
    drip = "M12 2Q22 -3 32 1Q33 12 29 20Q34 38 26 40Q17 38 22 22Q12 16 12 2Z"
    return shifted(-4 if female else 0, mouth_y(female), shape(drip, BLOOD, stroke_width=2.5),
                   gleam(3, "18 4 18 10 22 14", opacity=0.6))


def bruising(female):
    def bruise(x, y, size):
        return (ellipse(x, y, size, size * 0.72, PURPLE.base, fill_opacity=0.35)
                + ellipse(x + 2, y + 1, size * 0.6, size * 0.42, PURPLE.dark, fill_opacity=0.45))

    bruises = group(bruise(-70, 294, 28), bruise(52, 180, 24), stroke="none")
    grazes = brush(BLOOD, 5, "-88 296 -74 288 -60 278", "-80 306 -66 298 -52 288",
                   "38 170 50 178 68 184", "66 312 78 306 90 296")
    return shifted(0, 0, bruises, grazes, across=0.9 if female else 1)
