"""The class portraits with their overlays, the crown, and the medallions of the choice screens."""

import re

from palette import BLUE, BRONZE, CRIMSON, GOLD, GREEN, INK, LEATHER, PURPLE, SKIN, TERRACOTTA
from svg import circle, line, patch, picture, placed, shape

from . import eyes, marks, mouths
from .layers import HEIGHT, LOOKS, WIDTH, class_head, class_layers, on_canvas
from .pen import pair, shade, whole

PORTRAITS = {"slave": "header_head_slave", "freeman": "freeman_head_base",
             "mercatores": "meracatores_head_base", "amazon": "amazon_head_base"}
FIELDS = {"slave": TERRACOTTA, "freeman": CRIMSON, "mercatores": PURPLE, "amazon": GREEN}


def _overlays(name):
    female = LOOKS[name].get("female", False)
    layers = class_layers(name)
    beard = layers.get("facialhair", "") if name != "freeman" else ""
    return {
        "blink": eyes.closed_eyes(female) + layers["brows"],
        "grimace": (marks.black_eye(female) + layers["brows"] + mouths.grimace(female) + beard
                    + layers["nose"]),
        "damage_1": marks.bloody_lip(female),
        "damage_2": marks.bruising(female),
    }


def _crown():
    points = whole("M0 18L20 54L42 26L52 60L78 38L66 100Q34 92 0 92")
    rim = whole("M0 82Q36 82 69 90L66 110Q34 102 0 102")
    return picture(184, 116, placed(
        92, 0, shape(points, GOLD.base), patch("M52 64L74 46L65 90L40 86Z", GOLD.dark),
        line("M-68 54L-63 80M-41 40L-44 70M-2 32L-12 60", GOLD.light, 5),
        shape(rim, GOLD.base), line("M-58 95Q-40 91 -20 90", GOLD.light, 4),
        pair(circle(42, 24, 8, GOLD.light), circle(78, 36, 8, GOLD.light),
             circle(36, 72, 6, BLUE.light, stroke_width=4)),
        circle(0, 14, 9, GOLD.light),
        shape(whole("M0 52L11 67L0 82"), CRIMSON.light, stroke_width=4),
    ), outline=6)


def _medallion(name, field):
    neck = 44 if LOOKS[name].get("female") else 66
    bust = whole(f"M0 330L{neck} 330Q{neck} 416 96 428Q136 438 160 462Q96 534 0 534")
    strap = "M-112 430L-72 420Q-30 490 50 528L-20 532Q-80 490 -112 430Z"
    wearer = on_canvas(shape(bust, SKIN.base), shade(whole(f"M0 340L{neck} 340Q{neck} 440 0 448")),
                       shape(strap, LEATHER.base), circle(-62, 468, 11, GOLD.base, stroke_width=5))
    back = on_canvas(class_layers(name)["hair_back"])
    return picture(
        120, 120, circle(60, 60, 52, field.dark), circle(57, 56, 43, field.base, stroke="none"),
        placed(18, 0, back, wearer, scale=0.21),
        circle(60, 60, 54, "none", stroke=INK, stroke_width=10),
        circle(60, 60, 54, "none", stroke=BRONZE.base, stroke_width=5.5),
        line("M8 46A54 54 0 0 1 60 6", BRONZE.light, 3),
        placed(18, 0, class_head(name, without=["hair_back"]), scale=0.21), outline=2)


def _grey(markup):
    def dulled(colour):
        red, green, blue = bytes.fromhex(colour[1])
        return "#" + f"{round(0.27 * red + 0.53 * green + 0.1 * blue):02x}" * 3

    return re.sub(r"#([0-9a-f]{6})", dulled, markup)


def pictures():
    for name, portrait in PORTRAITS.items():
        yield portrait, picture(WIDTH, HEIGHT, class_head(name))
        for overlay, art in _overlays(name).items():
            yield f"{name}_head_{overlay}", picture(WIDTH, HEIGHT, on_canvas(art))
        icon = _medallion(name, FIELDS[name])
        yield f"charselect_{name}_icon", icon
        yield f"charselect_{name}_icon_gray", _grey(icon)
    yield "crown", _crown()
    yield "gender_male", _medallion("man", BLUE)
    yield "gender_female", _medallion("woman", CRIMSON)
