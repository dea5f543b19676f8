"""Five treasure maps, each torn into the same five pieces: four corners and a heart.

Nothing can be clipped, so a landmark stands within one piece, and the trail is cut where it
crosses a tear.
"""

from symbols import body
from symbols.pen import burst, dot, oval, polygon, put, solid
from palette import (BLUE, CRIMSON, DARK_LEATHER, GOLD, GREEN, INK, MARBLE, PURPLE, SAND, STONE,
                     TERRACOTTA, WOOD, Tones)
from svg import line, patch, picture, placed, rect, shape

WIDTH, HEIGHT = 200, 190
CENTRE = (100, 95)
# Clockwise from the top: the tears that run from the rim to the heart, the rim from each tear to
# the next, and the heart's edge from each tear to the next.
TEARS = (((102, 9), (96, 22), (105, 33), (97, 45), (100, 58)),
         ((192, 92), (178, 99), (166, 90), (153, 98), (140, 95)),
         ((97, 182), (104, 168), (95, 157), (103, 145), (100, 133)),
         ((8, 98), (22, 90), (34, 100), (47, 91), (60, 95)))
RIMS = (((140, 7), (148, 12), (156, 7), (190, 10), (193, 48)),
        ((194, 130), (188, 138), (193, 146), (190, 180), (146, 183)),
        ((60, 183), (52, 178), (44, 183), (10, 180), (7, 140)),
        ((6, 60), (12, 52), (7, 44), (10, 10), (56, 7)))
HEART = (((114, 63), (126, 62), (129, 76), (139, 82)),
         ((134, 108), (135, 120), (121, 123), (113, 133)),
         ((86, 127), (74, 129), (71, 115), (61, 108)),
         ((66, 82), (65, 70), (79, 67), (87, 58)))
SITES = ((152, 44), (152, 146), (48, 146), (48, 44))
TRAILS = ("M101 38Q114 30 124 40M170 70Q176 82 166 90",
          "M166 90Q156 104 168 116M124 156Q110 166 96 158",
          "M96 158Q86 152 76 158M30 120Q26 108 34 100", "M34 100Q44 84 65 84M76 40Q88 46 101 38")
TINTS = {
    "red": (Tones("#fbdcc0", "#f0b795", "#d48a68"), CRIMSON),
    "purple": (Tones("#f0dff0", "#d6b8e0", "#ad88c0"), PURPLE),
    "green": (Tones("#e9f2c4", "#c2db94", "#93b566"), GREEN),
    "yellow": (Tones("#fff5c4", "#f8df85", "#dcb450"), Tones("#ffd84a", "#e0a010", "#a87008")),
    "blue": (Tones("#e0f2f4", "#a9d5e8", "#78aed0"), BLUE),
}


def hills(tones=STONE):
    return (solid("M40 84L68 30L98 84Z", tones) + solid("M2 84L38 14L74 84Z", tones)
            + shape("M38 14L50 38L42 34L36 42L27 36Z", MARBLE.light, stroke_width=2))


def volcano():
    return (put(body.flame(), 50, 24, 0.46) + solid("M4 90Q30 70 36 40H64Q70 70 96 90Z", STONE)
            + shape("M36 40H64L68 58L58 52L52 72L45 52L32 58Z", body.FIRE.base))


def pines():
    pine = (shape("M44 76H56V96H44Z", WOOD.base)
            + solid("M50 4L72 36H62L80 58H68L86 80H14L32 58H20L38 36H28Z", GREEN))
    return "".join(put(pine, x, y, 0.62, ink=4) for x, y in ((24, 42), (76, 46), (50, 62)))


def palm():
    return (solid("M14 92Q50 68 86 92Z", SAND) + solid("M42 84Q54 60 48 32H56Q64 60 56 84Z", WOOD)
            + solid("M52 24Q66 2 88 18Q72 18 64 28Q90 26 92 54Q74 38 52 38Q30 38 12 56Q12 26 40 28"
                    "Q32 18 16 18Q38 2 52 24Z", GREEN))


def temple():
    return ("".join(shape(f"M{x} 38H{x + 12}V82H{x}Z", MARBLE.light) for x in (16, 44, 72))
            + solid("M6 40L50 10L94 40Z", TERRACOTTA) + solid("M6 80H94V92H6Z", MARBLE))


def tower():
    return (solid("M24 10H36V20H44V10H56V20H64V10H76V36L68 42L72 92H28L32 42L24 36Z", STONE)
            + patch("M41 92V74Q50 60 59 74V92ZM46 40H54V54H46Z", INK))


