"""Many baked pictures side by side, labelled, on the colours of the sea."""

import math
import os
import re
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont, ImageOps

from .fault import Fault
from .kinds.fonts import TYPEFACE

_WIDTH = 1500
_GAP = 8
_LABEL_HEIGHT = 18
_SEA_TOP, _SEA_BOTTOM, _INK = "#8FDCF2", "#8F9AE6", "#43213F"


def contact_sheet(baked, patterns, cell):
    names = _picture_names(baked, patterns)
    pitch = (cell + _GAP, cell + _LABEL_HEIGHT + _GAP)
    columns = min(len(names), max(1, _WIDTH // pitch[0]))
    size = (columns * pitch[0] + _GAP, math.ceil(len(names) / columns) * pitch[1] + _GAP)
    sheet = ImageOps.colorize(Image.linear_gradient("L").resize(size), _SEA_TOP, _SEA_BOTTOM)
    font = ImageFont.truetype(TYPEFACE, 13)
    shared = os.path.commonpath([os.path.dirname(name) for name in names])
    for index, name in enumerate(names):
        x, y = _GAP + index % columns * pitch[0], _GAP + index // columns * pitch[1]
        _place(sheet, Image.open(baked / name).convert("RGBA"), (x, y), cell)
        label = _shortened(os.path.splitext(os.path.relpath(name, shared or "."))[0], font, cell + _GAP)
        ImageDraw.Draw(sheet).text((x + cell / 2, y + cell + 2), label, _INK, font, anchor="ma")
    return sheet


def _picture_names(baked, patterns):
    pictures = [str(path.relative_to(baked)) for path in baked.rglob("*") if path.suffix in (".png", ".jpg", ".ccz")]
    names = []
    for pattern in (pattern.rstrip("/") for pattern in patterns):
        matches = [name for name in pictures if fnmatchcase(name, pattern) or fnmatchcase(name, pattern + "/*")]
        if not matches:
            raise Fault(f'no baked picture matches "{pattern}"')
        names += sorted(matches, key=_in_counting_order)
    return names


def _in_counting_order(name):
    return re.sub(r"\d+", lambda number: number[0].zfill(8), name)


def _place(sheet, picture, corner, cell):
    """The faint frame shows the picture's canvas, and so whether the drawing is cut off or off centre."""
    picture.thumbnail((cell, cell), Image.Resampling.LANCZOS)
    x, y = corner[0] + (cell - picture.width) // 2, corner[1] + (cell - picture.height) // 2
    ImageDraw.Draw(sheet, "RGBA").rectangle((x - 1, y - 1, x + picture.width, y + picture.height), outline="#FFFFFF40")
    sheet.paste(picture, (x, y), picture)


def _shortened(label, font, width):
    while len(label) > 1 and font.getlength(label) > width:  # in a narrow cell, only the ellipsis is left
        label = "…" + label[2:]
    return label
