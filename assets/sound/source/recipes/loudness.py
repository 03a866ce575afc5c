"""Loudness in LUFS, with the ear's weighting of ITU-R BS.1770."""

import numpy as np
from scipy import signal

from .synth import samples

# Every file is equally loud; the volumes of the sound table make the mix.
TARGET = -17
LONG_SOUND_SECONDS = 20
# The standard's shelf and high-pass filters, worked out for 44.1 kHz.
WEIGHTING = [[1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543],
             [1, -2, 1, 1, -1.98916967, 0.98919904]]


def _powers(sound, window_seconds):
    window = samples(window_seconds)
    weighted = signal.sosfilt(WEIGHTING, sound.reshape(len(sound), -1), axis=0)
    energy = np.cumsum(np.pad(np.sum(weighted ** 2, axis=1), window))
    return (energy[window:] - energy[:-window]) / window


def _lufs(power):
    return -0.691 + 10 * np.log10(max(power, 1e-12))


def average_loudness(sound):
    """Over the whole sound, leaving out its rests."""
    powers = _powers(sound, 0.4)
    return _lufs(powers[powers >= powers.mean() / 10].mean())


def loudness(sound):
    """Music is judged as a whole, a short sound by its loudest fifth of a second."""
    if len(sound) > samples(LONG_SOUND_SECONDS):
        return average_loudness(sound)
    return _lufs(_powers(sound, 0.2).max())
