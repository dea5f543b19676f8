"""What all weapons are made of. A weapon stands upright on x = 0, its edge to the left."""

from typing import NamedTuple

from palette import INK, RUST

from .curves import bar, dots, flat, mapped, shifted, strokes, symmetric, tint


class Held(NamedTuple):
    """What a hand holds, in the part behind the fist and the part before it."""

    rear: str
    front: str
    grip: float = 0  # where on x = 0 the fist closes


def wrapped(half_width, top, bottom, tones):
    turns = ";".join(f"{-half_width},{y + 2} {half_width},{y - 2}"
                     for y in range(int(top) + 7, int(bottom) - 3, 8))
    return bar(half_width, top, bottom, tones) + strokes(turns, INK, 1.3)


def ridged(half, tones, marks=""):
    """A two-edged blade from its right half, which begins and ends on the ridge."""
    flat_of_blade = mapped(half, lambda at: complex(at.real * .6, at.imag))
    return (tint(symmetric(half), tones.light) + tint(half, tones.dark)
            + tint(flat_of_blade, tones.base) + marks + flat(symmetric(half), "none"))


def rust(*places):
    """Blotches of rust, each at an (x, y)."""
    return "".join(tint(shifted("-7,-3 -3,-11 2,-6 7,-7 6,4 2,11 -2,5 -7,6", x, y), RUST.base)
                   + dots(shifted("0,0 2,-4", x, y), RUST.dark, 3.5)
                   + dots(shifted("-4,16 3,-16", x, y), RUST.light, 4) for x, y in places)


def crack(x, y):
    return strokes([shifted("0,0! 6,4! 9,0! 15,7!", x, y)], INK, 1.6)


def glint(x, y, size=17):
    waist = size / 5
    star = symmetric(f"0,{-size}! {waist},{-waist}! {size},0! {waist},{waist}! 0,{size}!")
    return flat(shifted(star, x, y), "#ffffff", stroke="#6fb4e8", stroke_width=1.4)
