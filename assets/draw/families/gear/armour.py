"""Armour for the chest, arms, legs and feet. A piece is drawn on a form, so it fits any build."""

from functools import partial

from palette import BRONZE, CRIMSON, GOLD, INK, LEATHER, STEEL

from .anatomy import FOOT, both
from .bodies import belt, bust
from .curves import ball, cord, shifted, solid, stitches, strokes, studs, tint
from .materials import HEAVY_HIDE, LIGHT_HIDE, MEDIUM_HIDE, pieces, weight

VEST = "0,.35 .3,.15 .46,-.42! 1.03,-.04! 1,.6 1.05,1.2 1.06,2 1.12,3 1.1,4! 0,4.2"


def steps(first, last, count):
    return [first + (last - first) * i / (count - 1) for i in range(count)]


def mail(form, tones, top, bottom, rows, columns):
    """Rows of linked rings."""
    links = []
    drop, half = (bottom - top) / rows * .6, .9 / columns
    for row, v in enumerate(steps(top, bottom, rows)):
        for u in steps(half - .9, .9 - half, columns)[:columns - row % 2]:
            u += half * (row % 2)
            links.append(form.on((complex(u + side * half * .8, v + drop * (side == 0)), False)
                                 for side in (-1, 0, 1)))
    return (strokes([shifted(link, 0, 1.4) for link in links], INK, 2.4, opacity=.65)
            + strokes(links, tones.light, 1.7))


def gleam(form, metal, v):
    """The light on a hoop of polished metal."""
    return strokes(form.each(f"-.8,{v} -.55,{v + .05} -.3,{v + .08}"), metal.light, 4)


def vest(build, tones, marks=""):
    trunk = build.trunk
    return solid(trunk.whole(VEST), tones, 9, marks + (bust(trunk, tones) if build.female else ""))


def strips(trunk, tones, metal, hem=5.7, count=7):
    """The skirt of hanging straps below a cuirass."""
    half = 1.1 / count
    places = sorted(steps(half - 1.1, 1.1 - half, count), key=abs, reverse=True)
    ends = [(u, hem + .2 * (1 - u * u)) for u in places]
    return ("".join(solid(trunk.on(f"{u - half},4! {u + half},4! {u + half},{v - .15}! {u},{v}! "
                                   f"{u - half},{v - .15}!"), tones, 4) for u, v in ends)
            + studs(trunk.on((complex(u, v - .33), False) for u, v in ends), metal))


def shoulder_cap(tones, arm, reach=1.4):
    return solid(arm.on(f"0,-.22 -1.18,.4 -1.2,{reach}! 0,{reach + .05} 1.05,{reach - .3}! 1,0"),
                 tones, 5)


def collar(trunk, tones):
    return cord([trunk.on("-.46,-.36 -.3,.15 0,.35 .3,.15 .46,-.36")], tones.base, 3.5)


def lacing(form, top, bottom, count, colour, half=.14):
    rows = steps(top, bottom, count + 1)
    crosses = [form.on(f"{-side},{v} {side},{below}")
               for v, below in zip(rows, rows[1:]) for side in (-half, half)]
    return strokes(form.each(f"0,{top} 0,{bottom}")) + strokes(crosses, colour, 2.2)


