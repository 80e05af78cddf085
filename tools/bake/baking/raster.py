"""Turns composed SVG markup into pixels and picture files."""

import io
import math
from dataclasses import dataclass

from PIL import Image

from . import rsvg
from .fault import Fault

_REACH = 2048  # how far from its origin a drawing is looked for when it is trimmed
_COARSE_STEP = 8
_FINE_PIXELS = 512
_JPEG_QUALITY = 90


@dataclass(frozen=True)
class Picture:
    """Markup and how to frame it. `box` is (x, y, width, height); without one the drawing's bounds are used."""

    markup: str
    box: tuple | None = None
    trim: bool = False
    size: tuple = (None, None)
    scale: float = 1
    margin: float = 0
    stretch: bool = False
    blank: bool = False
    plate: "Picture | None" = None


def render(picture):
    box = picture.box
    if picture.blank:
        box = box or (0, 0, 1, 1)
    elif box is None or picture.trim:
        box = _bounds(picture)
    size = _pixel_size(picture, box)
    image = _draw(picture.markup, _framed(picture, box, size), size)
    if not picture.blank and not image.getchannel("A").getbbox():
        raise Fault("the picture is empty")
    return Image.alpha_composite(render(picture.plate), image) if picture.plate else image


def encode(image, name):
    """JPEG for a ".jpg" name and PNG for any other: the engine tells formats by content."""
    opaque = image.getchannel("A").getextrema()[0] == 255
    file = io.BytesIO()
    if name.endswith(".jpg"):
        flat = Image.alpha_composite(Image.new("RGBA", image.size, "white"), image)
        flat.convert("RGB").save(file, "JPEG", quality=_JPEG_QUALITY, subsampling=0)
    else:
        (image.convert("RGB") if opaque else image).save(file, "PNG")
    return file.getvalue()


def make_picture(picture, suffix):
    return [encode(render(picture), suffix)]


def make_strip(cells):
    images = [render(cell) for cell in cells]
    width, height = images[0].size
    strip = Image.new("RGBA", (width * len(images), height))
    for index, image in enumerate(images):
        strip.paste(image, (index * width, 0))
    return [encode(strip, ".png")]


def _draw(markup, box, size):
    view = " ".join(f"{number:.4f}" for number in box)
    return rsvg.draw(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size[0]}" height="{size[1]}" viewBox="{view}" '
        f'preserveAspectRatio="none" stroke-linecap="round" stroke-linejoin="round">{markup}</svg>',
        size,
    )


def _bounds(picture):
    """Measures ink, so strokes, blurs and clips all count: roughly over the whole plane, then closely."""
    box = picture.box or _ink(picture.markup, (-_REACH, -_REACH, 2 * _REACH, 2 * _REACH), _COARSE_STEP, slack=2)
    keeps_pixels = picture.size == (None, None) and picture.scale == 1
    return _ink(picture.markup, box, 1 if keeps_pixels else max(box[2:]) / _FINE_PIXELS, slack=0)


def _ink(markup, box, step, slack):
    x, y, width, height = box
    size = (math.ceil(width / step), math.ceil(height / step))
    bounds = _draw(markup, (x, y, size[0] * step, size[1] * step), size).getchannel("A").getbbox()
    if not bounds:
        raise Fault("the picture is empty")
    left, top, right, bottom = bounds
    across, down = right - left + 2 * slack, bottom - top + 2 * slack
    return x + (left - slack) * step, y + (top - slack) * step, across * step, down * step


def _pixel_size(picture, box):
    width, height = picture.size
    edges = 2 * picture.margin
    scale = picture.scale
    if width or height:
        scale = (width - edges) / box[2] if width else (height - edges) / box[3]
    return max(1, round(width or box[2] * scale + edges)), max(1, round(height or box[3] * scale + edges))


def _framed(picture, box, size):
    """The area to draw so that `box` lands in the middle of `size`, inside the margin."""
    x, y, width, height = box
    across, down = (size[0] - 2 * picture.margin) / width, (size[1] - 2 * picture.margin) / height
    if all(picture.size) and not picture.stretch:
        across = down = min(across, down)
    view_width, view_height = size[0] / across, size[1] / down
    return x + (width - view_width) / 2, y + (height - view_height) / 2, view_width, view_height
