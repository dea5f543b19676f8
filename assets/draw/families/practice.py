"""The posters that the desktop shows in place of an advert and of a rewarded video."""

from motifs import plain
from palette import BLUE, BRONZE, CRIMSON, GOLD, GREEN, INK, MARBLE, SAND, SKY, TERRACOTTA, WOOD
from svg import circle, ellipse, line, mirrored, patch, picture, placed, rect, shape
from symbols.pen import burst

WIDTH, HEIGHT = 288, 160


def fish(tones):
    return (shape("M14 0L28 -10L25 0L28 10Z", tones.dark)
            + shape("M-22 0Q-4 -18 17 0Q-4 18 -22 0Z", tones.base)
            + patch("M-17 -2Q-4 -13 9 -3Q-4 -7 -17 -2Z", tones.light)
            + circle(-13, -1, 1.6, INK, stroke="none"))


def amphora():
    handle = shape("M10 -48Q34 -54 28 -22L22 -26Q26 -46 10 -42Z", TERRACOTTA.dark)
    return (handle + mirrored(0, handle)
            + shape("M-10 -54V-36Q-36 -28 -33 -2Q-29 32 -6 52L-10 60H10L6 52Q29 32 33 -2"
                    "Q36 -28 10 -36V-54Z", TERRACOTTA.base)
            + patch("M-14 -30Q-31 -22 -28 0Q-26 16 -19 28Q-25 -8 -14 -30Z", TERRACOTTA.light)
            + patch("M29 -16Q36 18 5 51Q26 16 29 -16Z", TERRACOTTA.dark)
            + rect(-15, -60, 30, 8, TERRACOTTA.light, 3)
            + ellipse(0, 0, 21, 15, MARBLE.light) + placed(-2, 0, fish(BLUE), scale=.6))


def advert():
    waves = "M0 128" + "q12 -10 24 0" * 12 + "V160H0Z"
    leaping = placed(58, 84, fish(BLUE), turn=140) + placed(34, 112, fish(GREEN), scale=.7, turn=125)
    return picture(WIDTH, HEIGHT, plain(rect(0, 0, WIDTH, HEIGHT, SKY.base)),
                   placed(144, 76, patch(burst(16, 74, 56, 0, 0), GOLD.light)),
                   patch(waves, BLUE.base), leaping, mirrored(144, leaping),
                   placed(144, 84, amphora()), outline=1.4)


def chariot(team):
    spokes = line("M-13 0H13M0 -13V13M-9 -9L9 9M-9 9L9 -9")
    return (line("M24 -8L58 -16", WOOD.dark, 4)
            + shape("M-22 -6L-18 -16Q6 -16 14 -42Q34 -40 28 -6Z", team.base)
            + patch("M17 -38Q26 -37 26 -26Q22 -32 15 -31Z", team.light)
            + circle(0, 0, 17, BRONZE.base) + circle(0, 0, 13, SAND.base) + spokes
            + circle(0, 0, 4, GOLD.base))


def video():
    arches = (patch(f"M{x} 72V44a10 10 0 0 1 20 0V72Z", MARBLE.dark) for x in range(6, WIDTH, 32))
    dust = (circle(x, y, radius, SAND.light) for x, y, radius in
            ((22, 138, 9), (10, 142, 5), (186, 118, 8), (174, 122, 5)))
    return picture(WIDTH, HEIGHT,
                   plain(rect(0, 0, WIDTH, 20, SKY.base), rect(0, 20, WIDTH, 54, MARBLE.base),
                         rect(0, 74, WIDTH, 86, SAND.base), *dust),
                   *arches, line("M0 20H288M0 74H288"),
                   placed(60, 130, chariot(CRIMSON)), placed(220, 112, chariot(GREEN)),
                   circle(144, 76, 25, MARBLE.light),
                   shape("M136 63L158 76L136 89Z", CRIMSON.base), outline=1.4)


def pictures():
    yield "practice_advert", advert()
    yield "practice_video", video()
