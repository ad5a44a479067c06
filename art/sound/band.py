"""A small jazz band. Given a tune's head and chords, it plays the head, takes solos and plays the head again."""
import random
import re
from dataclasses import dataclass, replace

import score
from score import TICKS_PER_BAR, TICKS_PER_BEAT, Note, Voice, swung

# Root, third, fifth and sixth or seventh, then the scale that a soloist runs through.
QUALITIES = {
    "6": ((0, 4, 7, 9), (0, 2, 4, 7, 9)),
    "7": ((0, 4, 7, 10), (0, 2, 4, 5, 7, 9, 10)),
    "7b9": ((0, 4, 7, 10), (0, 1, 4, 5, 7, 8, 10)),
    "m6": ((0, 3, 7, 9), (0, 2, 3, 5, 7, 9)),
    "m7": ((0, 3, 7, 10), (0, 2, 3, 5, 7, 10)),
    "m7b5": ((0, 3, 6, 10), (0, 3, 5, 6, 8, 10)),
}
# Each is one bar or two of eighths: x starts a note, - holds it, . rests.
COMPING = ["x-.x....", "...x-...", "x-...x..", ".x..x-..", "..x...x."]
PHRASES = [".xxxxxxx x-xx--..", "x-xxxx-x x---....", "..xxxxxx xxxx-...", "x--xx-xx -xx---..", ".x-xxx.x xxx-x-.."]


@dataclass
class Tune:
    tempo: int
    form: str  # The order of the sections, such as "AABA".
    sections: dict  # By letter: one chord a bar, and the melody.
    lead: int
    soloists: tuple
    driving: bool = False  # Toms and a kick on every beat, for fights.


class Chord:
    def __init__(self, symbol):
        letter, accidental, quality = re.fullmatch(r"([A-G])([b#]?)(.+)", symbol).groups()
        self.root = (score.SEMITONES[letter] + {"b": -1, "#": 1, "": 0}[accidental]) % 12
        self.tones, self.scale = ([(self.root + step) % 12 for step in steps] for steps in QUALITIES[quality])


def _among(classes, low, high):
    return [pitch for pitch in range(low, high + 1) if pitch % 12 in classes]


def _nearest(classes, to, low, high):
    return min(_among(classes, low, high), key=lambda pitch: abs(pitch - to))


def _rhythm(pattern, bar):
    """The start and the length of each note of a pattern, in ticks."""
    for hit in re.finditer("x-*", pattern.replace(" ", "")):
        yield bar * TICKS_PER_BAR + swung(hit.start()), swung(hit.end()) - swung(hit.start())


def _walking_bass(chords, dice):
    notes, pitch = [], 40
    for bar, chord in enumerate(chords):
        line = [_nearest([chord.root], pitch, 31, 50)]
        for _ in range(2):
            line.append(dice.choice([p for p in _among(chord.tones, 31, 52) if 0 < abs(p - line[-1]) <= 5]))
        pitch = _nearest([chords[(bar + 1) % len(chords)].root], line[-1], 31, 50)
        line.append(pitch + (1 if line[-1] > pitch + 1 or line[-1] == pitch - 1 else -1))
        notes += [Note(bar * TICKS_PER_BAR + beat * TICKS_PER_BEAT, TICKS_PER_BEAT, (step,), 104 - beat % 2 * 8)
                  for beat, step in enumerate(line)]
    return notes


def _comping(chords, dice):
    return [Note(start, length, tuple(_among(chord.tones, 55, 66)), dice.randint(58, 72))
            for bar, chord in enumerate(chords) for start, length in _rhythm(dice.choice(COMPING), bar)]


def _strumming(chords):
    return [Note(bar * TICKS_PER_BAR + beat * TICKS_PER_BEAT, 1, tuple(_among(chord.tones, 50, 61)), 50 + beat % 2 * 12)
            for bar, chord in enumerate(chords) for beat in range(4)]


def _drums(bars, driving, dice):
    notes = []
    for bar in range(bars):
        for eighth in range(8):
            keys = [score.RIDE] if eighth in (0, 2, 3, 4, 6, 7) else []
            if eighth in (2, 6):
                keys += [score.HAT_PEDAL, score.SNARE] if driving else [score.HAT_PEDAL]
            if driving and eighth % 2 == 0:
                keys.append(score.KICK)
            if driving and eighth in (0, 3):
                keys.append(score.CRASH if bar % 8 == 0 and eighth == 0 else score.FLOOR_TOM)
            if bar % 8 == 7 and eighth >= 5:
                keys.append(score.LOW_TOM if driving else score.RIM)
            if keys:
                velocity = (74 if eighth % 2 == 0 else 56) + dice.randint(-5, 5)
                notes.append(Note(bar * TICKS_PER_BAR + swung(eighth), 1, tuple(keys), velocity))
    return notes


def _solo(chords, first_bar, bars, low, high, dice):
    """Runs along the scale, lands on a chord tone on each strong beat and long note, and now and then turns round."""
    notes, pitch, direction = [], (low + high) // 2, 1
    for bar in range(first_bar, first_bar + bars, 2):
        for start, length in _rhythm(dice.choice(PHRASES), bar):
            chord = chords[start // TICKS_PER_BAR]
            classes = chord.tones if start % (2 * TICKS_PER_BEAT) == 0 or length > 2 else chord.scale
            if dice.random() < 0.28 or not low + 4 < pitch + direction * 2 < high - 4:
                direction = 1 if pitch < low + 7 else -1 if pitch > high - 7 else -direction
            pitch = _nearest([c for c in classes if c != pitch % 12], pitch + direction * 2, low, high)
            notes.append(Note(start, length, (pitch,), dice.randint(78, 96)))
    return notes


def arrange(name, tune):
    """Returns the voices and the number of bars."""
    dice = random.Random(name)
    chorus = [Chord(symbol) for letter in tune.form for symbol in tune.sections[letter][0].split()]
    head = score.parse("|".join(tune.sections[letter][1] for letter in tune.form))
    chords, half = chorus * 3, len(chorus) // 2
    reprise = [replace(note, start=note.start + 2 * len(chorus) * TICKS_PER_BAR) for note in head]
    octave_below = [replace(note, pitches=(note.pitches[0] - 12,), velocity=72) for note in reprise]

    voices = [
        Voice(tune.lead, head + reprise, 100, 72),
        Voice(score.TROMBONE if tune.driving else score.TENOR_SAX, octave_below, 74, 46),
        Voice(score.BASS, _walking_bass(chords, dice), 118),
        Voice(score.PIANO, _comping(chords, dice), 90, 42),
        Voice(score.GUITAR, _strumming(chords), 70, 92),
        Voice(score.DRUMS, _drums(len(chords), tune.driving, dice), 92 if tune.driving else 80),
    ]
    for turn, program in enumerate(tune.soloists):
        low = 53 if program == score.TENOR_SAX else 60
        voices.append(Voice(program, _solo(chords, len(chorus) + turn * half, half, low, low + 22, dice), 100, 58))
    return voices, len(chords)
