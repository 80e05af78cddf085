"""The unit of baking."""

import hashlib
import inspect
import sys
from dataclasses import dataclass
from functools import cache, cached_property
from pathlib import Path
from typing import Callable


@dataclass(frozen=True)
class Job:
    """A pure function and its arguments; `make(*arguments)` returns the bytes of each of `outputs`.

    The arguments hold everything that the result depends on (contents, never paths of sources), and have a
    stable `repr`. That is what lets `key` stand for the result.
    """

    outputs: tuple[str, ...]
    make: Callable[..., list[bytes]]
    arguments: tuple

    @cached_property
    def key(self):
        recipe = (_code_digest(self.make.__module__), self.make.__name__, self.arguments)
        return hashlib.sha256(repr(recipe).encode()).hexdigest()


def as_is(content):
    """The `make` of a file that planning has already worked out."""
    return [content]


@cache
def _code_digest(module_name):
    """Covers the module and those of ours that it uses, so that editing one kind of job spares the others."""
    module = sys.modules[module_name]
    homes = {inspect.getmodule(member) for member in vars(module).values()} - {None, module}
    used = sorted(home.__name__ for home in homes if home.__name__.startswith(__package__ + "."))
    digest = hashlib.sha256(Path(module.__file__).read_bytes())
    for name in used:
        digest.update(_code_digest(name).encode())
    return digest.hexdigest()