def leather_armour(hide, build):
    trunk = build.trunk
    seams = stitches(trunk.paired(".85,.2 .85,1.2 .85,2.5 .85,3.6"), hide.dark, 1.8)
    if hide is LIGHT_HIDE:
        return (trunk.band(4, 4.8, hide, 1.1) + vest(build, hide, seams)
                + lacing(trunk, .5, 3.5, 5, LEATHER.dark) + belt(trunk, LEATHER, BRONZE))
    if hide is MEDIUM_HIDE:
        straps = "".join(trunk.band(v, v + .25, HEAVY_HIDE, 1.1, depth=1)
                         + studs(trunk.on(f"0,{v + .27}"), GOLD, 6) for v in (2.2, 2.95))
        yoke = stitches(trunk.paired("0,.8 .45,.55 .7,-.1"), LIGHT_HIDE.light, 1.8)
        return (strips(trunk, hide, BRONZE, 5.3) + vest(build, hide, seams + yoke) + straps
                + collar(trunk, HEAVY_HIDE) + belt(trunk, HEAVY_HIDE, BRONZE))
    lames = "".join(trunk.band(v, v + .65, hide, 1.12, .2, 5)
                    + studs(trunk.across(v + .38, .85, .16, 5), STEEL) for v in (3.1, 2.55, 2))
    return (both(build.arm, partial(shoulder_cap, hide)) + strips(trunk, hide, STEEL)
            + vest(build, hide) + lames + collar(trunk, LIGHT_HIDE)
            + studs(trunk.on("-.75,.3 -.45,.6 0,.8 .45,.6 .75,.3"), STEEL, 5.5)
            + belt(trunk, MEDIUM_HIDE, STEEL))


def brigandine(build):
    trunk = build.trunk
    quilting = strokes([trunk.across(v, 1.02) for v in steps(.9, 3, 4)]
                       + trunk.paired(".55,0 .55,2 .55,3.8"), CRIMSON.dark)
    rivets = [at for v in steps(.6, 3.4, 5) for at in trunk.across(v, .78, .1, 4)]
    return (both(build.arm, partial(shoulder_cap, LEATHER, reach=1.1))
            + strips(trunk, CRIMSON, GOLD, 5.6, 4) + vest(build, CRIMSON, quilting)
            + cord(trunk.each("0,.4 0,3.8"), LEATHER.base, 6) + studs(rivets, GOLD)
            + collar(trunk, LEATHER) + belt(trunk, LEATHER, GOLD))


def ringmail(metal, build):
    trunk = build.trunk

    def sleeve(arm):
        return shoulder_cap(metal, arm, 2) + mail(arm, metal, .4, 1.6, 5, 4)

    return (both(build.arm, sleeve)
            + trunk.band(3.9, 5.6, metal, 1.1, .2, 7, mail(trunk, metal, 4.4, 5.35, 4, 9))
            + vest(build, metal, mail(trunk, metal, .5, 3.6, 11, 9))
            + collar(trunk, LEATHER) + belt(trunk, LEATHER, metal))


def scale_row(trunk, metal, v, count):
    edges = steps(1.09, -1.09, count + 1)
    tips = [((left + right) / 2, left - right) for left, right in zip(edges, edges[1:])]
    hem = " ".join(f"{u + w / 2},{v + .3}! {u + w / 4},{v + .6} {u},{v + .7}! {u - w / 4},{v + .6}"
                   for u, w in tips)
    shines = [trunk.on(f"{u - w / 5},{v + .28} {u - w / 10},{v + .48}") for u, w in tips]
    return solid(trunk.on(f"-1.07,{v}! 1.07,{v}! {hem} -1.09,{v + .3}!"), metal, 2.5,
                 strokes(shines, metal.light, 2.6))


def scalemail(metal, build):
    trunk = build.trunk
    rows = "".join(scale_row(trunk, metal, v, 7 + i % 2) for i, v in enumerate(steps(4.9, .45, 11)))
    yoke = trunk.whole("0,.35 .3,.15 .46,-.42! 1.05,-.04! 1.08,.6! .5,.7 0,.95!")
    return (vest(build, metal) + rows + solid(yoke, LEATHER, 4)
            + studs(trunk.on("-.8,.3 -.45,.42 .45,.42 .8,.3"), metal) + belt(trunk, LEATHER, metal))


def splintmail(metal, build):
    trunk = build.trunk
    hoops = "".join(trunk.band(v, v + .58, metal, 1.13, .14, 5, gleam(trunk, metal, v + .34))
                    for v in steps(3.5, 1.1, 6))
    return (strips(trunk, LEATHER, metal) + vest(build, metal) + hoops
            + lacing(trunk, 1.3, 4.1, 6, LEATHER.dark, .1)
            + both(build.arm, lambda arm: "".join(shoulder_cap(metal, arm, reach)
                                                  for reach in (1.65, 1.2, .75)))
            + collar(trunk, BRONZE) + studs(trunk.on("-.55,.7 .55,.7"), GOLD, 6))


