"""What screens are built of: frames that stretch, bars, tabs, small glyphs and the title."""

from . import bars, frames, glyphs


def pictures():
    for module in (frames, bars, glyphs):
        yield from module.pictures()
