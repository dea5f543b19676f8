"""The title and the window's icon."""

from motifs import fade, gladius, helmet, stud, wreath
from palette import BRONZE, CRIMSON, GOLD, INK
from svg import circle, group, line, mirrored, picture, placed, shape

# Each letter is 60 high, and is given with its distance from the left of the word.
LETTERS = (
    (0, "M2 0H48V6L19 52H34Q42 52 46 41H50L48 60H0V54L29 8H16Q8 8 5 18H1Z"),
    (54, "M0 0H44V17H40Q38 8 30 8H21V25H27Q32 25 33 19H36V39H33Q32 33 27 33H21V52H31Q39 52 42 41"
         "H46L45 60H0V56Q7 56 7 50V10Q7 4 0 4Z"),
    (103, "M0 0H27V4Q20 4 22 10L33 41L43 10Q45 4 38 4V0H59V4Q54 4 52 10L33 61H26L7 10Q5 4 0 4Z"),
    (150, "M59 60H32V56Q39 56 37 50L35 44H18L16 50Q14 56 21 56V60H0V56Q5 56 7 50L26 -1H33L52 50"
          "Q54 56 59 56ZM20.5 37L26.5 20L32.5 37Z"),
)


def word(x, y):
    def layer(drop, fill, **attributes):
        return "".join(placed(x + left, y + drop, shape(d, fill, fill_rule="evenodd", **attributes))
                       for left, d in LETTERS)
    return "".join([
        fade("gilding", (0, "#fffbe0"), (.48, "#ffd64f"), (.52, "#f7ae1e"), (1, "#ffd968")),
        layer(4, INK, stroke_width=6), layer(0, INK, stroke_width=6),
        layer(3.4, BRONZE.dark, stroke=BRONZE.dark, stroke_width=1),
        layer(0, "url(#gilding)", stroke=GOLD.light, stroke_width=1)])


def logo():
    tail = [shape("M30 46H2L13 79L2 113H30Z", CRIMSON.dark)]
    return picture(
        280, 140, gladius(140, 70, 184, 50, 1.8), gladius(140, 70, 184, -50, 1.8),
        wreath(140, 69, 53, 9, 160, 21), *tail, mirrored(140, *tail),
        fade("cloth", (0, CRIMSON.light), (.25, CRIMSON.base), (1, CRIMSON.dark)),
        shape("M22 34Q140 26 258 34V106Q140 98 22 106Z", "url(#cloth)"),
        line("M23 38Q140 30 257 38M23 102Q140 94 257 102", GOLD.base, 1.3),
        word(35.5, 36), stud(140, 123, 6, CRIMSON), outline=1.6)


def window_icon():
    return picture(64, 64,
                   circle(32, 32, 31, GOLD.base), circle(32, 32, 27.5, "#27455f"),
                   group(wreath(32, 32, 20.5, 6, 115, 8.5, GOLD), stroke_width=.7),
                   helmet(32, 30, 45, 1.5), outline=1.5)


def pictures():
    yield "logo_text", logo()
    yield "window_icon", window_icon()
