"""The SVG files of assets/, and how an id is found among them."""

import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from .fault import Fault

# What is referred to with url(...), rather than drawn.
RESOURCES = ("linearGradient", "radialGradient", "pattern", "clipPath", "mask", "filter", "marker")
_CLASS_SELECTOR = re.compile(r"\.([\w-]+)")


def local_name(name):
    return name.rpartition("}")[2]


def declarations(style):
    pairs = (part.split(":", 1) for part in style.split(";") if ":" in part)
    return {name.strip(): value.strip() for name, value in pairs}


class Drawing:
    """One SVG file, with its elements by id and its style sheet."""

    def __init__(self, path):
        self.path = path
        self.folder = path.parent
        try:
            self.root = ElementTree.parse(path).getroot()
        except (OSError, ElementTree.ParseError) as error:
            raise Fault(f"{path}: {error}") from None
        self.elements = {}
        self.class_rules = []
        for element in self.root.iter():
            self._take_in(element)

    def style_of(self, element):
        """The element's declarations, those of its classes included."""
        classes = element.get("class", "").split()
        rules = [style for name, style in self.class_rules if name in classes] if classes else []
        return declarations(";".join(rules + [element.get("style", "")]))

    def _take_in(self, element):
        name = element.get("id")
        if name in self.elements:
            raise Fault(f'{self.path}: two elements have the id "{name}"')
        if name:
            self.elements[name] = element
        if local_name(element.tag) == "style":
            self._read_style_sheet(re.sub(r"/\*.*?\*/", "", element.text or "", flags=re.S))

    def _read_style_sheet(self, text):
        for selectors, style in re.findall(r"([^{}]+)\{([^}]*)\}", text):
            for selector in map(str.strip, selectors.split(",")):
                if not _CLASS_SELECTOR.fullmatch(selector):
                    raise Fault(f'{self.path}: the selector "{selector}" is not a plain class')
                self.class_rules.append((selector[1:], style))


@dataclass(frozen=True)
class Found:
    drawing: Drawing
    element: ElementTree.Element

    def view_box(self):
        numbers = self.element.get("viewBox", "").replace(",", " ").split()
        return tuple(map(float, numbers)) or None


class Drawings:
    """Reads each SVG file once, and resolves references."""

    def __init__(self, assets):
        self._assets = assets
        self._files = {}
        self._folders = {}

    def read(self, path):
        if path not in self._files:
            self._files[path] = Drawing(path)
        return self._files[path]

    def find(self, reference, folder, drawing=None, is_resource=False, home=None):
        """Finds "file.svg", "file.svg#id", or an id of `drawing`, else of `folder`, else of the kit.

        The folder of `home`, the drawing being baked, comes last: it can hand the kit an id of its own in a variable.
        Shapes and resources do not hide each other: a drawing of an orange can be filled with url(#orange).
        """
        file, _, name = reference.partition("#")
        if file.endswith(".svg"):
            return self._find_in_file(self._locate(file, folder), name)
        name = name or file
        user = f" (used in {drawing.path.name})" if drawing else ""
        for scope in self._scopes(name, folder, drawing, home):
            homes = [one for one in scope if (local_name(one.elements[name].tag) in RESOURCES) == is_resource]
            if len(homes) > 1:
                raise Fault(f'"{name}"{user} is in both {homes[0].path.name} and {homes[1].path.name}: name the file')
            if homes:
                return Found(homes[0], homes[0].elements[name])
        raise Fault(f'unknown {"paint, clip or filter" if is_resource else "element"} "{name}"{user}')

    def _scopes(self, name, folder, drawing, home):
        """The drawings that have the id, nearest first."""
        yield [drawing] if drawing and name in drawing.elements else []
        yield self._ids_of(folder).get(name, [])
        yield self._ids_of(self._assets / "kit").get(name, [])
        yield self._ids_of(home.folder).get(name, []) if home else []

    def _find_in_file(self, path, name):
        drawing = self.read(path)
        if name and name not in drawing.elements:
            raise Fault(f'unknown element "{name}" in {path.name}')
        return Found(drawing, drawing.elements[name] if name else drawing.root)

    def _locate(self, file, folder):
        beside = folder / file
        return Path(beside if beside.exists() else self._assets / file).resolve()

    def _ids_of(self, folder):
        if folder not in self._folders:
            homes = {}
            for drawing in map(self.read, sorted(folder.glob("*.svg"))):
                for name in drawing.elements:
                    homes.setdefault(name, []).append(drawing)
            self._folders[folder] = homes
        return self._folders[folder]
