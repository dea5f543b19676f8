"""The emblems of a pit fight that was won or lost."""

from palette import BRONZE, CRIMSON, GOLD, GREEN, INK, IRON, LEATHER, MARBLE, STEEL, WOOD
from svg import circle, group, line, mirrored, patch, placed, shape

from .pen import (blob, both, cord, drawing, flicks, form, laurel, polar, scalloped, sparkle, star,
                  studs, whole, written)


def gladius(length, broken=False):
    """A sword that points up from its grip at the origin."""
    tip = (f"L-2,{12 - length} L2,{-6 - length} L8,{4 - length}" if broken
           else f"L0,{-18 - length} L8,{-length}")
    return group(
        shape(f"M-7,-12 L-8,{-length} {tip} L7,-12Z", STEEL.light),
        patch(f"M0,-13 V{8 - length} H6.5 L5.6,-13Z", STEEL.dark),
        shape("M-4,-10 H4 V12 H-4Z", LEATHER.base), blob(0, 15, 6.5, 6, GOLD),
        form("M-15,-16 H15 Q16,-7 7,-7 H-7 Q-16,-7 -15,-16Z", GOLD))


def victory():
    helmet = group(
        form(scalloped("-14,-26 -34,-50 -22,-66 0,-72 22,-66 34,-50 14,-26", 0.18), CRIMSON),
        both(flicks("4,-40 6,-52 8,-66|12,-38 18,-48 24,-56", 2.5, CRIMSON.dark)),
        form(whole("M0,-40 C24,-40 34,-22 33,0 L36,34 L10,50 L0,40"), GOLD),
        shape(whole("M0,14 L4,10 L5,-2 L25,-6 Q26,8 11,11 L9,48 L0,42"), INK, stroke_width=1),
        line("M-31,-12 Q-14,-16 0,-8 Q14,-16 31,-12 M0,-38 V-10", GOLD.dark, 2.6),
        studs("-24,26 24,26", 2.8, BRONZE))
    ribbon = both(form("M8,76 L52,68 L46,80 L58,90 L10,90Z", CRIMSON))
    return placed(
        100, 100, star(0, 0, 95, GOLD.base, tips=16, waist=0.72, stroke_width=2),
        blob(0, 0, 62, 62, CRIMSON), both(placed(-50, 52, gladius(150), turn=43)),
        both(laurel(72, 168, 68, 7, GREEN, 0.9)), ribbon, blob(0, 81, 12, 11, GOLD),
        placed(0, 2, helmet, scale=1.08), sparkle(-20, -24, 11))


def defeat():
    skull = group(
        form(whole("M0,-46 C30,-46 44,-26 42,-2 C42,10 38,16 40,22 Q34,32 24,32 L22,48 L0,50"),
             MARBLE),
        both(shape("M7,4 Q14,-12 31,-6 C36,14 14,22 7,4Z", INK)),
        shape("M0,14 L7,28 L0,26 L-7,28Z", INK, stroke_width=2),
        line("M-12,38 V48 M0,38 V49 M12,38 V48 M10,-45 l-6,12 l9,7 l-5,11 M13,-26 l9,1", width=2.6))
    shield = "M14,-70 A72,72 0 1 0 66,-28 L48,-26 L52,-44 L30,-42 L32,-58 L16,-54Z"
    return placed(
        100, 102, form(shield, IRON),
        circle(0, 0, 55, WOOD.dark), line("M-28,-46 V46 M0,-54 V54 M28,-46 V46", width=2),
        studs(written(*(polar(63, angle) for angle in range(90, 361, 30))), 3.4, STEEL),
        placed(-58, 62, gladius(116, broken=True), turn=43),
        mirrored(0, cord("M-66,70 L66,-74", WOOD.light, 4, 2.6),
                 placed(66, -74, form("M0,-6 L11,-16 V8 L0,18 L-11,8 V-16Z", CRIMSON), turn=43),
                 placed(-66, 70, form("M0,18 L-9,-6 H9Z", IRON), turn=43)),
        placed(0, 2, skull, turn=-8, scale=1.05))


def pictures():
    yield "emblem_victory", drawing(200, 200, victory(), outline=3)
    yield "emblem_defeat", drawing(200, 200, defeat(), outline=3)
