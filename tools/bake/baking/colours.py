"""Named colours with their tones, and the palettes that recolour a drawing."""

import colorsys
import re
from dataclasses import dataclass, field

from .fault import Fault

TONES = ("pale", "light", "base", "dark", "deep")
ROLES = ("main", "accent", "trim")
_TOWARDS_WHITE = {"pale": 0.8, "light": 0.48}
_TOWARDS_BLACK = {"dark": 0.24, "deep": 0.48}
_HEX = re.compile(r"#[0-9a-fA-F]{6}")


@dataclass(frozen=True)
class Palette:
    """`variables` answer `var(--name)`; `swaps` replace one "#colour" or "#id" by another."""

    variables: dict = field(default_factory=dict)
    swaps: dict = field(default_factory=dict)

    def over(self, base):
        return Palette(base.variables | self.variables, base.swaps | self.swaps)


class Colours:
    """The [colours] and [palettes] that one manifest can name."""

    def __init__(self, colours, palettes):
        self._colours = colours
        self._palettes = palettes

    def palette(self, written):
        """Reads a table, or words such as "rose,gold": colours fill the roles in order; palettes go by name."""
        if isinstance(written, dict):
            swaps = {_swap_key(old): new for old, new in written.items() if old.startswith("#")}
            return Palette({name: str(value) for name, value in written.items() if name[0] != "#"}, swaps)
        palette = Palette()
        roles = iter(ROLES)
        for word in filter(None, map(str.strip, written.split(","))):
            if word in self._palettes:
                palette = self.palette(self._palettes[word]).over(palette)
            elif (word in self._colours or _HEX.fullmatch(word)) and (role := next(roles, None)):
                palette = Palette({role: word}).over(palette)
            else:
                raise Fault(f'"{word}" in "{written}" is no palette, nor one of at most {len(ROLES)} colours')
        return palette

    def value(self, name, variables):
        """What `var(--name)` stands for, or None. "main-dark" is the dark tone of the colour that main has."""
        stem, _, tone = name.rpartition("-")
        if name in variables or name in self._colours or tone not in TONES:
            stem, tone = name, "base"
        if stem not in variables and stem not in self._colours:
            return None
        return self._tone(variables.get(stem, stem), tone)

    def _tone(self, colour, tone):
        colour = self._colours.get(colour, colour)
        if isinstance(colour, list):
            if len(colour) != len(TONES):
                raise Fault(f"a colour is one value or five ({', '.join(TONES)}), not {colour}")
            return colour[TONES.index(tone)]
        if tone == "base":
            return colour
        if not _HEX.fullmatch(colour):
            raise Fault(f'"{colour}" has no {tone} tone: expected a colour\'s name or #RRGGBB')
        return _derived_tone(colour, tone)


def _swap_key(text):
    return text.upper() if _HEX.fullmatch(text) else text


def _derived_tone(colour, tone):
    hue, lightness, saturation = colorsys.rgb_to_hls(*(byte / 255 for byte in bytes.fromhex(colour[1:])))
    if tone in _TOWARDS_WHITE:
        lightness += (1 - lightness) * _TOWARDS_WHITE[tone]
    else:
        lightness *= 1 - _TOWARDS_BLACK[tone]
        saturation *= 0.8  # at full saturation the shades of a pastel turn garish
    return "#" + bytes(round(part * 255) for part in colorsys.hls_to_rgb(hue, lightness, saturation)).hex().upper()
