"""Files that other bakes, or a running game, may be reading while they are written."""

import os


def write_whole(path, content):
    """A reader sees the old file or the new one, never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}")
    temporary.write_bytes(content)
    temporary.replace(path)


class Cache:
    """Results by key, shared between checkouts. With no folder it keeps nothing."""

    def __init__(self, folder):
        self._folder = folder

    def get(self, key):
        return self._path(key).read_bytes() if self._folder and self._path(key).exists() else None

    def put(self, key, content):
        if self._folder:
            write_whole(self._path(key), content)

    def _path(self, key):
        return self._folder / key[:2] / key
