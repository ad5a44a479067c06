"""Whole people as cut-out skeletons: fighters from the front and from behind, and the capos at full size.

Limbs are drawn in place, in the coordinates of the head, and then cut out round their joints.
"""

from typing import NamedTuple

from pen import *
from people.cast import CAPOS, ENEMIES
from people.clothes import dressed, dressed_back, neck_width, shoulder_width, sleeve_color
from people.head import back_of_head, face
from people.headwear import hair_behind
from people.motion import fighter_animations, standing_animations
from pipeline.catalog import bone, centred, element
from ui.things import drum_gun, shotgun

FEET, HIPS, NECK, CHEST = (0, 400), (0, 260), (0, 70), (0, 140)
FIGHTER_SCALE, FULL_SCALE = .5, 1.5
FIGHTER_HEAD = 1.15  # a small figure needs a larger head to be recognised
HEAD_BOUNDS = (-108, -132, 108, 124)


class Limb(NamedTuple):
    name: str
    parent: str
    joint: tuple
    drawing: str = ""
    bounds: tuple = None
    pose: dict = {}  # further attributes of the bone


def torso_width(person):
    return round(shoulder_width(person) * .78)


def torso(person, dress):
    n, w = neck_width(person), torso_width(person)
    waist, hem = w * (.66 if person.is_woman else .92 if person.build > 1 else .78), w * .86
    outline = (f"M{-n - 8} 70H{n + 8}L{w - 16} 84Q{w + 2} 92 {w} 124Q{waist} 200 {waist} 226L{hem} 272Q0 292 {-hem} 272"
               f"L{-waist} 226Q{-waist} 200 {-w} 124Q{-w - 2} 92 {16 - w} 84Z")
    skirt = ""
    if person.wear in ("gown", "robe"):
        flare = hem + 18
        trim = line("M-130 352Q0 384 130 352", GOLD if person.wear == "gown" else person.trim, 9)
        skirt = cel(f"M{-hem} 270H{hem}L{flare} 364Q0 388 {-flare} 364Z", person.cloth, 16, 0, 5,
                    line("M-22 284l-8 80M26 284l8 80", shade(person.cloth, .4)) + trim)
    return Limb("torso", "body", HIPS, skirt + dress(person, outline, w), (-w - 28, 26, w + 28, 384 if skirt else 290))


def legs(person, toes):
    """`toes` says which way each shoe points."""
    spread = torso_width(person) * .42
    cloth = person.trim if person.wear == "apron" and person.trim != CREAM else person.cloth
    trousers = shade(cloth, .25), 34 if person.is_woman else 46
    color, thickness = (person.skin, 22) if person.wear == "gown" else trousers
    for name, x, toe in zip(("leg_left", "leg_right"), (-spread, spread), toes):
        shoe = (path("M-24 402V380Q0 366 16 378Q44 382 42 402Z", "#4A3038", 5)
                + path("M-22 380Q0 366 16 378L12 390H-22Z", CREAM, 3))
        drawing = (wire(f"M{x * .9} 266L{x * 1.1} {384 - thickness / 2}", color, thickness, 5)
                   + group(shoe if toe > 0 else flip(shoe), x * 1.1))
        yield Limb(name, "body", (x, 266), drawing, (x - 54, 234, x + 54, 408))


def arm(person, shoulder, elbow, wrist):
    thickness = 24 if person.is_woman else 36
    return wire("M%g %gL%g %gL%g %g" % (*shoulder, *elbow, *wrist), sleeve_color(person), thickness, 5)


def hand(person, x, y):
    return circle(x, y, 15 if person.is_woman else 20, person.skin, 5)


def head(drawing, name="head", parent="torso", size=1):
    left, top, right, bottom = (edge * size for edge in HEAD_BOUNDS)
    lift = NECK[1] * (1 - size)
    return Limb(name, parent, NECK, group(drawing, 0, lift, size), (left, top + lift, right, bottom + lift))


def loose_hair(person, size=1):
    drawing = hair_behind(person)
    return [head(drawing, "hair", "head", size)] if drawing else []


def stance(scale):
    return [Limb("root", None, FEET), Limb("body", "root", FEET),
            Limb("shadow", "root", FEET, pose={"sprite": "figure_shadow", "scale": (scale, scale)})]


def weapon(person):
    return group((shotgun if person.wear in ("vest", "apron") else drum_gun)(2.4), scale=2.4)


def muzzle_flash(joint, angle):
    return Limb("flash", "arms", joint, pose={"sprite": "muzzle_flash", "rotation": angle, "alpha": 0})


