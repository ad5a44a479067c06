"""Turns the businesses and the cars into sprites, skeletons and prefabs."""

from city.businesses import BUSINESSES, DEPTH, WIDTH
from city.cars import MODELS, car, headlight_beam, headlight_reach
from city.iso import *
from pipeline.catalog import animation, bone, centred, channel, element

PAGE = "businesses"
LOOP = 4  # seconds of a running business
DERELICT = "#6E6AA4"
# The front corner, from the middle of the footprint.
CORNER = ((DEPTH - WIDTH) / 2, -(WIDTH + DEPTH) / 4)


def repeat(values, times=1):
    """Keys that go evenly through the values so many times in a loop, and end where they began."""
    steps = list(values) * times + [values[0]]
    return {LOOP * i / (len(steps) - 1): value for i, value in enumerate(steps)}


# What a prop does in a loop: property, keys and ease of each channel.
MOTIONS = {
    "spin": [("rotation", {0: 0, LOOP: -360}, "Linear")],
    "snip_left": [("rotation", repeat((24, 4), 4), "InOutQuad")],
    "snip_right": [("rotation", repeat((-24, -4), 4), "InOutQuad")],
    "punch": [("rotation", repeat((0, 14, -22, -6, 0), 3), "OutQuad"), ("scaleY", repeat((1, .86, 1.16, 1, 1), 3), "OutQuad")],
    "boil": [("scaleY", repeat((1, 1.05, .97), 5), "InOutSine"), ("scaleX", repeat((1, .98, 1.03), 5), "InOutSine")],
    "swing": [("rotation", repeat((-13, 13), 2), "InOutSine")],
    "rev": [("rotation", repeat((0, -7, 3, 0), 3), "InOutSine"), ("scaleY", repeat((1, 1.05), 12), "InOutSine")],
    "flicker": [("alpha", repeat((1, 1, 1, 1, .25, 1, .25, 1), 2), "Step")],
    "drift": [("y", {0: 0, 1.99: 80, 2: 0, LOOP: 80}, "Linear"), ("alpha", repeat((0, 1, 1), 2), "Linear"),
              ("x", repeat((0, 26), 3), "InOutSine")],
    "nod": [("rotation", repeat((0, 12), 2), "InOutSine")],
    "recoil": [("rotation", repeat((0, 5, 0, 5, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0), 2), "OutQuad")],
    "muzzle": [("alpha", repeat((0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0), 2), "Step")],
    "hop": [("y", repeat((0, 34, 0, 0, 0, 0), 2), "InOutQuad"), ("rotation", repeat((0, 14, 0, 0, 0, 0), 2), "InOutQuad")],
    "hop_late": [("y", repeat((0, 0, 0, 0, 34, 0), 2), "InOutQuad"),
                 ("rotation", repeat((0, 0, 0, 0, -14, 0), 2), "InOutQuad")],
    "twirl": [("scaleX", repeat((1, .08), 2), "InOutSine"), ("y", repeat((0, 10)), "InOutSine")],
}

DUST = [(-150, 70), (-70, 20), (20, 6), (110, 50), (200, 100)]
SPARKS = [(-130, 250), (190, 300), (-40, 150), (120, 170), (40, 350)]


def upright(a, b, z):
    x, y = project(a, b, z)
    return x, -y


def hoarding():
    """The fence round a business that is not ours yet."""
    def planks(length, wood):
        return each(lambda x: path(f"M{x} 0V{-44 - x * 7 % 9}l10-7l10 7V0Z", shade(wood, x * 3 % 7 / 30), 2),
                    range(0, length, 20)) + rect(0, -20, length, 7, shade(wood, .3), 0, 1.5)
    notice = rect(-58, -24, 116, 46, CREAM, 3, 3) + lettering("FOR SALE", 0, 11, 30, RED)
    return (side_wall(flip(planks(200, "#7A5A58")), -20, -46)
            + facade(planks(260, "#B08660") + group(notice, 130, -38, rotation=-4), -20, -46))


