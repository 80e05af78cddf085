"""[copies]: layouts, particles, armatures and tables, checked on the way."""

import re
from pathlib import PurePosixPath

from .. import family, references
from ..plan import each_entry


@each_entry
def _plan_files(plan, manifest, name, pattern):
    files = sorted(str(path.relative_to(manifest.folder)) for path in manifest.folder.rglob("*") if path.is_file())
    for member, file in family.matches(name, pattern, files):
        with plan.blaming(manifest.folder / file):
            _plan_file(plan, member, manifest.read(file))


def plan_copies(plan, entries):
    _plan_files(plan, entries)
    # A layout's pictures may be named through the parts that it includes, so all have to be known first.
    for name in [name for name in plan.outputs if name.endswith(".vlb")]:
        with plan.blaming(plan.project.root / plan.outputs[name].source):
            for needed in references.of_layout(plan.content_of(name), plan.content_of):
                plan.need(needed)


def _plan_file(plan, name, content):
    suffix = PurePosixPath(name).suffix
    plan.add_file(name, with_table_line_ends(content) if suffix == ".csv" else content)
    reader = {".plist": references.of_particles, ".ExportJson": references.of_armatures}.get(suffix)
    for needed in reader(content) if reader else ():
        plan.need(needed, beside=name)


def with_table_line_ends(content):
    """The game's table reader cuts lines at CR, and would take a byte-order mark for part of the first name.

    Only CR and LF end a line: a cell may hold any other character that Python would take for a line break.
    """
    lines = re.split(r"\r\n?|\n", content.decode("utf-8-sig"))
    return "".join(line + "\r\n" for line in (lines[:-1] if lines[-1] == "" else lines)).encode()
