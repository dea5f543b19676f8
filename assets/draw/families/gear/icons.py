"""The square picture of every item, and the silhouettes of the empty slots."""

import re

from palette import INK, SAND

from .anatomy import MALE, Form, both
from .armour import ARMS, CHEST, FEET, LEGS
from .curves import icon, solid
from .hands import GLOVES
from .helmets import HELMETS
from .layers import WEAPONS
from .materials import LINEN
from .shields import SHIELDS

STUBBY = .76

# Limbs stood upright and side by side, so that a pair fills its square.
FOREARM = Form("-56,-90 -56,-60 -56,-30 -54,0 -50,26 -42,62", "-6,-90 -6,-60 -6,-30 -4,0 -7,26 -12,62")
SHOULDER = Form("-44,0 -60,26 -60,56 -58,80", "-12,4 -10,34 -14,62 -18,84")
LEG = Form("-62,0 -68,36 -64,70 -60,94 -64,124 -57,152 -54,174 -54,202",
           "-2,0 -4,38 -11,72 -17,96 -12,126 -20,152 -22,174 -21,202")
FOOT_LAST = "-1,4.5! -1,5.7 -1.2,6.2 -2.3,6.55 -2.9,6.85 -2.4,7.05 .95,6.95 1.15,6.5 1,5.7 1,4.5!"


def _footwear(draw, open_toed):
    def shod(leg):
        return (solid(leg.on(FOOT_LAST), LINEN, 5) if open_toed else "") + draw(leg)

    leg = MALE.leg.mirrored()
    return shod(leg.moved(26, -14)) + shod(leg)


def item_icons():
    for item, draw in WEAPONS.items():
        weapon = draw(STUBBY)
        yield item, icon(weapon.rear + weapon.front, turn=20 if item == "net" else 45)
    for item, shield in SHIELDS.items():
        yield item, icon(shield.rear + shield.front)
    for item, draw in HELMETS.items():
        yield item, icon(draw(), margin=9)
    for item, draw in CHEST.items():
        yield item, icon(draw(MALE))
    for item, draw in ARMS.items():
        yield item, icon(both(SHOULDER if "Pauldrons" in item else FOREARM, draw, axis=2))
    for item, draw in LEGS.items():
        yield item, icon(both(LEG, draw, axis=0))
    for item, draw in FEET.items():
        yield item, icon(_footwear(draw, "Sandals" in item))
    for item, glove in GLOVES.items():
        yield item, icon("".join(glove(False)), turn=200)


SLOTS = {"head": "ironVisoredHelm_C", "chest": "ironBreastplate_C", "arms": "ironBracers_C",
         "hands": "ironGauntlets_C", "legs": "ironGreaves_C", "feet": "ironBoots_C",
         "mainhand": "gladius_C", "offhand": "shieldSolidWooden_C"}


def slot_icons(items):
    """A typical item of each slot, with all but its ink in one pale colour."""
    for slot, item in SLOTS.items():
        yield f"slot_{slot}", re.sub(f"(?!{INK})#[0-9a-f]{{6}}", SAND.dark, items[item])
