"""Where the game takes place: the Capital, the ludus, the provinces and the halls."""

from . import arena, capital, halls, landmarks, ludus, provinces


def pictures():
    for module in (arena, capital, halls, landmarks, ludus, provinces):
        yield from module.pictures()
