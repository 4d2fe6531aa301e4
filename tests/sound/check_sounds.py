#!/usr/bin/env python3
"""Checks the built sounds for faults that a player would hear. Usage: check_sounds.py FOLDER"""

import array
import json
import math
import pathlib
import subprocess
import sys

RATE = 44100
MUSIC = "Egypt"
# The game's volume for each sound that is not played at 1.
VOLUMES = {
    MUSIC: 0.7,
    "multimedia_button_click_028": 0.75,
    "stone_sliding": 2.2,
    "weaponswipe01": 1.5,
    "Victory": 1.5,
    "win3b": 1.2,
    "Coins": 0.9,
}


def decode(path):
    """The file's channels, as samples from -1 to 1."""
    count = int(subprocess.check_output(["sox", "--info", "-c", path]))
    samples = array.array("f", subprocess.check_output(["sox", "-V1", path, "-t", "f32", "-"]))
    return [samples[channel::count] for channel in range(count)]


def frames(milliseconds):
    return RATE * milliseconds // 1000


def peak(samples):
    return max(max(samples), -min(samples))


def rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def effect_faults(samples):
    if peak(samples[: frames(10)]) < peak(samples) * 0.03:
        yield "starts later than 10 ms"
    if peak(samples[-frames(5) :]) > 0.001:
        yield "ends with a click"


def loop_faults(samples):
    if len(samples) < 60 * RATE:
        yield "is shorter than a minute"
    # A click is a sharper bend at the seam than the music has just beside it.
    side = frames(2)
    joined = samples[-side:] + samples[:side]
    bends = [abs(a - 2 * b + c) for a, b, c in zip(joined, joined[1:], joined[2:])]
    if max(bends[side - 2 : side]) > 2 * max(bends[: side - 2] + bends[side:]):
        yield "clicks at the seam"
    before, after = rms(samples[-frames(50) :]), rms(samples[: frames(50)])
    if min(before, after) < rms(samples[::97]) / 5:
        yield "falls silent at the seam"


def faults(name, samples):
    level = peak(samples) * VOLUMES.get(name, 1)
    if max(level, peak(samples)) > 0.99:
        yield "clips"
    if level < 0.05:
        yield "is too quiet to hear"
    yield from loop_faults(samples) if name == MUSIC else effect_faults(samples)


def main(folder):
    sounds = json.loads((folder / "index.json").read_text())["sounds"]
    found = [f"{name} is missing" for name in VOLUMES if name not in sounds]
    for name, file in sounds.items():
        for channel in decode(folder / file):
            found += [f"{name} {fault}" for fault in faults(name, channel)]
    print("\n".join(found) or f"{len(sounds)} sounds are in order")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(pathlib.Path(sys.argv[1])))
