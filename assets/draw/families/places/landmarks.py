"""The nine places of the Capital, each on a canvas of 90 by 80."""

from motifs import cord, gladius, plain, stud, wreath
from palette import (BLUE, BRONZE, CRIMSON, GOLD, GREEN, INK, IRON, MARBLE, PURPLE, SAND, SKY,
                     TERRACOTTA, WOOD, Tones)
from svg import circle, ellipse, group, line, mirrored, patch, picture, placed, rect, shape

from . import props
from .masonry import (DOORWAY, OCHRE, PLASTER, ROSE, SQUASH, TRAVERTINE, arch, arches, around, at,
                      block, cast_shadow, colonnade, column, courses, dome, drum, drum_arches, face,
                      gable_roof, hip_roof, on_front, steps)

GRANITE = Tones("#cfc8bb", "#aaa193", "#776e63")


def temple():
    door = rect(12, -17, 10, 17, GOLD.base) + line("M17 0V-17")
    return placed(
        11, 64, cast_shadow(46, 48), block((0, 0, 0), 46, 48, 7, MARBLE),
        steps((9, 0, 0), 28, 3, 3, 2.3), block((6, 9, 7), 34, 36, 23, ROSE, door),
        colonnade((43, 45, 7), (43, 13, 7), 4, 23), colonnade((3, 3, 7), (43, 3, 7), 6, 23),
        block((0, 0, 30), 46, 48, 3.5, MARBLE),
        gable_roof((-2, -1, 33.5), 50, 50, 12, field=BLUE.base),
        *(stud(*at(x, -1, z), 2, GOLD) for x, z in ((-1, 35.5), (23, 47), (47, 35.5))),
        props.brazier(*at(2, -7), .9), props.brazier(*at(45, -7), .9))


def theatre():
    def half_ring(radius, y, tone):
        return shape(f"M{45 - radius} {y}a{radius} {radius * .52:.1f} 0 0 0 {2 * radius} 0Z", tone,
                     stroke_width=.6)
    curtain = [shape("M27 25H45Q42 37 31 40L32 48H27Z", CRIMSON.base),
               line("M39 27Q37 34 31 38M33 27Q33 32 30 36", CRIMSON.light, .9)]
    wing = [rect(10, 28, 16, 22, OCHRE.base), arch(17, 48, 7, 14, stroke="none"),
            shape("M7 29L12 22H27V29Z", TERRACOTTA.light), props.pennant(13, 22, .8, PURPLE)]
    audience = [props.citizen(x, y, tunic, .6) for x, y, tunic in (
        (17, 56, BLUE), (31, 63, CRIMSON), (57, 63, GREEN), (73, 56, PURPLE))]
    return "".join([
        ellipse(49, 63, 41, 16, INK, stroke="none", opacity=.2), *wing, mirrored(45, *wing),
        rect(24, 22, 42, 28, "#3d1f2e"), *curtain, mirrored(45, *curtain),
        column(25, 49, 26), column(65, 49, 26), shape("M20 24V20L45 10L70 20V24Z", MARBLE.light),
        shape("M5 47v11a40 20 0 0 0 80 0V47Z", TRAVERTINE.base),
        patch("M65 60V75Q83 69 84.5 58V48Z", TRAVERTINE.dark),
        half_ring(40, 47, MARBLE.light), half_ring(34, 47, MARBLE.dark),
        half_ring(29, 47, MARBLE.light), half_ring(24, 47, MARBLE.dark),
        half_ring(19, 47, SAND.base),
        drum_arches(45, 60, 40, 11, 7), rect(27, 46, 36, 4, WOOD.light),
        props.citizen(45, 47, GOLD, .9, cheering=True), *audience,
        props.mask(53, 14, .85, laughing=False), props.mask(38, 13, .9)])


def treasury():
    vault = (arch(13, 0, 13, 16, GOLD.base) + line("M13 0V-16") + stud(10.8, -6, 1, BRONZE)
             + stud(15.2, -6, 1, BRONZE))
    return "".join([
        ellipse(52, 62, 36, 13, INK, stroke="none", opacity=.2), drum(48, 58, 30, 4, MARBLE),
        drum(48, 54, 26, 22, PLASTER), drum_arches(48, 43, 26, 8, 7), drum(48, 33, 28, 3, MARBLE),
        dome(48, 29, 23, GOLD), drum(48, 8.5, 3.5, 3, MARBLE), stud(48, 3.6, 2, GOLD),
        placed(19, 68, block((-1, -2, 0), 28, 16, 3, MARBLE),
               block((0, 2, 3), 26, 12, 19, PLASTER, vault),
               colonnade((2, 0, 3), (24, 0, 3), 2, 19),
               gable_roof((-3, -2, 22), 32, 18, 9, field=GREEN.dark)),
        props.coins(75, 72, .95), props.chest(59, 77, .95), props.coins(11, 74, .65)])


