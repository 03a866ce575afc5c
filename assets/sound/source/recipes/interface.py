"""Buttons, rewards and sparkles. The tuned ones share one pentatonic scale, so never clash."""

from .synth import air, bell, bubble, marimba, mix, random, room, scatter, wood


def button():
    return room(mix((0, 1, bubble(480, 0.22)), (0, 0.3, wood(900, 0.07))))


def option_button():
    return room(mix((0, 0.8, marimba(14, 0.22)), (0.06, 1, marimba(21, 0.3))))


def accept_button():
    run = [(step * 0.075, 1, marimba(note)) for step, note in enumerate((7, 12, 16))]
    return room(mix(*run, (0.225, 1, marimba(19)), (0.225, 0.4, bell(31, 0.7))), 0.2)


def star():
    notes = (19, 24, 26, 28, 31, 33, 36)
    return room(mix(*((step * 0.06, 1 - step * 0.07, bell(note))
                      for step, note in enumerate(notes))), 0.3, 0.9)


def butterfly_dust():
    def glint(at):
        return (1 - 0.7 * at) * bell(random.choice((31, 33, 36, 38, 40, 43)), 0.35)

    return room(mix((0, 1, scatter(0.8, 18, glint)), (0, 0.12, air(0.9, 6000, 4000))), 0.4, 0.8)


RECIPES = {
    "Button": button,
    "OptionButton": option_button,
    "AcceptButton": accept_button,
    "Star": star,
    "ButterflyDust": butterfly_dust,
}
