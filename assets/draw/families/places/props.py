"""Plants, people and things. Each stands on the screen point that it is given."""

import random

from motifs import cord, gladius, helmet, mix, plain, stud
from palette import (BRONZE, CRIMSON, GOLD, GREEN, HAIR, INK, IRON, LEATHER, MARBLE, PARCHMENT,
                     SAND, SKIN, TERRACOTTA, WOOD, Tones)
from svg import circle, ellipse, group, line, mirrored, patch, placed, rect, shape

CYPRESS = Tones("#6a9c42", "#417330", "#2a5226")


def prop(x, y, scale, *children, outline=.8):
    """The children at a scale that leaves their outline as it is."""
    return placed(x, y, group(*children, stroke_width=outline / scale), scale=scale)


def shadow(width):
    return ellipse(width * .35, 0, width, width * .3, INK, stroke="none", opacity=.2)


def cypress(x, y, scale=1):
    crown = "M0 -30C3 -25 3 -22 4 -19Q6.5 -10 4.5 -5Q0 0 -4.5 -5Q-6 -11 -4 -17C-3 -22 -2 -26 0 -30Z"
    return prop(x, y, scale, shadow(6), line("M0 0V-4", WOOD.dark, 2), patch(crown, CYPRESS.base),
                patch("M0 -30Q7 -13 4.5 -5Q2 -2 -1 -2.5Q4 -12 0 -30Z", CYPRESS.dark),
                line("M-1 -22l-.7 3M-2.5 -15l-.4 4M-.5 -12v4", CYPRESS.light, 1.1), line(crown))


def pine(x, y, scale=1):
    crown = ("M-14 -20Q-19 -25 -12 -28Q-11 -34 -3 -33Q2 -37 8 -32Q15 -32 15 -27Q20 -22 13 -20"
             "Q8 -17 3 -20Q-2 -17 -6 -20Q-10 -18 -14 -20Z")
    return prop(x, y, scale, shadow(10),
                cord("M0 0Q2 -8 0 -13L-5 -21M0 -13L6 -21", WOOD.base, 1.7, .7 / scale),
                patch(crown, CYPRESS.base),
                patch("M-15 -24Q-14 -27 -12 -28Q-11 -34 -3 -33Q2 -37 8 -32Q11 -27 4 -27"
                      "Q0 -23 -4 -26Q-9 -21 -15 -24Z", CYPRESS.light), line(crown))


def bush(x, y, scale=1, fruit=None):
    crown = "M-6 0Q-10 -3 -6 -6Q-5 -11 0 -9Q5 -11 6 -6Q10 -3 6 0Q0 2 -6 0Z"
    berries = [circle(*spot, 1, fruit) for spot in ((-3, -3), (2, -6), (4, -2)) if fruit]
    return prop(x, y, scale, shadow(8), patch(crown, GREEN.base),
                patch("M-7 -4Q-5 -11 0 -9Q3 -10 3 -7Q0 -3 -3 -5Z", GREEN.light), line(crown),
                plain(*berries), outline=.7)


def citizen(x, y, tunic=MARBLE, scale=1, cheering=False):
    arms = "M-2 -8.5L-5 -13M2 -8.5L5 -13" if cheering else "M-2.4 -8.5L-3.8 -5M2.4 -8.5L3.8 -5"
    return prop(x, y, scale, shadow(3.5),
                cord(f"M-1.2 -3V-.4M1.2 -3V-.4{arms}", SKIN.base, 1.1, .5),
                shape("M-2.4 -9.5H2.4L3.2 -2.5H-3.2Z", tunic.base),
                line("M-1.4 -8.6L2 -4", tunic.light, 1), circle(0, -11.8, 2.5, SKIN.light),
                line("M-.9 -11.6v.2M.9 -11.6v.2", INK, .65),
                patch("M-2.5 -12a2.5 2.5 0 0 1 5 0Q0 -13.6 -2.5 -12Z", HAIR.dark), outline=.6)