def pyramid():
    return (shape(oval(80, 24, 13), body.FIRE.base) + shape("M46 14L60 88L2 80Z", GOLD.light)
            + shape("M46 14L96 76L60 88Z", GOLD.dark)
            + line("M32 38L50 41M18 60L54 64", GOLD.dark, 3))


def ship():
    return (line("M50 6V70") + solid("M24 14H76Q86 36 76 58H24Q34 36 24 14Z", MARBLE)
            + patch("M44 16H58Q68 36 58 56H44Q54 36 44 16Z", CRIMSON.base)
            + solid("M4 50Q14 70 30 68H72Q88 70 96 50Q98 90 70 90H30Q2 90 4 50Z", WOOD))


def serpent():
    return (solid("M4 80C4 40 48 40 48 80H35C35 60 17 60 17 80Z", GREEN)
            + solid("M56 80C66 56 44 20 72 14Q90 14 97 32L76 36Q72 50 74 80Z", GREEN)
            + dot(77, 23, 3)
            + line("M0 84Q12 74 24 84T48 84T72 84T96 84", BLUE.dark, 5))


def lake():
    return (solid("M8 54C2 26 36 18 52 28C76 14 102 38 92 60C84 84 58 72 46 80C26 88 10 74 8 54Z",
                  BLUE)
            + line("M26 48Q33 42 40 48T54 48M48 62Q55 56 62 62T76 62", BLUE.light, 4))


def cave():
    return (solid("M4 86L14 46L36 18L66 22L86 48L96 86Z", STONE)
            + patch("M30 86C28 38 72 38 70 86Z", INK) + dot(44, 68, 3, GOLD.base)
            + dot(56, 68, 3, GOLD.base))


def compass():
    return (line(oval(50, 50, 30), INK, 3) + put(shape(burst(4, 36, 10), GOLD.dark), turn=45)
            + shape(burst(4, 48, 12), MARBLE.light)
            + shape("M50 2L58 42L50 50L42 42Z", CRIMSON.base))


def landmarks():
    return {
        "red": (volcano(), body.skull(), tower(), hills(TERRACOTTA)),
        "purple": (tower(), cave(), compass(), temple()),
        "green": (hills(), lake(), temple(), pines()),
        "yellow": (pyramid(), compass(), palm(), body.lion()),
        "blue": (compass(), palm(), serpent(), ship()),
    }


def outlines():
    """The four corner pieces clockwise from the upper right, then the heart."""
    corners = [(*TEARS[i][::-1], *RIMS[i], *TEARS[i - 3], *HEART[i][::-1]) for i in range(4)]
    heart = [point for i in range(4) for point in (TEARS[i][-1], *HEART[i])]
    return [polygon(points) for points in (*corners, heart)]


def trail(d, ink):
    return line(d, ink.dark, 3, stroke_dasharray="3 6")


def corner(index, landmark, ink):
    rim = (TEARS[index][0], *RIMS[index], TEARS[index - 3][0])
    inset = [(x + (CENTRE[0] - x) * 0.05, y + (CENTRE[1] - y) * 0.05) for x, y in rim]
    return (patch(polygon((*rim, *inset[::-1])), ink.base) + trail(TRAILS[index], ink)
            + put(landmark, *SITES[index], 0.52, ink=2.8))


def treasure(ink):
    cross = "M86 80Q100 92 115 111M115 80Q98 94 85 111"
    return trail("M65 84L82 90", ink) + line(cross, INK, 13) + line(cross, body.BLOOD.base, 8)


def backing():
    return (rect(2, 2, WIDTH - 4, HEIGHT - 4, DARK_LEATHER.light, 10)
            + "".join(shape(outline, DARK_LEATHER.dark, stroke=WOOD.base, stroke_width=2)
                      for outline in outlines()))


def pictures():
    yield "map_bg", picture(WIDTH, HEIGHT, backing())
    for colour, marks in landmarks().items():
        paper, ink = TINTS[colour]
        contents = [corner(index, mark, ink) for index, mark in enumerate(marks)] + [treasure(ink)]
        for number, (outline, content) in enumerate(zip(outlines(), contents), 1):
            yield f"{colour}_{number}", picture(WIDTH, HEIGHT, solid(outline, paper, content),
                                                outline=2.5)


def loose_piece(colour, number):
    """One piece by itself, filling a motif's box."""
    paper, ink = TINTS[colour]
    index = number - 1
    if index == len(SITES):
        return placed(-65, -59, solid(outlines()[index], paper, treasure(ink)), scale=1.15)
    x, y = SITES[index]
    return placed(-1 if x < CENTRE[0] else -85, -1 if y < CENTRE[1] else -78,
                  solid(outlines()[index], paper, corner(index, landmarks()[colour][index], ink)),
                  scale=0.93)
