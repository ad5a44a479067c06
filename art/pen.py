"""The palette, and the SVG building blocks that every picture is made of.

A drawing is a string of SVG elements, so drawings are joined with `+`. As in SVG, y points down and angles turn
clockwise. Every function is pure: a gradient's id spells out its colours, and `document` defines the ones in use.
"""

import hashlib
import math
import re

INK, CREAM, WHITE = "#170F26", "#FFF3D6", "#FFFFFF"
GOLD_LIGHT, GOLD, GOLD_DARK = "#FFE9A3", "#F6C453", "#B4741F"
TEAL_LIGHT, TEAL, TEAL_DARK, WELL = "#1F6470", "#14414D", "#0B2531", "#0A1622"
PAPER, INSET, PAPER_TEXT = "#F6E6C2", "#E9D3A4", "#3A2438"
RED, GREEN, BLUE, ORANGE, PURPLE, AMBER = "#D93A45", "#46C05A", "#3C9BE8", "#E8A23A", "#9A4FDC", "#FFC857"
LACQUER = ("#D23A48", "#6E1634")
DISPLAY_FONT, SLAB_FONT = "Yanone Kaffeesatz", "Roboto Slab"


def mix(color, other, amount):
    channels = [(int(color[i:i + 2], 16), int(other[i:i + 2], 16)) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(a + (b - a) * amount):02X}" for a, b in channels)


def shade(color, amount=.32):
    return mix(color, "#2A1650", amount)


def light(color, amount=.3):
    return mix(color, CREAM, amount)


def gradient(*stops, horizontal=False):
    """A fill of evenly spaced colours. A stop may carry an opacity: "#170F26/.5"."""
    spelt = "-".join(stop[1:].replace("/", "_") for stop in stops)
    return f"url(#{'across' if horizontal else 'down'}-{spelt})"


BRASS = gradient(GOLD_LIGHT, GOLD, GOLD_DARK)


def _paint(fill, outline, opacity, stroke):
    text = f'fill="{fill}"'
    if outline:
        text += f' stroke="{stroke}" stroke-width="{outline}"'
    if opacity != 1:
        # Group opacity costs a scratch surface, so it is kept for shapes whose stroke overlaps their fill.
        kind = "fill-opacity" if not outline else "stroke-opacity" if fill == "none" else "opacity"
        text += f' {kind}="{opacity}"'
    return text


def path(d, fill="none", outline=0, opacity=1, stroke=INK):
    return f'<path d="{d}" {_paint(fill, outline, opacity, stroke)}/>'


def rect(x, y, width, height, fill, radius=0, outline=0, opacity=1, stroke=INK):
    return (f'<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" '
            f'{_paint(fill, outline, opacity, stroke)}/>')


def ellipse(x, y, rx, ry, fill, outline=0, opacity=1, stroke=INK):
    return f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" {_paint(fill, outline, opacity, stroke)}/>'


def circle(x, y, radius, fill, outline=0, opacity=1, stroke=INK):
    return ellipse(x, y, radius, radius, fill, outline, opacity, stroke)


def line(d, color=INK, width=4, opacity=1):
    return path(d, "none", width, opacity, color)


def wire(d, color, width, outline=4):
    """A line with an ink outline of its own."""
    return line(d, INK, width + 2 * outline) + line(d, color, width)


def text(words, x, baseline, size, fill=CREAM, outline=0, font=SLAB_FONT):
    def run(paint):
        return (f'<text x="{x}" y="{baseline}" font-size="{size}" text-anchor="middle" font-family="{font}" '
                f'font-weight="700" {paint}>{words}</text>')
    return (run(_paint(INK, 2 * outline, 1, INK)) if outline else "") + run(f'fill="{fill}"')


def group(body, x=0, y=0, scale=1, rotation=0, opacity=1):
    faded = f' opacity="{opacity}"' if opacity != 1 else ""
    return f'<g transform="translate({x} {y}) rotate({rotation}) scale({scale})"{faded}>{body}</g>'


def flip(body):
    return f'<g transform="scale(-1 1)">{body}</g>'


def mirror(body):
    """The drawing together with its reflection."""
    return body + flip(body)


