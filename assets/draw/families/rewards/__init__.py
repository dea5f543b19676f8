"""Satchels and what they hold, chests, and the temple's wares."""

from families import maps, materials
from families.rewards import containers, temple
from symbols import riches
from symbols.pen import polar, polygon, put
from palette import GOLD
from svg import element, patch, picture


def rays():
    stops = [element("stop", offset=offset, stop_color=GOLD.light, stop_opacity=opacity)
             for offset, opacity in ((0, 1), (0.45, 0.6), (1, 0))]
    fade = element("radialGradient", *stops, id="fade", cx=50, cy=50, r=50,
                   gradientUnits="userSpaceOnUse")
    beams = "".join(polygon(((50, 50), polar(50, turn - 7), polar(50, turn + 7)))
                    for turn in range(0, 360, 30))
    return element("defs", fade) + patch(beams, "url(#fade)") + patch(
        polygon(polar(50, turn) for turn in range(0, 360, 15)), "url(#fade)", opacity=0.4)


def satchel_rewards():
    coins = riches.stack(34, 62, 7) + riches.stack(66, 66, 5) + put(riches.coin(), 48, 68, 0.4)
    return {
        "token": riches.token(),
        "coin": put(coins, 50, 46, 1.3),
        "damascus": materials.damascus_ingot(),
        "copper": materials.copper(),
        "barbs": materials.barbs(),
        "bronze": materials.bronze(),
        "sharpen": materials.sharpening_stone(),
        "spikes": materials.spikes(),
    } | {f"{colour}_{number}": maps.loose_piece(colour, number)
         for colour in maps.TINTS for number in range(1, 6)}


def pictures():
    satchels = {"closed": containers.closed_satchel(), "open": containers.open_satchel()}
    for state, satchel in satchels.items():
        yield f"prize_boxes_{state}", picture(130, 108, put(satchel, 65, 53, 1.14))
    drawings = {
        "chest_pile": containers.chest_pile(),
        "crate": containers.crate(),
        "unearthed_crate": containers.unearthed_crate(),
        "rays": rays(),
    } | temple.offers()
    drawings |= {f"chest_{rarity}": containers.rarity_chest(rarity)
                 for rarity in containers.RARITIES}
    drawings |= {f"tokens_{number}": pack for number, pack in enumerate(temple.token_packs(), 1)}
    drawings |= {f"reward_{kind}": drawing for kind, drawing in satchel_rewards().items()}
    for name, drawing in drawings.items():
        yield name, picture(100, 100, drawing)
