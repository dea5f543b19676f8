"""The square picture of every item, and the silhouettes of the empty slots."""

import re

from palette import DARK_LEATHER, INK, SAND, SKIN

from .anatomy import MALE, Form, both
from .armour import ARMS, CHEST, FEET, LEGS
from .curves import flat, icon, solid
from .hands import GLOVES
from .helmets import HELMETS
from .layers import WEAPONS
from .shields import SHIELDS

STUBBY = .76

# Limbs stood upright and side by side, so that a pair fills its square.
FOREARM = Form("-46,-160 -46,-120 -46,-80 -45,-20 -43,22 -35,76",
               "-4,-160 -4,-120 -4,-80 -3,-20 -5,22 -11,76")
SHOULDER = Form("-50,0 -60,30 -64,72 -62,110", "-10,0 -12,26 -18,66 -20,104")
LEG = Form("-54,10 -58,40 -52,70 -48,92 -51,134 -44,176 -41,204",
           "-2,10 -3,42 -8,72 -11,94 -7,136 -14,176 -16,204")
FOOT = MALE.leg.mirrored()
FOOT_LAST = "-1,5.7 -1.2,6.2 -2.3,6.55 -2.9,6.85 -2.4,7.05 .95,6.95 1.15,6.5 1,5.7"
HELMET_LINING = "90,170! 310,170! 312,300! 200,280 88,300!"
UNLINED = ("copperSkullcap_C", "ironSkullcap_C", "lightLeatherCap_C")


def _sandal(item, draw):
    top = 4.5 if item.startswith("heavy") else 5
    return solid(FOOT.on(f"-1,{top}! {FOOT_LAST} 1,{top}!"), SKIN, 5) + draw(FOOT)


def item_icons():
    for item, draw in WEAPONS.items():
        weapon = draw(STUBBY)
        yield item, icon(weapon.rear + weapon.front, turn=20 if item == "net" else 45,
                         margin=16 if "dagger" in item.lower() else 6)
    for item, shield in SHIELDS.items():
        yield item, icon(shield.rear + shield.front)
    for item, draw in HELMETS.items():
        lining = "" if item in UNLINED else flat(HELMET_LINING, DARK_LEATHER.dark)
        yield item, icon(lining + draw())
    for item, draw in CHEST.items():
        yield item, icon(draw(MALE))
    for item, draw in ARMS.items():
        if "Pauldrons" in item:
            yield item, icon(both(SHOULDER, draw, axis=0))
        else:
            yield item, icon(both(FOREARM, draw, axis=3), turn=30, margin=8)
    for item, draw in LEGS.items():
        yield item, icon(both(LEG, draw, axis=0))
    for item, draw in FEET.items():
        pair = draw(FOOT.moved(26, -14)) + draw(FOOT)
        yield item, icon(_sandal(item, draw) if "Sandals" in item else pair, margin=10)
    for item, glove in GLOVES.items():
        yield item, icon("".join(glove(False)), turn=200)


SLOTS = {"head": "ironVisoredHelm_C", "chest": "ironBreastplate_C", "arms": "ironBracers_C",
         "hands": "ironGauntlets_C", "legs": "ironGreaves_C", "feet": "ironBoots_C",
         "mainhand": "gladius_C", "offhand": "shieldSolidWooden_C"}


def slot_icons(items):
    """A typical item of each slot, with all but its ink in one pale colour."""
    for slot, item in SLOTS.items():
        yield f"slot_{slot}", re.sub(f"(?!{INK})#[0-9a-f]{{6}}", SAND.dark, items[item])
