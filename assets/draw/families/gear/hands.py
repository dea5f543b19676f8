"""Hands, bare and gloved. An open hand hangs from its wrist at the origin; a fist grips there."""

from functools import partial

from palette import GOLD, INK, LEATHER, SKIN, STEEL
from svg import placed

from .anatomy import GRIP, WRIST, Form
from .armour import mail
from .curves import solid, stitches, strokes, studs
from .materials import pieces, weight

FOREARM_TURN = 40
GRIP_TURN = -7

OPEN = ("-11,-2! -15,12 -19,26 -21,40 -16,42 -12,29! -12,47 -6,49 -3,31! -1,49 5,49 6,30! 10,44 "
        "15,42 13,21! 21,28 26,24 19,11 11,-2!")
FIST = "22,-9! 20,8 12,19 -8,21 -16,16 -19,2 -18,-12 -9,-20 7,-23!"
THUMB = "12,-17! 0,-21 -11,-16 -9,-9 2,-9 11,-4!"
BACK_OF_OPEN = Form("-11,0 -16,24", "11,0 13,22")
BACK_OF_FIST = Form("1,-8 -1,18", "20,-8 14,15")
CUFF = Form("-17,-20 -12,1", "17,-20 12,1")


def _hand(closed, tones, marks=""):
    if not closed:
        return solid(OPEN, tones, 2.6, marks)
    fingers = strokes("-18,-4 -8,-3 0,-3;-18,4 -8,5 0,4;-16,13 -8,13 -1,11", INK, 1.6)
    return solid(FIST, tones, 4, fingers + marks) + solid(THUMB, tones, 2)


def bare(closed):
    """A hand and its cuff, as every glove gives them."""
    return _hand(closed, SKIN), ""


def _back(closed):
    return BACK_OF_FIST if closed else BACK_OF_OPEN


def leather_glove(hide, closed):
    back = _back(closed)
    marks = (stitches(back.each("-.5,.25 -.5,.9;0,.25 0,.9;.5,.25 .5,.9"), LEATHER.dark, 1.1),
             back.band(.4, .65, LEATHER, .95, .05, 1) + studs(back.on("0,.57"), GOLD, 3),
             studs(back.across(.85, .65, .05) + back.on("0,.42"), STEEL, 3.4))[weight(hide)]
    cuff = CUFF.band(.5 - weight(hide) / 4, 1, hide, 1.12, .1)
    trim = (stitches([CUFF.across(.75, .9, .1)], LEATHER.dark, 1.1),
            studs(CUFF.across(.6, .6, .08), GOLD, 3), studs(CUFF.across(.45, .65, .08), STEEL, 3.6))
    return _hand(closed, hide, marks), cuff + trim[weight(hide)]


def chain_glove(metal, closed):
    cuff = CUFF.band(.1, 1, metal, 1.08, .1, marks=mail(CUFF, metal, .3, .55, 2, 5))
    return (_hand(closed, metal, mail(_back(closed), metal, .2, .95, 4, 4)),
            cuff + CUFF.band(.75, 1.05, LEATHER, 1.12, .1, 1))


def gauntlet(metal, closed):
    back = _back(closed)
    joints = "" if closed else strokes("-19,33 -14,34;-12,38 -5,39;-2,39 5,39;8,35 13,34", INK, 1.2)
    plates = "".join(back.band(v, v + .36, metal, 1.05, .12, 2) for v in (.62, .32, .02))
    cuff = solid(CUFF.on("-1.3,-.1! 0,-.4! 1.3,-.1! 1.15,1! 0,1.15 -1.15,1!"), metal, 5,
                 strokes(CUFF.each("0,-.35 0,1.1"), metal.dark))
    return (_hand(closed, metal, joints + plates + studs(back.across(.88, .65, .08), GOLD, 2.4)),
            cuff + studs(CUFF.on("-.7,.3 .7,.3"), GOLD, 3))


def on_wrist(glove, build, closed):
    """The hand on the viewer's left."""
    hand, cuff = glove(closed)
    wrist = partial(placed, *WRIST, scale=build.hand_scale, turn=FOREARM_TURN)
    if closed:
        hand = placed(*GRIP, hand, scale=build.hand_scale, turn=GRIP_TURN)
    return (hand if closed else wrist(hand)) + (cuff and wrist(cuff))


GLOVES = pieces({"Gloves": leather_glove}, {"ChainGloves": chain_glove, "Gauntlets": gauntlet})
