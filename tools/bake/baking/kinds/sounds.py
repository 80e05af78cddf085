"""[tunes], [effects] and [lines]: music from scores, effects from recipes, and the heroine's voice."""

import math
import re

from .. import family
from ..fault import Fault
from ..job import Job
from ..plan import each_entry
from ..studio import RATE, count_quarter_notes, open_studio

# The music stays well under the voice, and the effects lie between the two.
MUSIC_AVERAGE_DB = -27
EFFECT_LOUDEST_DB = -17
VOICE_LOUDEST_DB = -12

# Played faster, the voice gains the smaller throat of a girl along with her pitch; it is spoken slower to make up.
VOICE_SPEED = 1.22

_EFFECT_OPTIONS = {"notes", "instrument", "transpose", "tempo", "synth", "then", "level", "loop"}
_TRIM_SILENCE = "silence 1 1s -66d reverse silence 1 1s -66d fade t 0.01 reverse"


@each_entry
def plan_tunes(plan, manifest, name, score):
    plan.add(Job((name,), make_tune, (manifest.read(score).decode(),)))


@each_entry
def plan_effects(plan, manifest, name, entry):
    template, choices = family.members(name)
    for choice in choices:
        member, recipe = family.filled([template, manifest.options(entry, _EFFECT_OPTIONS, "synth")], choice)
        plan.add(Job((member,), make_effect, (recipe,)))


@each_entry
def plan_lines(plan, _manifest, name, text):
    plan.add(Job((name,), make_line, (text,)))


def make_tune(score):
    with open_studio() as studio:
        midi = studio.transcribe(score)
        length = _loop_samples(score, count_quarter_notes(midi))
        take = studio.perform(midi)
        # What rings on after the last bar is laid over the first, so that the joint cannot be heard.
        ringing = studio.process([take], f"pad 0 3 trim {length}s", channels=2)
        loop = studio.process([take, ringing], f"pad 0 3 trim 0 {length}s", channels=2)
        return [studio.master(loop, "average", MUSIC_AVERAGE_DB, kilobits=112)]


def _loop_samples(score, quarter_notes):
    metre = re.search(r"^M: *(\d+)/(\d+)", score, re.M)
    tempo = re.search(r"^Q: *1/4=(\d+)", score, re.M)
    if not metre or not tempo:
        raise Fault('a tune needs a metre such as "M:3/4" and a tempo such as "Q:1/4=120"')
    bar = 4 * int(metre[1]) / int(metre[2])
    whole_bars = math.ceil(round(quarter_notes / bar, 1))
    return round(whole_bars * bar * 60 / int(tempo[1]) * RATE)


def make_effect(recipe):
    with open_studio() as studio:
        layers = [studio.process([], f"synth {synth} gain -18") for synth in family.listed(recipe.get("synth", []))]
        if "notes" in recipe:
            layers.append(studio.process([studio.perform(studio.transcribe(_phrase(recipe)))]))
        if not layers:
            raise Fault('an effect needs "notes" or "synth"')
        # A loop keeps its rests, as they are part of its rhythm.
        trimming = "" if recipe.get("loop") else _TRIM_SILENCE
        effect = studio.process(layers, f"{recipe.get('then', '')} {trimming}")
        return [studio.master(effect, "loudest", EFFECT_LOUDEST_DB + recipe.get("level", 0), kilobits=64)]


def _phrase(recipe):
    header = f"X:1\nM:none\nL:1/16\nQ:1/4={recipe.get('tempo', 200)}\nK:C\n%%MIDI beat 100 100 100 1\n"
    voice = f"%%MIDI program {recipe.get('instrument', 0)}\n%%MIDI transpose {recipe.get('transpose', 0)}\n"
    return f"{header}{voice}{recipe['notes']}\n"


def make_line(text):
    with open_studio() as studio:
        spoken = studio.speak(text, stretch=VOICE_SPEED * 1.04)
        line = studio.process([spoken], f"gain -6 speed {VOICE_SPEED} highpass 140 treble 3 {_TRIM_SILENCE}")
        return [studio.master(line, "loudest", VOICE_LOUDEST_DB, kilobits=64)]