def breastplate(metal, build):
    trunk = build.trunk
    relief = strokes(trunk.each("0,1.7 0,3.6") + trunk.paired(
        ".05,2.5 .45,2.45;.05,3.1 .45,3.05;.5,2.1 .62,2.9 .5,3.6"), metal.dark, 2.6)
    if not build.female:
        relief += strokes(trunk.paired("0,1.15 .04,1.45 .25,1.68 .65,1.68 .92,1.35"), metal.dark, 4)
        relief += gleam(trunk, metal, .7)
    relief += tint(trunk.on("-.85,2.1! -.72,2.2! -.72,3.4! -.85,3.4!"), metal.light)
    boss = trunk.at(.8j)
    return (both(build.arm, partial(shoulder_cap, CRIMSON, reach=1.2))
            + strips(trunk, CRIMSON, GOLD, 5.9) + strips(trunk, metal, GOLD, 4.75)
            + vest(build, metal, relief) + collar(trunk, GOLD)
            + cord([trunk.across(4, 1.1, .22)], GOLD.base, 4) + ball(boss.real, boss.imag, 7, GOLD))


def leather_guard(hide, form, top, bottom):
    """A bracer or a greave: laced when light, strapped when medium, studded when heavy."""
    guard = form.band(top, bottom, hide, 1.16, -.14, 6)
    upper, middle, lower = steps(top, bottom, 7)[1::2]
    if hide is LIGHT_HIDE:
        return guard + lacing(form, top + .05, bottom - .25, 3, LEATHER.dark, .4)
    if hide is MEDIUM_HIDE:
        return guard + "".join(cord([form.across(v, 1.12, -.1)], HEAVY_HIDE.base, 3.5)
                               + studs(form.on(f"0,{v - .1}"), GOLD) for v in (upper, lower))
    rivets = [at for v in (upper, middle, lower) for at in form.across(v, .55, -.1)]
    return (guard + cord([form.across(v, 1.15, -.14) for v in (top, bottom)], LIGHT_HIDE.dark, 3)
            + studs(rivets, STEEL, 3.4))


def metal_guard(metal, form, top, bottom):
    ridge = form.each(f"0,{top} 0,{(top + bottom) / 2} 0,{bottom - .2}")
    shine = form.each(f"-.5,{top + .25} -.5,{(top + bottom) / 2} -.5,{bottom - .35}")
    return (form.band(top, bottom, metal, 1.16, -.15, 7,
                      strokes(ridge, metal.dark, 2) + strokes(shine, metal.light, 3.5))
            + cord([form.across(v, 1.15, -.15) for v in (top, bottom)], metal.light, 3))


def leather_bracer(hide, arm):
    return leather_guard(hide, arm, 3.4, 4.9)


def metal_bracer(metal, arm):
    return metal_guard(metal, arm, 3.4, 4.9) + studs(arm.on(".5,3.75 .5,4.45"), GOLD, 3.4)


def pauldron(hide, arm):
    layers = weight(hide)
    lames = "".join(arm.band(v - .8, v, hide, 1.3, .15, 5) for v in (2.4, 2.05, 1.7)[2 - layers:])
    dome = arm.on("0,-.45 -1.3,.1 -1.5,1.3! 0,1.45 1.15,1.05! 1.2,0")
    rim = arm.across(1.05, .95, .12, 4)
    trim = (stitches([rim], LEATHER.dark, 1.8), studs(rim, GOLD), studs(rim, STEEL, 5))[layers]
    spike = solid(arm.on("-1.05,.6! -2,-.35! -.45,.15!"), STEEL, 3) if hide is HEAVY_HIDE else ""
    return lames + solid(dome, hide, 7) + trim + spike


