"""Gathers an element and all that it refers to, from any file, into SVG text that stands alone."""

import re
from xml.sax.saxutils import escape, quoteattr

from .colours import Palette
from .drawings import RESOURCES, Found, local_name
from .fault import Fault

_VARIABLE = re.compile(r"var\(\s*--([\w-]+)\s*(?:,\s*((?:[^()]|\([^()]*\))*))?\)")
_URL_OR_COLOUR = re.compile(r"""url\(\s*['"]?([^)'"]+)['"]?\s*\)|#[0-9a-fA-F]{6}\b""")
_CANVASES = {"svg", "symbol"}
_PLACING = {"x", "y", "width", "height", "viewBox", "preserveAspectRatio", "version"}
_NOT_DRAWN_IN_PLACE = {"defs", "symbol", "style", "title", "desc", "metadata", "namedview", *RESOURCES}
_MAX_NESTING = 32


class Composer:
    """Builds one picture's markup. It holds only what the picture shows, so other edits do not rebake it."""

    def __init__(self, drawings, colours):
        self._drawings = drawings
        self._colours = colours
        self._defaults = colours.palette("default")
        self._ids = {}
        self._answers = {}
        self._nesting = 0
        self._home = None

    def definitions(self):
        return "<defs>" + "".join(f'<{tag} id="{name}"{rest}' for (tag, rest), name in self._ids.items()) + "</defs>"

    def layer(self, found, palette):
        """The element as it looks in its file: it inherits what the file's root sets."""
        drawing = self._home = found.drawing
        palette = self._with_defaults(found, palette)
        inner = self._markup(found, palette, as_group=True)
        if found.element is drawing.root:
            return inner
        return f"<g{self._attributes(Found(drawing, drawing.root), palette, _PLACING)}>{inner}</g>"

    def define(self, found, palette, as_group=False):
        """Adds a copy of the element in this palette to the definitions, and returns the copy's id."""
        request = (found.element, repr(palette), as_group)
        if request not in self._answers:
            self._answers[request] = self._new_definition(found, palette, as_group)
        return self._answers[request]

    def _new_definition(self, found, palette, as_group):
        self._nesting += 1
        if self._nesting > _MAX_NESTING:
            raise Fault(f'"{found.element.get("id")}" in {found.drawing.path.name} refers to itself')
        tag_and_rest = self._tag_and_rest(found, self._with_defaults(found, palette), as_group)
        self._nesting -= 1
        return self._ids.setdefault(tag_and_rest, f"d{len(self._ids)}")

    def _with_defaults(self, found, palette):
        """Variables set on an element that is asked for by id, or on its file, yield to the asker's."""
        of_file = _variables(Found(found.drawing, found.drawing.root))
        return palette.over(Palette(of_file | _variables(found)))

    def _markup(self, found, palette, as_group=False):
        tag, rest = self._tag_and_rest(found, palette, as_group)
        return f"<{tag}{rest}"

    def _tag_and_rest(self, found, palette, as_group):
        tag, dropped = local_name(found.element.tag), ()
        if as_group and tag in _CANVASES:
            tag, dropped = "g", _PLACING
        return tag, f"{self._attributes(found, palette, dropped)}>{self._content(found, palette)}</{tag}>"

    def _content(self, found, palette):
        parts = [_text(found.element.text)]
        for element in found.element:
            is_drawn = local_name(element.tag) not in _NOT_DRAWN_IN_PLACE
            child = is_drawn and self._swapped(Found(found.drawing, element), palette)
            if child:
                parts.append(self._markup(child, self._set_by(child, palette), child.element is not element))
            parts.append(_text(element.tail))
        return "".join(parts)

    def _set_by(self, found, palette):
        """Applies an element's own variables. "--main:var(--accent)" hands on the colour with all its tones."""
        variables = _variables(found)
        for name, value in variables.items():
            if (match := _VARIABLE.fullmatch(value)) and match[1] in self._variables_of(palette):
                variables[name] = self._variables_of(palette)[match[1]]
            else:
                variables[name] = self._with_variables(value, palette)
        return Palette(variables).over(palette) if variables else palette

    def _swapped(self, found, palette):
        swap = palette.swaps.get(f"#{found.element.get('id')}")
        if swap is None:
            return found
        return None if swap == "none" else self._find(swap, found.drawing)

    def _attributes(self, found, palette, dropped):
        attributes = {}
        for name, value in found.element.attrib.items():
            if local_name(name) == "href":
                attributes["href"] = self._link(value, found, palette)
            elif name not in dropped and name not in ("id", "class", "style") and not name.startswith("{"):
                attributes[name] = self._value(value, found.drawing, palette)
        style = [f"{name}:{value}" for name, value in found.drawing.style_of(found.element).items() if name[:2] != "--"]
        if style:
            attributes["style"] = self._value(";".join(style), found.drawing, palette)
        return "".join(f" {name}={quoteattr(value)}" for name, value in attributes.items())

    def _link(self, reference, user, palette):
        reference = self._with_variables(reference, palette)
        reference = palette.swaps.get(reference, reference)
        if reference == "none":
            return "#none"
        # With no size to fit into, a symbol keeps its own coordinates, where SVG would stretch it over the canvas.
        as_group = "width" not in user.element.attrib
        is_resource = local_name(user.element.tag) in RESOURCES
        return "#" + self.define(self._find(reference, user.drawing, is_resource), palette, as_group)

    def _value(self, text, drawing, palette):
        def replace(match):
            if not match[1]:
                return palette.swaps.get(match[0].upper(), match[0])
            reference = palette.swaps.get(match[1], match[1])
            if reference == "none":
                return reference
            return f"url(#{self.define(self._find(reference, drawing, is_resource=True), palette)})"

        return _URL_OR_COLOUR.sub(replace, self._with_variables(text, palette))

    def _with_variables(self, text, palette):
        def replace(match):
            name, fallback = match.groups()
            value = self._colours.value(name, palette.variables) or fallback
            value = value or self._colours.value(name, self._defaults.variables)
            if value is None:
                raise Fault(f"no palette or colour gives var(--{name})")
            others = {other: text for other, text in palette.variables.items() if other != name}
            return self._with_variables(value, Palette(others))  # without itself, so that it cannot loop

        return _VARIABLE.sub(replace, text) if "var(" in text else text

    def _variables_of(self, palette):
        return self._defaults.variables | palette.variables

    def _find(self, reference, drawing, is_resource=False):
        return self._drawings.find(reference, drawing.folder, drawing, is_resource, self._home)


def _variables(found):
    style = found.drawing.style_of(found.element)
    return {name[2:]: value for name, value in style.items() if name.startswith("--")}


def _text(text):
    return escape(text) if text and not text.isspace() else ""
