"""Pouring and cutting food."""

from .synth import (air, bubble, burst, crackle, fade, mix, noise, random, room, scatter, thump,
                    wander, wood)


def milk(seconds=0.8):
    """The pitch climbs as the cup fills."""
    splashes = scatter(
        seconds, 70, lambda at: bubble((520 + 650 * at) * random.uniform(0.75, 1.5), 0.07))
    stream = air(seconds + 0.1, 900, 1400, 2200, octaves=0.8)
    return room(mix((0, 1, splashes), (0, 0.25, stream), (seconds + 0.1, 0.5, bubble(950, 0.12))))


def sauce(seconds=3):
    """Thick glugs from a squeezed bottle, for as long as it must be held over a dish."""
    pace = 0.17
    glugs = [(step * pace + random.uniform(0, 0.04), random.uniform(0.6, 1),
              bubble(random.uniform(210, 340), 0.2)) for step in range(int(seconds / pace))]
    squelch = fade(noise(seconds, 500, 2400) * wander(seconds, 30) ** 2, 0.03, 0.3)
    spits = scatter(seconds, 30, lambda at: bubble(random.uniform(600, 1200), 0.04))
    return room(mix(*glugs, (0, 0.45, squelch), (0, 0.25, spits)))


def cut_melon():
    return room(mix((0, 0.4, air(0.14, 1500, 2800)), (0.08, 0.8, crackle(0.17, 45, 700, 3800)),
                    (0.08, 0.6, thump(190, 0.2)), (0.12, 0.35, burst(0.35, 1200, 4000)),
                    (0.27, 0.7, wood(330))))


RECIPES = {
    "LV4_MilkDrop": milk,
    "DropSource": sauce,
    "LV4_CutMelon": cut_melon,
}