def scaffolding():
    def frame(length):
        poles = each(lambda x: f"M{x} 0V-190", range(0, length + 1, length // 3))
        decks = each(lambda y: rect(-6, y, length + 12, 9, "#D9A566", 0, 2), (-70, -140))
        return wire(poles + f"M0 0L{length // 3} -66L{length // 3 * 2} -136", "#E8A23A", 4, 2) + decks
    return side_wall(flip(frame(198)), -16, -16) + facade(frame(246), -16, -16)


def publish_building_site(catalog):
    puff = each(lambda x, y, r: circle(x, y, r, "#E8E2F0"), [(-18, 6, 22), (16, 8, 24), (0, -12, 24)])
    hammer = wire("M0 0V-70", "#C97A3A", 9, 3) + rect(-30, -96, 60, 32, rounded("#9AA6C8"), 6, 4)
    catalog.sprite(PAGE, "site_hoarding", hoarding(), (-182, -170, 292, 40), anchored=True)
    catalog.sprite(PAGE, "site_scaffolding", scaffolding(), (-210, -306, 258, 24), anchored=True)
    catalog.sprite(PAGE, "site_hammer", hammer, (-34, -100, 34, 10), anchored=True)
    catalog.sprite(PAGE, "site_puff", puff, centred(88), pale=True)
    catalog.sprite(PAGE, "site_spark", glow(0, 0, 40, 40, AMBER, .8) + spark(0, 0, 34, "#FFFBE0"), centred(80))
    catalog.sprite(PAGE, "site_light", glow(0, 0, 200, 120, WHITE, .62), centred(400, 240), scale=4, pale=True)


def prop_bones(name, parent, prop, sprite, color=None):
    place = upright(*prop.place)
    if not prop.on_facade:
        return [bone(name, parent, pos=place, sprite=sprite, color=color)]
    # The facade's shear, as a turn, a squash and a turn back.
    return [bone(name + "_plane", parent, pos=place, rotation=52.02, scale=(1.281, .781)),
            bone(name, name + "_plane", rotation=-37.98, sprite=sprite, color=color)]


def building_bones(business, body, prop_sprites):
    bones = [bone("corner", pos=CORNER), bone("light", "corner", pos=upright(110, -34, 0), sprite="site_light",
                                              color=business.glow),
             bone("house", "corner"), bone("derelict", "house", sprite=body, color=DERELICT, alpha=0)]
    props = list(enumerate(zip(business.props, prop_sprites)))
    for i, (prop, sprite) in props:
        if prop.motion not in ("flicker", "drift", "muzzle"):
            bones += prop_bones(f"derelict_prop_{i}", "derelict", prop, sprite, DERELICT)
    bones.append(bone("open", "house", sprite=body))
    for i, (prop, sprite) in props:
        bones += prop_bones(f"prop_{i}", "open", prop, sprite)
    if business.smoke:
        bones += [bone(f"smoke_{i}", "open", pos=upright(*business.smoke), sprite="site_puff", alpha=0) for i in range(2)]
    bones += [bone("scaffolding", "corner", sprite="site_scaffolding", alpha=0),
              bone("hoarding", "corner", sprite="site_hoarding", alpha=0),
              bone("hammer", "corner", pos=(150, 230), sprite="site_hammer", alpha=0)]
    return (bones + [bone(f"dust_{i}", "corner", pos=at_, sprite="site_puff", alpha=0) for i, at_ in enumerate(DUST)]
            + [bone(f"spark_{i}", "corner", pos=at_, sprite="site_spark", alpha=0) for i, at_ in enumerate(SPARKS)])


def running(business):
    channels = [channel(f"prop_{i}", *motion) for i, prop in enumerate(business.props) for motion in MOTIONS[prop.motion]]
    channels.append(channel("light", "scale", repeat((1, 1.12), 2)))
    for i in range(2 if business.smoke else 0):
        # Each puff rises for two seconds, one second after the other.
        ages = {t: (t + i) % 2 / 2 for t in (step + part for step in range(LOOP) for part in (0, .2, .999))}
        channels += [channel(f"smoke_{i}", moved, {t: value(age) for t, age in ages.items()}, "Linear")
                     for moved, value in (("y", lambda age: 84 * age), ("x", lambda age: -26 * age),
                                          ("scale", lambda age: .2 + .55 * age),
                                          ("alpha", lambda age: min(age * 7, .7 * (1 - age))))]
    return animation("active", LOOP, channels)


def held(**alphas):
    return [channel(name, "alpha", {0: alpha}) for name, alpha in alphas.items()]


def bursts(name, count, seconds, size):
    """Puffs or sparks that swell and fade, one shortly after the other."""
    channels = []
    for i in range(count):
        start = seconds * .09 * (i * 3 % count)
        channels += [channel(f"{name}_{i}", "alpha", {0: 0, start: 0, start + seconds * .15: .95, start + seconds * .6: 0}),
                     channel(f"{name}_{i}", "scale", {0: .3, start: .3, start + seconds * .6: size}, "OutQuad")]
    return channels


def bounce(seconds, strength):
    times = [seconds * part for part in (0, .2, .5, .75, 1)]
    swing = (0, -1, 1, -.35, 0)
    return [channel("house", "scaleY", {t: 1 + strength * s for t, s in zip(times, swing)}),
            channel("house", "scaleX", {t: 1 - strength * s / 2 for t, s in zip(times, swing)})]


def shared_animations():
    closed = held(derelict=1, open=0, light=0)
    flash = lambda seconds, peak: [channel("open", "flash", {0: 0, seconds * .25: peak, seconds: 0})]
    hammering = [channel("hammer", "rotation", {0: -30, .14: 70, .3: -30, .44: 70, .6: -30}, "InQuad"),
                 channel("house", "y", {0: 0, .14: 0, .18: -4, .3: 0, .44: 0, .48: -4, .6: 0})]
    return [
        animation("lock", .1, closed + held(hoarding=1)),
        animation("start_build", .4, closed + bursts("dust", 5, .4, 1.5) + [
            channel("hoarding", "alpha", {0: 1, .25: 0}), channel("scaffolding", "alpha", {0: 0, .15: 1}),
            channel("scaffolding", "scaleY", {0: .3, .4: 1}, "OutBack")]),
        animation("loop_build", .6, closed + held(scaffolding=1, hammer=1) + hammering + bursts("dust", 5, .6, 1.3)),
        animation("end_build", .7, bounce(.7, .14) + flash(.7, .7) + bursts("spark", 5, .7, 1.6) + [
            channel("scaffolding", "alpha", {0: 1, .2: 0}), channel("derelict", "alpha", {0: 1, .2: 1, .25: 0}),
            channel("open", "alpha", {0: 0, .2: 1}), channel("light", "alpha", {0: 0, .4: 1})]),
        animation("select", .4, bounce(.4, .05) + flash(.4, .2)),
        animation("upgrade", .35, bounce(.35, .06) + flash(.35, .25) + bursts("spark", 2, .35, 1)),
        animation("upgrade_max", .7, bounce(.7, .13) + flash(.7, .5) + bursts("spark", 5, .7, 1.7)
                  + bursts("dust", 5, .7, 1.2)),
    ]


def at_rest(business):
    """The whole business in one picture."""
    def placed(prop):
        return facade(prop.picture, *prop.place) if prop.on_facade else at(prop.picture, *prop.place)
    tilts = {"snip_left": -20, "snip_right": 20}
    return business.body + "".join(placed(prop._replace(picture=group(prop.picture, rotation=tilts.get(prop.motion, 0))))
                                   for prop in business.props if prop.motion != "muzzle")


def publish_business(catalog, number, business):
    name = f"Building_{number}"
    body = catalog.sprite(PAGE, f"building_{number}", business.body, (-214, -business.top, 274, 30), anchored=True)
    props = [catalog.sprite(PAGE, f"building_{number}_prop_{i}", prop.picture, prop.bounds, anchored=True)
             for i, prop in enumerate(business.props)]
    catalog.sprite("business_icons", f"icon_building_{number}", group(at_rest(business), -13, 94, .44), centred(200))
    catalog.skeleton(name, building_bones(business, body, props), [running(business), *shared_animations()])
    catalog.prefab(f"Building/{name}", element(
        "SkeletonAnimation", skeleton=name, with_="Collider BuildingAnimationController",
        polygon="-0.25 -1.1, 2.05 0, 2.05 2.6, 0.6 3.2, -2.05 1.7, -2.05 -0.2"))


def publish_car(catalog, number, model):
    # The lanes shrink the first three models to about 70%.
    size = 1.4 if number <= 3 else 1
    bounds = [edge * size for edge in (-102, -112, 94, 46)]
    for view, approaching in (("front", True), ("rear", False)):
        catalog.sprite("street", f"car_{number}_{view}", group(car(model, approaching), scale=size), bounds, anchored=True)
    bones = [bone("heading"), bone("beam", "heading", sprite="car_beam", scale=(size, size)), bone("body", "heading"),
             bone("front", "body", sprite=f"car_{number}_front", alpha=0), bone("rear", "body", sprite=f"car_{number}_rear")]

    def driving(name, approaching, mirrored):
        return animation(name, .3, held(front=int(approaching), rear=int(not approaching)) + [
            channel("heading", "scaleX", {0: -1 if mirrored else 1}), channel("body", "y", {0: 0, .15: 1.6, .3: 0}),
            channel("beam", "rotation", {0: 180 if approaching else 0})])

    catalog.skeleton(f"Car_{number}", bones, [driving("left_down", True, False), driving("right_down", True, True),
                                              driving("right_up", False, False), driving("left_up", False, True)])
    catalog.prefab(f"Car/Car_{number}", element("SkeletonAnimation", skeleton=f"Car_{number}",
                                                with_="CarAnimationController"))


def publish(catalog):
    publish_building_site(catalog)
    for number, draw in BUSINESSES.items():
        publish_business(catalog, number, draw())
    catalog.sprite("street", "car_beam", headlight_beam(), (30, -142, 278, -14), anchored=True, scale=2,
                   reach=headlight_reach())
    for number, model in enumerate(MODELS, 1):
        publish_car(catalog, number, model)