def knee_cop(tones, metal, leg):
    return (solid(leg.on("0,2.35! 1.1,2.8 .85,3.4 0,3.7! -.85,3.4 -1.1,2.8"), tones, 6)
            + studs(leg.on("0,3.02"), metal, 6))


def leather_greave(hide, leg):
    knee = knee_cop(hide, STEEL, leg) if hide is HEAVY_HIDE else ""
    return leather_guard(hide, leg, 3.55, 5.6) + knee


def metal_greave(metal, leg):
    return metal_guard(metal, leg, 3.4, 5.65) + knee_cop(metal, GOLD, leg)


def legging(metal, leg):
    plates = "".join(leg.band(v, v + .6, metal, 1.12, .15, 6, gleam(leg, metal, v + .4))
                     for v in (2.1, 1.65, 1.2))
    return (leg.band(.3, 3.5, metal, 1.05, marks=mail(leg, metal, .5, 1.2, 4, 5)) + plates
            + metal_greave(metal, leg))


def wrapping(hide, leg):
    turns = ""
    for i, v in enumerate(steps(5.3, 2.1, 9)):
        slant = .14 if i % 2 else -.14
        turns += solid(leg.on(f"-1.1,{v - slant}! 0,{v + .06} 1.1,{v + slant}! "
                              f"1.1,{v + slant + .5}! 0,{v + .56} -1.1,{v - slant + .5}!"), hide, 4)
    ends = cord(leg.each("-1.05,2.3 -1.4,2.6 -1.5,3.1;-1.05,2.3 -1.5,2.2 -1.75,2.5"), hide.base, 4)
    rivets = studs(leg.on("0,2.4 0,3.2 0,4 0,4.8"), STEEL) if hide is HEAVY_HIDE else ""
    return ends + turns + rivets


def sole(tones, leg):
    return solid(leg.on("-3.1,6.9! -1,6.98 1.2,6.85! 1.2,7.1! -1,7.22 -3.05,7.15!"), tones, 2)


def sandal(hide, leg):
    layers = weight(hide)
    rungs = (5.8, 5.3, 4.8)[:layers + 1]
    thongs = leg.each("-2,6.5 -1.5,6.7 -1.3,7;-1.25,6.2 -.4,6.5 0,6.95;-1.1,6.15 0,6.25 1.05,6.6")
    thongs += [leg.across(v) for v in rungs]
    tongue = leg.each(f"-.2,{rungs[-1]} -.3,6.1 -1.6,6.65")
    metal = STEEL if hide is HEAVY_HIDE else GOLD
    return (sole(hide, leg) + cord(thongs, hide.base, 3.5 + layers) + cord(tongue, hide.light, 4)
            + studs(leg.on(" ".join(f"-.2,{v + .15}" for v in rungs)), metal, 3))


def boot(metal, leg):
    wide = leg.slimmed(*[1.1] * 8)
    joints = strokes(wide.each("-2.1,6.5 -1.5,6.7 -1.35,7;-1.4,6.28 -.65,6.55 -.4,7;"
                               "-1.05,6 0,6.2 1.1,6.1"), INK)
    shine = strokes(leg.each("-.5,5.05 -.5,5.6"), metal.light, 4)
    return (leg.band(4.7, 6, metal, 1.12, depth=6, marks=shine)
            + solid(wide.on(FOOT), metal, 5, joints)
            + sole(LEATHER, wide) + leg.band(4.5, 4.85, metal, 1.2)
            + studs(leg.on(".55,6.45 0,4.82"), GOLD, 3.4))


CHEST = {"leatherBrigandine_C": brigandine} | pieces(
    {"Armor": leather_armour},
    {"Ringmail": ringmail, "Scalemail": scalemail, "BandedSplintmail": splintmail,
     "Breastplate": breastplate})
ARMS = pieces({"Bracers": leather_bracer, "Pauldrons": pauldron}, {"Bracers": metal_bracer})
LEGS = pieces({"Greaves": leather_greave, "Wrappings": wrapping},
              {"Greaves": metal_greave, "FullLeggings": legging})
FEET = pieces({"Sandals": sandal}, {"Boots": boot})
