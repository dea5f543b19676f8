"""Pictures that stretch. All ornament stays in the outer quarters, which keep their size."""

from motifs import fade, leaf, mix, plain, stud
from palette import (BLUE, BRONZE, CRIMSON, DARK_LEATHER, GOLD, GREEN, INK, IRON, PARCHMENT, PURPLE,
                     SAND, SKY, STONE, TERRACOTTA, WOOD, Tones)
from svg import circle, group, line, mirrored, patch, picture, rect, shape

RARITIES = {"bg": BRONZE, "comm": IRON, "unco": GREEN, "rare": TERRACOTTA, "epic": PURPLE}
BUTTONS = {"norm": Tones("#8cc74e", "#4f9429", "#2f6118"), "red": CRIMSON,
           "gray": Tones("#aaa397", "#7f786d", STONE.dark)}
METERS = {"red": Tones("#f4806a", "#d3342a", "#931a18"), "blue": BLUE, "green": GREEN, "gold": GOLD}


def inset(width, height, margin, fill, radius, **attributes):
    return rect(margin, margin, width - 2 * margin, height - 2 * margin, fill, radius, **attributes)


def in_corners(width, height, *ornament):
    """An ornament of the top left corner, in all four."""
    top = "".join(ornament) + mirrored(width / 2, *ornament)
    return top + group(top, transform=f"translate(0 {height}) scale(1 -1)")


def trimmed(width, height, trim, fill, metal=BRONZE, radius=4):
    """A sunken field inside a bevelled metal rim."""
    return "".join([
        inset(width, height, .5, metal.dark, radius),
        plain(rect(1, 1, width - 2.6, height - 2.7, metal.light, radius - .5),
              rect(1.8, 1.9, width - 3.5, height - 3.7, metal.base, radius - 1)),
        inset(width, height, trim, fill, radius / 2, stroke_width=.8),
        line(f"M{trim + 1.1} {height - trim - 1}V{trim + 1.1}H{width - trim - 1}", "#000", 1.5,
             opacity=.22),
    ])


def corner_plate(reach, metal=BRONZE):
    return (shape(f"M.5 3Q.5 .5 3 .5H{reach}Q{reach} {reach * .45:g} {reach * .66:g} "
                  f"{reach * .66:g}Q{reach * .45:g} {reach} .5 {reach}Z", metal.light,
                  stroke_width=.8)
            + stud(reach * .42, reach * .42, reach * .19, metal))


def panel(grade):
    size = 32 + 16 * grade
    trim = 2.5 + .7 * grade
    ornament = [corner_plate(5 + 2 * grade)]
    if grade >= 3:
        sprig = [leaf(3 + 2 * grade, 3.2, 90, 4 + 1.5 * grade, GOLD),
                 leaf(3.2, 3 + 2 * grade, 180, 4 + 1.5 * grade, GOLD)]
        ornament.insert(0, group(*sprig, stroke_width=.7))
    if grade == 4:
        ornament.append(stud(5.5, 5.5, 3, CRIMSON))
    seam = inset(size, size, trim + 2.2, "none", 2, stroke=DARK_LEATHER.light, stroke_width=.8)
    return picture(size, size, fade("hide", (0, "#482c1a"), (1, "#331e11")),
                   trimmed(size, size, trim, "url(#hide)"), seam if grade > 1 else "",
                   in_corners(size, size, *ornament), outline=1)


def card(tones):
    lining = fade("lining", (0, mix(DARK_LEATHER.base, tones.dark, .5)), (1, DARK_LEATHER.dark))
    return picture(48, 48, lining, trimmed(48, 48, 3.6, "url(#lining)", tones),
                   in_corners(48, 48, corner_plate(8, tones)), outline=1)


def portrait_frame():
    return picture(48, 48, fade("sky", (0, SKY.dark), (.6, SKY.base), (1, SAND.light)),
                   trimmed(48, 48, 3.4, "url(#sky)"), in_corners(48, 48, corner_plate(6.5)),
                   outline=1)


def title_strip():
    return picture(40, 24, fade("hide", (0, "#341d10"), (1, "#1f1108")),
                   inset(40, 24, .5, "url(#hide)", 3),
                   inset(40, 24, 1.5, "none", 2.2, stroke=BRONZE.dark), outline=1)


def well(width, height, fill, shade, lip, radius):
    """A hollow, shaded under its upper edge."""
    return picture(width, height, plain(
        rect(0, 1, width, height - 1, lip, radius), rect(0, 0, width, height - .8, shade, radius),
        rect(.8, 1.8, width - 1.4, height - 3, fill, radius - .6)))


def text_field():
    return picture(32, 24, inset(32, 24, .5, BRONZE.base, 4),
                   inset(32, 24, 2, PARCHMENT.dark, 2.6, stroke_width=.6),
                   plain(rect(3, 3.8, 26.7, 17.9, "#fff8e4", 2)), outline=1)


def roll(width, y, thickness):
    """A roll of parchment on a rod, across the whole width."""
    middle, end = y + thickness / 2, thickness * .42
    knob = [rect(2, middle - thickness * .17, end, thickness * .34, WOOD.dark),
            rect(.6, middle - thickness * .33, end * .6, thickness * .66, BRONZE.light, end * .3)]
    span = width - 2 * end
    return "".join([
        *knob, mirrored(width / 2, *knob),
        plain(rect(end, y, span, thickness, PARCHMENT.dark, 2),
              rect(end, y, span, thickness * .68, PARCHMENT.base, 2),
              rect(end + 2, y + thickness * .17, span - 4, thickness * .2, "#fffaea", 1)),
        rect(end, y, span, thickness, "none", 2),
        line(f"M{end + 3:g} {y + thickness * .55:g}v{thickness * .3:g}"
             f"M{width - end - 3:g} {y + thickness * .55:g}v{thickness * .3:g}", WOOD.light, .7),
    ])


