"""Noses, lit from the left: a shaded flank, an inked tip, and a gleam on the ridge."""

from palette import INK, SKIN
from svg import line, patch

from .pen import brush, crease, shade, shifted


def _nose(tip, flank, ridge, *details, width=5.5):
    return (
        line(tip, SKIN.dark, 9, transform="translate(3 5)", stroke_opacity=0.8)
        + patch(tip + "Z", SKIN.base)
        + patch(flank, SKIN.dark)
        + shade(flank, 0.06)
        + brush(SKIN.light, 9, ridge)
        + line(tip, INK, width)
        + "".join(details)
    )


def male_noses():
    return [
        _nose("M-22 290C-36 300 -30 314 -17 311Q0 324 17 311C30 314 36 300 22 290",
              "M10 236Q12 270 24 290Q34 304 22 311L8 316Q18 300 9 284Z", "-3 246 -7 284 -5 306",
              line("M12 250Q14 274 22 290", INK, 4)),
        _nose("M-19 292Q-32 308 -16 311L0 320L16 311Q32 308 19 292",
              "M8 228L15 262L19 292Q29 306 16 311L2 318L9 298Z", "-3 234 -5 280 -4 308",
              line("M11 236L19 292", INK, 4)),
        _nose("M-20 290Q-34 302 -19 310Q-10 312 -5 323Q0 330 6 323Q11 312 20 310Q34 302 20 290",
              "M8 230Q28 262 20 290Q31 303 19 309L3 326Q16 280 8 230Z", "-2 238 -9 274 -2 316",
              line("M10 234Q27 262 18 296", INK, 4.5)),
        _nose("M-26 284C-48 296 -42 317 -23 312Q0 322 23 312C42 317 48 296 26 284",
              "M12 250Q16 274 27 285C44 298 38 314 22 312L10 315Q26 296 11 280Z",
              "-16 296 -6 284 8 292", crease("M-13 258Q0 252 13 258M-15 268Q0 262 15 268"),
              brush(INK, 7, "-27 310 -19 302 -9 313", "27 310 19 302 9 313")),
        _nose("M-16 278C-34 284 -34 316 -12 319Q0 326 12 319C34 316 34 284 16 278",
              "M9 246L17 279C33 288 30 316 10 319Q-2 324 -14 317C16 314 18 290 9 278Z",
              "-18 302 -14 286 0 286", patch("M-20 296Q0 280 20 296Q22 316 0 318Q-22 316 -20 296Z",
                                             "#e0503f", fill_opacity=0.25)),
        _nose("M-26 292C-38 304 -32 315 -21 312Q-6 326 10 314C24 318 32 304 18 292",
              "M8 234L24 262L13 280Q32 304 18 314L2 318Q12 304 3 282L13 262Z",
              "2 262 -12 284 -10 308",
              line("M10 238L24 262L13 282M-10 252L-4 264L-16 280", INK, 4)),
    ]


def female_noses():
    def small(tip, flank, *details):
        return shifted(0, -4, _nose(tip, flank, "-2 264 -6 290 -3 304", *details, width=4.5))

    return [
        small("M-16 304Q-10 308 -7 310Q0 315 7 310Q10 308 16 304",
              "M7 250Q8 284 17 302L4 312Q10 296 7 250Z"),
        small("M-13 296Q-20 306 -9 307Q0 313 9 307Q20 306 13 296",
              "M6 278Q18 298 14 306L4 309Q10 296 6 278Z"),
        small("M-14 306L0 318L14 306", "M6 236L15 304L1 316L7 298Z", crease("M9 252L14 298")),
        small("M-18 294C-30 302 -24 313 -14 311Q0 318 14 311C24 313 30 302 18 294",
              "M8 262Q10 284 19 295Q27 308 14 311L6 313Q14 296 8 262Z"),
        small("M-14 298Q-22 308 -10 311Q0 326 10 311Q22 308 14 298",
              "M6 238Q22 270 14 298Q20 308 9 311L2 318Q12 280 6 238Z",
              line("M9 246Q20 272 13 298", INK, 3.5)),
        small("M-17 300Q-8 294 -6 301Q0 305 6 301Q8 294 17 300",
              "M6 262Q8 284 17 297L5 298Z", crease("M-9 286Q0 280 9 286", 3)),
    ]
