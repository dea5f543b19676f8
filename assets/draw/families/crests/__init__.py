"""A ludus crest: any emblem laid over any background."""

import re

from families.crests import backgrounds, emblems, figures
from symbols.pen import put
from palette import PARCHMENT
from svg import group, picture

SIDE = 208
EDGE = 4.5


def pale_edge(drawing):
    """The drawing's outlines, widened and pale, which set it off from a dark background."""
    outlined = re.sub(r'<[^<>]* stroke="none"[^<>]*/>', "", drawing)
    bare = re.sub(r' (fill|stroke|opacity)="[^"]*"', "", outlined)
    widened = re.sub(r'(?<=stroke-width=")[\d.]+',
                     lambda width: f"{float(width[0]) + EDGE:g}", bare)
    return group(widened, fill="none", stroke=PARCHMENT.light)


def pictures():
    yield "CREST_BG", picture(SIDE, SIDE, backgrounds.plate(), outline=5)
    for name, drawing in backgrounds.drawings().items():
        yield f"BG_{name}", picture(SIDE, SIDE, drawing, outline=5)
    for draw in emblems.ALL + figures.ALL:
        emblem = put(draw(), SIDE / 2, SIDE / 2 - 2, 1.36, ink=3.6)
        yield f"FG_{draw.__name__}", picture(SIDE, SIDE, pale_edge(emblem), emblem)
