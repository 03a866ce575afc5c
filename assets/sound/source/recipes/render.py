"""Renders the sounds named on the command line, or all of them."""

import sys

import numpy as np

from . import camping, files, interface, kitchen, music, outdoors, voices
from .loudness import TARGET, loudness
from .synth import band, fade, gain, reseed

RECIPES = (music.RECIPES | voices.RECIPES | interface.RECIPES | outdoors.RECIPES
           | kitchen.RECIPES | camping.RECIPES | {files.JINGLE.stem: music.jingle})
KNEE = gain(-7)
CEILING = gain(-2.5)
SILENCE = gain(-60)


def _trim(sound):
    sound = band(sound, 40, 14000)
    audible = np.flatnonzero(np.abs(sound) > SILENCE * np.abs(sound).max())
    return fade(sound[audible[0]:audible[-1]])


def _round_peaks(sound):
    size, headroom = np.abs(sound), CEILING - KNEE
    rounded = KNEE + headroom * np.tanh((size - KNEE) / headroom)
    return np.where(size > KNEE, np.sign(sound) * rounded, sound)


def render(name, loops):
    reseed(name)
    sound = RECIPES[name]()
    is_jingle = name == files.JINGLE.stem
    if not loops and not is_jingle:
        sound = _trim(sound)
    sound = _round_peaks(sound * gain(TARGET - loudness(sound)))
    files.write(files.JINGLE if is_jingle else files.SOUND_FOLDER / f"{name}.ogg", sound)


def main(names):
    unknown = [name for name in names if name not in RECIPES]
    if unknown:
        sys.exit(f"No recipe for {', '.join(unknown)}")
    loops = {entry["name"] for entry in files.sound_table() if entry["loop"]}
    for name in names or RECIPES:
        print(name, flush=True)
        render(name, name in loops)


if __name__ == "__main__":
    main(sys.argv[1:])
