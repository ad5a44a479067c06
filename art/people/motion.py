"""How figures move.

Shots and hits play on tracks of their own, so they keep to properties that the body's animations leave alone.
"""

from pipeline.catalog import animation, channel


def _cycle(bone, moved, seconds, *values):
    """Evenly spaced keys that end where they began."""
    keys = {seconds * i / len(values): value for i, value in enumerate((*values, values[0]))}
    return channel(bone, moved, keys)


def _rest(name, seconds, gun_angle):
    return animation(name, seconds, [_cycle("torso", "y", seconds, 0, -3), _cycle("head", "rotation", seconds, -1, 1.5),
                                     _cycle("arms", "rotation", seconds, gun_angle, gun_angle + 2.5)])


def _steps(name, lean):
    seconds = .64
    return animation(name, seconds, [
        _cycle("leg_left", "rotation", seconds, 0, 20, 0, -20), _cycle("leg_right", "rotation", seconds, 0, -20, 0, 20),
        _cycle("leg_left", "y", seconds, 0, 7, 0, 0), _cycle("leg_right", "y", seconds, 0, 0, 0, 7),
        _cycle("torso", "y", seconds, 0, 5, 0, 5), _cycle("body", "rotation", seconds, lean, lean * 1.4)])


def fighter_animations(facing):
    """`facing` is 1 for a figure that aims up and to the right, -1 for one that aims down and to the left."""
    lowered = -16 if facing > 0 else -10
    return [
        _rest("idle", 1.4, lowered),
        _rest("idle_two_hand", .8, 0),
        animation("idle_wait", 1.2, [
            _cycle("head", "rotation", 1.2, 0, 9, -8, 4), _cycle("torso", "y", 1.2, 0, 3, -2, 2),
            _cycle("arms", "rotation", 1.2, lowered, lowered - 8, lowered - 10, lowered + 8)]),
        animation("deploy", .55, [channel("body", "y", {0: 130, .22: 0}, "InQuad"),
                                  channel("root", "alpha", {0: 0, .12: 1}),
                                  channel("body", "scaleY", {0: 1.1, .22: 1.1, .32: .84, .55: 1}),
                                  channel("body", "scaleX", {0: .94, .22: .94, .32: 1.12, .55: 1}),
                                  channel("arms", "rotation", {0: 20 * facing, .32: lowered - 8, .55: lowered})]),
        _steps("move_forward_attack", -4 * facing),
        _steps("move_back_attack", 4 * facing),
        animation("shoot", .16, [channel("arms", "rotation", {0: 0, .03: 3 * facing, .16: 0}),
                                 channel("arms", "x", {0: 0, .03: -8 * facing, .16: 0}),
                                 channel("arms", "y", {0: 0, .03: -4 * facing, .16: 0}),
                                 channel("flash", "alpha", {0: 1, .08: 0}, "Step"),
                                 channel("flash", "scale", {0: .7, .07: 1.25}, "OutQuad")]),
        animation("hit", .32, [channel("body", "flash", {0: 0, .04: .7, .22: 0}),
                               channel("torso", "rotation", {0: 0, .06: 7 * facing, .32: 0})]),
        animation("die", 1.4, [channel("body", "rotation", {0: 0, .7: 80 * facing}, "OutBounce"),
                               channel("body", "y", {0: 0, .14: 22, .4: 8}),
                               channel("arms", "rotation", {0: 0, .35: 22 * facing}, "OutBack"),
                               channel("head", "rotation", {0: 0, .4: 18 * facing}),
                               channel("root", "alpha", {0: 1, .9: 1, 1.4: 0})]),
    ]


def standing_animations():
    seconds = 2.6
    return [animation("idle", seconds, [
        _cycle("torso", "y", seconds, 0, -7), _cycle("torso", "rotation", seconds, -.6, .6),
        _cycle("head", "rotation", seconds, -2, 0, 2.5, 1), _cycle("arm_left", "rotation", seconds, 0, -3),
        _cycle("arm_right", "rotation", seconds, 0, 4)])]
