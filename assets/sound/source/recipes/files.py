"""Where the sounds live, and reading and writing them."""

import subprocess
from pathlib import Path

import numpy as np
import yaml

from .synth import RATE

SOURCE_FOLDER = Path(__file__).resolve().parents[1]
SOUND_FOLDER = SOURCE_FOLDER.parent
ASSETS = SOUND_FOLDER.parent
JINGLE = SOURCE_FOLDER / "intro_jingle.ogg"
VORBIS_QUALITY = "4"


def sound_table():
    return yaml.safe_load((ASSETS / "settings" / "sounds.yaml").read_text())["sounds"]


def clip_path(entry):
    return ASSETS / f"{entry['clip']}.ogg"


def write(path, sound):
    channels = 1 if sound.ndim == 1 else sound.shape[1]
    # -R fixes the stream's serial number, so that an unchanged sound gives an unchanged file.
    subprocess.run(["sox", "-R", "-t", "f32", "-r", str(RATE), "-c", str(channels), "-",
                    "-C", VORBIS_QUALITY, "--comment", "", path],
                   input=sound.astype(np.float32).tobytes(), check=True)


def read(path):
    """Returns the samples, one column for each channel, and their rate."""
    rate, channels = (int(subprocess.check_output(["soxi", flag, path])) for flag in ("-r", "-c"))
    raw = subprocess.check_output(["sox", path, "-t", "f32", "-"])
    return np.frombuffer(raw, np.float32).reshape(-1, channels).astype(float), rate
