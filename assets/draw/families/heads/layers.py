"""The layers of a head, and whole heads in the default look of each class."""

from functools import cache

from palette import HAIR
from svg import group

from . import beards, eyes, faces, female_hair, male_hair, marks, mouths, noses
from .pen import OUTLINE

WIDTH, HEIGHT = 400, 480

# From the back to the front.
ORDER = ["hair_back", "ears", "faceshape", "eyeballcolor", "eyecolor", "eyeshape", "cheekbones",
         "skinmods", "bruising", "blackeye", "brows", "mouth", "facialhair", "bloodylip", "nose",
         "hair"]

# The classes match their defaults in CharData. A feature that is left out shows its first frame.
LOOKS = {
    "slave": dict(brows=2, eyeshape=2, eyeballcolor=2, eyecolor=4, facialhair=3, skinmods=2,
                  faceshape=2, ears=3),
    "mercatores": dict(brows=3, nose=3, eyeshape=3, eyecolor=6, facialhair=5, mouth=4, hair=5,
                       faceshape=5),
    "freeman": dict(nose=2, facialhair=2, hair=4, faceshape=2),
    "amazon": dict(female=True, hair=4, skinmods=6),
    "man": dict(hair=2, brows=2, mouth=4, eyecolor=2),
    "woman": dict(female=True, hair=1, mouth=2, eyecolor=3, ears=6),
}
HAIR_TINTS = {"mercatores": ("#010101", 0.7), "amazon": ("#ff7a00", 0.2)}
BEARD_TINTS = {"mercatores": ("#010101", 0.7), "slave": ("#e75204", 0.3)}
TINTS = dict(hair=HAIR_TINTS, hair_back=HAIR_TINTS, brows=HAIR_TINTS, facialhair=BEARD_TINTS)


@cache
def features(female):
    """The frames of each feature. Both sexes have as many, since the editor keeps one count."""
    hair, hair_back = zip(*(style() for style in (female_hair if female else male_hair).STYLES))
    return {
        "hair": hair,
        "hair_back": hair_back,
        "ears": faces.ears(female),
        "faceshape": faces.female_faces() if female else faces.male_faces(),
        "eyeballcolor": eyes.eyeballs(female),
        "eyecolor": eyes.irises(female),
        "eyeshape": eyes.female_eyes() if female else eyes.male_eyes(),
        "skinmods": marks.skin_mods(female),
        "brows": eyes.female_brows() if female else eyes.male_brows(),
        "mouth": mouths.female_mouths() if female else mouths.male_mouths(),
        "facialhair": [] if female else beards.beards(),
        "nose": noses.female_noses() if female else noses.male_noses(),
    }


def stills(female):
    """The layers that have one picture only."""
    return {
        "cheekbones": faces.cheekbones(female),
        "bruising": marks.bruising(female),
        "blackeye": marks.black_eye(female),
        "bloodylip": marks.bloody_lip(female),
    }


def on_canvas(*children):
    return group(*children, transform=f"translate({WIDTH // 2} 0)", stroke_width=OUTLINE)


def _tinted(markup, colour, strength):
    def channels(text):
        return bytes.fromhex(text[1:])

    for tone in HAIR:
        mixed = (round(own + (other - own) * strength)
                 for own, other in zip(channels(tone), channels(colour)))
        markup = markup.replace(tone, "#" + bytes(mixed).hex())
    return markup


def class_layers(name):
    """The layers of a class's unhurt head, by their names and in order."""
    female = LOOKS[name].get("female", False)
    layers = {"cheekbones": faces.cheekbones(female)}
    for feature, frames in features(female).items():
        if frames:
            layers[feature] = frames[LOOKS[name].get(feature.removesuffix("_back"), 1) - 1]
    for feature, tints in TINTS.items():
        if name in tints:
            layers[feature] = _tinted(layers[feature], *tints[name])
    return {layer: layers[layer] for layer in ORDER if layer in layers}


def class_head(name, without=()):
    """The head of "slave", "mercatores", "freeman" or "amazon" on the canvas, less some layers."""
    return on_canvas(*(art for layer, art in class_layers(name).items() if layer not in without))
