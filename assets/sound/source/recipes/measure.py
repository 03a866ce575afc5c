"""Measures the files of the sound table, and exits with 1 when one of them has a fault."""

import sys

import numpy as np

from . import files
from .loudness import TARGET, loudness
from .synth import RATE, samples

LOUDNESS_TOLERANCE = 2
HIGHEST_PEAK = -1
HIGHEST_EDGE = 0.02
HIGHEST_OFFSET = 0.005
HIGHEST_SEAM = 2
DEEPEST_GAP = -30
SHORTEST_MUSIC = 30
MUSIC_UNDER_VOICES = 6


def _decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-6))


def _seam(sound):
    """The kink where a loop's end meets its start, against the sharpest kinks beside it."""
    reach = samples(0.02)
    kinks = np.abs(np.diff(np.concatenate([sound[-reach:], sound[:reach]]), 2, axis=0)).max(axis=1)
    return kinks[reach - 2:reach].max() / max(np.percentile(kinks, 99), 1e-4)


def _gap(sound):
    """How far the quieter end of a loop lies under its average, in decibels."""
    reach = samples(0.1)
    return _decibels(min(sound[:reach].std(), sound[-reach:].std())) - _decibels(sound.std())


def measure(entry):
    """Prints a line of figures; returns the sound's loudness in the game and its faults."""
    sound, rate = files.read(files.clip_path(entry))
    seconds, level, peak = len(sound) / rate, loudness(sound), _decibels(np.abs(sound).max())
    is_music, loops = entry["output"] == "Music", entry["loop"]
    channels = 1 if entry["output"] in ("Voices", "Effects") else 2
    checks = {
        "has the wrong sample rate": rate != RATE,
        "has the wrong number of channels": sound.shape[1] != channels,
        "is silent, too quiet or too loud": abs(level - TARGET) > LOUDNESS_TOLERANCE,
        "clips": peak > HIGHEST_PEAK,
        "is off centre": abs(sound.mean()) > HIGHEST_OFFSET,
        "starts or ends with a click": not loops and np.abs(sound[[0, -1]]).max() > HIGHEST_EDGE,
        "clicks at its loop point": loops and _seam(sound) > HIGHEST_SEAM,
        "falls silent at its loop point": loops and _gap(sound) < DEEPEST_GAP,
        "is too short for music": is_music and seconds < SHORTEST_MUSIC,
    }
    in_game = level + _decibels(entry["volume"])
    seam = f"{_seam(sound):6.2f}" if loops else ""
    print(f"{entry['name']:24}{seconds:8.2f}{level:8.1f}{in_game:8.1f}{peak:8.1f}{seam}")
    return in_game, [f"{entry['name']} {fault}" for fault, found in checks.items() if found]


def main():
    jingle = {"name": files.JINGLE.stem, "clip": files.JINGLE.with_suffix(""), "output": "Video",
              "volume": 1, "loop": False}
    print(f"{'sound':24}{'seconds':>8}{'LUFS':>8}{'in game':>8}{'peak':>8}{'seam':>6}")
    faults, levels = [], {}
    for entry in [*files.sound_table(), jingle]:
        if not files.clip_path(entry).exists():
            faults.append(f"{entry['name']} has no file")
            continue
        level, found = measure(entry)
        levels.setdefault(entry["output"], []).append(level)
        faults += found
    if max(levels["Music"]) > min(levels["Voices"]) - MUSIC_UNDER_VOICES:
        faults.append("the music is too loud for the voices")
    print("\n".join(faults) or "No faults.")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
