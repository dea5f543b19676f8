"""The parts of a bust. The origin is between the eyes; the crown is at y = -80, the chin at 80."""

from palette import INK, SKIN, Tones
from svg import circle, ellipse, group, line, mirrored, patch, placed, shape

from .pen import WHITE, both, dot, flicks, form, matt, shadow, spot, whole

FAIR = Tones("#ffe3c4", "#f7c9a0", "#dc9f74")
RUDDY = Tones("#f7bf98", "#e89c74", "#c4724e")
OLIVE = Tones("#e0b07c", "#c8915a", "#a06a3c")
BROWN = Tones("#b57a4e", "#96603a", "#724426")
TAN = SKIN

GREY_HAIR = Tones("#f4f1ea", "#d5d1c8", "#a19c94")
BLACK_HAIR = Tones("#574a52", "#382e36", "#241c22")
GINGER_HAIR = Tones("#ee8f3c", "#cd6422", "#964016")
BLOND_HAIR = Tones("#ffe08a", "#eab84c", "#bf8628")

GULLET = "#5c1512"
BLUSH = "#e0503f"

OVAL = whole("M0,-82 C34,-82 56,-60 57,-22 C58,10 56,40 40,62 C28,78 12,82 0,82")
SOFT = whole("M0,-80 C32,-80 54,-58 54,-20 C56,14 50,42 30,62 C18,73 8,77 0,77")
SQUARE = whole("M0,-80 C36,-80 56,-62 57,-22 L59,40 C58,58 44,72 30,81 C20,87 8,86 0,84")
FAT = whole("M0,-78 C32,-78 52,-58 55,-18 C60,0 72,20 70,46 C66,80 30,92 0,92")
GAUNT = whole("M0,-84 C32,-84 52,-62 52,-22 C55,0 55,14 47,28 C43,46 36,62 24,78 C16,89 6,91 0,91")
ROUND = whole("M0,-76 C36,-76 57,-54 57,-16 C63,20 58,46 38,61 C24,71 10,73 0,73")

# The heights of an eye's inner and outer corner, and the pull on its upper and lower lid.
EYES = {
    "open": (4, 2, -13, 10),
    "wide": (3, 2, -17, 14),
    "kind": (4, 4, -13, 6),
    "sly": (2, 0, -5, 10),
    "fierce": (5, -6, -6, 11),
    "sad": (-2, 5, -10, 11),
}

# The inner end, the bend and the outer end of the right brow.
BROWS = {
    "calm": "8,-19 25,-29 44,-17",
    "raised": "9,-25 26,-40 44,-22",
    "stern": "5,-13 24,-22 46,-20",
    "angry": "3,-5 22,-19 47,-25",
    "worried": "7,-29 22,-20 45,-13",
}

# The outline of a nose, open at the bridge, and the height of its underside.
NOSES = {
    "small": ("M6,14 C13,22 12,29 4,30 Q-1,31 -5,28", 30),
    "straight": ("M6,0 C8,12 16,22 14,29 C11,35 5,34 2,35 C-3,35 -12,34 -10,26", 35),
    "hooked": ("M4,-6 C18,2 24,20 20,32 C16,38 8,40 4,39 C-2,34 -12,36 -10,26", 38),
    "bulb": ("M7,6 C10,14 20,17 19,27 C18,39 -14,40 -15,28 C-16,22 -11,18 -8,16", 37),
    "broad": ("M7,4 L10,17 C22,20 22,33 12,33 C6,38 -4,38 -9,33 C-20,33 -20,21 -10,18", 36),
}


def head(outline, skin, ears=55):
    """A bare head, with ears at a distance from the middle unless that is None."""
    ear = (shape("M-4,-6 C6,-20 18,-10 14,6 C12,18 4,26 -4,20Z", skin.base)
           + flicks("9,-6 1,-2 5,12", 4, skin.dark))
    return group(both(placed(ears, 0, ear)) if ears else "", form(outline, matt(skin)),
                 patch("M-44,-34 C-42,-56 -24,-70 -4,-69 C-20,-60 -32,-50 -44,-34Z", skin.light),
                 spot(-35, 22, 10, 6, skin.light))


def eye(mood, gaze=0, iris="#5a3418", lashes=False):
    """The eye on the viewer's right."""
    if mood == "shut":
        return placed(24, 0, flicks("-14,0 0,13 16,-1", 5))
    if mood == "merry":
        return placed(24, 0, flicks("-14,5 0,-12 16,5", 5.5))
    inner, outer, upper, lower = EYES[mood]
    lid = f"M-12,{inner} C-9,{upper} 10,{upper} 14,{outer}"
    top, bottom = ((inner + outer) / 8 + pull * 0.75 for pull in (upper, lower))
    middle, reach = (top + bottom) / 2, min((bottom - top) / 2, 8)
    return placed(
        24, 0,
        shape(f"{lid} C10,{lower} -8,{lower} -12,{inner}Z", WHITE, stroke_width=1.8),
        spot(gaze, middle, 7, reach, iris), spot(gaze, middle - 0.5, 4.2, reach * 0.66, INK),
        line(lid, width=3.8),
        patch(f"M8,{outer - 7} L22,{outer - 7} L14,{outer + 3}Z", INK) if lashes else "")


