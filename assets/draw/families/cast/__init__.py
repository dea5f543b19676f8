"""The game's characters, the emblems of a pit fight and the two animations."""

from . import emblems, followers, guide, pit_fighters, swordfight, unearth


def pictures():
    for module in (guide, followers, pit_fighters, emblems, swordfight, unearth):
        yield from module.pictures()
