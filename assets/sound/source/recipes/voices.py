"""What the friends call out: wordless, so that it suits any language."""

from .singer import Singer, sing
from .synth import air, crackle, mix, room

BOY = Singer(pitch=294, brightness=0.97, vibrato=0.2)
GIRL = Singer(pitch=392, brightness=1.1, vibrato=0.35, breath=1.3)
TOBRIK = Singer(pitch=330, brightness=1.03, vibrato=0.5, breath=0.8)
BEAR = Singer(pitch=196, brightness=0.86, vibrato=0.2)
MOUSE = Singer(pitch=494, brightness=1.18, vibrato=0.3)
# Their pitches make a chord of G major. Each has a delay and a level: children never start as one.
GROUP = [(BOY, 0, 1), (GIRL, 0.025, 0.9), (BEAR, 0.045, 0.6), (MOUSE, 0.06, 0.5)]


def rest(seconds, note):
    return (".", seconds, note)


def solo(singer, *phrase):
    return lambda: room(sing(singer, *phrase))


def chorus(*phrase):
    return lambda: room(
        mix(*((delay, level, sing(singer, *phrase)) for singer, delay, level in GROUP)), 0.2, 0.6)


def munch(singer, bites, *hum):
    def recipe():
        layers = []
        for bite in range(bites):
            layers.append((bite * 0.24, 0.55, crackle(0.07, 12, 900, 4500)))
            layers.append((bite * 0.24 + 0.03, 0.7, sing(singer, ("nam", 0.19, 1 - bite, -2))))
        return room(mix(*layers, (bites * 0.24 + 0.05, 0.7, sing(singer, *hum))))

    return recipe


def blowing():
    return mix((0, 0.2, air(0.22, 1200, 1900)),
               (0.22, 0.22, sing(TOBRIK, ("hu", 0.3, 3, 0, -2))),
               (0.2, 1, air(0.75, 1100, 800, 550, octaves=0.7)))


RECIPES = {
    # Delighted: "waa-ah!"
    "Mainmenu_Voice0": solo(GIRL, ("wa", 0.34, 0, 5, 7), ("a", 0.26, 7, 5, 2)),
    # A giggle.
    "Mainmenu_Voice1": solo(GIRL, ("hi", 0.13, 7, 9), ("hi", 0.12, 9, 7), ("hi", 0.12, 7, 5),
                            ("he", 0.13, 5, 3), ("he", 0.22, 4, 0)),
    # Curious, since it serves both for "is that mine?" and for "that's not mine".
    "Mainmenu_Voice2": solo(BOY, ("o", 0.16, 3, 2), rest(0.06, 0), ("ou", 0.36, -1, 0, 7)),
    # Cheering: "yaay!"
    "Mainmenu_Voice3": solo(BOY, ("yaaei", 0.6, 2, 9, 10, 9, 5)),
    # Impressed: "wo-ow".
    "Mainmenu_Voice4": solo(BOY, ("woaau", 0.72, -2, 3, 8, 4, -1)),
    "ILikeItBoy": solo(BOY, ("a", 0.13, 0, 2), ("la", 0.24, 5, 7), ("di", 0.3, 5, 4, 5)),
    "ILikeItGirl": solo(GIRL, ("la", 0.16, 0), ("li", 0.15, 4), ("la", 0.15, 2), ("lu", 0.34, 7)),
    "ThankYouBoy": solo(BOY, ("da", 0.24, 5, 7), ("nu", 0.38, 4, 2, 0)),
    "ThankYouGirl": solo(GIRL, ("ne", 0.18, 4, 5), ("mi", 0.16, 7), ("yu", 0.4, 4, 0, 2)),
    "Perfect": solo(GIRL, ("da", 0.16, 0), rest(0.05, 2), ("daa", 0.52, 5, 5, 5, 6)),
    "Amazing": solo(GIRL, ("u", 0.14, -2, 0), ("wei", 0.36, 2, 9, 8), ("ya", 0.24, 5, 2)),
    "AllILikeIt": chorus(("hu", 0.24, -2, 0), ("wa", 0.2, 2), ("yaaei", 0.8, 3, 5, 5, 5, 2)),
    "AllHello": chorus(("yu", 0.36, 2, 5, 5, 5), ("huo", 0.7, 2, 2, 2, 1)),
    # Tobrik's three ways of saying "well done".
    "Khen0": solo(TOBRIK, ("wu", 0.22, 0, 4), ("hu", 0.46, 10, 12, 11, 7)),
    "Khen1": solo(TOBRIK, ("ba", 0.15, 0), ("da", 0.15, 4), ("bi", 0.15, 7), ("do", 0.4, 9, 10)),
    "Khen2": solo(TOBRIK, ("o", 0.15, 2), ("ho", 0.17, 5), ("lei", 0.48, 7, 9, 7, 4)),
    "TobrikHeyYa": solo(TOBRIK, ("hei", 0.2, 3, 5), ("ya", 0.26, 7, 10, 8)),
    "TobrikYee": solo(TOBRIK, ("yii", 0.46, 2, 9, 13, 14)),
    "TobrikHowling": solo(TOBRIK, ("a", 0.18, -1, 2), ("wouuu", 0.95, 4, 11, 12, 12, 10, 5)),
    "TobrikBlowing": blowing,
    "EatBoy": munch(BOY, 3, ("M", 0.45, 0, 6, 1)),
    "EatGirl": munch(GIRL, 2, ("M", 0.2, 2, 0), ("hM", 0.34, 4, 7)),
}
