"""Where the bake reads and writes."""

import hashlib
import os
import re
from functools import cached_property
from pathlib import Path

_TOOL = Path(__file__).resolve().parent
_CODE_FOLDERS = ("Classes", "host")
_PICTURE_AND_SOUND_SOURCES = (".svg", ".abc")


class Project:
    """The folders of one checkout."""

    def __init__(self, root=_TOOL.parents[2]):
        self.root = root
        self.assets = root / "assets"
        self.build = root / "build"
        self.baked = self.build / "assets"

    @cached_property
    def characters(self):
        """Every character beyond ASCII in the game's code, layouts and tables: what its fonts must hold."""
        found = set()
        for folder in (self.assets, *(self.root / name for name in _CODE_FOLDERS)):
            for path in _files(folder):
                if not path.endswith(_PICTURE_AND_SOUND_SOURCES):
                    found.update(_beyond_ascii(path))
        return "".join(sorted(found))

    def fingerprint(self):
        """Changes whenever a bake could give another result; far cheaper than planning one."""
        sources = _files(self.assets) + [path for path in _files(_TOOL) if path.endswith(".py")]
        stamps = [(path, (status := os.stat(path)).st_mtime_ns, status.st_size) for path in sources]
        return hashlib.sha256(repr((stamps, self.characters)).encode()).hexdigest()

    def baked_names(self):
        return {path[len(str(self.baked)) + 1 :] for path in _files(self.baked)}


def _files(folder):
    return sorted(os.path.join(parent, name) for parent, _, names in os.walk(folder) for name in names)


def _beyond_ascii(path):
    with open(path, "rb") as file:
        content = file.read()
    return () if content.isascii() else re.findall(r"[^\0-\x7f]", content.decode(errors="ignore"))
