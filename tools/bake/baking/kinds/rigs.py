"""[rigs]: a skeleton with its atlas and the atlas's pages (docs/rigs.md)."""

from pathlib import PurePosixPath

from .. import atlas, raster
from ..fault import Fault
from ..job import Job
from ..manifest import required
from ..plan import each_entry
from ..references import read_json
from .pictures import describe_all

_PAGE_FIELDS = ("format: RGBA8888", "filter: Linear, Linear", "repeat: none")


@each_entry
def plan_rigs(plan, manifest, name, entry):
    options = manifest.options(entry, {"skeleton", "pictures", "pages"})
    stem = PurePosixPath(name)
    tables = options.get("pages") or {f"{stem.name}.png": required(options, "pictures")}
    pages = {page: describe_all(plan, manifest, table) for page, table in tables.items()}
    plan.add(Job((f"{name}.atlas", *(str(stem.with_name(page)) for page in pages)), make_atlas, (pages,)))
    skeleton = manifest.read(required(options, "skeleton"))
    plan.add_file(f"{name}.json", skeleton)
    if missing := _attached_pictures(read_json(skeleton)).difference(*pages.values()):
        raise Fault(f'{options["skeleton"]} attaches pictures that the atlas lacks: {", ".join(sorted(missing))}')


def make_atlas(pages):
    """Takes {page name: {name: Picture}}; returns the atlas, then each page."""
    sections, files = [], []
    for page_name, pictures in pages.items():
        page, places = atlas.pack(pictures)
        lines = [page_name, f"size: {page.width}, {page.height}", *_PAGE_FIELDS]
        for name, (x, y, width, height) in places.items():
            lines += [name, f"  xy: {x}, {y}", f"  size: {width}, {height}"]
        sections.append("".join(line + "\n" for line in lines))
        files.append(raster.encode(page, page_name))
    return ["\n".join(sections).encode(), *files]


def _attached_pictures(skeleton):
    slots = (slot for skin in skeleton.get("skins", {}).values() for slot in skin.values())
    return {attachment.get("path", name) for slot in slots for name, attachment in slot.items()}
