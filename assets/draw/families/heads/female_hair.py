"""Women's hair, each style as what lies on the head and what hangs behind it."""

from palette import CRIMSON, GOLD, HAIR, INK
from svg import circle, line, mirrored, patch, shape

from .locks import band, braid, curls, lights, mass, strands
from .pen import pair, scallops, shade, whole


def _behind(d, *details):
    return mass(d) + shade(d, 0.28) + "".join(details)


def _parted():
    """Hair drawn back from a middle parting."""
    return (
        mass(whole("M0 78C64 62 118 112 116 196Q116 226 104 256Q98 214 86 196Q34 180 0 136"))
        + shade("M66 86Q116 120 113 196Q113 222 105 244Q104 140 66 86Z")
        + line("M0 80L0 136", INK, 4)
        + pair(strands("6 124 50 160 104 188", "8 100 80 110 108 170"))
        + lights("-14 90 -70 84 -100 150", "-16 118 -44 132 -80 166", "20 112 46 122 66 144")
    )


def flowing():
    back = whole("M0 90L90 110Q124 170 128 240C132 290 160 310 150 356Q144 380 158 404"
                 "Q136 408 128 394Q128 432 98 450Q100 432 90 424Q72 444 50 440L0 400")
    front = ("M-28 76C40 48 120 96 120 196Q124 262 136 300Q104 290 96 214Q30 200 -30 138"
             "Q-52 184 -92 208Q-100 286 -134 304Q-120 260 -120 196C-122 130 -86 74 -28 76Z")
    return (
        mass(front) + shade("M64 82Q118 116 117 196Q120 256 130 292Q106 270 104 206Q104 130 64 82Z")
        + strands("-26 126 30 172 96 194", "-20 100 70 104 108 196", "-34 124 -64 168 -104 196",
                  "-30 80 -32 106 -30 136")
        + lights("-42 90 -92 104 -108 176", "-12 88 40 76 80 116", "-8 118 26 130 62 162")
    ), _behind(back, pair(strands("118 290 146 340 124 390", "100 340 116 380 100 424")))


def bob():
    fringe = scallops(-0.06, 88, 186, 46, 186, 40, 168, 34, 187, -26, 187, -34, 164, -40, 186,
                      -88, 186)
    return (
        mass("M0 72C84 72 124 126 126 210Q134 300 124 342Q104 362 78 358Q98 300 88 186"
             f"{fringe}Q-98 300 -78 358Q-104 362 -124 342Q-134 300 -126 210C-124 126 -84 72 0 72Z")
        + shade("M70 90Q122 124 123 210Q131 300 121 340L100 353Q120 190 70 90Z")
        + pair(strands("40 168 38 120 14 88", "104 330 116 220 76 120"))
        + lights("-102 170 -92 110 -44 90", "-62 160 -58 120 -34 102", "-12 160 -14 124 -6 96",
                 "-112 300 -118 250 -110 200")
    ), _behind(whole("M0 200L108 200Q124 290 116 344Q60 372 0 360"))


def plaits():
    return _parted(), pair(braid(104, 264, 5, turn=-4, scale=1.08))


def war_tail():
    tail = ("M-16 78C-30 20 40 0 92 22C150 46 168 110 160 170Q156 214 182 250Q156 250 146 232"
            "Q146 280 166 306Q116 290 112 210L70 100Z")
    diadem = whole("M0 124L18 146Q56 142 104 172L100 190Q50 160 0 172")
    return (
        mass(tail) + shade("M100 60Q150 100 142 232Q144 270 158 298Q118 280 114 210L80 100Z")
        + strands("16 62 110 20 140 170", "40 74 116 80 130 230")
        + lights("-4 56 16 14 84 32", "100 46 140 76 148 130")
        + band(8, 72, 52, turn=8, tones=CRIMSON) + _parted()
        + shape(diadem, GOLD.base, stroke_width=5) + line("M-94 174Q-56 152 -20 155", GOLD.light, 4)
        + circle(0, 153, 9, CRIMSON.light, stroke_width=4)
        + pair(mass("M92 196Q112 250 96 318Q92 290 88 270Q94 230 92 196Z", stroke_width=4))
    ), _behind(whole("M0 200L100 200Q108 300 124 362L104 354Q104 390 88 408L76 390L0 380"))


def matron():
    return (
        mass("M-46 90C-70 20 70 20 46 90Z") + strands("-24 74 -16 44 20 42", "0 74 14 54 36 58")
        + lights("-38 70 -34 44 -4 42", width=8) + _parted()
        + line("M-84 106Q0 54 84 106", INK, 17) + line("M-84 106Q0 54 84 106", GOLD.base, 8)
        + curls(17, -102, 216, 102, 216, -96, 186, 96, 186, -76, 164, 76, 164, -48, 150, 48, 150,
                -17, 143, 17, 143)
    ), pair(curls(14, 102, 368, 106, 344, 104, 320, 100, 296))


def undercut():
    sweep = ("M58 150C84 110 60 66 10 62L16 48Q-20 48 -44 66C-110 72 -134 140 -128 210L-142 232"
             "L-124 234Q-128 284 -100 322Q-102 290 -92 262L-84 282Q-90 230 -74 196L-64 208"
             "Q-44 180 -16 168L-18 184Q16 156 58 150Z")
    return (
        patch("M30 90C80 100 102 146 102 200L102 246L92 240Q92 176 50 150Z", HAIR.base,
              fill_opacity=0.45)
        + mass(sweep)
        + strands("54 130 -40 110 -76 190", "50 104 -90 80 -104 250", "40 148 0 146 -16 168")
        + lights("30 80 -80 60 -114 170", "30 114 -36 104 -70 156")
    ), ""


def wild():
    return (
        curls(27, -128, 216, 128, 216, -124, 168, 124, 168, -104, 122, 104, 122, -70, 88, 70, 88,
              -24, 72, 24, 72)
        + curls(23, -98, 190, 98, 190, -48, 112, 48, 112, 0, 106, -80, 152, 80, 152, -42, 148,
                42, 148, 0, 142)
    ), pair(curls(26, 84, 384, 120, 356, 88, 330, 130, 308, 124, 262))


def side_plait():
    return _parted() + mirrored(0, braid(100, 226, 6, turn=4, scale=1.1)), ""


STYLES = [flowing, bob, plaits, war_tail, matron, undercut, wild, side_plait]
