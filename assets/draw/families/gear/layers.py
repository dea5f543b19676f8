"""The layers from which the program stacks a figure; assets/README.md gives their order."""

from functools import cache

from svg import group, mirrored, placed

from .anatomy import FEMALE, GRIP, MALE, MIDDLE, both
from .armour import ARMS, CHEST, FEET, LEGS
from .bodies import BODIES, GROUND_SHADOW
from .hafted import HAFTED
from .hands import GLOVES, GRIP_TURN, bare, on_wrist
from .helmets import HELMETS
from .ranged import RANGED
from .shields import SHIELDS
from .swords import SWORDS

WEAPONS = SWORDS | HAFTED | RANGED
SHIELD_CENTRE = (GRIP[0] + 14, GRIP[1] - 14)


def _in_both_hands(name, markup):
    yield name.format("main"), markup
    yield name.format("off"), mirrored(MIDDLE, markup)


def _bodies():
    for name, body in BODIES.items():
        yield f"skin_{name}_legs", GROUND_SHADOW + body.legs_skin()
        yield f"dress_{name}_legs", body.legs_dress()
        yield f"skin_{name}_torso", body.torso_skin()
        yield f"dress_{name}_torso", body.torso_dress()


def _worn(build):
    sex = build.sex
    for item, draw in CHEST.items():
        yield f"worn_{sex}_chest_{item}", draw(build)
    for slot, items, limb in (("arms", ARMS, build.arm), ("legs", LEGS, build.leg),
                              ("feet", FEET, build.leg)):
        for item, draw in items.items():
            yield f"worn_{sex}_{slot}_{item}", both(limb, draw)
    for pose, closed in (("open", False), ("closed", True)):
        yield from _in_both_hands(f"skin_{sex}_{{}}_{pose}", on_wrist(bare, build, closed))
        for item, glove in GLOVES.items():
            gloved = on_wrist(glove, build, closed)
            yield from _in_both_hands(f"worn_{sex}_{{}}_{pose}_{item}", gloved)


def _held():
    for item, draw in WEAPONS.items():
        weapon = draw(1)
        for depth, markup in (("rear", weapon.rear), ("front", weapon.front)):
            gripped = placed(*GRIP, placed(0, -weapon.grip, markup), turn=GRIP_TURN)
            yield from _in_both_hands(f"held_{{}}_{depth}_{item}", gripped)
    x, y = SHIELD_CENTRE
    for item, shield in SHIELDS.items():
        for depth, markup in (("rear", shield.rear), ("front", shield.front)):
            yield f"held_main_{depth}_{item}", placed(x, y, markup, turn=4)
            yield f"held_off_{depth}_{item}", placed(2 * MIDDLE - x, y, markup, turn=-4)


@cache
def body_layers():
    """The markup of every layer on the body canvas, by name."""
    return dict((*_bodies(), *_worn(MALE), *_worn(FEMALE), *_held()))


@cache
def head_layers():
    """The markup of every layer on the head canvas, by name."""
    layers = {}
    for item, draw in HELMETS.items():
        layers[f"worn_m_head_{item}"] = helmet = draw()
        layers[f"worn_f_head_{item}"] = group(helmet, transform="matrix(.94 0 0 .98 12 4)")
    return layers
