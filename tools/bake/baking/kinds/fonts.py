"""[fonts]: subsets of a system typeface, holding ASCII and every other character that the sources use."""

import io
from pathlib import Path

from ..fault import Fault
from ..job import Job
from ..plan import each_entry

TYPEFACE = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf"
_ASCII = "".join(map(chr, range(0x20, 0x7F)))


@each_entry
def plan_fonts(plan, _manifest, name, typeface):
    if not Path(typeface).is_file():
        raise Fault(f"{typeface} is not installed (see packages.txt)")
    version = Path(typeface).stat().st_size
    plan.add(Job((name,), make_subset, (typeface, version, _ASCII + plan.project.characters)))


def make_subset(typeface, _version, characters):
    from fontTools import subset, ttLib  # slow to load, and seldom needed

    font = ttLib.TTFont(typeface, recalcTimestamp=False, lazy=True)
    options = subset.Options(layout_features=[], name_IDs=["*"], notdef_outline=True)
    options.drop_tables += ["FFTM", "feat", "meta", "morx"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=characters)
    subsetter.subset(font)
    file = io.BytesIO()
    font.save(file)
    return [file.getvalue()]
