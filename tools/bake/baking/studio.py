"""The programs that make and measure sound."""

import re
import subprocess
import tempfile
from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

from .fault import Fault

SOUND_BANK = "/usr/share/sounds/sf2/TimGM6mb.sf2"
RATE = 44100
CEILING_DB = -3  # leaves room for the encoder's overshoot, and for two sounds at once
SILENCE_DB = -70


@dataclass(frozen=True)
class Levels:
    """In dB below full scale. `loudest` is that of the loudest twentieth of a second."""

    peak: float
    average: float
    loudest: float
    seconds: float


def run(*command):
    """Returns all that the program printed."""
    try:
        done = subprocess.run(list(map(str, command)), stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    except FileNotFoundError:
        raise Fault(f"{command[0]} is not installed (see packages.txt)") from None
    if done.returncode != 0:
        raise Fault(f"{command[0]}: {done.stdout.strip().splitlines()[0]}")
    return done.stdout


def measure(file):
    lead_in = 0.3  # sox's meter needs this long to settle, and a click is over before then
    report = run("sox", file, "-n", "pad", lead_in, "stats")
    labels = ("Pk lev dB", "RMS lev dB", "RMS Pk dB", "Length s")
    peak, average, loudest, seconds = (float(re.search(rf"^{label} +(\S+)", report, re.M)[1]) for label in labels)
    return Levels(peak, average, loudest, seconds - lead_in)


class Studio:
    """Each step writes a new file in a scratch folder and returns its path."""

    def __init__(self, folder):
        self._folder = folder
        self._takes = 0

    def _new(self, suffix):
        self._takes += 1
        return self._folder / f"{self._takes}{suffix}"

    def process(self, inputs, effects="", channels=1):
        """Mixes the files, or starts from nothing, and applies sox's effects."""
        result = self._new(".wav")
        sources = [word for file in inputs for word in ("-v", 1, file)] or ["-r", RATE, "-n"]
        mixing = ["-m"] if len(inputs) > 1 else []
        # -R: the same noise and dither every time.
        run("sox", "-R", *mixing, *sources, "-r", RATE, "-c", channels, "-b", 32, result, *effects.split())
        return result

    def transcribe(self, score):
        source, midi = self._new(".abc"), self._new(".mid")
        source.write_text(score)
        report = run("abc2midi", source, "-o", midi)
        if complaint := re.search(r"^(Error|Warning).*", report, re.M):
            raise Fault(complaint[0])
        return midi

    def perform(self, midi):
        result = self._new(".wav")
        run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "s32", "-F", result, SOUND_BANK, midi)
        return result

    def speak(self, text, stretch):
        result = self._new(".wav")
        run("flite", "-voice", "slt", "--setf", f"duration_stretch={stretch}", "-t", text, "-o", result)
        return result

    def master(self, file, gauge, target_db, kilobits):
        """The MP3 of `file`, with the level that `gauge` names at `target_db` unless that would clip."""
        levels = measure(file)
        if levels.peak < SILENCE_DB:
            raise Fault("it is silent")
        gain = min(target_db - getattr(levels, gauge), CEILING_DB - levels.peak)
        levelled, result = self._new(".wav"), self._new(".mp3")
        run("sox", "-R", file, "-b", 16, levelled, "gain", gain)
        # Written to a file, lame notes its padding in the header, which lets a player loop without a gap.
        run("lame", "--quiet", "--resample", RATE / 1000, "-b", kilobits, levelled, result)
        return result.read_bytes()


@contextmanager
def open_studio():
    with tempfile.TemporaryDirectory() as folder:
        yield Studio(Path(folder))


def count_quarter_notes(midi):
    """Up to the end of the last note."""
    listing = run("midi2abc", midi, "-midigram")
    ticks_to_a_quarter = int(re.search(r"^Header.* (\d+)$", listing, re.M)[1])
    ends = re.findall(r"^\d+ (\d+)(?: \d+){4}$", listing, re.M)
    return max(map(int, ends), default=0) / ticks_to_a_quarter
