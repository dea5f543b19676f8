"""Face shapes, cheekbones and ears. All faces of one sex share their skull down to the ears."""

from palette import BRONZE, GOLD, INK, MARBLE, SKIN
from svg import circle, ellipse, line, mirrored, patch, shape

from .pen import brush, crease, pair, rim, shade, shifted, whole

MALE_SKULL = "M0 85C70 85 115 128 115 200L115 280"
FEMALE_SKULL = "M0 85C64 85 105 128 105 200L105 262"


def _face(skull, jaw, *details):
    half = skull + jaw
    return (
        shape(whole(half), SKIN.base, stroke="none")
        + patch(rim(half, lift=0.09), SKIN.dark, fill_opacity=0.75)
        + shade(rim(half, 0.93, 0.04), 0.1)
        + brush(SKIN.light, 22, "-88 180 -78 112 -4 106")
        + "".join(details)
        + line(whole(half))
    )


def _chin(y, width):
    return brush(SKIN.light, 9, f"{-width} {y} -4 {y - 9} {width - 8} {y - 1}")


def male_faces():
    jaws = [
        ("C115 325 104 356 78 386C56 411 34 420 0 420", _chin(399, 24)),
        ("L110 345Q108 362 94 374L52 412Q43 420 28 420L0 420",
         _chin(398, 28), crease("M0 400L0 415"), pair(crease("M94 304Q84 322 85 345"))),
        ("C114 306 99 322 95 348C90 376 50 404 30 416Q20 422 0 422",
         _chin(401, 18), pair(shade("M106 288Q74 302 74 362Q86 322 106 288Z"))),
        ("C117 310 121 340 118 366Q115 392 88 404Q66 422 34 422Q10 423 0 417",
         _chin(398, 36), crease("M0 400L0 414"), pair(crease("M52 392Q60 402 56 412"))),
        ("C126 312 127 352 104 382C82 412 44 424 0 424",
         _chin(388, 20), crease("M-44 394Q0 416 44 394"), pair(crease("M52 306Q76 322 76 352"))),
        ("L117 300L101 330L97 368L44 408L34 424L0 426",
         _chin(404, 22), pair(crease("M104 296L82 312L78 346")),
         crease("M-44 168Q0 158 44 168M-34 184Q0 176 34 184")),
    ]
    return [_face(MALE_SKULL, *jaw) for jaw in jaws]


def female_faces():
    jaws = [
        ("C105 320 78 362 40 392Q20 406 0 406", _chin(388, 15)),
        ("C108 300 96 326 72 354C50 380 22 408 0 408", _chin(390, 11)),
        ("C114 320 100 362 64 388Q36 405 0 405", _chin(388, 20)),
        ("L101 322Q99 345 84 359L42 397Q32 405 18 405L0 405", _chin(388, 21)),
        ("L106 284C98 306 88 320 84 340C76 366 44 388 26 404Q16 410 0 410",
         _chin(392, 13), pair(shade("M100 288Q70 304 66 346Q80 314 100 288Z", 0.16))),
        ("C104 310 96 350 70 380Q42 413 14 412L0 409", _chin(390, 18), crease("M0 396L0 405", 3)),
    ]
    return [_face(FEMALE_SKULL, *jaw) for jaw in jaws]


def cheekbones(female):
    x = 62 if female else 70
    blush = ellipse(x, 296, 21, 13, "#e0503f", stroke="none", fill_opacity=0.2 if female else 0.1)
    return pair(blush) + brush(SKIN.light, 9, f"{-x - 22} 276 {-x - 6} 290 {-x + 20} 284")


def _ear(outline, hollow):
    return shape(outline, SKIN.base) + patch(hollow, SKIN.dark) + shade(hollow, 0.15)


def ears(female):
    plain = _ear("M108 240C116 214 142 218 140 248C139 276 130 302 108 300Z",
                 "M116 252Q126 228 132 244Q132 266 118 282Q126 262 116 252Z")
    small = _ear("M108 246C116 230 134 234 133 256C132 276 124 290 108 290Z",
                 "M116 256Q124 242 127 254Q126 268 117 277Z")
    notched = _ear("M108 240C116 214 141 218 141 242L129 252L139 262C136 284 127 302 108 300Z",
                   "M116 250Q124 228 132 238L121 252L129 266L118 284Z")
    jug = _ear("M108 240C122 208 156 216 153 250C150 282 130 302 108 296Z",
               "M117 252Q134 224 144 244Q144 272 119 283Q134 260 117 252Z")
    pointed = _ear("M108 244Q122 218 148 204C148 250 136 298 108 300Z",
                   "M117 254Q126 234 138 225Q136 262 118 283Q125 264 117 254Z")
    hoop = line("M126 288A16 18 0 1 0 132 289", INK, 14)
    hoop += line("M126 288A16 18 0 1 0 132 289", GOLD.base, 6)
    fang = shape("M118 300L136 300Q140 326 122 346Q126 322 118 300Z", MARBLE.light, stroke_width=5)
    fang += circle(126, 294, 8, BRONZE.light, stroke_width=5)
    choices = [
        pair(plain), pair(small), notched + mirrored(0, plain), pair(jug), pair(pointed),
        pair(plain + hoop), pair(plain + fang),
    ]
    return [shifted(0, 18, ear, across=0.91, down=0.91) if female else ear for ear in choices]
