"""Plays the ABC scores. Each voice is rendered alone and mixed by its `%mix` line."""

import re
import subprocess
import tempfile
from fractions import Fraction
from functools import partial
from pathlib import Path

import numpy as np

from .files import SOURCE_FOLDER
from .loudness import average_loudness
from .synth import RATE, band, echoes, fade, gain, mix, samples, wrap

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOOPS = ("Intro", "MainMenu", "Gameplay1", "Gameplay2", "Gameplay3")
TAIL_SECONDS = 4
HALL_SECONDS = 1.5
HALL_LEVEL = 0.25
JINGLE_SECONDS = 5


def _play(abc):
    with tempfile.TemporaryDirectory() as folder:
        score, midi, raw = (Path(folder, name) for name in ("in.abc", "in.mid", "out.raw"))
        score.write_text(abc)
        # abc2midi exits with 0 even when a bar is too short.
        report = subprocess.check_output(["abc2midi", score, "-o", midi], text=True)
        if re.search("Error|Warning", report):
            raise ValueError(f"{report}in\n{abc}")
        subprocess.run(["fluidsynth", "-niq", "-R0", "-C0", f"-r{RATE}", "-Traw", "-Ofloat",
                        "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def _seconds(header, voices):
    bars = {voice.count("|") for voice in voices}
    if len(bars) != 1:
        raise ValueError(f"voices of different lengths in\n{header}")
    metre = Fraction(re.search(r"^M:(\S+)", header, re.M)[1])
    beat, tempo = re.search(r"^Q:(\S+)=(\d+)", header, re.M).groups()
    return float(bars.pop() * metre / Fraction(beat) * 60 / int(tempo))


def _perform(name):
    """Returns the piece in stereo with its tail, and its length in samples without the tail."""
    score = (SOURCE_FOLDER / "scores" / f"{name}.abc").read_text()
    header, *voices = re.split(r"^V:\d+\n", score, flags=re.M)
    length = samples(_seconds(header, voices))
    dry = np.zeros((2, length + samples(TAIL_SECONDS)))
    for voice in voices:
        level, pan = map(float, re.search(r"%mix level=(\S+) pan=(\S+)", voice).groups())
        stem = band(_play(header + voice), 45, 9000)[:dry.shape[1]]
        stem *= gain(level - average_loudness(stem))
        angle = (pan + 1) * np.pi / 4
        dry[:, :len(stem)] += np.outer([np.cos(angle), np.sin(angle)], stem)
    sides = [mix((0, 1, side), (0, HALL_LEVEL, echoes(side, HALL_SECONDS))) for side in dry]
    return np.column_stack(sides), length


def loop(name):
    return wrap(*_perform(name))


def fanfare():
    sound, length = _perform("WinningSound")
    return fade(sound.mean(axis=1)[:length + samples(0.7)], end=0.6)


def jingle():
    return fade(_perform("intro_jingle")[0][:samples(JINGLE_SECONDS)], end=0.8)


RECIPES = {name: partial(loop, name) for name in LOOPS} | {"WinningSound": fanfare}