def fighter_from_front(person):
    w = torso_width(person) - 8
    arms = (arm(person, (-w, 116), (-w - 26, 190), (-116, 258)) + group(flip(weapon(person)), -44, 232, 1, -20)
            + hand(person, -116, 272) + arm(person, (w, 116), (w + 14, 200), (10, 246)) + hand(person, -6, 250))
    return [*stance(1), *loose_hair(person, FIGHTER_HEAD), *legs(person, (-1, -1)), torso(person, dressed),
            head(face(person), size=FIGHTER_HEAD), Limb("arms", "torso", CHEST, arms, (-192, 88, 148, 326)),
            muzzle_flash((-181, 262), 200)]


def fighter_from_behind(person):
    w = torso_width(person) - 8
    arms = (arm(person, (-w, 116), (-w - 16, 186), (0, 180)) + group(weapon(person), 76, 156, 1, -25)
            + arm(person, (w, 116), (w + 34, 190), (146, 150)) + hand(person, 152, 142))
    return [*stance(1), *legs(person, (1, 1)), Limb("arms", "torso", CHEST, arms, (-140, 58, 208, 270)),
            muzzle_flash((194, 80), 25), torso(person, dressed_back),
            head(group(back_of_head(person), 0, 6), size=FIGHTER_HEAD)]


def full_figure(person):
    """One hand rests on the hip, and the other holds the gun upright."""
    w = torso_width(person) - 8
    left = arm(person, (-w, 116), (-w - 52, 188), (-w + 2, 244)) + hand(person, -w + 8, 248)
    right = (arm(person, (w, 116), (w + 26, 204), (w + 74, 186)) + group(weapon(person), w + 66, 146, .82, -78)
             + hand(person, w + 78, 180))
    return [*stance(FULL_SCALE / FIGHTER_SCALE), *loose_hair(person), *legs(person, (-1, 1)),
            Limb("arm_right", "torso", (w, 116), right, (w - 28, 20, w + 140, 270)),
            Limb("arm_left", "torso", (-w, 116), left, (-w - 80, 88, -w + 34, 274)),
            torso(person, dressed), head(face(person))]


def add_skeleton(catalog, atlas, name, limbs, scale, animations):
    joints = {limb.name: limb.joint for limb in limbs}
    bones = []
    for limb in limbs:
        (x, y), (parent_x, parent_y) = limb.joint, joints.get(limb.parent, FEET)
        pose = dict(limb.pose)
        if limb.drawing:
            bounds = tuple((edge - origin) * scale for edge, origin in zip(limb.bounds, limb.joint * 2))
            cutout = group(group(limb.drawing, -x, -y), scale=scale)
            pose["sprite"] = catalog.sprite(atlas, f"{name}_{limb.name}", cutout, bounds, anchored=True)
        bones.append(bone(limb.name, limb.parent, pos=((x - parent_x) * scale, (parent_y - y) * scale), **pose))
    catalog.skeleton(name, bones, animations)


def add_fighter(catalog, name, limbs, facing):
    add_skeleton(catalog, "fighters", name, limbs, FIGHTER_SCALE, fighter_animations(facing))
    catalog.prefab(f"Capo/{name}",
                   element("SkeletonAnimation", name=name, skeleton=name, with_="FighterAnimationController"))


def publish(catalog):
    catalog.sprite("fighters", "figure_shadow", glow(0, 0, 84, 28, INK, .7) * 2, centred(168, 56))
    flame = "M0 0L18-22 22-9 46-16 38-4 66 0 38 5 46 17 22 9 18 22Z"
    blaze = glow(26, 0, 44, 36) + path(flame, AMBER, 3, 1, "#F5762E") + group(path(flame, WHITE), 3, 0, .55)
    catalog.sprite("fighters", "muzzle_flash", blaze, (-20, -38, 72, 38), anchored=True)
    for enemy, person in ENEMIES.items():
        add_fighter(catalog, f"CapoFightFront_{enemy}", fighter_from_front(person), -1)
    for capo, person in CAPOS.items():
        add_fighter(catalog, f"CapoFightBack_{capo}", fighter_from_behind(person), 1)
        # Full-size capos are seen one at a time, so each has a page of its own.
        name = f"FullCapo_{capo}"
        add_skeleton(catalog, f"capo_{capo}", name, full_figure(person), FULL_SCALE, standing_animations())
        catalog.prefab(f"Capo/FullCapo/{name}",
                       element("SkeletonAnimation", name=name, skeleton=name, animation="idle"))
