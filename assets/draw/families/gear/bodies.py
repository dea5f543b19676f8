"""The four classes: their skin, and the dress that they wear under any armour."""

from typing import Callable, NamedTuple

from palette import (BRONZE, CRIMSON, GOLD, GREEN, HAIR, INK, IRON, LEATHER, MARBLE, PURPLE, SAND,
                     SKIN, Tones)
from svg import ellipse

from .anatomy import FEMALE, FOOT, MALE, MIDDLE, Build, both
from .curves import ball, cord, dots, solid, stitches, strokes, studs, tint
from .materials import GREY_WOOD, LINEN


def sinews(curves):
    """Lines of muscle, translucent so that they suit skin of any tint."""
    return strokes(curves, INK, 1.6, opacity=.5)


def bare_leg(leg):
    outline = leg.on("-1,0! -1,1 -1,2 -1,3 -1,4 -1,5 " + FOOT.replace("!", "")
                     + " 1,5 1,4 1,3 1,2 1,1 1,0!")
    muscles = (tint(leg.on("-.5,3.25! 0,3.5 .55,3.2! .1,3.7"), SKIN.dark)
               + tint(leg.on("-.55,2.85 -.1,2.65 .2,2.9 -.2,3.2"), SKIN.light)
               + sinews(leg.each("-.6,1.6 -.55,2.2 -.3,2.5;.1,1.7 .2,2.35 .6,2.55;"
                                 "-.5,3.25 0,3.45 .5,3.2;.45,3.8 .4,4.4 .2,4.9"))
               + sinews(leg.each("-2.1,6.75 -2.35,7;-1.5,6.8 -1.7,7.03;-.9,6.83 -1.05,7.03")))
    return solid(outline, SKIN, 8, muscles)


def bare_arm(arm):
    outline = arm.on("-.2,-.1 -1,.45 -1,1.1 -.85,1.5 -1,2.1 -.95,3 -1,3.9 -1,5! -.8,5.2! .8,5.2! "
                     "1,5! 1,3.9 .95,3.1! 1,2.1 1,1 1,0")
    return solid(outline, SKIN, 7,
                 tint(arm.on("-.7,1.55! .1,1.4 .8,.8! .4,1.5"), SKIN.dark)
                 + tint(arm.on("-.1,1.8! .25,1.9 .2,2.4! -.15,2.2"), SKIN.light)
                 + sinews(arm.each("-.8,1.5 0,1.42 .7,.9;-.4,1.8 -.35,2.5 .1,2.95 .9,3.05;"
                                   "-.3,3.4 -.1,4 0,4.5")))


def bare_trunk(build):
    trunk = build.trunk
    neck = .34 if build.female else .42
    outline = trunk.whole(f"0,-1.5! {neck + .06},-1.5! {neck},-.6 .62,-.25 1,.02! .93,.5 1,1.15 "
                          "1,2 1,3 1,4 1,4.6! 0,4.8!")
    marks = tint(trunk.whole(f"0,-1.5! {neck + .06},-1.5! {neck},-.7! 0,-.25"), SKIN.dark)
    marks += sinews(trunk.paired(".1,.22 .35,.08 .72,.1;.26,-.35 .1,.05"))
    if build.female:
        marks += strokes(trunk.each("0,2.3 0,3.1") + trunk.paired(".5,2.4 .5,3 .4,3.6"), SKIN.dark)
    else:
        for shade in trunk.paired("0,1.3! .4,1.62 .88,1.25! .5,1.88 .1,1.7"):
            marks += tint(shade, SKIN.dark)
        for shine in trunk.each("-.75,.6! -.45,.38 -.15,.5! -.5,.7;.15,.55! .4,.38 .65,.5! .4,.65"):
            marks += tint(shine, SKIN.light)
        marks += strokes(trunk.paired(".04,2.4 .22,2.46 .42,2.35;.04,2.98 .25,3.04 .47,2.93;"
                                      ".4,1.95 .52,2.6 .55,3.3 .4,3.9;.85,1.9 .68,2.15;"
                                      ".88,2.3 .72,2.5"), SKIN.dark, 2.6)
        marks += sinews(trunk.paired("0,.5 .02,1.25 .2,1.56 .6,1.58 .9,1.2")
                        + trunk.each("0,1.7 0,3.2"))
    marks += dots(trunk.on("0,3.5"), SKIN.dark, 3.5)
    return solid(outline, SKIN, 7, marks)


