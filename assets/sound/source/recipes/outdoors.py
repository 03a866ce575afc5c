"""The bus, the creatures and the butterfly net."""

import numpy as np

from .synth import (air, band, bubble, burst, buzz, clock, curve, decay, fade, marimba, mix, noise,
                    note, phase, random, room, samples, struck, tone, unit, wander, wood, wrap)


def bus():
    """Toots, drives for the twelve seconds of the ride, and toots again as it leaves."""
    seconds = 11.8
    firing = curve(seconds, 38, 56, 66, 54, 62, 64, 62, 70, 76) * (1 + 0.02 * wander(seconds, 9))
    chug = (0.55 + 0.45 * np.sin(phase(firing / 5))) ** 2
    engine = unit(band(buzz(firing, 30), 110, 700)) + 0.5 * noise(seconds, 200, 1100)
    drive = fade(engine * chug + 0.15 * noise(seconds, 150, 900), 0.5, 3.5)

    def horn(length):
        reeds = sum(buzz(note(pitch) * curve(length, 0.97, 1, 1, 1), 10) for pitch in (4, 7))
        return fade(unit(band(reeds, 300, 1800)), 0.02, 0.05)

    return room(mix((0, 0.55, drive), (0.6, 0.8, horn(0.16)), (0.85, 0.8, horn(0.34)),
                    (8.2, 0.6, horn(0.14)), (8.42, 0.6, horn(0.14))))


def bird():
    def chirp(seconds, *pitches):
        return fade(tone(curve(seconds, *pitches), (1, 0.06)), seconds * 0.3, seconds * 0.5)

    trill = [(0.55 + step * 0.075, 0.8 - step * 0.08, chirp(0.05, 3900 - step * 90, 2900))
             for step in range(6)]
    return room(mix((0, 0.8, chirp(0.14, 2300, 3500, 3100)),
                    (0.22, 1, chirp(0.16, 2400, 3800, 3200)), *trill,
                    (1.1, 0.7, chirp(0.24, 3300, 2500, 2700, 3500))), 0.25, 0.7)


def bees(seconds=1.6):
    def bee(pitch):
        wings = pitch * curve(seconds, 0.95, 1.08, 1.04, 0.9) * (1 + 0.04 * wander(seconds, 9))
        return band(buzz(wings, 24), 250, 2600) * (1 + 0.3 * wander(seconds, 14))

    return fade(bee(228) + 0.5 * bee(262) + 0.3 * bee(197), seconds * 0.3, seconds * 0.45)


def beetle():
    """A loop of scurrying feet and a rolling ball."""
    steps, pace = 24, 0.1
    feet = [(step * pace + 0.03, random.uniform(0.5, 1),
             wood((760, 1050, 900)[step % 3] * random.uniform(0.95, 1.05), 0.08))
            for step in range(steps)]
    rolls = [(turn * 0.6, 0.22, air(0.6, 260, 420, 280)) for turn in range(4)]
    return wrap(mix(*feet, *rolls), samples(steps * pace))


def spider():
    """A bounce on a thread: funny, never frightening."""
    seconds = 0.9
    time = clock(seconds)
    wobble = 1 + 0.22 * np.exp(-3 * time) * np.sin(2 * np.pi * 11 * time)
    spring = tone(curve(seconds, 210, 320, 350) * wobble, (1, 0.6, 0.4, 0.2, 0.1))
    creep = [(step * 0.07, 0.6, marimba(pitch, 0.18))
             for step, pitch in enumerate((21, 19, 16, 14))]
    return room(mix(*creep, (0.3, 1, spring * decay(seconds) ** 0.6)))


def net_swish():
    return mix((0, 1, air(0.3, 500, 1900, 900, octaves=0.45)), (0.19, 0.25, burst(0.12, 300, 1500)))


def cork():
    neck = struck(410, 0.3, [(1, 1), (3, 0.15)])
    glass = struck(2350, 0.3, [(1, 1), (2.3, 0.3)])
    return room(mix((0, 1, bubble(330, 0.1)), (0, 0.4, burst(0.03, 600, 3000)), (0.008, 0.8, neck),
                    (0.02, 0.15, glass)))


RECIPES = {
    "BusSound": bus,
    "Mainmenu_BirdSFX": bird,
    "BeeSound": bees,
    "BoHung": beetle,
    "LV2_Spider": spider,
    "LV2_Racket": net_swish,
    "LV2_NutChai": cork,
}
