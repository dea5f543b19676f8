"""What screens are built of: frames that stretch, bars, tabs, small glyphs and the title."""

from . import bars, frames, glyphs, title


def pictures():
    for module in (frames, bars, glyphs, title):
        yield from module.pictures()
