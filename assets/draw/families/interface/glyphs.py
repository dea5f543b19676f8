"""Small signs for buttons and switches, on a canvas of 24 points."""

from motifs import cord, gladius, helmet, plain, stud
from palette import (BLUE, BRONZE, CRIMSON, DARK_LEATHER, GOLD, GREEN, INK, IRON, MARBLE, PARCHMENT,
                     SKY, STONE, WOOD)
from svg import circle, line, patch, picture, placed, rect, shape

CREAM = MARBLE.light


def medallion(tones):
    return (circle(12, 12, 11.2, BRONZE.light) + circle(12, 12, 9.2, tones.dark, stroke_width=.7)
            + plain(circle(11.6, 11.3, 8.1, tones.base))
            + line("M5.4 9.6Q6.6 5.8 10.5 4.8", tones.light, 1.2))


def arrow(turn):
    head = "M0 -10L10 2H4.5V9.5H-4.5V2H-10Z"
    return [placed(12, 12, patch(head, GOLD.base), patch("M0 -10L-10 2H-4.5V9.5H0Z", GOLD.light),
                   line(head), turn=turn)]


def tick():
    return shape("M2.5 12.5L6 9.5L10 14Q14 6 20.5 2L22.5 5Q15 11 10.5 21.5Z", GREEN.light)


def tick_box():
    return (rect(1.5, 2.5, 20, 20, BRONZE.base, 4)
            + rect(3.8, 4.8, 15.4, 15.4, PARCHMENT.dark, 2, stroke_width=.7)
            + plain(rect(5, 6.2, 13.8, 13.6, PARCHMENT.light, 1.6)))


def eye():
    return [shape("M1 12Q6 4.5 12 4.5T23 12Q18 19.5 12 19.5T1 12Z", CREAM),
            circle(12, 12, 5.4, BLUE.base), plain(circle(12, 12, 2.6, INK),
                                                  circle(10.2, 10, 1.4, CREAM))]


def share():
    return [cord("M18 5.5L6 12L18 18.5", CREAM, 1.8),
            *(circle(x, y, 3.8, CREAM) for x, y in ((18, 5.5), (6, 12), (18, 18.5)))]


def wanted_poster():
    return [shape("M3.5 2H20.5V15L19 16L20.5 17V22.5L15 21.5L10 23L3.5 22Z", PARCHMENT.base),
            line("M7 5.6H17", CRIMSON.base, 2), helmet(12, 13, 10.5, .6),
            line("M8 20H16", WOOD.dark, 1), stud(12, 2, 1.4, IRON)]


def graph():
    bars = [rect(x, 21.5 - height, 5.4, height, tones.base)
            + line(f"M{x + 1.5} {23 - height}V20", tones.light, 1.1)
            for x, height, tones in ((2.5, 6, CRIMSON), (9.3, 9, GOLD), (16.1, 13, GREEN))]
    return [*bars, cord("M3 11L8 6.5L11 8L16 4", CREAM, 1.3, .9),
            shape("M13.5 2L19.5 1.2L17.5 6.6Z", CREAM, stroke_width=.9)]


def lock():
    return [cord("M7.5 11V7.5a4.5 4.5 0 0 1 9 0V11", IRON.light, 2.2),
            rect(3.8, 10.5, 16.4, 12, GOLD.base, 2.5),
            patch("M17 11.1Q19.6 11 19.6 13V20Q19.6 22 17 21.9Z", GOLD.dark),
            line("M6 13V19", GOLD.light), circle(12, 15, 1.3, INK), line("M12 15V19.2", INK, 1.7)]


def speech():
    return [shape("M12 2.5C25.5 2.5 26 17.5 12 17.5Q9 21.5 4 22Q6.5 19 6 16.3"
                  "C-2 13 0 2.5 12 2.5Z", PARCHMENT.light),
            plain(*(circle(x, 10, 1.5, WOOD.dark) for x in (7.2, 12, 16.8)))]


def funnel():
    body = "M2.5 3H21.5V5.5L14.5 13V19L9.5 22V13L2.5 5.5Z"
    return [patch(body, GOLD.base), patch("M2.5 3H12V20.5L9.5 22V13L2.5 5.5Z", GOLD.light),
            line(body)]


def lens():
    return [cord("M15 15L20.5 20.5", WOOD.light, 3), circle(10, 10, 8.4, GOLD.base),
            circle(10, 10, 6, SKY.base, stroke_width=.8), line("M6.4 9.5Q6.8 6.8 9.5 6.4", CREAM)]


def speaker(*sign):
    return picture(28, 22, shape("M1.5 7.5H6L13 1.8V20.2L6 14.5H1.5Z", GOLD.base),
                   patch("M2.1 8.1H6.2L12.4 3.1V10H2.1Z", GOLD.light), *sign, outline=1.2)


def pip(tones):
    return picture(8, 8, circle(4, 4, 3.4, tones.base),
                   plain(circle(3.2, 3.1, 1.3, tones.light)), outline=.9)


GLYPHS = {
    "x": lambda: [medallion(CRIMSON), cord("M8.2 8.2L15.8 15.8M15.8 8.2L8.2 15.8", CREAM, 2.4, .8)],
    "plusIconB": lambda: [cord("M12 4.5V19.5M4.5 12H19.5", CREAM, 4.4, 1.5)],
    "minusIconB": lambda: [cord("M4.5 12H19.5", CREAM, 4.4, 1.5)],
    "arrow_up": lambda: arrow(0),
    "arrow_right": lambda: arrow(90),
    "arrow_down": lambda: arrow(180),
    "arrow_left": lambda: arrow(270),
    "slider_knob": lambda: [medallion(GOLD), stud(12, 12, 4, CRIMSON)],
    "capital_bubble": lambda: [medallion(CRIMSON)],
    "icon_checkbox_off": lambda: [tick_box()],
    "icon_checkbox_on": lambda: [tick_box(), placed(2.6, .4, tick(), scale=.9)],
    "icon_check": lambda: [tick()],
    "attack_icon_nobg": lambda: [gladius(12, 12, 28, turn, 1) for turn in (45, -45)],
    "view_icon_nobg": eye,
    "video_arrow2": lambda: [medallion(BLUE), shape("M9 7L17.5 12L9 17Z", CREAM, stroke_width=.9)],
    "fb": share,
    "wanted": wanted_poster,
    "graph": graph,
    "icon_lock": lock,
    "icon_help": lambda: [medallion(BLUE),
                          cord("M8.8 9.2C9 5.2 15.4 5.4 15.2 9.2C15 11.5 12 11.2 12 13.5"
                               "M12 17.3v.1", CREAM, 2.1, .7)],
    "icon_chat": speech,
    "icon_filter": funnel,
    "icon_search": lens,
    "placeholder": lambda: [rect(2, 2, 20, 20, STONE.base, 4, opacity=.7),
                            shape("M12 6.5L17.5 12L12 17.5L6.5 12Z", STONE.light, stroke_width=.8)],
}


def pictures():
    for name, draw in GLYPHS.items():
        yield name, picture(24, 24, *draw(), outline=1.2)
    yield "icon_overlay_on", pip(GOLD)
    yield "icon_overlay_off", pip(DARK_LEATHER._replace(base="#6b5540", light="#7f6850"))
    yield "soundon2", speaker(cord("M17 7.5Q19.5 11 17 14.5M21.5 4Q27 11 21.5 18", CREAM, 1.7, 1))
    yield "soundoff2", speaker(cord("M17.5 7.5l7 7m0 -7l-7 7", CRIMSON.light, 2.2, 1))
