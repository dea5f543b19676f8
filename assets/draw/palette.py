"""The colours of the game. A material has three flat tones, lit from the upper left."""

from typing import NamedTuple


class Tones(NamedTuple):
    light: str
    base: str
    dark: str


INK = "#2b1708"

SAND = Tones("#f7e2ac", "#e8c47c", "#c69a52")
PARCHMENT = Tones("#fbf0d0", "#efdba8", "#cfae70")
MARBLE = Tones("#fffaf0", "#e9dfcb", "#b9aa92")
STONE = Tones("#c4bcae", "#978e80", "#675f55")
TERRACOTTA = Tones("#e8905a", "#c8632f", "#93401c")
WOOD = Tones("#c08a4c", "#96612e", "#643c1a")
DARK_WOOD = Tones("#6b4425", "#4a2c16", "#331d0d")
LEATHER = Tones("#b9794a", "#8c5229", "#5f3416")
DARK_LEATHER = Tones("#563622", "#3d2516", "#2c190e")
BRONZE = Tones("#e9b968", "#bb8236", "#7f531f")
COPPER = Tones("#f5ac7a", "#d2733c", "#964820")
IRON = Tones("#c3ccd3", "#87939e", "#545e69")
STEEL = Tones("#f4f8fa", "#c2cfd8", "#8595a3")
RUST = Tones("#c07a45", "#96502a", "#65331a")
GOLD = Tones("#ffeb8f", "#ffc22e", "#c9860f")
CRIMSON = Tones("#e0503f", "#b0231f", "#751316")
GREEN = Tones("#93c955", "#5b9a32", "#38681f")
BLUE = Tones("#7db9e8", "#3c7fbf", "#24527f")
PURPLE = Tones("#b683d6", "#7e46a6", "#522a70")
SKY = Tones("#dff1f2", "#9fd4e8", "#62aad6")
SKIN = Tones("#f6c99b", "#e3a672", "#bb7c4c")
HAIR = Tones("#8a6038", "#61401f", "#422911")