def scroll(width, height, thickness):
    side, tear = thickness * .42 + 1.5, height / 4 - 4
    sheet = (f"M{side:g} 4H{width - side:g}V{height - tear - 3:g}l-2.5 1.5l2.5 1.2V{height - 4}"
             f"H{side:g}V{tear + 3:g}l3 -1.4l-3 -1.3Z")
    return picture(
        width, height, patch(sheet, PARCHMENT.base),
        plain(rect(side + 2.5, 4, width - 2 * side - 5, height - 8, "#f6e7bd"),
              rect(side, thickness, width - 2 * side, 2.8, PARCHMENT.dark, opacity=.7)),
        line(sheet), roll(width, .6, thickness), roll(width, height - thickness - .6, thickness),
        outline=1.1)


def note():
    sheet = "M2 1H46Q47 1 47 2V40L40 47H2Q1 47 1 46V11L3 9.6L1 8.4V2Q1 1 2 1Z"
    return picture(48, 48, patch(sheet, PARCHMENT.base),
                   patch("M4 3.5H44.5V40L40 44.5H4Z", "#f6e7bd"), line(sheet),
                   shape("M47 40L40 47Q41 43 40 40Q43 41 47 40Z", PARCHMENT.dark), outline=1)


def tab(cloth, metal):
    """A small banner between two rods."""
    rod = [rect(2, .6, 2.6, 26.8, metal.dark, 1.3), rect(.6, 2.4, 5.4, 23.2, metal.base, 1.8),
           line("M2.4 4.5V23.5", metal.light, 1.2)]
    return picture(40, 28, fade("cloth", (0, cloth.light), (.3, cloth.base), (1, cloth.dark)),
                   rect(4, 3.2, 32, 21.6, "url(#cloth)"),
                   line("M5 4.9H35M5 23.1H35", metal.light, .8, opacity=.8),
                   *rod, mirrored(20, *rod), outline=1)


def button(tones):
    return picture(
        40, 28, fade("face", (0, mix(tones.light, tones.base, .3)), (.6, tones.base)),
        inset(40, 28, .6, BRONZE.dark, 6), plain(rect(1.2, 1.2, 37.6, 24.4, BRONZE.light, 5.4)),
        inset(40, 28, 2.5, tones.dark, 4.2, stroke_width=.7),
        plain(rect(2.9, 2.9, 34.2, 19.9, "url(#face)", 3.8)),
        line("M4.6 6.4Q4.8 4.4 7 4.3H33", "#fff", 1, opacity=.45), outline=1.2)


def meter(tones):
    return picture(16, 8, plain(rect(0, 0, 16, 8, tones.dark, 2.5),
                                rect(0, 0, 16, 6.2, tones.base, 2.5),
                                rect(1.5, 1, 13, 1.8, tones.light, .9)))


def divider():
    return picture(64, 4, patch("M0 2.4L14 1.8H50L64 2.4L50 3.4H14Z", INK, opacity=.6),
                   patch("M0 1.8L14 1H50L64 1.8L50 2.4H14Z", BRONZE.base))


def skill_frame():
    return picture(64, 64, trimmed(64, 64, 4.5, DARK_LEATHER.dark, radius=6),
                   plain(circle(32, 32, 23, DARK_LEATHER.base)),
                   in_corners(64, 64, corner_plate(10)), outline=1.1)


def pictures():
    for grade in range(1, 5):
        yield f"panel_{grade}", panel(grade)
    for name, tones in RARITIES.items():
        yield f"card_{name}", card(tones)
    for name, tones in BUTTONS.items():
        yield f"bttn_{name}", button(tones)
    for name, tones in METERS.items():
        yield f"bar_{name}", meter(tones)
    yield "bar_track", well(16, 8, "#22130a", "#0e0703", BRONZE.dark, 2.5)
    yield "roundedRect", well(24, 16, "#26160b", "#130a04", "#6a462b", 4)
    yield "darkPanelBase", title_strip()
    yield "field", text_field()
    yield "scroll_1", scroll(80, 48, 7.5)
    yield "scroll_2", scroll(96, 80, 11)
    yield "scrollBase_tall_1", scroll(96, 96, 13)
    yield "parchment", note()
    yield "scrollBase_tiny", tab(Tones("#7d5535", "#60402a", "#462c1a"),
                                 Tones("#c2a16b", "#977444", "#654a26"))
    yield "scrollBase_tiny_selected", tab(Tones("#ec6448", "#c42e24", "#921a19"), GOLD)
    yield "portrait_frame", portrait_frame()
    yield "icon_templatebase", skill_frame()
    yield "line", divider()
    yield "black", picture(8, 8, plain(rect(0, 0, 8, 8, "#000")))
    yield "whiteBG", picture(32, 32, inset(32, 32, .6, PARCHMENT.dark, 4),
                             plain(rect(1.2, 1.2, 29, 28.4, "#fffaf0", 3.4)), outline=1.1)
