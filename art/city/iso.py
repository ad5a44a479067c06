"""The city's isometric view, and the pieces of architecture that every building shares.

`a` runs along the avenues (up and right on the screen), `b` along the cross streets (up and left), `z` upwards.
A face is drawn flat, from its top left corner, and sheared into place.
"""

from pen import *

DOORWAY = ("#FFF0B0", "#F58E35")
IRON = "#55486A"
STEEL = "#D5DAE8"
CARPET = "#C22E45"
NEON_PINK, NEON_CYAN = "#FF4F9E", "#4FE8E0"


def project(a, b, z=0):
    return a - b, -(a + b) / 2 - z


def at(body, a, b, z=0, scale=1):
    return group(body, *project(a, b, z), scale)


def facade(body, a=0, b=0, z=0):
    return '<g transform="matrix(1 -.5 0 1 %g %g)">%s</g>' % (*project(a, b, z), body)


def side_wall(body, a=0, b=0, z=0):
    return '<g transform="matrix(1 .5 0 1 %g %g)">%s</g>' % (*project(a, b, z), body)


def floor(body, z=0):
    return f'<g transform="matrix(1 -.5 -1 -.5 0 {-z})">{body}</g>'


def on_floor(x, y, z=0):
    """Where `floor` lays a point of its body."""
    return x - y, -.5 * x - .5 * y - z


def each(draw, values):
    """Joins one drawing for each value; a tuple is spread over the arguments."""
    return "".join(draw(*value) if isinstance(value, tuple) else draw(value) for value in values)


def solid(corners, fill, outline=3):
    return path(polygon([project(*corner) for corner in corners]), fill, outline)


def box(a, b, z, width, depth, height, color, front="", side="", top=None, outline=3):
    t, far_a, far_b = z + height, a + width, b + depth
    faces = (side_wall(rect(0, 0, depth, height, shade(color, .42)) + side, a, far_b, t)
             + facade(rect(0, 0, width, height, color) + front, a, b, t)
             + floor(rect(a, b, width, depth, top or light(color, .25)), t))
    if not outline:
        return faces
    lit_edge = "M%g %gL%g %gL%g %g" % (*project(a, far_b, t), *project(a, b, t), *project(far_a, b, t))
    rim = [(a, b, z), (far_a, b, z), (far_a, b, t), (far_a, far_b, t), (a, far_b, t), (a, far_b, z)]
    return faces + line(lit_edge, light(color, .55), 2, .8) + solid(rim, "none", outline)


def flat_roof(a, b, z, width, depth, cornice, felt="#3A3558"):
    """Its surface lies 14 above z."""
    seams = each(lambda k: f"M{a + k} {b + 8}V{b + depth - 18}", range(28, width - 20, 24))
    inner_shadow = f"M{a + 5} {b + depth - 5}H{a + width - 5}V{b + 5}h-12V{b + depth - 17}H{a + 5}Z"
    surface = (rect(a + 5, b + 5, width - 10, depth - 10, felt, 0, 2) + path(inner_shadow, INK, opacity=.35)
               + line(seams, INK, 1.5, .2))
    return box(a - 6, b - 6, z, width + 12, depth + 12, 14, cornice) + floor(surface, z + 14)


def pitched_roof(a, b, z, width, depth, rise, tiles, gable):
    """The ridge runs along the avenue."""
    far, ridge = a + width, b + depth / 2
    courses = each(lambda t: "M%g %gL%g %g" % (*project(a, b + t * depth / 2, z + t * rise),
                                               *project(far, b + t * depth / 2, z + t * rise)), (.2, .4, .6, .8))
    return (solid([(a, b + depth, z), (far, b + depth, z), (far, ridge, z + rise), (a, ridge, z + rise)],
                  shade(tiles, .4))
            + solid([(a, b, z), (a, b + depth, z), (a, ridge, z + rise)], shade(gable, .42))
            + solid([(a, b, z), (far, b, z), (far, ridge, z + rise), (a, ridge, z + rise)], tiles)
            + line(courses, INK, 1.5, .3))


