"""Mouths, drawn about (0, 0) and moved to their place."""

from palette import CRIMSON, GOLD, INK, MARBLE, SKIN
from svg import line, patch, shape

from .pen import brush, crease, gleam, pair, shade, shifted

THROAT = "#5a1612"


def mouth_y(female):
    return 345 if female else 350


def _closed(d, *details):
    return (brush(SKIN.light, 8, "-22 9 0 15 20 9") + brush(SKIN.dark, 11, "-22 18 0 27 24 17")
            + line(d, INK, 6) + "".join(details))


def _teeth(d, gaps, *details):
    return (brush(SKIN.dark, 9, "-22 25 0 33 24 24") + patch(d, MARBLE.light) + crease(gaps, 3)
            + "".join(details) + line(d, INK, 5.5))


def gritted():
    return _teeth("M-42 -4Q-38 -13 -24 -10Q0 -7 24 -10Q38 -13 42 -4L45 12Q42 20 28 17Q0 13 -28 17"
                  "Q-42 20 -45 12Z",
                  "M-42 4Q0 1 42 4M-26 -9L-27 16M-9 -8L-9 14M9 -8L9 14M26 -9L27 16")


def male_mouths():
    roar = "M-34 -6Q0 -18 34 -6Q42 14 30 28Q0 36 -30 28Q-42 14 -34 -6Z"
    choices = [
        _closed("M-40 4Q-20 -3 0 0Q20 -3 40 4", pair(crease("M42 -3Q47 4 44 11"))),
        _teeth("M-46 -10Q0 2 46 -10Q36 20 0 20Q-36 20 -46 -10Z",
               "M-26 -6L-24 13M-9 -4L-8 18M9 -4L8 18M26 -6L24 13",
               patch("M9 -4L26 -6L24 15L8 19Z", GOLD.base),
               pair(crease("M42 -16Q50 -14 52 -6"))),
        gritted(),
        _closed("M-34 3Q10 10 42 -10", line("M36 -16Q46 -14 48 -5", INK, 4)),
        patch(roar, THROAT) + patch("M-22 29Q0 6 22 29Q0 35 -22 29Z", CRIMSON.light)
        + patch("M-31 -6Q0 -16 31 -6L27 5Q0 -2 -27 5Z", MARBLE.light) + line(roar, INK, 5.5),
        _closed("M-38 13Q-26 -6 0 -5Q26 -6 38 13", pair(crease("M34 -14Q50 0 49 20"))),
        _teeth("M-38 6Q-6 2 14 -9Q34 -18 42 2Q42 14 26 13Q-6 10 -38 6Z",
               "M-4 0L-4 9M12 -7L12 11M28 -11L28 12",
               patch("M12 -8L27 -12L27 12L12 11Z", THROAT)),
    ]
    return [shifted(0, mouth_y(False), mouth) for mouth in choices]


def _lips(outline, parting, colour, *details):
    return (shade("M-14 23Q0 26 14 23Q0 33 -14 23Z", 0.16) + shape(outline, colour, stroke_width=3)
            + "".join(details) + line(parting, INK, 4.5)
            + gleam(5, "-14 9 -5 14 6 11", opacity=0.5))


def female_mouths():
    rose, wine, clay = "#c9564a", "#8e2438", "#c0705a"
    choices = [
        _lips("M-32 -1Q-16 -7 -8 -11L0 -8L8 -11Q16 -7 32 -1Q20 18 0 18Q-20 18 -32 -1Z",
              "M-34 -2Q-14 3 0 2Q14 3 34 -2", rose),
        _lips("M-38 -9Q-12 -9 -7 -11L0 -9L7 -11Q12 -9 38 -9Q28 21 0 21Q-28 21 -38 -9Z",
              "M-40 -10Q0 2 40 -10", rose,
              shape("M-33 -7Q0 1 33 -7Q20 10 0 10Q-20 10 -33 -7Z", MARBLE.light, stroke_width=3)),
        _lips("M-24 2Q-16 -13 -7 -14L0 -10L7 -14Q16 -13 24 2Q18 21 0 21Q-18 21 -24 2Z",
              "M-26 3Q-10 -1 0 2Q10 -1 26 3", CRIMSON.base),
        _lips("M-28 2Q-12 -6 -5 -9L2 -7L10 -11Q20 -8 35 -10Q24 16 2 17Q-16 17 -28 2Z",
              "M-30 2Q10 6 37 -11", wine, crease("M34 -17Q42 -14 42 -7", 3)),
        _lips("M-33 7Q-24 -14 -8 -15L0 -12L8 -15Q24 -14 33 7Q22 22 0 21Q-22 22 -33 7Z",
              "M-34 8Q-22 -7 0 -6Q22 -7 34 8", wine,
              shape("M-30 7Q-20 -7 0 -6Q20 -7 30 7Q0 11 -30 7Z", MARBLE.light, stroke_width=3)),
        _lips("M-31 5Q-14 -6 -6 -6L0 -4L6 -6Q14 -6 31 5Q16 15 0 15Q-16 15 -31 5Z",
              "M-33 6Q0 -1 33 6", clay),
        _lips("M-29 0Q-20 -15 -7 -16L0 -13L7 -16Q20 -15 29 0Q30 30 0 31Q-30 30 -29 0Z",
              "M-22 -2Q0 -11 22 -2Q22 21 0 21Q-22 21 -22 -2Z", rose,
              patch("M-22 -2Q0 -11 22 -2Q22 21 0 21Q-22 21 -22 -2Z", THROAT),
              patch("M-21 -2Q0 -10 21 -2L18 4Q0 0 -18 4Z", MARBLE.light)),
    ]
    return [shifted(0, mouth_y(True), mouth) for mouth in choices]


def grimace(female):
    """Gritted teeth on a patch of skin that hides the mouth below."""
    skin = patch("M-44 -16Q0 -22 50 -20L52 18Q0 44 -48 18Z", SKIN.base)
    size = 0.82 if female else 1
    return shifted(0, mouth_y(female), skin + gritted(), across=size, down=size)