def fighter(x, y, scale=1, skin=SKIN, cloth=CRIMSON, facing=-1):
    """A gladiator with his sword raised on the side that he faces: -1 left, 1 right."""
    edge = .8 / scale
    leg = [shape("M-8 -23Q-12 -17 -11 -12Q-13 -8 -11.5 -3L-15 -1V0H-7Q-7.5 -5 -5.5 -11L0 -21Z",
                 skin.base), shape("M-11.5 -13L-5.5 -11.5L-7.2 -3H-11.6Z", BRONZE.light)]
    figure = [
        shape("M-8 -45H9Q19 -34 22 -13Q15 -16 11 -10Q2 -15 -5 -13Z", cloth.dark),
        *leg, mirrored(0, *leg), shape("M-7 -30H7L10 -19Q0 -15 -10 -19Z", cloth.base),
        line("M-4 -27L-5.5 -19M0 -27V-18M4 -27L5.5 -19", cloth.light, 1.2),
        cord("M-9 -42L-18 -43L-19 -52", skin.light, 4.8, edge),
        shape("M-11 -44Q0 -49 11 -44Q10 -36 6.5 -30H-6.5Q-10 -36 -11 -44Z", skin.light),
        line("M-7 -39Q-3 -36 0 -39Q3 -36 7 -39M0 -39V-32M-3 -34.5H3", skin.dark, .9),
        rect(-7.5, -31.5, 15, 4, LEATHER.base, 1), stud(0, -29.5, 2, GOLD),
        gladius(-19, -62, 27, 0, edge), circle(-19, -53, 2.8, skin.base), helmet(0, -53, 22, edge),
        ellipse(13, -33, 9, 10.5, GOLD.base), ellipse(13, -33, 6.6, 8, cloth.base, stroke_width=.5),
        stud(13, -33, 2.6, GOLD)]
    return prop(x, y, scale, shadow(14), mirrored(0, *figure) if facing > 0 else "".join(figure))


def flame(x, y, scale=1):
    return prop(x, y, scale,
                shape("M0 0C-6 0 -5 -6 -3 -8L-2 -6Q-2 -11 1 -14Q1 -10 4 -7C6 -3 4 0 0 0Z",
                      "#f5802a", stroke=CRIMSON.dark),
                patch("M0 -.5C-3.5 -1 -2 -4 .4 -8C1 -5 4 -1 0 -.5Z", GOLD.light), outline=.5)


def brazier(x, y, scale=1):
    return prop(x, y, scale, line("M-3 0L1.5 -8M3 0L-1.5 -8", INK, 1.2), flame(0, -9, .8),
                shape("M-4.5 -10.5H4.5Q4 -6.5 0 -6.5T-4.5 -10.5Z", BRONZE.base))


def hanging(x, y, scale=1, cloth=CRIMSON):
    """A swallow-tailed banner that hangs from (x, y)."""
    return prop(x, y, scale, shape("M-4 0H4V15L0 12L-4 15Z", cloth.base),
                patch("M-3.5 .5H-1.8V12.6L-3.5 14Z", cloth.light),
                circle(0, 5.5, 1.9, "none", stroke=GOLD.base, stroke_width=.9),
                rect(-5.2, -.8, 10.4, 1.6, GOLD.base, .8), outline=.7)


def standard(x, y, scale=1, cloth=CRIMSON):
    return prop(x, y, scale, cord("M0 0V-32", WOOD.light, .9, .55), hanging(0, -28, 1, cloth),
                stud(0, -32.5, 1.7, GOLD))


def pennant(x, y, scale=1, cloth=CRIMSON):
    return prop(x, y, scale, line("M0 0V-11"),
                shape("M0 -11Q3 -12 5 -10T11 -9Q7 -6 4 -7T0 -6Z", cloth.light), outline=.7)


def amphora(x, y, scale=1):
    return prop(x, y, scale, line("M-1.5 -11Q-5.5 -12 -3.4 -7M1.5 -11Q5.5 -12 3.4 -7"),
                shape("M-2 -12.5H2L1.4 -9.5C6 -8 3.5 -3 1.4 -1L2 0H-2L-1.4 -1C-3.5 -3 -6 -8 "
                      "-1.4 -9.5Z", TERRACOTTA.base),
                line("M-1.8 -7.5Q-2.4 -6 -1.5 -4", TERRACOTTA.light, 1), outline=.7)


def barrel(x, y, scale=1):
    return prop(x, y, scale,
                shape("M-3.6 -9Q-5.5 -5 -3.6 -.6Q0 1 3.6 -.6Q5.5 -5 3.6 -9Z", WOOD.base),
                line("M-4.2 -6.5Q0 -5 4.2 -6.5M-4.2 -3Q0 -1.5 4.2 -3", IRON.light, .8),
                ellipse(0, -9, 3.6, 1.4, WOOD.light), outline=.7)


def coins(x, y, scale=1):
    """A heap, whose coins keep their size however large it is."""
    chance, rows = random.Random(x), max(3, round(3.4 * scale))
    spots = [(round((place - row / 2 + chance.uniform(-.25, .25)) * 20 / rows, 1),
              round(row * 10.5 / rows - 8.8 + chance.uniform(-.3, .3), 1))
             for row in range(rows) for place in range(row + 1)]
    return prop(x, y, scale,
                shape("M-12 0Q-10 -4 -7 -5Q-5 -9 -2 -9.5Q1 -12 4 -8.5Q8 -7 9 -4"
                      "Q12 -3 12 0Q0 3 -12 0Z",
                      GOLD.base),
                *(ellipse(*spot, 8 / rows, 4.4 / rows, GOLD.light, stroke=GOLD.dark,
                          stroke_width=1.7 / rows)
                  for spot in spots))


