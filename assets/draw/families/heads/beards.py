"""Facial hair. A full beard covers the widest jaw and leaves the mouth free."""

from palette import HAIR, INK
from svg import patch

from .locks import braid, curls, lights, mass, strands
from .pen import dots, pair, scallops, shade, whole

CHEEK = "L104 250Q102 300 76 316Q52 320 30 318L0 322"
MOUTH_GAP = whole("M0 338Q34 332 50 346Q54 378 22 382L0 378")


def _full(edge):
    """`edge` runs from under the chin up to the right ear."""
    return mass(whole(edge + CHEEK) + MOUTH_GAP, fill_rule="evenodd", stroke_width=6)


def _moustache(half):
    return (pair(mass(half, stroke_width=5)) + lights("-8 325 -24 320 -42 332", width=6))


def _trim_moustache():
    return _moustache("M0 320Q36 310 56 340L58 356Q40 336 0 339Z")


def stubble():
    area = whole("M0 416Q46 416 70 384Q100 350 110 280L104 270Q94 316 60 322Q30 314 0 324")
    return (
        patch(area + whole("M0 340Q36 336 46 350Q36 376 0 376"), HAIR.base, fill_opacity=0.33,
              fill_rule="evenodd")
        + pair(dots(INK, 3, 14, 330, 32, 328, 58, 336, 74, 330, 90, 320, 66, 354, 80, 346, 56, 376,
                    40, 388, 24, 398, 10, 388, 36, 404, opacity=0.45))
    )


def short():
    edge = scallops(-0.12, 0, 448, 30, 434, 44, 440, 72, 418, 88, 418, 106, 388, 120, 380, 122, 346,
                    128, 330, 117, 250)
    return (
        _full("M0 448" + edge)
        + shade("M114 270L124 330L118 378L86 414L44 436L4 444Q104 390 114 270Z")
        + pair(strands("98 330 100 356 88 384", "72 352 74 380 60 408", "30 394 30 412 22 428"))
        + lights("-108 300 -112 330 -104 360", "-84 334 -88 360 -76 390", "-46 392 -46 408 -38 422",
                 "-6 390 -10 410 -4 432", width=8)
        + _trim_moustache()
    )


def horseshoe():
    return _moustache("M0 319Q44 306 62 340Q72 376 64 414Q48 402 46 372Q46 338 0 339Z") + mass(
        "M-11 378L11 378L0 400Z", stroke_width=4)


def pointed():
    return (
        mass(whole("M0 380Q14 378 22 388Q32 386 38 380Q42 424 0 466"), stroke_width=6)
        + strands("10 396 14 420 2 450", "26 396 26 412 18 428")
        + lights("-22 394 -22 420 -6 442", width=8)
        + _moustache("M0 322Q22 312 44 326Q64 336 72 312Q82 346 50 346Q22 344 0 335Z")
    )


def chops():
    side = ("M103 244L117 244" + scallops(0.12, 117, 244, 132, 310, 124, 312, 132, 356, 120, 354,
                                           112, 394, 100, 386, 76, 408)
            + "Q62 370 66 332Q100 312 103 244Z")
    return (pair(mass(side, stroke_width=6),
                 strands("108 306 112 340 100 372", "86 334 88 360 82 386"))
            + lights("-114 280 -122 310 -116 342", "-96 326 -100 350 -92 374", width=8))


def forked():
    return (
        pair(braid(34, 404, 1, turn=-6, scale=0.85))
        + _full("M0 418Q20 436 52 432Q104 416 120 380Q132 330 117 250")
        + shade("M114 270Q128 340 116 380Q100 414 52 428Q110 380 114 270Z")
        + pair(strands("100 326 100 380 56 420", "72 340 72 386 40 418"))
        + lights("-110 300 -116 350 -92 392", "-22 392 -24 406 -30 420", width=8)
        + _moustache("M0 319Q40 306 60 338Q68 360 82 372Q52 372 42 348Q24 336 0 340Z")
    )


def philosopher():
    return (
        _full("M0 440Q100 430 120 370Q128 320 117 250")
        + curls(19, -110, 318, 110, 318, -108, 352, 108, 352, -96, 386, 96, 386, -72, 414, 72, 414,
                -38, 436, 38, 436, 0, 448, -78, 354, 78, 354, -56, 392, 56, 392, -20, 408, 20, 408)
        + _trim_moustache()
    )


def beards():
    return ["", stubble(), short(), horseshoe(), pointed(), chops(), forked(), philosopher()]