def window(x, y, width, height, lit=True, arched=False, sill="#E9D2A8"):
    half = width / 2
    shape = (f"M{x} {y + height}V{y + half}a{half} {half} 0 0 1 {width} 0V{y + height}Z" if arched
             else f"M{x} {y}h{width}v{height}h{-width}Z")
    if lit:
        pane = (glow(x + half, y + height / 2, width * 1.1, height * .9, AMBER, .42)
                + path(shape, gradient("#FFF0B0", AMBER, "#F58E35"), 3) + _indoors(x, y, width, height, arched))
    else:
        pane = path(shape, gradient("#3E4C85", "#232650"), 3)
    bars = f"M{x} {y + height * .4}h{width}M{x + half} {y}v{height * .4}"
    return pane + line(bars, INK, 1.8, .75) + rect(x - 3, y + height, width + 6, 5, sill, 0, 1.5)


def _indoors(x, y, w, h, arched):
    """A guest, curtains or nothing, decided by where the window is."""
    kind, dark = int(x * 7 + y * 3) // 5 % 3, "#6B2F35"
    if kind == 0 and 22 < w < 45:
        return (path(f"M{x + w * .2} {y + h}q0 {-h * .3} {w * .3} {-h * .3}t{w * .3} {h * .3}z", dark)
                + circle(x + w / 2, y + h * .6, w * .16, dark) + line(f"M{x + w / 4} {y + h * .54}h{w / 2}", dark, 2.5))
    if kind == 1 and not arched:
        return path(f"M{x + 1} {y + 1}h{w * .45}q0 {h / 2} {-w * .45} {h * .7}z"
                    f"M{x + w - 1} {y + 1}h{-w * .45}q0 {h / 2} {w * .45} {h * .7}z", "#D9533F", opacity=.7)
    return ""


def windows(xs, y, width, height, **style):
    return each(lambda x: window(x, y, width, height, **style), xs)


def porthole(x, y, radius):
    cross = f"M{x - radius} {y}h{2 * radius}M{x} {y - radius}v{2 * radius}"
    return glow(x, y, radius * 2, radius * 2) + circle(x, y, radius, gradient(*DOORWAY), 3) + line(cross, INK, 1.6)


def showcase(x, y, width, height, goods=""):
    """A lit shop window or open doorway."""
    return (glow(x + width / 2, y + height / 2, width * .8, height * .8)
            + rect(x, y, width, height, gradient(*DOORWAY), 0, 3) + goods)


def door(x, y, width, height, color):
    return rect(x, y, width, height, color, 0, 3) + rect(x + 5, y + 7, width - 10, height * .45, AMBER, 0, 2)


