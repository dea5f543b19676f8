"""Items, the four bodies, and the layers that dress a body in any of the items."""

from svg import picture

from .anatomy import HEIGHT, WIDTH
from .figures import HEAD_OUTLINE, OUTFITS, figure
from .icons import item_icons, slot_icons
from .layers import body_layers, head_layers

BODY_OUTLINE = 2.5


def pictures():
    items = dict(item_icons())
    yield from items.items()
    yield from slot_icons(items)
    for name, markup in body_layers().items():
        yield name, picture(WIDTH, HEIGHT, markup, outline=BODY_OUTLINE)
    for name, markup in head_layers().items():
        yield name, picture(400, 480, markup, outline=HEAD_OUTLINE)
    for body, outfit in OUTFITS.items():
        whole = figure(body, outfit)
        yield f"{body.title()}_Full", picture(WIDTH, HEIGHT, whole, outline=BODY_OUTLINE)
