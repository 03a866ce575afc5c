"""Tents, tools and firewood."""

import numpy as np

from .outdoors import bees
from .synth import (air, band, bubble, burst, buzz, crackle, curve, fade, mix, noise, phase, random,
                    room, scatter, struck, thump, tone, unit, wander, wood)


def canvas_flap(seconds=0.22):
    return mix((0, 1, burst(seconds, 180, 1100)), (0, 0.3, burst(seconds / 2, 1000, 4000)))


def rubbing(seconds, low, high, *rates):
    """Something that sticks and slips, at the given rates a second: rope, tape, rubber."""
    slips = buzz(curve(seconds, *rates) * (1 + 0.12 * wander(seconds, 40)), 60)
    return fade(unit(band(slips, low, high)), seconds * 0.15, seconds * 0.3)


def tent_lands():
    return room(mix((0, 1, thump(120, 0.45)), (0, 0.7, canvas_flap(0.4)),
                    (0.2, 0.4, thump(150, 0.25)), (0.05, 0.2, wood(520)), (0.23, 0.15, wood(610)),
                    (0.08, 0.15, crackle(0.35, 25, 800, 3500))))


def tent_rises():
    """The rope creaks, then the canvas opens in four jerks, half a second apart."""
    jerks = []
    for step in range(4):
        jerks.append((0.28 + step * 0.5, 0.6, air(0.3, 350 + step * 110, 800 + step * 250)))
        jerks.append((0.5 + step * 0.5, 0.7 + step * 0.1, canvas_flap()))
    return room(mix((0, 0.8, rubbing(0.4, 500, 1500, 45, 80, 120)), *jerks))


def tent_swells():
    stretch = fade(tone(curve(0.42, 230, 300, 470), (1, 0.4, 0.2)), 0.06, 0.2)
    return room(mix((0, 0.6, stretch), (0, 0.6, air(0.45, 400, 900)),
                    (0.1, 0.3, rubbing(0.3, 700, 2000, 110, 190))))


def tape():
    seconds = 0.42
    grip = (0.5 + 0.5 * np.sin(phase(curve(seconds, 70, 150, 230)))) ** 3
    peel = fade(noise(seconds, 900, 4200) * grip, 0.03, 0.06)
    return room(mix((0, 1, peel), (0, 0.35, rubbing(seconds, 600, 2500, 70, 150, 230)),
                    (seconds - 0.03, 0.5, burst(0.06, 700, 3500))))


def pump_stroke():
    return mix((0, 1, air(0.3, 2600, 1700, 1100, octaves=0.55)),
               (0, 0.4, air(0.26, 900, 620, octaves=0.08)))


def pump_knock():
    return room(mix((0, 1, thump(210, 0.24)), (0, 0.5, wood(440, 0.14))))


def hammer():
    peg = struck(1480, 0.38, [(1, 1), (1.47, 0.5), (2.76, 0.3)])
    return room(mix((0, 1, wood(390, 0.26)), (0, 0.55, peg), (0, 0.5, thump(150, 0.2))), 0.2)


def dust():
    puff = fade(burst(0.7, 250, 1500), 0.025)
    return room(mix((0, 1, puff), (0.02, 0.2, air(0.45, 2400, 1200)),
                    (0.12, 0.07, crackle(0.35, 20, 2000, 5000))))


def split_wood():
    return room(mix((0, 0.45, air(0.1, 1200, 3000)), (0.05, 1, wood(470, 0.24)),
                    (0.05, 0.7, crackle(0.12, 22, 900, 4800)), (0.17, 0.45, wood(640)),
                    (0.26, 0.3, wood(560))))


def split_nest():
    drips = scatter(0.4, 9, lambda at: (1 - 0.6 * at) * bubble(random.uniform(260, 620), 0.13))
    return room(mix((0, 0.45, air(0.1, 1000, 2400)), (0.05, 0.9, burst(0.32, 350, 2200)),
                    (0.05, 0.7, thump(170, 0.2)), (0.1, 0.7, drips), (0.2, 0.22, unit(bees(0.9)))))


RECIPES = {
    "LV5_DropTent": tent_lands,
    "LV5_FirstTent": tent_rises,
    "LV5_ThirdTent": tent_swells,
    "LV5_Tape": tape,
    "LV5_ThirdTentPump": pump_stroke,
    "LV5_ThirdTentPumpTouch": pump_knock,
    "LV5_Hammer": hammer,
    "DustSFX": dust,
    "SlashWood": split_wood,
    "SlashBeeNest": split_nest,
}
