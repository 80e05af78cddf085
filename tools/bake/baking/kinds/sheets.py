"""[sheets]: many frames in one texture, with the property list that names them (docs/sprite-sheets.md)."""

import plistlib
from pathlib import PurePosixPath

from .. import atlas, raster
from ..job import Job
from ..manifest import required
from ..plan import each_entry
from .pictures import describe_all


@each_entry
def plan_sheets(plan, manifest, name, entry):
    options = manifest.options(entry, {"texture", "frames"})
    path = PurePosixPath(name)
    texture = options.get("texture", path.stem + ".png")
    frames = describe_all(plan, manifest, required(options, "frames"))
    plan.add(Job((name, str(path.parent / texture)), make_sheet, (frames, texture)))


def make_sheet(frames, texture_name):
    texture, places = atlas.pack(frames)
    listing = {
        "frames": {name: {"frame": "{{%d,%d},{%d,%d}}" % place} for name, place in places.items()},
        "metadata": {"textureFileName": texture_name},
    }
    return [plistlib.dumps(listing), raster.encode(texture, texture_name)]
