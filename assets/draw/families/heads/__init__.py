"""Heads: one picture for each frame of each layer, and the portraits made of them."""

from svg import picture

from . import portraits
from .layers import HEIGHT, WIDTH, class_head, features, on_canvas, stills

__all__ = ["class_head", "pictures"]


def pictures():
    for sex, female in ("m", False), ("f", True):
        layers = stills(female)
        for feature, frames in features(female).items():
            layers |= {f"{feature}_{number}": art for number, art in enumerate(frames, 1)}
        for layer, art in layers.items():
            yield f"head_{sex}_{layer}", picture(WIDTH, HEIGHT, on_canvas(art))
    yield from portraits.pictures()
