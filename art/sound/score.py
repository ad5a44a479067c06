"""Notes, and the ABC text that abc2midi turns into MIDI."""
import re
from dataclasses import dataclass

# General MIDI programs, and the keys of its drum kit.
PIANO, CELESTA, GLOCKENSPIEL, VIBRAPHONE, MARIMBA, BELLS = 0, 8, 9, 11, 12, 14
GUITAR, BASS, TREMOLO_STRINGS, HARP, TIMPANI = 26, 32, 44, 46, 47
TRUMPET, TROMBONE, MUTED_TRUMPET, BRASS, ALTO_SAX, TENOR_SAX, CLARINET = 56, 57, 59, 61, 65, 66, 71
DRUMS = None
KICK, RIM, SNARE, FLOOR_TOM, HAT_PEDAL, LOW_TOM, CRASH, RIDE = 36, 37, 38, 41, 44, 45, 49, 51

TICKS_PER_BEAT = 3  # Swing divides a beat into three.
TICKS_PER_BAR = 4 * TICKS_PER_BEAT
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
SPELLINGS = "=C ^C =D ^D =E =F ^F =G ^G =A ^A =B".split()
PITCH = r"([_^=]?)([A-Ga-g])([,']*)"


@dataclass
class Note:
    start: int  # In ticks, as the length is.
    length: int
    pitches: tuple
    velocity: int = 90


@dataclass
class Voice:
    program: int
    notes: list
    volume: int = 100
    pan: int = 64


def swung(eighths):
    """The tick of an eighth note: the second of each pair comes late."""
    return eighths // 2 * TICKS_PER_BEAT + eighths % 2 * 2


def _pitch(accidental, letter, octaves):
    shift = {"^": 1, "_": -1}.get(accidental, 0) + 12 * (octaves.count("'") - octaves.count(","))
    return (72 if letter.islower() else 60) + SEMITONES[letter.upper()] + shift


def parse(abc, swing=True, velocity=96):
    """Reads ABC notes, rests and chords, in eighths or, without swing, in ticks. Each accidental is for one note."""
    to_ticks = swung if swing else int
    notes, position = [], 0
    for bar in abc.split("|"):
        for sound, count in re.findall(r"(z|\[[^]]+]|[_^=]?[A-Ga-g][,']*)(\d*)", bar):
            start, position = to_ticks(position), position + int(count or 1)
            pitches = tuple(_pitch(*parts) for parts in re.findall(PITCH, sound))
            if pitches:
                accent = 8 if swing and start % TICKS_PER_BEAT else 0
                notes.append(Note(start, to_ticks(position) - start, pitches, velocity + accent))
        if swing and position % 8:
            raise ValueError(f"this bar is not eight eighths long: {bar}")
    return notes


def _spell(pitch):
    octave = pitch // 12 - 5
    return SPELLINGS[pitch % 12] + ("'" * octave if octave > 0 else "," * -octave)


def to_abc(voices, tempo):
    """A whole ABC tune. A voice's notes must not overlap."""
    lines = ["X:1", "T:Ostrel", "M:none", f"L:1/{TICKS_PER_BAR}", f"Q:1/4={tempo}", "K:C"]
    for number, voice in enumerate(voices, 1):
        lines.append(f"V:{number}")
        lines += ["%%MIDI channel 10"] if voice.program is DRUMS else [f"%%MIDI program {voice.program}"]
        lines += [f"%%MIDI control 7 {voice.volume}", f"%%MIDI control 10 {voice.pan}", "%%MIDI control 91 50",
                  "%%MIDI nobeataccents", "%%MIDI chordattack 0"]
        position = 0
        for note in voice.notes:
            rest = f"z{note.start - position} " if note.start > position else ""
            chord = "".join(f"{_spell(pitch)}{note.length}" for pitch in note.pitches)
            lines += [f"%%MIDI beat {note.velocity} {note.velocity} {note.velocity} 1", f"{rest}[{chord}]"]
            position = note.start + note.length
        lines.append(f"z{TICKS_PER_BAR * 2}")  # Room for the last note to ring.
    return "\n".join(lines) + "\n"
