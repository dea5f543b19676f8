"""The small part of SVG that Qt draws, as functions that return markup."""

from palette import INK


def element(tag, *children, **attributes):
    """An element; `stroke_width=2` becomes stroke-width="2", and None leaves an attribute out."""
    written = "".join(
        f' {key.replace("_", "-")}="{round(value, 2) if isinstance(value, float) else value}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{''.join(children)}</{tag}>" if children else f"<{tag}{written}/>"


def picture(width, height, *children, outline=3):
    """A whole picture, whose shapes are outlined in ink unless they say otherwise."""
    inked = group(*children, stroke=INK, stroke_width=outline,
                  stroke_linejoin="round", stroke_linecap="round")
    return element("svg", inked, xmlns="http://www.w3.org/2000/svg",
                   viewBox=f"0 0 {width} {height}")


def group(*children, **attributes):
    return element("g", *children, **attributes)


def placed(x, y, *children, scale=1, turn=0):
    """The children scaled, turned by degrees about their origin, then moved to (x, y)."""
    return group(*children, transform=f"translate({x:g} {y:g}) rotate({turn:g}) scale({scale:g})")


def mirrored(axis, *children):
    """The children reflected in the vertical line at x = axis."""
    return group(*children, transform=f"translate({2 * axis:g} 0) scale(-1 1)")


def shape(d, fill, **attributes):
    """An outlined path."""
    return element("path", d=d, fill=fill, **attributes)


def patch(d, fill, **attributes):
    """A path without outline: a shade or a highlight."""
    return shape(d, fill, stroke="none", **attributes)


def line(d, colour=None, width=None, **attributes):
    return shape(d, "none", stroke=colour, stroke_width=width, **attributes)


def circle(x, y, radius, fill, **attributes):
    return element("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return element("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def rect(x, y, width, height, fill, radius=None, **attributes):
    return element("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)
