"""Building blocks of the recipes. A signal is a NumPy array at RATE; times are in seconds."""

import zlib

import numpy as np
from scipy import signal

RATE = 44100
random = np.random.RandomState()


def reseed(name):
    """Gives each sound its own random numbers, so that changing one leaves the others alone."""
    random.seed(zlib.crc32(name.encode()))


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def gain(decibels):
    return 10 ** (decibels / 20)


def unit(sound):
    return sound / np.abs(sound).max()


def curve(seconds, *values):
    """A line through evenly spaced values."""
    return np.interp(clock(seconds), np.linspace(0, seconds, len(values)), values)


def wander(seconds, rate):
    """A smooth random drift between -1 and 1 that turns about `rate` times a second."""
    return curve(seconds, *random.uniform(-1, 1, int(seconds * rate) + 2))


def fade(sound, start=0.002, end=0.02):
    time = np.arange(len(sound)) / RATE
    ramp = np.minimum(np.minimum(time / start, time[::-1] / end), 1)
    return (sound.T * np.sin(ramp * np.pi / 2) ** 2).T


def decay(seconds, attack=0.002):
    """The envelope of something struck: 60 dB down after `seconds`."""
    return fade(gain(-60 * clock(seconds) / seconds), attack, seconds / 10)


def mix(*layers):
    """Adds up layers, each given as (start time, level, sound)."""
    total = np.zeros(max(samples(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[samples(start):samples(start) + len(sound)] += level * sound
    return total


def wrap(sound, length):
    """Makes a loop of `length` samples: what rings on past the end is added to the start."""
    loop = np.zeros((length, *sound.shape[1:]))
    for start in range(0, len(sound), length):
        lap = sound[start:start + length]
        loop[:len(lap)] += lap
    return loop


def band(sound, low, high):
    return signal.sosfilt(signal.butter(2, [low, high], "band", fs=RATE, output="sos"), sound)


def noise(seconds, low, high):
    return unit(band(random.randn(samples(seconds)), low, high))


def shaped_noise(seconds, response):
    """Noise through a moving filter; response(hertz, sample indices) gives its gain."""
    count = samples(seconds)
    hertz, times, frames = signal.stft(random.randn(count), RATE, nperseg=512)
    indices = np.minimum((times * RATE).astype(int), count - 1)
    return unit(signal.istft(frames * response(hertz[:, None], indices), RATE)[1][:count])


def air(seconds, *centres, octaves=0.5):
    """Moving air: a swell of noise whose pitch travels through `centres`."""
    centre = curve(seconds, *centres)

    def response(hertz, indices):
        return np.exp(-0.5 * (np.log2((hertz + 1) / centre[indices]) / octaves) ** 2)

    return fade(shaped_noise(seconds, response), seconds * 0.35, seconds * 0.6)


def phase(pitch):
    return 2 * np.pi * np.cumsum(pitch) / RATE


def tone(pitch, harmonics=(1,)):
    """A tone that follows a pitch curve in hertz, with the given strength for each harmonic."""
    angle = phase(pitch)
    return unit(sum(level * np.sin(angle * n) for n, level in enumerate(harmonics, 1)))


def buzz(pitch, harmonics=20):
    return tone(pitch, 1 / np.arange(1, harmonics + 1))


def note(semitones):
    """Hertz of the note that many semitones above middle C."""
    return 261.63 * 2 ** (semitones / 12)


def struck(pitch, seconds, modes):
    """A struck body, from its modes as (frequency ratio, level); higher ones die sooner."""
    def ring(ratio):
        length = seconds / ratio ** 0.6
        return np.sin(2 * np.pi * pitch * ratio * clock(length)) * decay(length, 0.001)

    return unit(mix(*((0, level, ring(ratio)) for ratio, level in modes if pitch * ratio < 12000)))


def wood(pitch, seconds=0.16):
    body = struck(pitch, seconds, [(1, 1), (1.58, 0.5), (2.57, 0.4), (4.2, 0.18)])
    return mix((0, 1, body), (0, 0.3, burst(0.025, pitch, 5000)))


def marimba(semitones, seconds=0.5):
    return struck(note(semitones), seconds, [(1, 1), (4, 0.25), (9.9, 0.05)])


def bell(semitones, seconds=0.9):
    return struck(note(semitones), seconds, [(1, 1), (1.003, 0.3), (2.76, 0.18), (5.4, 0.05)])


def burst(seconds, low, high):
    return unit(noise(seconds, low, high) * decay(seconds, 0.001))


def thump(pitch, seconds):
    """A soft landing; its harmonics let a tablet's small speaker carry it."""
    return tone(curve(seconds, pitch * 1.7, pitch, pitch * 0.8), (1, 0.5, 0.25)) * decay(seconds)


def bubble(pitch, seconds=0.08):
    """A bubble in liquid rings with a pitch that rises as it nears the surface."""
    return tone(curve(seconds, pitch, pitch * 1.9)) * decay(seconds, 0.003)


def scatter(seconds, count, grain):
    """`count` grains at random times and levels; grain(progress from 0 to 1) makes each."""
    moments = np.sort(random.rand(count))
    return unit(mix(*((at * seconds, random.uniform(0.3, 1), grain(at)) for at in moments)))


def crackle(seconds, count, low, high):
    """Fibres breaking or cloth rustling, dying away."""
    return scatter(seconds, count, lambda at: (1 - 0.8 * at) * burst(0.02, low, high))


def echoes(sound, seconds):
    """The reverberation alone of a soft room, about as strong as the sound itself."""
    response = mix((0.012, 1, noise(seconds, 250, 2500) * decay(seconds, 0.01)),
                   (0.012, 0.4, noise(seconds / 2, 2500, 7000) * decay(seconds / 2, 0.01)))
    wet = signal.fftconvolve(sound, response)
    return wet * np.sqrt(np.sum(sound ** 2) / np.sum(wet ** 2))


def room(sound, amount=0.12, seconds=0.4):
    return mix((0, 1, sound), (0, amount, echoes(sound, seconds)))
