"""The sound effects: stingers that the band plays, and noises that are synthesised here."""
import math
import random

import score
from score import BELLS, BRASS, CELESTA, DRUMS, GLOCKENSPIEL, HARP, MARIMBA, MUTED_TRUMPET, TIMPANI, TREMOLO_STRINGS
from score import TROMBONE, TRUMPET, VIBRAPHONE, Note, Voice

RATE = 44100


def _line(program, abc, volume=110):
    return Voice(program, score.parse(abc, swing=False, velocity=104), volume)


def _crash(tick):
    return Voice(DRUMS, [Note(tick, 3, (score.CRASH, score.KICK), 90)], 84)


# Tempo, seconds and voices. A note's length is in thirds of a beat.
STINGERS = {
    "construct_done": (200, 1.2, [_line(BRASS, "G c [ceg]4"), _line(GLOCKENSPIEL, "z2 c'4", 80)]),
    "upgrade_x1": (320, 0.4, [_line(MARIMBA, "g c'2")]),
    "upgrade_xMax": (360, 0.9, [_line(MARIMBA, "c e g c' e'3"), _line(GLOCKENSPIEL, "z4 [c'g']3", 84)]),
    "claim_reward_start": (520, 0.8, [_line(HARP, "G A c d e g a c'4")]),
    "unlock_skill": (280, 1.4, [_line(CELESTA, "d a e' ^f' a'5"), _line(VIBRAPHONE, "z4 [D^FAe]6")]),
    "notify_mission_done": (220, 1.0, [_line(VIBRAPHONE, "a2 [e'a']5")]),
    "open_new_capo": (200, 2.0, [_line(TRUMPET, "F _B d f2 d f8"), _line(BRASS, "z6 [_B,FGd]8"), _crash(6),
                                 _line(TIMPANI, "F,,2 F,,2 F,,2 _B,,6")]),
    "open_new_capo_end": (460, 0.7, [_line(CELESTA, "f' d' _b f _b'4")]),
    "open_safe_end": (260, 1.7, [_line(TREMOLO_STRINGS, "[_Bdfg]12"), _line(HARP, "_B, F _B d f _b d' f'5"),
                                 _line(BELLS, "_B8", 80), _crash(0)]),
    "fight_win": (190, 2.3, [_line(TRUMPET, "G2 A c2 _e e2 z g8"), _line(BRASS, "[CE]2 z [CF]2 z [CG]2 z [EAd]8"),
                             _crash(9)]),
    "fight_lose": (130, 2.3, [_line(MUTED_TRUMPET, "_A2 G F2 _E D2 C6"), _line(TROMBONE, "F,3 _A,3 G,2 C,6")]),
    "wheel_result": (400, 1.3, [_line(GLOCKENSPIEL, "e' c' e' c' e' g' c''6"), _line(BRASS, "z6 [EGc]7", 90)]),
}


class Noise:
    """A few moments of sound, built from struck tones and bursts of filtered noise."""

    def __init__(self, seconds):
        self.samples = [0.0] * int(seconds * RATE)
        self.dice = random.Random(1)

    def _add(self, at, decay, level, wave):
        first = int(at * RATE)
        for i in range(min(int(decay * 7 * RATE), len(self.samples) - first)):
            time = i / RATE
            self.samples[first + i] += level * wave(time) * math.exp(-time / decay) * min(1, time / 0.0006)
        return self

    def tone(self, at, hertz, decay, level=1.0, fall=0.0):
        """`fall` is how quickly the pitch sinks, per second."""
        return self._add(at, decay, level, lambda time: math.sin(2 * math.pi * hertz * time / (1 + fall * time)))

    def burst(self, at, hertz, decay, level=1.0):
        """Noise with little above `hertz`."""
        share, value = 1 - math.exp(-2 * math.pi * hertz / RATE), 0.0

        def wave(_):
            nonlocal value
            value += share * (self.dice.uniform(-1, 1) - value)
            return value / math.sqrt(share)

        return self._add(at, decay, level, wave)

    def knock(self, at, hertz, level=1.0):
        return self.burst(at, hertz * 4, 0.006, level * 0.5).tone(at, hertz, 0.018, level, fall=6)

    def clink(self, at, hertz, decay, level=1.0):
        for overtone, share in ((1, 1), (1.51, 0.5), (2.76, 0.3)):
            self.tone(at, hertz * overtone, decay / overtone, level * share)
        return self

    def each(self, times, strike):
        for index, at in enumerate(times):
            strike(self, at, index)
        return self


def _hammering():
    return Noise(1.0).each((0, 0.25, 0.5, 0.625, 0.75),
                           lambda n, at, i: n.knock(at, 230 + i % 2 * 60).clink(at, 1700 + i * 90, 0.02, 0.2))


def _till():
    drawer = Noise(0.5).burst(0, 5000, 0.02, 0.5).knock(0.04, 420, 0.5)
    return drawer.clink(0.07, 2093, 0.09, 0.6).clink(0.12, 2794, 0.09, 0.6)


def _safe_dial():
    dial = Noise(1.3).each([0.045 * i + 0.09 * (i // 6) for i in range(16)],
                           lambda n, at, i: n.knock(at, 1500 + i // 6 * 250, 0.4))
    return dial.knock(1.0, 140).clink(1.0, 520, 0.06, 0.5).knock(1.1, 95, 1.2)


def _gunfire():
    return Noise(0.6).each([0.085 * i for i in range(5)],
                           lambda n, at, i: n.burst(at, 2200 - i % 2 * 500, 0.022).tone(at, 170, 0.03, 0.9, fall=14))


def _reels():
    times = [0.055 * i + 0.0007 * i * i for i in range(36)]
    return Noise(3.0).each(times, lambda n, at, i: n.knock(at, 700 + i % 3 * 160, 0.8))


NOISES = {
    "click": lambda: Noise(0.1).knock(0, 880).tone(0, 1320, 0.012, 0.4),
    "construct": _hammering,
    "collect_cash": _till,
    "claim_reward_end": lambda: Noise(0.25).clink(0, 2637, 0.04).clink(0.035, 3520, 0.04, 0.7),
    "typewriter_1": lambda: Noise(0.09).burst(0, 6000, 0.005).knock(0.012, 520, 0.7),
    "typewriter_2": lambda: Noise(0.09).burst(0, 4500, 0.006).knock(0.016, 400, 0.7),
    "open_safe_start": _safe_dial,
    "shoot": _gunfire,
    "die": lambda: Noise(0.45).tone(0, 130, 0.06, fall=5).burst(0, 500, 0.04, 0.6).knock(0.17, 110, 0.6),
    "spin_wheel": _reels,
}
