"""Eyes in three layers: the ball, the iris, and lids of skin whose opening gives the shape."""

from palette import HAIR, INK, SKIN
from svg import circle, line, mirrored, patch, shape

from .pen import brush, crease, pair, scallops, shade, shifted

EYE_Y = 245
LIDS = "M-34 -20Q0 -34 34 -20L34 18Q0 32 -34 18Z"
WHITES = ["#fffaf0", "#f6e7c2", "#e4eef6", "#f7d0c4", "#f0dc78", "#b9b2a8"]
IRISES = ["#7a4a1e", "#3c7fbf", "#4f9a3a", "#7f98a3", "#d9961e", "#3d2516", "#8a52b0"]


def eye_x(female):
    return 47 if female else 50


def at_eyes(female, eye, other=None):
    """The same drawing at both eyes, with x running from the nose outwards."""
    left = shifted(eye_x(female), EYE_Y, other or eye)
    return shifted(eye_x(female), EYE_Y, eye) + mirrored(0, left)


def eyeballs(female):
    ball = "M-31 -16Q0 -30 31 -16L31 14Q0 28 -31 14Z"
    return [at_eyes(female, patch(ball, white)) for white in WHITES]


def irises(female):
    def iris(x, colour):
        return (
            circle(x, EYE_Y, 14, colour, stroke_width=3)
            + circle(x, EYE_Y, 7, INK, stroke="none")
            + circle(x - 5, EYE_Y - 3, 3.8, "#ffffff", stroke="none")
        )

    x = eye_x(female) - 2
    return [iris(-x, colour) + iris(x, colour) for colour in IRISES]


def _eye(upper, lower, *details):
    """`upper` runs from the inner corner to the outer one, and `lower` back."""
    return (
        line(upper, INK, 14, stroke_opacity=0.14)
        + patch(f"{LIDS}{upper}{lower}Z", SKIN.base, fill_rule="evenodd")
        + line(upper, SKIN.dark, 13, transform="translate(0 -7)", stroke_opacity=0.8)
        + line(f"{upper}{lower}Z", INK, 3.5)
        + line(upper, INK, 7)
        + "".join(details)
    )


def male_eyes():
    bag = crease("M-16 22Q4 28 22 18", 3)
    wide = _eye("M-25 5C-22 -24 22 -24 26 3", "C20 22 -18 22 -25 5")
    narrow = _eye("M-26 4Q0 -11 28 -4", "Q4 13 -26 4", crease("M-18 16Q4 20 24 9M33 2L40 7", 3))
    choices = [
        [_eye("M-26 6C-16 -16 14 -19 28 0", "C16 15 -10 16 -26 6")],
        [_eye("M-26 7Q-4 -12 28 -13", "C28 14 -4 18 -26 7", bag)],
        [_eye("M-27 -1Q0 -8 28 -1", "C18 17 -16 17 -27 -1",
              crease("M-25 -9Q0 -26 27 -9"), bag)],
        [wide], [narrow],
        [_eye("M-25 -2C-14 -20 12 -12 28 8", "C10 18 -18 16 -25 -2",
              shade("M-24 12Q2 26 28 14Q4 40 -24 12Z"))],
        [wide, narrow],
    ]
    return [at_eyes(False, *eye) for eye in choices]


def female_eyes():
    def wing(x, y, reach=13):
        return patch(f"M{x - 16} {y - 12}Q{x} {y - 6} {x + reach} {y - 15}Q{x + 10} {y} {x - 3} "
                     f"{y + 5}Z", INK)

    def painted(colour):
        return brush(colour, 12, "-24 -6 2 -32 38 -14", opacity=0.75)

    choices = [
        _eye("M-25 7C-18 -18 14 -22 28 -2", "C18 16 -8 18 -25 7", wing(28, -2)),
        _eye("M-25 9Q-6 -14 29 -11", "C24 14 -4 17 -25 9", wing(29, -6)),
        _eye("M-24 6C-24 -25 22 -26 26 2", "C22 23 -18 23 -24 6",
             line("M22 -9L33 -15M15 -15L23 -24M26 0L36 -2", INK, 4)),
        _eye("M-26 3Q0 -12 29 -1", "C18 16 -14 17 -26 3", painted("#7e46a6"), wing(29, 2)),
        _eye("M-26 6Q0 -16 29 -5", "Q8 16 -26 6", painted("#1f8f86"),
             line("M-28 8L-24 5M-22 8Q8 16 29 -4L45 -7", INK, 6)),
        _eye("M-24 2C-16 -21 14 -18 28 6", "C12 19 -16 18 -24 2",
             line("M24 0L36 0M19 -7L30 -12M14 15L17 21M3 16L4 22", INK, 4)),
        _eye("M-26 5Q0 -10 28 -4", "Q4 13 -26 5", painted("#3d2516"), wing(28, 0, reach=17)),
    ]
    return [at_eyes(True, eye) for eye in choices]


def closed_eyes(female):
    lid = patch("M-35 -27Q0 -36 36 -27L38 20Q0 36 -35 20Z", SKIN.base)
    return at_eyes(female, lid + brush(SKIN.dark, 12, "-26 0 0 -16 28 -2")
                   + line("M-26 4Q2 18 29 1", INK, 7))


def _brow(d, width=4):
    return shape(d, HAIR.base, stroke_width=width)


def male_brows():
    level = _brow("M16 210Q50 194 84 204L92 220Q54 210 18 226Z")
    arched = _brow("M18 212Q44 180 70 186Q86 194 92 212Q72 198 58 202Q40 208 22 224Z")
    bushy = "M14 226L14 208L24 210L28 196L40 202L50 190L58 198L74 190L76 200L96 200L88 208L100 220"
    split = "M16 212Q36 202 56 199L51 215Q34 219 18 227ZM68 198Q84 200 93 216Q78 212 63 214Z"
    joined = "M-92 220" + scallops(0.2, -92, 220, -56, 198, 0, 210, 56, 198, 92, 220)
    return [
        pair(level),
        pair(_brow("M12 218Q44 204 78 188L96 208Q80 204 72 208Q44 222 16 235Z"),
             crease("M7 198L9 214")),
        arched + mirrored(0, _brow("M18 216Q52 200 76 202L92 216Q56 212 20 228Z")),
        pair(_brow(bushy + "Q56 210 14 226Z")),
        _brow(split) + mirrored(0, level),
        _brow(joined + "Q52 208 0 228Q-52 208 -92 220Z"),
        pair(_brow("M16 194Q40 202 66 202Q86 206 94 226Q76 216 60 217Q34 218 16 210Z")),
    ]


def female_brows():
    arch = _brow("M18 211Q44 195 66 196Q80 201 88 213Q74 205 64 205Q42 207 20 219Z", 3)
    return [
        pair(_brow("M16 215Q44 202 68 196L88 208L67 205Q44 212 18 224Z", 3)),
        pair(arch),
        pair(_brow("M14 222Q50 204 86 188Q56 214 16 230Z", 3)),
        pair(_brow("M16 205Q52 196 76 202L88 214Q54 210 17 219Z", 3)),
        _brow("M20 206Q40 176 66 182Q80 188 86 202Q70 188 58 190Q38 192 20 206Z", 3)
        + mirrored(0, arch),
        pair(_brow("M18 198Q40 204 60 202Q78 204 88 219Q74 210 58 210Q36 212 18 206Z", 3)),
        pair(_brow("M15 213Q32 203 50 200L47 212L17 225ZM62 199Q80 200 88 212L59 210Z", 3)),
    ]