def chest(x, y, scale=1):
    return prop(x, y, scale, shape("M-8 -8L-9 -16Q0 -20 9 -16L8 -8Z", WOOD.dark),
                placed(0, -8, coins(0, 0, 1.2), scale=.55),
                rect(-8.5, -8.5, 17, 8.5, WOOD.base, 1),
                line("M-5.5 -8V-.5M5.5 -8V-.5", GOLD.base, 1.5), stud(0, -5.5, 1.6, GOLD))


def dummy(x, y, scale=1):
    """A straw man to practise on."""
    return prop(x, y, scale, shadow(5), cord("M0 0V-14M-7 -13H7", WOOD.light, 1.4, .6),
                rect(-3.6, -15.5, 7.2, 10, SAND.base, 3), circle(0, -18, 2.8, SAND.light),
                circle(0, -10.5, 1.8, "none", stroke=CRIMSON.base, stroke_width=1), outline=.7)


def round_shield(x, y, radius, cloth=CRIMSON):
    face = plain(circle(0, 0, 7.8, cloth.dark), circle(-.5, -.6, 7, cloth.base))
    rivets = circle(0, 0, 8.9, "none", stroke=BRONZE.dark, stroke_width=.8,
                    stroke_dasharray=".1 4.56")
    return prop(x, y, radius / 10, circle(0, 0, 10, BRONZE.light), face, rivets,
                line("M-5.6 -1.5Q-5 -5 -1.5 -5.6", cloth.light, 1),
                circle(0, 0, 2.8, GOLD.base), plain(circle(-.7, -.8, 1.1, GOLD.light)))


def weapon_rack(x, y, scale=1):
    spears = [cord(f"M{at} 0V-17", WOOD.light, .8, .5)
              + shape(f"M{at} -23l1.6 4.5l-1.6 2l-1.6 -2Z", IRON.light) for at in (-4.5, 0, 4.5)]
    return prop(x, y, scale, shadow(9), cord("M-8 0V-13M8 0V-13M-8 -11H8", WOOD.base, 1.4, .6),
                *spears, round_shield(6, -4, 4.5), outline=.6)


def mask(x, y, scale=1, laughing=True):
    """A player's mask, about its middle."""
    tones = GOLD if laughing else MARBLE
    outline = "M-8 -9Q0 -5 8 -9C10 2 6 10 0 11C-6 10 -10 2 -8 -9Z"
    eye = ("M-6 -1.5Q-4 -5.5 -1.5 -1.5Q-4 -2.6 -6 -1.5Z" if laughing
           else "M-6.2 -1L-2 -4Q-2 0 -6.2 -1Z")
    mouth = ("M-4.6 3Q0 5 4.6 3Q3.5 8.5 0 8.5T-4.6 3Z" if laughing
             else "M-3.8 7.5Q0 -1 3.8 7.5Q0 5.5 -3.8 7.5Z")
    features = shape(eye, INK, stroke_width=.6)
    return placed(x, y, prop(
        0, 0, scale, patch(outline, tones.light),
        patch("M3 -7.3L8 -9C10 2 6 10 0 11Q6 3 3 -7.3Z", mix(tones.base, tones.dark, .3)),
        line(outline), features, mirrored(0, features), patch(mouth, INK)),
        turn=-14 if laughing else 14)


def poster(x, y, scale=1, turn=0):
    """A wanted man's likeness, about its middle."""
    return placed(x, y, prop(
        0, 0, scale, shape("M-5 -7H5V7L2 6L-1 7.2L-5 6.5Z", PARCHMENT.light),
        line("M-3 -4.8H3", CRIMSON.base, 1.3),
        plain(circle(0, -.6, 2.1, HAIR.dark),
              shape("M-3.6 4.8Q-3.5 1.5 0 1.5T3.6 4.8Z", HAIR.dark)),
        outline=.6), turn=turn)


def smoke(x, y, scale=1, colour="#f4efe6"):
    puffs = ((0, -2, 2), (1.5, -6, 3), (5, -10, 4), (10, -13, 4.6))
    return placed(x, y, plain(*(circle(*puff, colour) for puff in puffs), opacity=.85), scale=scale)


def cloud(x, y, scale=1, colour="#fff"):
    return placed(x, y, patch("M-24 0Q-26 -6 -17 -6Q-16 -14 -7 -12Q-1 -20 7 -12Q15 -14 16 -6"
                              "Q26 -7 25 0Z", colour, opacity=.85), scale=scale)


def birds(x, y, colour=INK):
    return line("".join(f"M{x + dx} {y + dy}q2 -2 3.5 .6q1.5 -2.6 3.5 -.6"
                        for dx, dy in ((0, 0), (10, -5), (15, 3))), colour, .7, opacity=.6)