def around(body, count):
    return "".join(group(body, rotation=i * 360 / count) for i in range(count))


def clip(shape, body):
    name = "clip" + hashlib.sha1(shape.encode()).hexdigest()[:12]
    return f'<clipPath id="{name}">{shape}</clipPath><g clip-path="url(#{name})">{body}</g>'


def cel(d, color, dx=12, dy=-5, outline=5, detail="", depth=.3):
    """Cel shading: the lit shape, moved towards the light, over its shade. `detail` is clipped to the shape."""
    inside = path(d, shade(color, depth)) + group(path(d, color), dx, dy) + detail
    return clip(path(d, INK), inside) + line(d, INK, outline)


def glow(x, y, rx, ry, color=AMBER, opacity=.6):
    return (f'<circle r="100" transform="translate({x} {y}) scale({rx / 100} {ry / 100})" '
            f'fill="url(#glow-{color[1:]})" fill-opacity="{opacity}"/>')


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def polar(radius, turn, x=0, y=0):
    """The point at a fraction of a full turn, clockwise from straight up."""
    return x + radius * math.sin(turn * math.tau), y - radius * math.cos(turn * math.tau)


def spiked(outer, inner, spikes):
    return polygon(polar(inner if i % 2 else outer, i / spikes / 2) for i in range(2 * spikes))


def chamfer(x, y, width, height, cut):
    right, bottom = x + width, y + height
    return polygon([(x + cut, y), (right - cut, y), (right, y + cut), (right, bottom - cut), (right - cut, bottom),
                    (x + cut, bottom), (x, bottom - cut), (x, y + cut)])


def rays(x, y, radius, count, color=WHITE, opacity=.13):
    wedges = (polygon([(x, y), polar(radius, (i - .25) / count, x, y), polar(radius, (i + .25) / count, x, y)])
              for i in range(count))
    return path("".join(wedges), color, opacity=opacity)


def spark(x, y, radius, color=WHITE):
    tips = [(x + radius, y), (x, y + radius), (x - radius, y), (x, y - radius)]
    return path(f"M{x} {y - radius}" + "".join(f"Q{x} {y} {a} {b}" for a, b in tips), color)


def star(x, y, radius, color=GOLD, facet="#F29B1D", outline=7):
    points = [polar(radius * (.52 if i % 2 else 1), i / 10, x, y) for i in range(10)]
    facets = "".join(polygon([(x, y), points[i], points[i - 1]]) for i in range(0, 10, 2))
    return path(polygon(points), color, outline) + path(polygon(points), light(color, .15)) + path(facets, facet)


def plate(x, y, width, height, cut=22, fill=gradient(TEAL, TEAL_DARK), rim=6, metal=BRASS):
    """A panel with cut corners in a metal rim, and its shadow."""
    inner = chamfer(x + rim + 2, y + rim + 2, width - 2 * rim - 4, height - 2 * rim - 4, cut - rim * .7)
    return (path(chamfer(x, y + 6, width, height, cut), INK, 5, .4) + path(chamfer(x, y, width, height, cut), metal, 5)
            + path(inner, fill, 3))


def _definition(name):
    kind, *stops = name.split("-")
    if kind == "glow":
        falloff = "".join(f'<stop offset="{at}" stop-color="#{stops[0]}" stop-opacity="{alpha}"/>'
                          for at, alpha in ((0, 1), (.4, .5), (.7, .15), (1, 0)))
        return (f'<radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="100">{falloff}'
                "</radialGradient>")
    ramp = "".join(f'<stop offset="{i / (len(stops) - 1):.3f}" stop-color="#{stop[:6]}" '
                   f'stop-opacity="{stop[7:] or 1}"/>' for i, stop in enumerate(stops))
    across = int(kind == "across")
    return f'<linearGradient id="{name}" x2="{across}" y2="{1 - across}">{ramp}</linearGradient>'


def document(body, width, height):
    used = sorted(set(re.findall(r"url\(#((?:down|across|glow)-[^)]+)\)", body)))
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" stroke-linejoin="round" '
            f'stroke-linecap="round"><defs>{"".join(map(_definition, used))}</defs>{body}</svg>')