def shoulder_joint(trunk):
    """Hides the outline between the trunk and an arm."""
    return (tint(trunk.on("-1.06,.14! -.8,.06! -.8,.6 -.88,1! -1.08,1!"), SKIN.base)
            + sinews(trunk.each("-.72,.1 -.84,.55 -.99,1.05")))


def briefs(trunk, tones):
    return solid(trunk.whole("0,4! .92,4! 1,4.9! .5,5.3 0,5.7"), tones)


def kilt(trunk, tones, hem, marks=""):
    folds = strokes(trunk.paired(".2,4.4 .22,5.6;.62,4.4 .64,5.4"), tones.dark, 2.4)
    return solid(trunk.on(f"-1.03,3.9! 1.03,3.9! 1.06,5 {hem} -1.06,5"), tones, 7, folds + marks)


def slave_dress(trunk):
    rags = "1.05,5.5! .8,5.3! .68,5.8! .45,5.6! .3,6.35! .05,6.1! -.2,6.4! -.4,5.7! -.65,5.85! " \
           "-.78,5.35! -1.05,5.55!"
    mend = trunk.on("-.7,4.7! -.35,4.75! -.35,5.25! -.68,5.2!")
    rope = [trunk.across(3.85, 1.03, .2), *trunk.each(".45,4 .55,4.5 .48,5;.45,4 .3,4.4 .3,4.8")]
    return (kilt(trunk, LINEN, rags, tint(mend, GREY_WOOD.light) + stitches([mend + mend[:1]], INK))
            + cord(rope, SAND.dark, 5) + stitches(rope, SAND.light, 2)
            + strokes(trunk.each("-.7,.7 -.3,1.3;-.55,.6 -.2,1.1;.4,2.6 .85,3.1"), "#b5604a", 2.2)
            + cord([trunk.across(-.42, .43, .3)], IRON.base, 7)
            + cord([trunk.on("0,-.05 -.1,.2 0,.42 .1,.2 0,-.05")], IRON.light, 1.6))


def mercatores_dress(trunk):
    def sleeve(arm):
        return (solid(arm.on("0,-.15 -1.1,.45 -1.12,1.2 -1.12,1.9! 1.1,1.9! 1,0"), PURPLE)
                + arm.band(1.7, 1.98, GOLD, 1.15, 0, 2))

    folds = strokes(trunk.paired(".85,1.5 .5,1.75 .2,1.7;.9,3.2 .6,3.6 .2,3.75"), PURPLE.dark, 2.4)
    belly = tint(trunk.on("-.45,2.9! -.25,2.4 .2,2.25! -.15,2.6"), PURPLE.light)
    stripes = strokes(trunk.paired(".66,-.15 .56,1.2 .66,2.8 .62,3.9"), GOLD.base, 4)
    tunic = trunk.whole("0,.65! .45,-.35! 1,0! 1,1.1 1.02,2 1.12,3 1.08,4! 0,4.2")
    purse = "-.82,4.3! -.5,4.35! -.55,4.55! -.36,5.05 -.62,5.35 -.92,5 -.76,4.5!"
    return (both(MALE.arm, sleeve) + kilt(trunk, PURPLE, "1.05,6! 0,6.2 -1.05,6!")
            + trunk.band(5.72, 6, GOLD, 1.06, .2,
                         marks=stitches([trunk.across(5.86, 1, .2)], GOLD.dark, 2.6))
            + solid(tunic, PURPLE, 9, folds + belly + stripes)
            + cord(trunk.paired(".45,-.33 0,.65"), GOLD.base, 3.5) + ball(MIDDLE, 186, 8, GOLD)
            + trunk.band(3.75, 4.2, MARBLE, 1.08, .3) + solid(trunk.on(purse), LEATHER, 4)
            + cord(trunk.each("-.78,4.52 -.53,4.56"), GOLD.base, 1.5))


def freeman_dress(trunk):
    baldric = trunk.on("-.85,-.12! -.55,-.3! .1,1.6 1.02,3.3! 1,3.9! -.12,1.9")
    apron = "".join(
        solid(trunk.on(f"{u - .09},4.2! {u + .09},4.2! {u + .07},5.7! {u},5.9! {u - .07},5.7!"),
              LEATHER, 2) + studs(trunk.on(f"{u},4.7 {u},5.15 {u},5.6"), BRONZE, 3)
        for u in (-.22, 0, .22))
    return (kilt(trunk, CRIMSON, "1.05,5.8! .6,5.95! .25,6.05 -.25,6.05 -.6,5.95! -1.05,5.8!")
            + solid(baldric, LEATHER, 3) + studs(trunk.on("-.5,.5 -.2,1.25 .15,2 .6,2.9"), BRONZE)
            + apron + belt(trunk, LEATHER, BRONZE))


