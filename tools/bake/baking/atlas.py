"""Packs many pictures into one texture."""

import math

from PIL import Image

from . import raster
from .fault import Fault

_MAX_SIDE = 2048
_GAP = 2  # keeps a neighbour's pixels out of the filtering


def pack(pictures):
    """Takes {name: Picture}; returns the texture and {name: (x, y, width, height)}."""
    if not pictures:
        raise Fault("there are no pictures to pack")
    images = {name: _rendered(name, picture) for name, picture in pictures.items()}
    if len(images) == 1:  # With no neighbour it needs no gap, and an opaque picture stays opaque.
        ((name, image),) = images.items()
        return image, {name: (0, 0, *image.size)}
    sizes = {name: image.size for name, image in images.items()}
    narrowest = max(width for width, _ in sizes.values()) + 2 * _GAP
    layouts = [_shelve(sizes, width) for width in (narrowest, *range(narrowest, _MAX_SIDE + 1, 32))]
    fitting = [layout for layout in layouts if max(layout[0]) <= _MAX_SIDE]
    if not fitting:
        raise Fault(f"the pictures do not fit into {_MAX_SIDE} x {_MAX_SIDE} pixels")
    size, corners = min(fitting, key=lambda layout: math.prod(layout[0]))
    texture = Image.new("RGBA", size)
    for name, image in images.items():
        texture.paste(image, corners[name])
    return texture, {name: (*corners[name], *sizes[name]) for name in images}


def _rendered(name, picture):
    try:
        return raster.render(picture)
    except Fault as fault:
        raise Fault(f"{name}: {fault}") from None


def _shelve(sizes, width):
    """Lays the pictures out in rows, tallest first."""
    corners = {}
    x = y = bottom = _GAP
    for name, (across, down) in sorted(sizes.items(), key=lambda item: -item[1][1]):
        if x + across + _GAP > width:
            x, y = _GAP, bottom
        corners[name] = (x, y)
        x += across + _GAP
        bottom = max(bottom, y + down + _GAP)
    return (width, bottom), corners
