"""Finds the files that layouts, particles and armatures name, so that a missing one fails the build."""

import json
import re
from xml.etree import ElementTree

from .fault import Fault

_PARAMETER = re.compile(r"\{([\w-]+)\}")
_STRING_OR_COMMENT = re.compile(r'("(?:\\.|[^"\\])*")|//[^\n]*|/\*.*?\*/', re.S)
_MAX_INCLUDE_DEPTH = 16


def read_json(content):
    try:
        return json.loads(_STRING_OR_COMMENT.sub(lambda match: match[1] or "", content.decode()))
    except ValueError as error:
        raise Fault(f"not JSON: {error}") from None


def of_particles(content):
    items = list(_read_xml(content).iterfind("dict/*"))
    return [value.text for key, value in zip(items[::2], items[1::2]) if key.text == "texture"]


def of_armatures(content):
    armatures = read_json(content).get("armatures", {}).values()
    bones = (bone for armature in armatures for bone in armature.get("bones", []))
    displays = (display for bone in bones for display in (bone, *bone.get("displays", [])))
    return list(filter(None, (item if isinstance(item, str) else item.get("picture") for item in displays)))


def of_layout(content, content_of):
    """`content_of` gives an included file's bytes, or None. A part is checked where it is included."""
    root = _read_xml(content)
    return [] if root.tag == "part" else sorted(set(_named_under(root, {}, content_of, 0)))


def _named_under(element, parameters, content_of, depth):
    attributes = {name: _filled(value, parameters) for name, value in element.attrib.items()}
    if attributes.get("if") in ("", "false"):
        return
    if element.tag == "include":
        yield from _named_in_part(attributes, content_of, depth + 1)
    else:
        yield from (value for name, value in attributes.items() if _names_file(name, value))
    for scope in _scopes(element.tag, attributes, parameters):
        for child in element:
            yield from _named_under(child, scope, content_of, depth)


def _named_in_part(arguments, content_of, depth):
    file = arguments.get("file", "")
    if depth > _MAX_INCLUDE_DEPTH:
        raise Fault(f'"{file}" includes itself')
    yield file
    if content := content_of(file):
        part = _read_xml(content)
        for child in part:
            yield from _named_under(child, part.attrib | arguments, content_of, depth)


def _scopes(tag, attributes, parameters):
    """The parameters for each pass over an element's children."""
    if tag != "repeat" or not attributes.get("count", "").isdigit():
        return [parameters]
    return [parameters | {attributes.get("as", "n"): str(n)} for n in range(1, int(attributes["count"]) + 1)]


def _names_file(attribute, value):
    is_path = attribute in ("image", "font", "sound", "file") or attribute.endswith("-image")
    return is_path and "." in value and "{" not in value


def _filled(text, parameters):
    return _PARAMETER.sub(lambda match: parameters.get(match[1], match[0]), text)


def _read_xml(content):
    try:
        return ElementTree.fromstring(content)
    except ElementTree.ParseError as error:
        raise Fault(f"not XML: {error}") from None