def statue():
    laurels = group(wreath(0, 0, 3.4, 4, 140, 2.6, GOLD), stroke_width=.3)
    jets = line("M33 58Q24 49 19 63M57 58Q66 49 71 63", "#fff", 1.3)
    return "".join([
        ellipse(48, 68, 37, 11.5, INK, stroke="none", opacity=.2),
        shape("M10 63v4a35 12 0 0 0 70 0v-4Z", MARBLE.dark), ellipse(45, 63, 35, 12, MARBLE.light),
        ellipse(45, 63, 30, 9.2, SKY.dark, stroke_width=.7),
        line("M20 66q4 2 9 2M58 69q6 0 10 -3M41 70.5h7", SKY.light, .9), jets,
        drum(45, 63, 13, 10, MARBLE), placed(45, 62.5, laurels), drum(45, 53, 15, 2.5, MARBLE),
        props.fighter(45, 52, .68, GOLD._replace(light="#ffd95e"))])


def school():
    gate = (courses(20, 24, OCHRE) + arch(10, 0, 12, 15)
            + line("M7 0V-14M10 0V-15M13 0V-14M4 -5H16M4 -10H16", IRON.base, .7))
    return placed(
        4, 61, cast_shadow(62, 42), face(SAND.light, (0, 0), (62, 0), (62, 44), (0, 44)),
        block((0, 32, 0), 62, 14, 22, OCHRE, arches(62, 0, 7, 5.5, 9) + arches(62, -13, 7, 3, 5),
              arches(14, -12, 1, 4, 6)), hip_roof((0, 32, 22), 62, 14, 8),
        block((0, 3, 0), 3, 29, 9, OCHRE), props.dummy(*at(50, 17), .8),
        block((59, 3, 0), 3, 29, 8, OCHRE),
        block((0, 0, 0), 62, 3, 9, OCHRE, courses(62, 9, OCHRE)),
        block((16, -3, 0), 20, 10, 25, OCHRE, gate), hip_roof((16, -3, 25), 20, 10, 6),
        on_front((26, -3, 20), gladius(0, 0, 15, 55, .6), gladius(0, 0, 15, -55, .6)),
        props.standard(*at(7, -5), .85), props.standard(*at(45, -6), .75),
        props.pennant(*at(52, 39, 30)))


def rostrum():
    eagle = [shape("M0 -3Q-4 -5 -10 -11Q-10 -6 -8 -5L-9 -4Q-7 -1 -2 0Z", GOLD.base)]
    drape = (courses(44, 12, MARBLE) + shape("M12 -12H32V-3Q22 1 12 -3Z", PURPLE.base)
             + line("M13 -4.5Q22 -.8 31 -4.5", GOLD.base, 1))
    return placed(
        14, 61, cast_shadow(44, 30),
        block((0, 0, 0), 44, 30, 12, MARBLE, drape, courses(30, 12, MARBLE)),
        block((2, 22, 12), 40, 7, 24, TRAVERTINE, arch(20, 0, 18, 21, PURPLE.dark)),
        colonnade((5, 19, 12), (39, 19, 12), 2, 24, width=4.4),
        block((0, 16, 36), 44, 14, 5, MARBLE),
        placed(*at(22, 22, 42), *eagle, mirrored(0, *eagle), ellipse(0, -3, 2.4, 4, GOLD.light),
               shape("M-1.5 -6Q-2 -10 1 -9.5L3.5 -8L1.5 -7.5V-6Z", GOLD.light, stroke_width=.7)),
        props.citizen(*at(25, 9, 12), Tones(CRIMSON.base, "#fff", MARBLE.dark), 1.35,
                      cheering=True),
        props.standard(*at(-6, 2), 1.1, PURPLE), props.standard(*at(50, 28), 1.1, PURPLE),
        *(props.citizen(x, y, tunic, .95) for x, y, tunic in (
            (0, 12, BLUE), (9, 16, TERRACOTTA), (33, 17, GREEN), (46, 15, CRIMSON))))


def tent(x, y, scale, cloth):
    stripes = "M0 -33L-13 -14.5L-6 -13ZM0 -33L1 -13L8 -13.5ZM0 -33L14 -15L19 -17Z"
    roof = "M0 -33Q-7 -22 -19 -17Q0 -9 19 -17Q7 -22 0 -33Z"
    return props.prop(
        x, y, scale, props.shadow(20), shape("M-17 -17L-19 -2Q0 5 19 -2L17 -17Z", PLASTER.light),
        patch("M9 -15L10 .4L18.5 -2.3L16.6 -17Z", PLASTER.dark),
        shape("M-3 -14Q-4 -5 -10 .6Q-3 2 4 1.4Q-1 -5 -3 -14Z", DOORWAY), patch(roof, PLASTER.light),
        patch(stripes, cloth.base), line(roof), cord("M-18 -16.5Q0 -9 18 -16.5", cloth.base, 2, .6),
        props.pennant(0, -33, .9, cloth), outline=1)


