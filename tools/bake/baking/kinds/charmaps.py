"""[charmaps]: a row of equal cells, one character in each."""

from .. import family, raster
from ..fault import Fault
from ..job import Job
from ..manifest import required
from ..plan import each_entry
from .pictures import FRAMING, LOOK, describe

_DEFAULTS = {"from": "figure-{char}", "chars": "0123456789"}
_SPELLED = {".": "dot", "/": "slash", ":": "colon", "+": "plus", "-": "minus", "%": "percent"}


@each_entry
def plan_charmaps(plan, manifest, name, entry):
    options = _DEFAULTS | manifest.options(entry, LOOK | FRAMING | {"cell", "chars"})
    options["size"] = required(options, "cell")
    if not options["chars"]:
        raise Fault('"chars" holds no characters')
    cells = [family.filled(options, {"char": _SPELLED.get(char, char)}) for char in options["chars"]]
    plan.add(Job((name,), raster.make_strip, ([describe(plan, manifest, cell) for cell in cells],)))
