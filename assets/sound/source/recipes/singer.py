"""A formant synthesiser that sings wordless syllables in a child's voice."""

from dataclasses import dataclass

import numpy as np
from scipy.ndimage import gaussian_filter1d

from .synth import RATE, clock, fade, phase, samples, shaped_noise, unit, wander

# The first three formants in hertz, then how much voice and how much breath.
PHONES = {
    "a": (1000, 1600, 3300, 1.0, 0.05),
    "e": (640, 2400, 3400, 0.9, 0.04),
    "i": (430, 2950, 3700, 0.75, 0.03),
    "o": (620, 1080, 3200, 0.95, 0.03),
    "u": (440, 950, 3100, 0.8, 0.03),
    "M": (300, 1300, 2800, 0.6, 0.0),  # a held hum
    "m": (280, 1150, 2800, 0.35, 0.0),
    "n": (290, 1900, 3100, 0.35, 0.0),
    "l": (380, 1500, 3600, 0.45, 0.01),
    "w": (340, 720, 2900, 0.4, 0.01),
    "y": (330, 3050, 3900, 0.45, 0.02),
    "b": (250, 900, 2700, 0.06, 0.0),
    "d": (250, 2200, 3500, 0.06, 0.02),
    "h": (800, 1800, 3300, 0.0, 0.25),
    ".": (500, 1600, 3200, 0.0, 0.0),  # a rest
}
HELD = "aeiouM."
CONSONANT_SECONDS = 0.05
UPPER_FORMANTS = (4500, 5600)
BANDWIDTHS = (170, 210, 300, 400, 500)
HIGHEST_HARMONIC = 8000


@dataclass(frozen=True)
class Singer:
    pitch: float  # hertz of a phrase's note 0
    brightness: float  # scales the formants: a smaller throat is brighter
    vibrato: float  # semitones
    breath: float = 1.0


def _phone_track(phrase):
    rows = []
    for phones, seconds, *_ in phrase:
        held = sum(phone in HELD for phone in phones)
        share = (seconds - (len(phones) - held) * CONSONANT_SECONDS) / held
        for phone, following in zip(phones, phones[1:] + phones[-1]):
            # An "h" is the next vowel, whispered.
            row = PHONES[following if phone == "h" else phone][:3] + PHONES[phone][3:]
            rows.append(np.tile(row, (samples(share if phone in HELD else CONSONANT_SECONDS), 1)))
    track = np.concatenate(rows).T
    return (gaussian_filter1d(track[:3], samples(0.02)),
            *gaussian_filter1d(track[3:], samples(0.009)))


def _pitch_track(singer, phrase, count):
    lines = [np.interp(np.linspace(0, len(notes) - 1, samples(seconds)), range(len(notes)), notes)
             for _, seconds, *notes in phrase]
    line = np.concatenate(lines)
    line = np.interp(np.arange(count), np.arange(len(line)), line)
    seconds = count / RATE
    time = clock(seconds)
    vibrato = singer.vibrato * np.minimum(time / 0.5, 1) * np.sin(2 * np.pi * 6.3 * time)
    # A perfectly steady pitch sounds like an organ, not a throat.
    unsteadiness = 0.15 * wander(seconds, 14) + 0.08 * wander(seconds, 120)
    semitones = gaussian_filter1d(line, samples(0.014)) + vibrato + unsteadiness
    return singer.pitch * 2 ** (semitones / 12)


def _throat(hertz, formants):
    response = 1
    for centre, width in zip((*formants, *UPPER_FORMANTS), BANDWIDTHS):
        response = response * centre ** 2 / np.hypot(centre ** 2 - hertz ** 2, width * hertz)
    return response


def sing(singer, *phrase):
    """Sings syllables, each given as (phones, seconds, notes in semitones to glide through...)."""
    formants, voicing, breath = _phone_track(phrase)
    seconds = len(voicing) / RATE
    pitch = _pitch_track(singer, phrase, len(voicing))

    numbers = np.arange(1, int(HIGHEST_HARMONIC / pitch.max()) + 1)[:, None]
    levels = _throat(numbers * pitch / singer.brightness, formants) / numbers ** 1.05
    # Otherwise the voice would flare whenever a harmonic crosses a formant.
    levels /= np.sqrt(np.sum(levels ** 2, axis=0))
    voice = np.sum(levels * np.sin(numbers * phase(pitch)), axis=0)
    voice *= 1 + 0.07 * wander(seconds, 40)

    whisper = shaped_noise(
        seconds, lambda hertz, at: _throat(hertz / singer.brightness, formants[:, at]))
    return unit(fade(voice * voicing + 2 * singer.breath * whisper * breath, 0.02, 0.09))
