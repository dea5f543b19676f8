"""The wall behind every screen, the bars above and below it, and the five tabs."""

from motifs import cord, fade, gladius, halo, helmet, plain, stone_wall, stud, wreath
from palette import (BRONZE, CRIMSON, DARK_LEATHER, DARK_WOOD, GOLD, INK, IRON, MARBLE, PARCHMENT,
                     TERRACOTTA, WOOD)
from svg import circle, group, line, patch, picture, placed, rect, shape


def wall():
    return picture(320, 520, halo("gloom", (.35, INK, 0), (1, INK, .55)),
                   stone_wall(320, 520, "#765233"), plain(rect(-80, -80, 480, 680, "url(#gloom)")))


def rail(y):
    """A bronze strip three points high across the screen."""
    return plain(rect(0, y - .8, 320, 4.6, INK), rect(0, y, 320, 3, BRONZE.dark),
                 rect(0, y, 320, 2.2, BRONZE.base), rect(0, y, 320, .9, BRONZE.light))


def status_bar():
    return picture(320, 90, fade("hide", (0, "#4d2f1b"), (1, DARK_LEATHER.dark)),
                   plain(rect(0, 0, 320, 90, "url(#hide)")),
                   line("M0 2H320M0 83.5H320", "#7b5535", .7, stroke_dasharray="3 2.3"),
                   rail(86.2), *(stud(x, 87.6, 1.8, GOLD) for x in range(10, 320, 50)))


def tab_bar():
    grain = "".join(f"M{x} {y}q14 -2 26 0t24 0" for x, y in (
        (6, 16), (70, 30), (136, 14), (198, 36), (262, 20), (4, 40), (134, 42), (264, 44)))
    joints = "".join(f"M{x} 4V60" for x in range(64, 320, 64))
    return picture(320, 60, fade("wood", (0, "#58361c"), (1, "#2a170b")),
                   plain(rect(0, 0, 320, 60, "url(#wood)")), line(grain, DARK_WOOD.dark, .7),
                   line(joints, "#1c0e05", 1.4), placed(1.1, 0, line(joints, DARK_WOOD.light, .6)),
                   rail(.8), *(stud(x, 2.6, 2.1, GOLD) for x in range(64, 320, 64)))


def tab_highlight():
    return picture(64, 56, fade("cloth", (0, CRIMSON.dark), (.35, "#c42e24"), (1, CRIMSON.dark)),
                   halo("glow", (0, GOLD.base, .65), (1, GOLD.base, 0)),
                   shape("M1.5 0V50Q1.5 55.4 7 55.4H57Q62.5 55.4 62.5 50V0Z", "url(#cloth)"),
                   plain(circle(32, 23, 23, "url(#glow)")),
                   line("M3.4 .5V50Q3.4 53.6 7 53.6H57Q60.6 53.6 60.6 50V.5", GOLD.base, 1),
                   outline=1)


def capital_tab():
    columns = [rect(x, 17, 4.4, 15, MARBLE.light, stroke_width=.9)
               + line(f"M{x + 3.2:g} 18V31", MARBLE.dark, .9) for x in (6, 13.9, 21.7, 29.6)]
    return [rect(7, 16, 26, 16, TERRACOTTA.dark), *columns, rect(4, 31, 32, 3.4, MARBLE.base),
            rect(1.5, 34.4, 37, 3.6, MARBLE.light), rect(4, 14, 32, 4, MARBLE.base),
            shape("M1.5 14L20 2.5L38.5 14Z", MARBLE.light),
            patch("M9 12.3L20 5.6L31 12.3Z", CRIMSON.base), stud(20, 9.8, 2, GOLD)]


def tasks_tab():
    return [shape("M9 6H32C30 15 33 24 31 34H8C10 24 7 15 9 6Z", PARCHMENT.light),
            line("M13 14H27M13 18.5H27M13 23H21", WOOD.base, 1.4),
            *(rect(x - 3, y + 1.5, 33, 3, WOOD.light, 1.5) + rect(x, y, 27, 6, PARCHMENT.base, 2)
              + line(f"M{x + 2} {y + 4.5}h23", PARCHMENT.dark, 1.4) for x, y in ((7, 3), (6, 31))),
            shape("M26 28L23 38.5L27 36.5L29 39L30 30L33 37.5L34 34.5L37.5 35L32 27Z",
                  CRIMSON.dark, stroke_width=.9),
            circle(29, 26.5, 5, CRIMSON.light), circle(29, 26.5, 2.5, CRIMSON.base, stroke="none")]


def arena_tab():
    return [group(wreath(20, 20, 13.5, 5, 125, 8, GOLD), stroke_width=.8),
            gladius(20, 19.5, 45, 40), gladius(20, 19.5, 45, -40)]


def armory_tab():
    anvil = ("M1.5 19H12V17H37V23Q28 24 28 29Q28 32 33 33V38H11V33Q17 32 17 29Q17 26 13 26"
             "Q5 26 1.5 19Z")
    return [shape(anvil, IRON.base), patch("M4 19.7H12.6V17.6H36.4V20.8H5Z", IRON.light),
            patch("M36.4 22.5Q27 23 27.4 29Q27.4 32 32.4 33.5V37.4H24V24Z", IRON.dark),
            cord("M20 8L36 4", WOOD.light, 2.6, 1.1),
            placed(18, 8.4, rect(-4.5, -6.5, 9, 13, IRON.light, 1.5),
                   patch("M1 -5.8H3.8V5.8H1Z", IRON.base), turn=-14),
            line("M10 14L5 11M9 9L7.5 6.5M26 14L30 11.5", GOLD.base, 1.6)]


TABS = {"capital": capital_tab, "tasks": tasks_tab, "arena": arena_tab, "armory": armory_tab,
        "arsenal": lambda: [helmet(20, 20, 38)]}


def pictures():
    yield "content_bg", wall()
    yield "statusbar_bg", status_bar()
    yield "tabbar_bg", tab_bar()
    yield "tab_selected", tab_highlight()
    for name, draw in TABS.items():
        yield f"footer_{name}", picture(40, 40, *draw(), outline=1.2)