def camp():
    crowd = ((12, 69, GREEN), (23, 76, CRIMSON), (34, 69, GOLD), (62, 76, BLUE), (73, 71, PURPLE))
    return "".join([
        tent(66, 51, .95, BLUE), tent(31, 55, 1.2, CRIMSON), props.barrel(83, 62),
        props.amphora(57, 59), cord("M42 75L53 72M42 72L53 75", WOOD.base, 1.6, .6),
        props.flame(47.5, 73, .9),
        *(props.citizen(x, y, tunic, 1.15, cheering=i % 2)
          for i, (x, y, tunic) in enumerate(crowd))])


def stake(x, y, height):
    return (shape(f"M{x - 2.3:.1f} {y}v{-height}l2.3 -4l2.3 4v{height}Z", WOOD.base,
                  stroke_width=.7)
            + line(f"M{x - .9:.1f} {y - 1:.1f}v{1 - height}", WOOD.light, .9))


def pit():
    def fence(angles, height):
        return "".join(stake(*around(45, 56, 39, angle), height + angle % 3) for angle in angles)
    skull = props.prop(45, 20, 1, shape("M-4 -2Q-10 -2 -10 -9Q-7 -5 -3 -5.5H3Q7 -5 10 -9Q10 -2 4 -2"
                                        "L2.5 6H-2.5Z", MARBLE.light),
                       plain(circle(-1.8, -.5, 1.1, INK), circle(1.8, -.5, 1.1, INK)))
    return "".join([
        ellipse(46, 58, 43, 20, INK, stroke="none", opacity=.2),
        fence([*range(180, 90, -8), *range(188, 272, 8)], 15),
        ellipse(45, 57, 39, 39 * SQUASH + 1, GRANITE.base), ellipse(45, 57, 34, 14, "#4d3524"),
        patch("M13 61Q20 50 45 50T77 61Q68 70.5 45 70.5T13 61Z", SAND.base),
        cord("M35 41V22M55 41V22M31 22H59", WOOD.dark, 2.6, .8), rect(37, 24, 16, 17, "#2e1a0e"),
        line("M41 24V41M45 24V41M49 24V41M37 30H53M37 36H53", IRON.base, .8), skull,
        props.fighter(30, 66, .44, facing=1), props.fighter(60, 66, .44, cloth=BLUE),
        fence([*range(-86, -45, 12), *range(86, 45, -12)], 7), fence(range(-38, 40, 8), 2),
        *(cord(f"M{x} 50V26", WOOD.dark, 1.4, .6) + props.brazier(x, 33, 1.1) for x in (12, 78))])


def gaol():
    def barred(x, y, width, height):
        bars = "".join(f"M{x + dx * width:.1f} {y}v{1 - height}" for dx in (-.18, .18))
        return arch(x, y, width, height, "#2e1a0e") + line(bars, IRON.light, .7)
    merlons = [block((x, d, 47), 5, 5, 4, GRANITE) for x, d in (
        (-2, 19), (8.5, 19), (19, 19), (-2, 8.5), (19, 8.5), (-2, -2), (8.5, -2), (19, -2))]
    board = [cord("M4 0V-30M38 0V-30", WOOD.dark, 2.2, .8), rect(0, -30, 42, 23, WOOD.base, 1),
             line("M0 -22H42M0 -15H42", WOOD.dark, .6),
             shape("M-3 -29L1 -35H41L45 -29Z", TERRACOTTA.light, stroke_width=1),
             props.poster(8, -18, 1.1, -6), props.poster(34, -18, 1.1, 7),
             props.poster(21, -17.5, 1.3)]
    return placed(
        48, 63, cast_shadow(22, 22),
        block((-34, 4, 0), 34, 16, 22, GRANITE, courses(34, 22, GRANITE)),
        hip_roof((-34, 4, 22), 38, 16, 7),
        block((0, 0, 0), 22, 22, 43, GRANITE,
              courses(22, 43, GRANITE) + barred(12, 0, 11, 17) + barred(11, -27, 7, 10),
              courses(22, 43, GRANITE) + barred(11, -25, 7, 10)),
        block((-2, -2, 43), 26, 26, 4, GRANITE), group(*merlons, stroke_width=.7),
        on_front((-42, -11, -8), *board), props.barrel(31, 7))


LANDMARKS = {
    "marketplace": temple, "icon_theatre": theatre, "icon_coffers": treasury,
    "icon_gladiator": statue, "icon_ludus": school, "icon_tribune": rostrum, "icon_pit": pit,
    "icon_followers": camp, "icon_wanted": gaol,
}


def pictures():
    for name, draw in LANDMARKS.items():
        yield name, picture(90, 80, draw(), outline=1)
