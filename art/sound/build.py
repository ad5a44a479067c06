#!/usr/bin/env python3
"""usage: build.py OUT_DIR

Renders the music and the effects into OUT_DIR/Sounds, unless these sources are as they were the last time.
"""
import array
import hashlib
import math
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor, as_completed
from pathlib import Path

import band
import score
from effects import NOISES, RATE, STINGERS
from tunes import TUNES

SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
# The loudest twentieth of a second of each effect has this level, unless its peak would pass the limit.
EFFECT_LEVEL, PEAK_LIMIT = 0.16, 0.7
MUSIC_PEAK_DB = -7


def run(*command, data=None):
    result = subprocess.run([str(word) for word in command], input=data, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode().strip()}")
    return result.stdout


def perform(voices, tempo, folder):
    abc, midi, wave = folder / "score.abc", folder / "score.mid", folder / "score.wav"
    abc.write_text(score.to_abc(voices, tempo))
    run("abc2midi", abc, "-o", midi)
    run("fluidsynth", "-ni", "-C0", "-g", 0.5, "-r", RATE, "-o", "synth.dynamic-sample-loading=1", "-O", "float",
        "-F", wave, SOUND_FONT, midi)
    return wave


def render_tune(name, folder, target):
    tune = TUNES[name]
    voices, bars = band.arrange(name, tune)
    take, length = perform(voices, tune.tempo, folder), f"{round(bars * 4 * 60 / tune.tempo * RATE)}s"
    # What rings on after the last bar is laid over the first, so the loop has no seam.
    run("sox", take, folder / "tail.wav", "trim", length)
    run("sox", "-R", "-m", take, folder / "tail.wav", "-b", 16, folder / "loop.wav", "trim", 0, length,
        "norm", MUSIC_PEAK_DB)
    run("oggenc", "-Q", "-q", 2, "-s", 1, "-o", target, folder / "loop.wav")


def effect_samples(name, folder):
    if name in NOISES:
        return NOISES[name]().samples
    tempo, seconds, voices = STINGERS[name]
    take = perform(voices, tempo, folder)
    return array.array("f", run("sox", take, "-t", "f32", "-c", 1, "-", "trim", 0, seconds))


def render_effect(name, folder, target):
    samples, window = effect_samples(name, folder), RATE // 20
    loudest = max(math.sqrt(sum(value * value for value in samples[at:at + window]) / window)
                  for at in range(0, len(samples), window // 2))
    gain, fade = min(EFFECT_LEVEL / loudest, PEAK_LIMIT / max(map(abs, samples))), len(samples) // 5
    levelled = array.array("h", (round(32767 * value * gain * min(1, (len(samples) - at) / fade))
                                 for at, value in enumerate(samples)))
    run("oggenc", "-Q", "-r", "-C", 1, "-R", RATE, "-q", 4, "-s", 1, "-o", target, "-", data=levelled.tobytes())


def render(name, target):
    with tempfile.TemporaryDirectory() as folder:
        (render_tune if name in TUNES else render_effect)(name, Path(folder), target)
    return name


def main(out_dir):
    sounds = Path(out_dir) / "Sounds"
    sounds.mkdir(parents=True, exist_ok=True)
    sources = b"".join(path.read_bytes() for path in sorted(Path(__file__).parent.glob("*.py")))
    stamp, digest = sounds / ".stamp", hashlib.sha256(sources).hexdigest()
    targets = {name: sounds / f"{name}.ogg" for name in [*TUNES, *STINGERS, *NOISES]}
    if stamp.exists() and stamp.read_text() == digest and all(map(Path.exists, targets.values())):
        return
    with ProcessPoolExecutor(os.cpu_count()) as pool:
        jobs = [pool.submit(render, name, target) for name, target in targets.items()]
        for count, job in enumerate(as_completed(jobs), 1):
            print(f"sound {count}/{len(jobs)} {job.result()}", flush=True)
    stamp.write_text(digest)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