def eyes(mood, left=None, gaze=0, **look):
    """Both eyes, alike unless the left has a mood of its own."""
    glints = (dot(x + gaze - 2.5, -1.5, 2, WHITE)
              for x, its in ((24, mood), (-24, left or mood)) if its in EYES)
    return group(eye(mood, gaze, **look), mirrored(0, eye(left or mood, -gaze, **look)), *glints)


def brows(mood, colour=INK, weight=7, left=None):
    return (flicks(BROWS[mood], weight, colour)
            + mirrored(0, flicks(BROWS[left or mood], weight, colour)))


def nose(kind, skin):
    outline, underside = NOSES[kind]
    return group(spot(5, underside, 11, 4.5, skin.dark), shape(outline, skin.base, stroke_width=3),
                 spot(1, underside - 12, 4.5, 3.5, skin.light))


def open_mouth(outline, teeth, tongue_y):
    return group(patch(outline, GULLET), spot(1, tongue_y, 9, 4.5, BLUSH), patch(teeth, WHITE),
                 line(outline, width=3))


CLENCHED = (shape("M-23,0 Q0,-7 23,-2 Q30,6 24,14 Q0,8 -24,15 Q-30,7 -23,0Z", WHITE, stroke_width=3)
            + line("M-25,7 Q0,2 25,6 M-13,-2 V12 M0,-3 V10 M13,-3 V11", width=1.5))

MOUTHS = {
    "smile": flicks("-21,-3 0,14 22,-4", 4.5) + shadow("M-8,12 Q0,14 9,11 Q1,20 -8,12Z"),
    "smirk": flicks("-17,3 6,9 23,-6|19,-10 25,-8 26,-1", 4) + shadow("M-5,11 L12,9 Q3,18 -5,11Z"),
    "flat": flicks("-19,3 0,-1 19,3", 4.5) + shadow("M-9,9 H10 Q0,17 -9,9Z"),
    "frown": flicks("-20,7 0,-8 20,7", 4.5) + shadow("M-9,8 Q0,4 10,8 Q0,15 -9,8Z"),
    "grin": open_mouth("M-24,-4 Q0,3 25,-6 C20,22 -18,23 -24,-4Z",
                       "M-24,-4 Q0,3 25,-6 L21,3 Q0,10 -20,4Z", 12),
    "call": open_mouth("M-15,-2 Q0,-8 16,-2 C18,26 -16,26 -15,-2Z",
                       "M-15,-2 Q0,-8 16,-2 L14,3 H-14Z", 14),
    "lips": shape("M-16,-2 Q-6,-5 0,-2 Q7,-6 17,-3 C10,13 -9,13 -16,-2Z", "#cf4a44", stroke="none")
    + flicks("-19,-4 0,8 20,-5", 3.2),
    "clenched": CLENCHED,
}


def mouth(kind, y=51):
    return placed(1, y, MOUTHS[kind])


def blush(opacity=0.3):
    return both(spot(35, 26, 12, 8, BLUSH, opacity))


def wrinkles(skin):
    return (both(flicks("13,13 25,19 37,11|19,31 31,40 30,56|42,3 47,5 50,10", 3, skin.dark))
            + flicks("-26,-40 0,-48 26,-40|-18,-50 0,-56 18,-50", 3, skin.dark))


SHOULDERS = whole("M0,122 Q26,118 34,88 C60,98 96,100 108,128 L118,165 L0,165")


def neck(skin, width=27):
    return group(shape(f"M-{width},50 V88 L-60,112 V160 H60 V112 L{width},88 V50Z", skin.base),
                 patch(f"M-{width - 2},60 V80 Q0,104 {width - 2},94 V60Z", skin.dark))


def tunic(skin, cloth, neck_width=27):
    return group(neck(skin, neck_width), form(SHOULDERS, cloth),
                 both(flicks("78,122 72,140 76,162", 5, cloth.dark)),
                 flicks("-30,126 0,146 30,126", 5, cloth.dark))


def fist(x, y, skin, scale=1, turn=0):
    """A hand closed round something upright, from the front."""
    return placed(
        x, y,
        form("M-14,-17 C0,-22 18,-20 20,-8 C24,6 20,20 8,22 H-12 C-21,20 -20,12 -17,11 "
             "C-23,9 -22,1 -18,0 C-24,-3 -22,-15 -14,-17Z", matt(skin)),
        line("M-17,0 H4 M-16,11 H4", width=2.4),
        shape("M19,-8 C16,-24 2,-26 -8,-19 C-12,-12 -4,-8 6,-10", skin.light, stroke_width=3),
        scale=scale, turn=turn)


def earring(x, y, colour, radius=8):
    return circle(x, y, radius, "none", stroke_width=8) + ellipse(
        x, y, radius, radius, "none", stroke=colour, stroke_width=3.6)
