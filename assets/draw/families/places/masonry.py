"""Buildings seen from above at an angle.

A point is (x, depth, height): x runs right along the lit front, depth runs back along the shaded
side. Whatever is drawn later hides what was drawn before, so build from the back left.
"""

import math

from motifs import mix, plain, polygon
from palette import GOLD, INK, MARBLE, TERRACOTTA, Tones
from svg import circle, ellipse, group, line, patch, placed, rect, shape

PLASTER = Tones("#fff3d6", "#f5dcaa", "#c9a26e")
OCHRE = Tones("#f9d998", "#edb969", "#bd8544")
ROSE = Tones("#f7c6a4", "#e89f7a", "#b56f52")
TRAVERTINE = Tones("#f8e8c4", "#e3c895", "#b3915f")
DOORWAY = "#4a2814"
SQUASH = .42  # how flat a circle on the ground looks


def at(x, depth, height=0):
    return round(.85 * x + .53 * depth, 1), round(.22 * x - .36 * depth - height, 1)


def face(tone, *corners, **attributes):
    return shape(polygon(*(at(*corner) for corner in corners)), tone, **attributes)


def _plane(axes, origin, children):
    x, y = at(*origin)
    return group(*children, transform=f"matrix({axes} {x} {y})", stroke_width=.7)


def on_front(origin, *children):
    """Flat drawing on a front wall; up is negative."""
    return _plane(".85 .22 0 1", origin, children)


def on_side(origin, *children):
    return _plane(".53 -.36 0 1", origin, children)


def on_ground(origin, *children):
    """Flat drawing on a floor; back is negative."""
    return _plane(".85 .22 -.53 .36", origin, children)


def block(origin, width, depth, height, tones, front="", side=""):
    """A box, with drawings on its two walls that start at their lower left corners."""
    x, d, z = origin
    right, back, top = x + width, d + depth, z + height
    return "".join([
        face(tones.light, (x, d, top), (right, d, top), (right, back, top), (x, back, top)),
        face(tones.dark, (right, d, z), (right, back, z), (right, back, top), (right, d, top)),
        face(tones.base, (x, d, z), (right, d, z), (right, d, top), (x, d, top)),
        on_front(origin, front) if front else "", on_side((right, d, z), side) if side else ""])


def _between(start, end, share):
    return tuple(a + (b - a) * share for a, b in zip(start, end))


def _slope(eave, ridge, tone, joint):
    """A tiled slope between two edges, each a pair of points."""
    count = max(2, round(math.dist(*eave) / 4.2))
    joints = "".join(polygon(at(*_between(*eave, i / count)), at(*_between(*ridge, i / count)))
                     for i in range(1, count))
    corners = (*eave, *reversed(ridge))
    return face(tone, *corners, stroke="none") + line(joints, joint, .6) + face("none", *corners)


def hip_roof(origin, width, depth, rise, tones=TERRACOTTA, eave=2):
    x, d, z = origin
    left, right, near, far = x - eave, x + width + eave, d - eave, d + depth + eave
    run = min(width, depth) / 2 + eave
    first, last = (left + run, near + run, z + rise), (right - run, far - run, z + rise)
    corner = (right - run, near + run, z + rise)
    return "".join([
        face(tones.light, (left, near, z), (left, far, z), (left + run, far - run, z + rise),
             first),
        face(tones.base, (left, far, z), (right, far, z), last, (left + run, far - run, z + rise)),
        _slope(((right, near, z), (right, far, z)), (corner, last), tones.base, tones.dark),
        _slope(((left, near, z), (right, near, z)), (first, corner), tones.light, tones.base)])