def amazon_dress(trunk):
    spots = trunk.on("-.8,4.6 -.5,4.8 -.8,5.15 -.55,5.45 -.2,4.6 -.2,5.2 .15,4.85 .5,4.6 .45,5.1 "
                     ".8,4.8 .1,5.4 -.75,5.7 -.3,5.7")
    pelt = "1.05,5.15! .8,5.2! .7,5.5! .4,5.5! .25,5.85! -.05,5.8! -.25,6.15! -.5,5.95! " \
           "-.75,6.15! -1.05,5.7!"
    top = trunk.whole("0,1.05! .4,.62 .98,.8! 1.04,1.4 1.01,2.15! 0,2.2")
    return (kilt(trunk, GOLD._replace(base="#e0a53c"), pelt,
                 dots(spots, HAIR.dark, 8) + dots(spots, HAIR.light, 3))
            + cord(trunk.paired(".6,.7 .42,-.3"), GREEN.base, 4)
            + solid(top, GREEN, 5, bust(trunk, GREEN))
            + belt(trunk, GREEN, GOLD) + FEMALE.arm.mirrored().band(1.75, 2, GOLD, depth=2))


def bust(trunk, tones):
    """The shading that rounds a woman's top or armour."""
    shades = trunk.paired(".04,1.35! .45,1.75 .95,1.35! .8,1.85 .45,2.02 .15,1.8")
    shines = trunk.each("-.78,1.2! -.6,.92 -.3,.95! -.55,1.12;.22,1.2! .4,.92 .68,.95! .45,1.12")
    return ("".join(tint(shade, tones.dark) for shade in shades)
            + "".join(tint(shine, tones.light) for shine in shines)
            + strokes(trunk.paired(".03,1.2 .15,1.6 .48,1.78 .88,1.52"), INK, 1.5))


def belt(trunk, tones, metal):
    buckle = trunk.at(4.12j)
    return (trunk.band(3.72, 4.18, tones, 1.12, .17)
            + studs(trunk.across(3.95, .85, .14, 6), metal, 3.4)
            + ball(buckle.real, buckle.imag, 9, metal))


def shackle(leg):
    return leg.band(5.45, 5.85, IRON, 1.1) + studs(leg.on("0,5.8"), IRON, 3)


def breeches(leg):
    return leg.band(.6, 1.9, PURPLE._replace(base=PURPLE.dark), 1.03, depth=6)


def bandage(leg):
    return leg.band(3.75, 4.05, LINEN, 1.02) + leg.band(4, 4.3, LINEN, 1.02, .05)


def war_paint(leg):
    return strokes(leg.each("-.7,1.7 0,1.95! .7,1.65;-.7,2 0,2.25! .7,1.95"), GREEN.dark, 3)


class Body(NamedTuple):
    build: Build
    limbs: float  # how much of the build's girth the arms and legs fill
    dress: Callable
    cloth: Tones
    leg_dress: str

    def legs_skin(self):
        leg = self.build.leg.slimmed(1, *[self.limbs] * 4, 1, 1, 1)
        return both(leg, bare_leg)

    def legs_dress(self):
        return self.leg_dress + briefs(self.build.trunk, self.cloth)

    def torso_skin(self):
        arm = self.build.arm.slimmed(1, *[self.limbs] * 4, 1)
        waist = self.build.trunk.slimmed(1, 1, self.limbs ** .5, self.limbs ** .7, 1, 1, 1)
        return (both(arm, bare_arm) + bare_trunk(self.build._replace(trunk=waist))
                + both(waist, shoulder_joint))

    def torso_dress(self):
        return self.dress(self.build.trunk)


GROUND_SHADOW = ellipse(MIDDLE, 545, 150, 13, INK, stroke="none", opacity=.25)

BODIES = {
    "slave": Body(MALE, .86, slave_dress, LINEN, shackle(MALE.leg)),
    "mercatores": Body(MALE, .93, mercatores_dress, PURPLE, both(MALE.leg, breeches)),
    "freeman": Body(MALE, 1, freeman_dress, CRIMSON, bandage(MALE.leg.mirrored())),
    "amazon": Body(FEMALE, 1, amazon_dress, GREEN, both(FEMALE.leg, war_paint)),
}
