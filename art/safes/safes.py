"""The three safes of the safe shop, as icons and as cut-out figures that drop in, shake and swing open, and the
backgrounds behind an opening and a new capo."""

from pen import *
from pipeline.catalog import animation, bone, centred, channel, element

# Face, shade and trim of each safe: steel for the free one, brass for the golden, violet lacquer for the mystery.
SAFES = {
    "Free": ("#9AAED0", "#4E5B84", "#C9D3EA"),
    "Golden": ("#FFD66B", "#B4741F", "#FFF1B8"),
    "Mystery": ("#B77BF0", "#4B1E7A", "#E3C6FF"),
}
RARITY_LIGHT = {1: "#2F8FD8", 2: "#9A4FDC", 3: "#F2A224"}

# The body is 280 by 300 round its middle; the door is hinged on its left edge at x -100.
HINGE_X = -100


def body(face, dark, trim):
    return (rect(-136, 138, 272, 18, INK, 8, 0, .35)
            + mirror(rect(86, 132, 34, 22, shade(dark), 5, 5))
            + rect(-140, -150, 280, 290, gradient(light(face, .15), face, dark), 26, 5)
            + rect(-124, -134, 248, 258, shade(dark, .5), 16, 4)
            + rect(-140, -150, 280, 26, trim, 14, 0, .35))


def interior():
    return (rect(-118, -128, 236, 246, gradient("#3A2010", "#170F26"), 12)
            + glow(0, 0, 150, 150, AMBER, .9) + around(group(rect(-8, -70, 16, 60, GOLD_LIGHT, 8), 0, 0), 8))


def door(face, dark, trim):
    """Drawn with the hinge at the origin."""
    plate = (rect(0, -128, 236, 246, gradient(light(face, .25), face, shade(face)), 14, 5)
             + rect(16, -112, 204, 214, "none", 10, 3, .7, shade(dark))
             + rect(-6, -96, 14, 40, BRASS, 4, 4) + rect(-6, 48, 14, 40, BRASS, 4, 4)
             + rect(12, -124, 200, 22, trim, 10, 0, .3))
    return plate


def dial():
    return (circle(0, 0, 50, BRASS, 5) + circle(0, 0, 36, gradient("#5A4A6E", INK), 4)
            + around(rect(-3, -46, 6, 12, INK), 12) + rect(-4, -34, 8, 24, GOLD_LIGHT, 3, 2) + circle(0, 0, 8, GOLD, 3))


def handle():
    return (wire("M-26 0H26", "#D0D8EC", 10) + circle(-26, 0, 10, BRASS, 4) + circle(26, 0, 10, BRASS, 4)
            + circle(0, 0, 12, BRASS, 4))


def icon(face, dark, trim):
    return group(body(face, dark, trim) + group(door(face, dark, trim), HINGE_X + -18, 0)
                 + group(dial(), 10, -10, .9) + group(handle(), 10, 70, .8), 0, 0, .9)


def backdrop(color):
    """A dark room round a beam of the rarity's colour."""
    return (rect(0, 0, 1080, 1920, gradient(shade(color, .82), "#120B22"))
            + group(rays(0, 0, 1800, 18, light(color, .5), .09), 540, 860)
            + glow(540, 860, 720, 720, color, .55))


def figure(catalog, name, colours):
    face, dark, trim = colours
    atlas = f"safe_{name.lower()}"

    def part(key, drawing, bounds):
        return catalog.sprite(atlas, f"Safe{name}_{key}", drawing, bounds, anchored=True)

    bones = [
        bone("root"),
        bone("shadow", "root", pos=(0, -150), sprite=part("shadow", glow(0, 0, 170, 30, INK, .8), centred(360, 70))),
        bone("body", "root", sprite=part("body", body(face, dark, trim), (-142, -160, 142, 160))),
        bone("light", "body", alpha=0, additive=True, color=GOLD_LIGHT,
             sprite=part("light", glow(0, 0, 200, 200, WHITE, 1), centred(420))),
        bone("inside", "body", sprite=part("inside", interior(), (-120, -130, 120, 130))),
        bone("door", "body", pos=(HINGE_X - 18, 0),
             sprite=part("door", door(face, dark, trim), (-10, -130, 240, 130))),
        bone("dial", "door", pos=(128, 10), sprite=part("dial", dial(), centred(110))),
        bone("handle", "door", pos=(128, -62), sprite=part("handle", handle(), centred(80, 30))),
    ]
    shake = {t / 20: (8 if i % 2 else -8) for i, t in enumerate(range(0, 21))}
    shake[1.0] = 0
    animations = [
        animation("drop", 0.8, [channel("root", "y", {0: 1500, 0.55: 0, 0.68: 40, 0.8: 0}, "OutQuad"),
                                channel("body", "scaleY", {0.5: 1, 0.58: .86, 0.7: 1.04, 0.8: 1}),
                                channel("shadow", "alpha", {0: 0, 0.55: 1})]),
        animation("idle", 1.6, [channel("body", "scaleY", {0: 1, 0.8: 1.02, 1.6: 1}),
                                channel("dial", "rotation", {0: 0, 0.8: -6, 1.6: 0})]),
        animation("open", 1.6, [channel("dial", "rotation", {0: 0, 0.5: -200, 0.8: -120, 1.2: -400}, "InOutCubic"),
                                channel("handle", "rotation", {1.2: 0, 1.4: -80}, "OutBack"),
                                channel("body", "x", {t * 0.6: v for t, v in shake.items()}, "Linear"),
                                channel("light", "alpha", {0: 0, 1.4: .5})]),
        animation("open_nokey", 1.6, [channel("dial", "rotation", {0: 0, 0.4: 360, 0.7: -180, 1.2: 540}, "InOutCubic"),
                                      channel("handle", "rotation", {1.2: 0, 1.4: -80}, "OutBack"),
                                      channel("body", "x", {t * 1.2: v for t, v in shake.items()}, "Linear"),
                                      channel("light", "alpha", {0: 0, 1.4: .5})]),
        animation("done", 0.9, [channel("door", "scaleX", {0: 1, 0.35: -.25}, "OutCubic"),
                                channel("handle", "rotation", {0: -80}),
                                channel("light", "alpha", {0: .5, 0.2: 1, 0.9: .8}),
                                channel("light", "scale", {0: 1, 0.35: 1.6, 0.9: 1.4}, "OutBack"),
                                channel("body", "scaleY", {0: 1, 0.12: .94, 0.3: 1.03, 0.5: 1})]),
    ]
    catalog.skeleton(f"Safe{name}", bones, animations)
    catalog.prefab(f"Safes/Animation/{name}Safe",
                   element("SkeletonAnimation", name=f"{name}Safe", skeleton=f"Safe{name}",
                           with_="SafeOpenAnimationController"))


def publish(catalog):
    for name, colours in SAFES.items():
        catalog.sprite("safes", f"{name.lower()}_safe_item", icon(*colours), centred(300))
        figure(catalog, name, colours)
    catalog.sprite("safe_rooms", "frame_open_safe", backdrop("#D9A441"), (0, 0, 1080, 1920), scale=4, opaque=True)
    for rarity, color in RARITY_LIGHT.items():
        catalog.sprite("safe_rooms", f"frame_open_safe_{rarity}", backdrop(color), (0, 0, 1080, 1920), scale=4,
                       opaque=True)