def gable_roof(origin, width, depth, rise, tones=TERRACOTTA, gable=MARBLE.light, field=None):
    """A roof whose pediment faces the front, painted in `field` if there is one."""
    x, d, z = origin
    ridge = ((x + width / 2, d, z + rise), (x + width / 2, d + depth, z + rise))
    pediment = shape(f"M0 0L{width / 2:g} {-rise}L{width} 0Z", gable, stroke_width=1)
    if field:
        pediment += (patch(f"M{width * .18:.1f} -1.6L{width / 2:g} {2.2 - rise:g}"
                           f"L{width * .82:.1f} -1.6Z", field)
                     + circle(width / 2, -rise * .42, rise * .19, GOLD.base, stroke_width=.4))
    return (_slope(((x, d, z), (x, d + depth, z)), ridge, tones.light, tones.base)
            + _slope(((x + width, d, z), (x + width, d + depth, z)), ridge, tones.base, tones.dark)
            + on_front(origin, pediment))


def arch(x, y, width, height, fill=DOORWAY, **attributes):
    """A round-headed opening that stands on (x, y), its middle."""
    half = width / 2
    return shape(f"M{x - half:.1f} {y:.1f}v{half - height:.1f}a{half:.1f} {half:.1f} 0 0 1 "
                 f"{2 * round(half, 1):.1f} 0v{height - half:.1f}Z", fill, **attributes)


def arches(span, y, count, width, height, fill=DOORWAY):
    return plain(*(arch(span * (i + .5) / count, y, width, height, fill) for i in range(count)))


def courses(width, height, tones, course=4.5):
    """The joints of a stone wall."""
    joints = ""
    for row in range(int(height / course)):
        joints += f"M.5 {-row * course:g}H{width - .5}" if row else ""
        joints += "".join(f"M{x} {-row * course:g}v{-course}"
                          for x in range(4 + row % 2 * 4, int(width) - 1, 8))
    return line(joints, mix(tones.dark, INK, .25), .5, opacity=.55)


def column(x, y, height, width=3.6, tones=MARBLE, outline=.7):
    half, cap = width / 2, width * .45
    return placed(x, y, group(
        rect(-half, -height, width, height, tones.light),
        plain(rect(half * .2, -height, half * .8 - outline / 2, height, tones.dark)),
        rect(-half * 1.4, -cap, width * 1.4, cap, tones.base, cap / 3),
        rect(-half * 1.5, -height, width * 1.5, cap, tones.light, cap / 3), stroke_width=outline))


def colonnade(start, end, count, height, **style):
    return "".join(column(*at(*_between(start, end, i / (count - 1))), height, **style)
                   for i in range(count))


def steps(origin, width, count, tread=2.5, riser=2):
    """A flight that climbs towards the back and ends at the origin."""
    x, d, z = origin
    return group(*(block((x, d - (count - i) * tread, z + i * riser), width, (count - i) * tread,
                         riser, MARBLE) for i in range(count)), stroke_width=.6)


def drum(x, y, radius, height, tones, top=None):
    """A cylinder whose foot is centred on the screen point (x, y)."""
    ry = radius * SQUASH
    arc = f"a{radius} {ry:.1f} 0 0"
    wall = f"M{-radius} {-height}v{height}{arc} 0 {2 * radius} 0v{-height}Z"
    shade = (f"M{radius * .45:.1f} {-height}V{ry * .893:.1f}{arc} 0 {radius * .55:.1f} "
             f"{-ry * .893:.1f}v{-height}Z")
    return placed(x, y, patch(wall, tones.base), patch(shade, tones.dark), line(wall),
                  ellipse(0, -height, radius, ry, top or tones.light))


def around(x, y, radius, degrees):
    """A point of a circle on the ground: 0 is nearest, 90 is on the right."""
    angle = math.radians(degrees)
    return round(x + radius * math.sin(angle), 1), round(y + radius * SQUASH * math.cos(angle), 1)


def drum_arches(x, y, radius, count, height, fill=DOORWAY):
    """Openings along the near half of a drum."""
    angles = [180 * (i + .5) / count - 90 for i in range(count)]
    width = radius * math.pi / count * .58
    return plain(*(arch(*around(x, y, radius, angle), width * math.cos(math.radians(angle)),
                        height, fill) for angle in angles))


