"""What a crest's emblem hangs on: boards, frames, stones and banners."""

from symbols.pen import dot, oval, polar, polygon, rod, solid, stud
from palette import (BLUE, BRONZE, CRIMSON, DARK_LEATHER, DARK_WOOD, GOLD, GREEN, INK, IRON,
                     LEATHER, MARBLE, RUST, SAND, STONE, WOOD, Tones)
from svg import line, mirrored, patch, placed, shape

SLATE = Tones("#70707a", "#4c4c56", "#33333b")
FABRICS = {
    "black": Tones("#4a4650", "#2e2b33", "#1c1a20"),
    "blue": BLUE._replace(light="#5b9bd6"),
    "magenta": Tones("#cf48ac", "#a62486", "#74165e"),
    "pink": Tones("#fbb9cd", "#f08fb0", "#c9648a"),
    "green": GREEN._replace(light="#76b446"),
    "brown": LEATHER._replace(light="#a5683a"),
    "red": CRIMSON._replace(light="#cf3d31"),
}


def grain(x, plank, wood):
    knot = 50 + plank * 47 % 110
    return line(f"M{x + 12} 30Q{x + 18} 62 {x + 11} 96M{x + 30} 104Q{x + 24} 140 {x + 31} 178"
                + oval(x + 24, knot, 4, 8), wood.dark, 2.2)


def woodpanel(wood):
    planks = "".join(solid(f"M{x} 10H{x + 47}V198H{x}Z", wood, grain(x, plank, wood))
                     for plank, x in enumerate(range(10, 190, 47)))
    return planks + "".join(
        solid(f"M5 {y}H203V{y + 17}H5Z", IRON)
        + "".join(stud(x, y + 8.5, 4, BRONZE) for x in (18, 75, 133, 190)) for y in (17, 174))


def wood_ragged(wood):
    planks = ""
    for plank, (top, foot) in enumerate(((26, 184), (8, 194), (18, 202), (5, 188), (24, 196))):
        x = 9 + 38 * plank
        jagged = ((x, top + 9), (x + 9, top), (x + 17, top + 15), (x + 27, top + 3),
                  (x + 38, top + 11), (x + 38, foot - 4), (x + 28, foot - 15), (x + 20, foot),
                  (x + 10, foot - 10), (x, foot - 3))
        planks += solid(polygon(jagged), wood, grain(x, plank, wood))
        planks += stud(x + 19, 46, 3.5, IRON) + stud(x + 19, 166, 3.5, IRON)
    return solid("M3 36H205V56H3Z", wood) + solid("M3 156H205V176H3Z", wood) + planks


def around(*part):
    """Something drawn at the top of the canvas, repeated on all four sides."""
    return "".join(placed(104, 104, placed(-104, -104, *part), turn=turn)
                   for turn in range(0, 360, 90))


def woodframe(wood, field):
    beam = shape("M8 8H200L178 30H30Z", wood.base) + line("M40 15H96M84 23H160", wood.dark, 2.2)
    corner = shape("M5 5H44L36 19H19V36L5 44Z", BRONZE.base, stroke_width=4) + dot(13, 13, 3)
    return (patch("M20 20H188V188H20Z", field.dark) + patch("M40 40H188V188H40Z", field.base)
            + around(beam) + line("M46 13H162M13 46V162", wood.light, 3) + around(corner))


def chainframe(metal, field):
    rings = "".join(placed(*polar(87, turn, 104, 104), rod(oval(0, 0, 16, 10), metal, 6), turn=turn)
                    for turn in range(0, 360, 30))
    joints = "".join(placed(*polar(87, turn, 104, 104), rod("M-12 0H12", metal, 6), turn=turn)
                     for turn in range(15, 360, 30))
    return (solid(oval(104, 104, 88), field)
            + line(oval(104, 104, 68), field.light, 2.5, stroke_dasharray="6 8") + rings + joints)


def roundedstone(stone):
    slab = ("M50 9H128L137 17L146 9C186 8 199 24 199 56V152C199 186 186 199 152 199H56"
            "C22 199 9 186 9 152V122L16 114L9 104V56C9 24 22 9 50 9Z")
    groove = "M58 27H150Q181 27 181 58V150Q181 181 150 181H58Q27 181 27 150V58Q27 27 58 27Z"
    pits = ((44, 52), (54, 42), (164, 60), (158, 164), (168, 150), (46, 158))
    return (solid(slab, stone) + placed(2, 2, line(groove, stone.light, 4))
            + line(groove, stone.dark, 4)
            + line("M137 17L132 36L142 46M16 114L36 120L42 134M150 199L146 184L154 174", INK, 2.5)
            + "".join(dot(x, y, 2.6, stone.dark) for x, y in pits))


def banner(cloth):
    folds = (patch("M52 20Q62 90 50 170L66 176Q70 90 52 20Z", cloth.dark, opacity=0.6)
             + patch("M150 20Q136 100 144 176L158 170Q150 90 150 20Z", cloth.dark, opacity=0.6)
             + patch("M92 20Q80 100 92 186L102 190Q92 100 92 20Z", cloth.light, opacity=0.6))
    tassel = (line("M13 18V56", GOLD.dark, 3)
              + shape("M13 52Q22 60 21 78H5Q4 60 13 52Z", GOLD.base, stroke_width=3)
              + shape(oval(12, 15, 8), GOLD.base, stroke_width=4))
    loops = "".join(shape(f"M{x} 6H{x + 22}V26H{x}Z", cloth.base, stroke_width=4)
                    for x in (28, 71, 115, 158))
    return (rod("M12 15H196", WOOD, 8, 4) + loops
            + solid("M22 22H186Q182 100 188 174L104 203L20 174Q26 100 22 22Z", cloth, folds)
            + line("M34 33H174Q171 100 176 166L104 191L32 166Q37 100 34 33Z", GOLD.base, 3.5)
            + tassel + mirrored(104, tassel))


def plate():
    return (solid(oval(104, 104, 99), BRONZE) + solid(oval(104, 104, 82), DARK_LEATHER)
            + "".join(stud(*polar(90.5, turn, 104, 104), 3.5, GOLD) for turn in range(0, 360, 30)))


def drawings():
    return {
        "woodpanel": woodpanel(WOOD),
        "woodpanel_dark": woodpanel(DARK_WOOD),
        "wood_ragged": wood_ragged(WOOD),
        "wood_ragged_dark": wood_ragged(DARK_WOOD),
        "woodframe": woodframe(WOOD, SAND),
        "woodframe_dark": woodframe(DARK_WOOD, LEATHER),
        "chainframe": chainframe(IRON, SLATE),
        "chainframe_rusted": chainframe(RUST, DARK_LEATHER),
        "roundedstone_light": roundedstone(MARBLE),
        "roundedstone_med": roundedstone(STONE),
        "roundedstone_dark": roundedstone(SLATE),
    } | {f"fabric_{colour}": banner(cloth) for colour, cloth in FABRICS.items()}
