"""Draws SVG text with librsvg. Calling the library costs a tenth of starting rsvg-convert for each picture."""

import ctypes
from contextlib import ExitStack
from ctypes import POINTER, byref, c_char_p, c_double, c_int, c_size_t, c_void_p
from functools import cache
from types import SimpleNamespace

from PIL import Image

from .fault import Fault

_ARGB32 = 0


class _Error(ctypes.Structure):
    _fields_ = [("domain", ctypes.c_uint32), ("code", c_int), ("message", c_char_p)]


_ERROR_OUT = POINTER(POINTER(_Error))
_FUNCTIONS = {
    "rsvg_handle_new_from_data": (c_void_p, c_char_p, c_size_t, _ERROR_OUT),
    "rsvg_handle_render_document": (c_int, c_void_p, c_void_p, POINTER(c_double), _ERROR_OUT),
    "g_object_unref": (None, c_void_p),
    "cairo_image_surface_create_for_data": (c_void_p, c_void_p, c_int, c_int, c_int, c_int),
    "cairo_surface_flush": (None, c_void_p),
    "cairo_surface_destroy": (None, c_void_p),
    "cairo_create": (c_void_p, c_void_p),
    "cairo_destroy": (None, c_void_p),
}


@cache
def _library():
    library = ctypes.CDLL("librsvg-2.so.2")
    functions = {name: ctypes.CFUNCTYPE(*types)((name, library)) for name, types in _FUNCTIONS.items()}
    return SimpleNamespace(**functions)


def draw(svg, size):
    """Returns the document as an RGBA image of `size` pixels."""
    library = _library()
    width, height = size
    pixels = ctypes.create_string_buffer(width * height * 4)
    error = POINTER(_Error)()
    text = svg.encode()
    with ExitStack() as cleanup:
        handle = library.rsvg_handle_new_from_data(text, len(text), byref(error))
        if not handle:
            raise Fault(error.contents.message.decode())
        cleanup.callback(library.g_object_unref, handle)
        surface = library.cairo_image_surface_create_for_data(pixels, _ARGB32, width, height, width * 4)
        cleanup.callback(library.cairo_surface_destroy, surface)
        context = library.cairo_create(surface)
        cleanup.callback(library.cairo_destroy, context)
        if not library.rsvg_handle_render_document(handle, context, (c_double * 4)(0, 0, width, height), byref(error)):
            raise Fault(error.contents.message.decode())
        library.cairo_surface_flush(surface)
    return Image.frombytes("RGBA", size, pixels.raw, "raw", "BGRa")