def dome(x, y, radius, tones):
    def rib(share):
        foot = around(0, 0, radius, share * 90)
        return f"M0 {-radius * .95:.1f}Q{foot[0]} {-radius * .85:.1f} {foot[0]} {foot[1]}"
    shell = (f"M{-radius} 0A{radius} {radius * .95:.1f} 0 0 1 {radius} 0"
             f"A{radius} {radius * SQUASH:.1f} 0 0 1 {-radius} 0Z")
    shade = (f"{rib(.3)}Q{radius * .95:.1f} {radius * .24:.1f} {radius} 0"
             f"A{radius} {radius * .95:.1f} 0 0 0 0 {-radius * .95:.1f}Z")
    return placed(x, y, patch(shell, tones.base), patch(shade, tones.dark, opacity=.6),
                  line(rib(-.42), tones.light, radius * .2, stroke_linecap="butt"),
                  line("".join(rib(share) for share in (-.6, -.25, .02, .3, .6)), tones.dark, .6),
                  line(shell))


def cast_shadow(width, depth):
    """What a building with this plan throws on the ground to its right."""
    return face(INK, (-1, -1), (width + 8, -5), (width + 11, depth - 2), (width, depth),
                stroke="none", opacity=.2)


def house(x, y, width=20, depth=16, height=12, tones=PLASTER, scale=1):
    """A town house whose front left corner is at the screen point (x, y)."""
    rows = range(8, height, 8)
    front = arch(width * .3, 0, 4.4, 7.5, stroke="none") + plain(
        rect(width * .62, -8, 3.4, 3.8, DOORWAY))
    front += "".join(arches(width, -row - 2, 3, 2.8, 4.4) for row in rows if row + 8 <= height)
    side = "".join(arches(depth, -row + 4, 2, 3.2, 4.4) for row in rows)
    return placed(x, y, group(
        cast_shadow(width, depth), block((0, 0, 0), width, depth, height, tones, front, side),
        hip_roof((0, 0, height), width, depth, 6), stroke_width=.75 / scale), scale=scale)


def amphitheatre(x, y, radius, tones=TRAVERTINE, opening=DOORWAY):
    storey = round(radius * .24, 1)
    top = y - 3 * storey
    parts = [drum(x, y, radius, 3 * storey, tones),
             ellipse(x, top, radius * .9, radius * SQUASH * .85, tones.dark, stroke_width=.5)]
    parts += [ellipse(x, top + radius * (.9 - share) * .3, radius * share,
                      radius * SQUASH * share * .8, tone, stroke="none")
              for share, tone in ((.8, tones.base), (.7, tones.dark), (.6, tones.light))]
    for level in range(3):
        foot = y - level * storey
        parts += [drum_arches(x, foot - .4, radius, 11, storey * .74, opening),
                  line(f"M{x - radius} {foot:.1f}a{radius} {radius * SQUASH:.1f} 0 0 0 "
                       f"{2 * radius} 0", width=.5)]
    return "".join(parts)


def aqueduct(x, y, spans, span, height, tones=TRAVERTINE):
    """Arches from the front, with their channel along the top at y."""
    pier, radius = span * .26, span * .37
    drop = height - radius - span * .32
    bay = f"h{-pier:.2f}v{-drop:.1f}a{radius:.2f} {radius:.2f} 0 0 0 {-2 * radius:.2f} 0v{drop:.1f}"
    wall = f"h{spans * span + pier:.2f}v{height}{bay * spans}h{-pier:.2f}Z"
    return (shape(f"M{x + span * .1:.1f} {y}{wall}", tones.dark)
            + shape(f"M{x} {y}{wall}", tones.base)
            + rect(x - 1, y - span * .1, spans * span + pier + 3, span * .2, tones.light))
