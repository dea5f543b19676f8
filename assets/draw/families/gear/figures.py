"""Whole figures, stacked as the program stacks them."""

from svg import group, placed

from ..heads import class_head
from .bodies import BODIES
from .layers import body_layers, head_layers

HEAD_AT = (200, 12)
HEAD_SCALE = .3
HEAD_OUTLINE = 8

OUTFITS = {
    "slave": {"main": "trident_C", "off": "net", "arms": "lightLeatherBracers_C"},
    "freeman": {"main": "gladius_C", "off": "towershield_C", "chest": "ironBandedSplintmail_C",
                "arms": "mediumLeatherBracers_C", "legs": "ironGreaves_C",
                "feet": "mediumLeatherSandals_C"},
    "mercatores": {"main": "scimitar_C", "off": "copperRoundShield_C", "arms": "copperBracers_C",
                   "feet": "heavyLeatherSandals_C"},
    "amazon": {"main": "spear_C", "off": "compositBow_C", "arms": "mediumLeatherBracers_C",
               "legs": "mediumLeatherGreaves_C", "feet": "mediumLeatherSandals_C"},
}


def figure(body, outfit):
    """The body in an outfit, which names an item for some of the slots."""
    sex = BODIES[body].build.sex

    def worn(slot, layer=None):
        return [f"worn_{sex}_{layer or slot}_{outfit[slot]}"] if slot in outfit else []

    def held(hand, depth):
        return [f"held_{hand}_{depth}_{outfit[hand]}"] if hand in outfit else []

    names = [*held("main", "rear"), *held("off", "rear"), f"skin_{body}_legs", f"dress_{body}_legs",
             *worn("feet"), *worn("legs"), f"skin_{body}_torso", f"dress_{body}_torso",
             *worn("chest"), *worn("arms")]
    for hand in ("main", "off"):
        pose = f"{hand}_{'closed' if hand in outfit else 'open'}"
        names += [f"skin_{sex}_{pose}", *worn("hands", pose), *held(hand, "front")]
    helmet = [head_layers()[name] for name in worn("head")]
    face = class_head(body, without=["hair"] if helmet else [])
    head = group(face, *helmet, stroke_width=HEAD_OUTLINE)
    return "".join(body_layers()[name] for name in names) + placed(*HEAD_AT, head, scale=HEAD_SCALE)
