"""One TOML file of assets/."""

import tomllib

from .colours import Colours
from .fault import Fault

DEFINITIONS = ("colours", "palettes", "presets")


class Manifest:
    """Its sections, and the colours, palettes and presets that it can name."""

    def __init__(self, path):
        self.path = path
        self.folder = path.parent
        try:
            self.sections = tomllib.loads(path.read_text(encoding="utf-8"))
        except tomllib.TOMLDecodeError as error:
            raise Fault(str(error)) from None
        self.colours = None
        self._presets = None

    def learn_definitions(self, manifests):
        """Definitions are shared within a folder, and the kit's with everyone. The nearest one wins."""
        kit = [other for other in manifests if other.folder.name == "kit"]
        neighbours = [other for other in manifests if other.folder == self.folder]
        known = {section: {} for section in DEFINITIONS}
        for other in kit + neighbours + [self]:
            for section in DEFINITIONS:
                known[section].update(other.sections.get(section, {}))
        self.colours = Colours(known["colours"], known["palettes"])
        self._presets = known["presets"]

    def options(self, entry, allowed, short_for="from"):
        """An entry as a table, with its preset ("like") applied. A bare value is short for one option."""
        options = dict(entry) if isinstance(entry, dict) else {short_for: entry}
        if preset := options.pop("like", None):
            if preset not in self._presets:
                raise Fault(f'unknown preset "{preset}"')
            options = self.options(self._presets[preset], allowed) | options
        if unknown := options.keys() - allowed:
            raise Fault(f'unknown option "{min(unknown)}"; expected one of {", ".join(sorted(allowed))}')
        return options

    def read(self, file):
        try:
            return (self.folder / file).read_bytes()
        except OSError as error:
            raise Fault(f"{file}: {error.strerror}") from None


def required(options, name):
    if name not in options:
        raise Fault(f'"{name}" is missing')
    return options[name]