def weathering(width, height, brick=None):
    """Stray bricks, the shadow of the cornice and the grime along the foot of a wall."""
    rows = int(height) // 8 - 2
    bricks = each(lambda i: rect(2 + i * 67 % (width - 20), 8 + i * i * 7 % rows * 8, 15, 5, brick, 1, opacity=.4),
                  range(width * height // 650)) if brick else ""
    return (bricks + rect(0, 0, width, 22, gradient(INK + "/.45", INK + "/0"))
            + rect(0, height - 14, width, 14, INK, opacity=.3))


def signboard(words, x, y, width, height, color, letters=GOLD_LIGHT):
    return (rect(x, y, width, height, color, 4, 3) + rect(x + 4, y + 4, width - 8, height - 8, "none", 2, 1.5, 1, GOLD)
            + lettering(words, x + width / 2, y + height * .8, height * .84, letters))


def lettering(words, x, baseline, size, fill, stroke="none", stroke_width=0, opacity=1):
    return (f'<text x="{x}" y="{baseline}" font-size="{size}" text-anchor="middle" letter-spacing="{size * .08}" '
            f'font-family="Yanone Kaffeesatz" font-weight="700" fill="{fill}" stroke="{stroke}" '
            f'stroke-width="{stroke_width}" opacity="{opacity}">{words}</text>')


def neon(d, color, width=3):
    return (line(d, color, width * 5, .13) + line(d, color, width * 2.6, .3) + line(d, color, width * 1.3)
            + line(d, "#FFFFFF", width / 2, .9))


def neon_words(words, x, baseline, size, color):
    return (lettering(words, x, baseline, size, color, color, 14, .22)
            + lettering(words, x, baseline, size, color, color, 5) + lettering(words, x, baseline, size, "#FFF8F0"))


def bulbs(x, y, width, count):
    xs = [x + width * i / (count - 1) for i in range(count)]
    return each(lambda at_x: circle(at_x, y, 5, AMBER, opacity=.4) + circle(at_x, y, 2.5, "#FFFBE0"), xs)


def awning(start, length, z, color, stripes, on_side=False, reach=26):
    def point(along, out, height):
        return project(-out, along, height) if on_side else project(along, -out, height)

    cloth = ""
    for i in range(stripes):
        near, far = start + length * i / stripes, start + length * (i + 1) / stripes
        stripe = shade(CREAM if i % 2 else color, .25 if on_side else 0)
        (x1, y1), (x2, y2) = point(near, reach, z - 22), point(far, reach, z - 22)
        cloth += path(polygon([point(near, 0, z), point(far, 0, z), (x2, y2), (x1, y1)]), stripe)
        scallop = f"M{x1} {y1}v7Q{(x1 + x2) / 2} {(y1 + y2) / 2 + 18} {x2} {y2 + 7}v-7Z"
        cloth += path(scallop, shade(stripe, .2), 1.5)
    end = start + length
    edge = [point(start, 0, z), point(end, 0, z), point(end, reach, z - 22), point(start, reach, z - 22)]
    return cloth + line(polygon(edge), INK, 2.5)


def rounded(color):
    """The fill of anything round and upright."""
    return gradient(shade(color, .5), shade(color, .15), light(color, .3), color, horizontal=True)


def cylinder(radius, height, color, top=None, outline=3):
    wall = f"M{-radius} {-height}V0a{radius} {radius / 2} 0 0 0 {2 * radius} 0V{-height}Z"
    return path(wall, rounded(color), outline) + ellipse(0, -height, radius, radius / 2, top or light(color, .25), outline)


def hoop(radius, y, color=INK, width=2.5):
    return line(f"M{-radius} {y}a{radius} {radius / 2} 0 0 0 {2 * radius} 0", color, width)


def barrel():
    return cylinder(15, 32, "#B06E38") + hoop(15, -9) + hoop(15, -22) + ellipse(0, -32, 10, 5, "#8A5028")


def crate(a, b, z=0, size=30, color="#C08A4E"):
    brace = line(f"M3 3H{size - 3}V{size - 3}H3ZL{size - 3} {size - 3}", INK, 1.5, .55)
    return box(a, b, z, size, size, size, color, brace, brace, outline=2.5)


def water_tank():
    legs = wire("M-22 0V-34M22 0V-34M0 10V-30M-22-4L0-24 22-4", IRON, 3, 1.5)
    lid = path("M-32-44L0-76 32-44a32 15 0 0 1-64 0Z", gradient("#35505E", "#5C9294", horizontal=True), 3)
    return legs + group(cylinder(28, 44, "#A4663F") + hoop(28, -12) + hoop(28, -30) + lid, 0, -32)


def chimney(height, color="#B4534B"):
    return (cylinder(17, height, color, "#1E1630") + hoop(17, 20 - height, CREAM, 6) + hoop(17, 36 - height, CREAM, 3))


def cast_shadow(width, depth):
    return floor(path(f"M0 0L-34 17V{depth + 8}L0 {depth}Z", INK, opacity=.3)
                 + rect(-6, -6, width + 12, depth + 12, INK, 4, opacity=.3))
