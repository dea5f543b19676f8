"""Money, honours and signs."""

from symbols.pen import WHITE, burst, dot, glint, oval, pair, polar, polygon, put, rod, solid
from palette import CRIMSON, GOLD, GREEN, INK, PARCHMENT, SAND, SKY, STEEL, WOOD, Tones
from svg import circle, ellipse, line, patch, placed, shape

AMETHYST = Tones("#e3b4ff", "#a855e8", "#6a2aa8")
SACKCLOTH = Tones("#e6c48a", "#c79a5a", "#96693a")
LEAF = "M0 2Q-13 -10 0 -24Q13 -10 0 2Z"


def coin(tones=GOLD):
    head = ("M38 73L41 63C28 54 30 28 50 28Q63 28 64 42L69 52L64 54Q66 65 55 64L57 73Z")
    return (solid(oval(50, 50, 44), tones) + circle(50, 50, 32, "none", stroke=tones.dark,
                                                    stroke_width=3)
            + patch(head, tones.dark) + line("M38 48Q46 38 58 36", tones.light, 3.5)
            + glint("M16 40Q20 24 34 17"))


def token():
    """A cut amethyst in an eight-sided silver mount."""
    def ring(radius):
        return [polar(radius, 22.5 + 45 * i) for i in range(8)]

    outer, inner = ring(34), ring(18)
    facets = (AMETHYST.base, AMETHYST.dark, AMETHYST.dark, AMETHYST.dark, AMETHYST.base,
              AMETHYST.light, AMETHYST.light, AMETHYST.light)
    return (solid(polygon(ring(48)), STEEL)
            + "".join(patch(polygon((outer[i], outer[i - 7], inner[i - 7], inner[i])), colour)
                      for i, colour in enumerate(facets))
            + patch(polygon(inner), "#c47ef7") + line(polygon(outer), INK, 2.5)
            + patch(burst(4, 13, 3.5, 40, 39), WHITE))


def stack(x, y, count, tones=GOLD, face=None):
    """Coins lying on one another, the lowest centred on (x, y)."""
    edge = "M-15 -5V0C-15 8 15 8 15 0V-5Z"
    edges = "".join(placed(0, -5.5 * i, shape(edge, tones.dark, stroke_width=2),
                           line("M-11 .5Q-7 3 -1 3", tones.light, 1.6)) for i in range(count))
    top = 0.5 - 5.5 * count
    return placed(x, y, edges, ellipse(0, top, 15, 6, tones.light, stroke_width=2),
                  ellipse(0, top, 9.5, 3.2, face or tones.base, stroke="none"))


def coin_heap():
    scattered = ((50, 34), (39, 46), (59, 48), (28, 59), (48, 59), (70, 60), (19, 73), (38, 72),
                 (60, 72), (80, 74))
    return (solid("M4 80Q8 66 18 62Q22 48 32 44Q38 26 50 24Q62 26 68 42Q78 48 82 60Q94 68 96 80"
                  "Q50 94 4 80Z", GOLD)
            + "".join(placed(x, y, ellipse(0, 0, 7.5, 4, GOLD.light, stroke=GOLD.dark,
                                           stroke_width=1.8), turn=(x * 7 + y) % 50 - 25)
                      for x, y in scattered))


def sack(tones=SACKCLOTH, cord=CRIMSON):
    return (solid("M40 30L28 10Q36 4 43 10Q50 2 57 10Q65 4 73 10L60 30Z", tones)
            + solid("M39 30H61C80 42 94 62 89 80C86 98 14 98 11 80C6 62 20 42 39 30Z", tones)
            + line("M42 36L35 46M58 36L65 46M45 16L47 25M57 16L54 25", tones.dark, 2.5)
            + rod("M37 30Q50 35 63 30M62 31Q74 30 79 40", cord, 4, 2.2))


def purse():
    return sack() + put(coin(), 50, 67, 0.42)


def star(tones=GOLD):
    tips = [polar(48, 72 * i, 50, 54) for i in range(5)]
    dips = [polar(24, 72 * i + 36, 50, 54) for i in range(5)]
    outline = burst(5, 48, 24, 50, 54)
    return (patch(outline, tones.base)
            + patch("".join(polygon(((50, 54), tips[i], dips[i])) for i in (1, 2)), tones.dark)
            + patch(polygon(((50, 54), tips[3], dips[2])), tones.dark)
            + patch("".join(polygon(((50, 54), tips[i], dips[j]))
                            for i, j in ((0, 4), (4, 4), (3, 3))),
                    tones.light) + line(outline))


def sparkle(x=50, y=50, radius=48, colour=WHITE):
    return placed(x, y, patch("M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10Z", colour),
                  scale=radius / 10)


def laurel(tones=GREEN):
    leaves = "".join(
        placed(*polar(32, angle, 50, 53), shape(LEAF, colour, stroke_width=2.4),
               turn=angle - 90 + lean, scale=0.92)
        for angle in (58, 86, 114, 142, 168)
        for lean, colour in ((32, tones.base), (-22, tones.light)))
    return pair(leaves) + shape("M50 86L38 96L37 82L63 96L63 82Z", CRIMSON.light, stroke_width=2.4)


def hourglass():
    glass = "M26 14H74C76 38 58 42 56 50C58 58 76 62 74 86H26C24 62 42 58 44 50C42 42 24 38 26 14Z"
    return (patch(glass, SKY.light)
            + patch("M30 30H70L52 50V66L73 78V86H27V78L48 66V50Z", GOLD.base)
            + line(glass) + solid("M17 5H83V17H17Z", WOOD) + solid("M17 83H83V95H17Z", WOOD))


def pointer(tones=GREEN):
    """A fat arrow, pointing up."""
    return solid("M50 6L90 52H67V93H33V52H10Z", tones)


def cycle(tones=GREEN):
    """Two arrows that chase each other."""
    half = solid("M7 46C8 8 56 -6 80 20L90 11L93 47L57 43L67 33C52 18 27 26 25 46Z", tones)
    return half + placed(100, 100, half, turn=180)


def plus(tones=GREEN):
    return solid("M36 8H64V36H92V64H64V92H36V64H8V36H36Z", tones)


def scroll(*content):
    return (solid("M22 14H80Q74 50 80 84H22Q16 50 22 14Z", PARCHMENT) + "".join(content)
            + "".join(rod(f"M9 {y}H91", WOOD, 4, 2.5)
                      + solid(f"M18 {y - 7}H82Q86 {y} 82 {y + 7}H18Q14 {y} 18 {y - 7}Z", SAND)
                      for y in (13, 87)))


def seal(x, y):
    return (shape(burst(9, 13, 11, x, y), CRIMSON.base, stroke_width=2)
            + dot(x, y, 7, CRIMSON.dark) + patch(burst(5, 6, 2.6, x, y), CRIMSON.light))
