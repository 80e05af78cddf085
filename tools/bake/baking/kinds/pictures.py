"""[pictures]: elements of drawings become picture files, with their families, colourways and icons."""

from pathlib import PurePosixPath
from xml.sax.saxutils import quoteattr

from .. import family, raster
from ..compose import Composer
from ..fault import Fault
from ..job import Job
from ..manifest import required
from ..plan import each_entry

LOOK = {"from", "palette", "hide", "transform", "opacity", "filter", "clip"}
FRAMING = {"box", "trim", "size", "width", "height", "scale", "margin", "stretch", "blank", "plate"}
_FAMILY = {"colours", "first"}
_ICON_DEFAULTS = {"size": 100, "margin": 6}


@each_entry
def plan_pictures(plan, manifest, name, entry):
    options = manifest.options(entry, LOOK | FRAMING | _FAMILY | {"icon"})
    icons = {}
    for member, member_options in _members(name, options):
        _add(plan, member, describe(plan, manifest, member_options))
        if "icon" in member_options:
            _note_icon(icons, manifest, member_options)
    for icon_name, (icon_options, parts) in icons.items():
        _add(plan, icon_name, describe(plan, manifest, {"from": " + ".join(parts)} | icon_options))


def describe_all(plan, manifest, entries):
    """Reads a table of entries like those of [pictures] into {name: Picture}."""
    pictures = {}
    for name, entry in entries.items():
        for member, options in _members(name, manifest.options(entry, LOOK | FRAMING | _FAMILY)):
            if member in pictures:
                raise Fault(f'two pictures are called "{member}"')
            pictures[member] = describe(plan, manifest, options)
    return pictures


def describe(plan, manifest, options):
    """Turns the options of one picture into all that is needed to draw it."""
    layers = [_layer(plan, manifest, text, options) for text in required(options, "from").split("+")]
    box = options.get("box")
    if isinstance(box, str):
        box = _box_of(plan.drawings.find(box, manifest.folder))
    elif box is None and not options.get("trim"):
        box = layers[0][0].view_box()
    size = _size(options)
    if (box and (len(box) != 4 or min(box[2:]) <= 0)) or len(size) != 2:
        raise Fault("a box is [x, y, width, height] and a size is [width, height]")
    return raster.Picture(
        markup=_markup(plan, manifest, layers, options),
        box=box and tuple(map(float, box)),
        size=size,
        scale=float(options.get("scale", 1)),
        margin=float(options.get("margin", 0 if box or any(size) else 1)),
        plate=_plate(plan, manifest, options, size),
        **{flag: bool(options.get(flag)) for flag in ("trim", "stretch", "blank")},
    )


def _add(plan, name, picture):
    plan.add(Job((name,), raster.make_picture, (picture, PurePosixPath(name).suffix)))


def _members(name, options):
    template, choices = family.members(name)
    for numbered, source, colour in _numbered_sources(options):
        for choice in choices:
            variables = numbered | choice
            member = family.filled(options | {"from": source, "colours": colour}, variables)
            yield family.filled(template, variables), member


def _numbered_sources(options):
    """Lists of sources and colours give {n}. Shapes change fastest, so that a grid starts with variety."""
    sources = required(options, "from")
    if isinstance(sources, dict):
        return [({"n": key}, source, "") for key, source in sources.items()]
    pairs = [(source, colour) for colour in options.get("colours", [""]) for source in family.listed(sources)]
    return [({"n": n}, *pair) for n, pair in enumerate(pairs, options.get("first", 1))]


def _note_icon(icons, manifest, options):
    """The part files of one item name the same icon, which shows them all, stacked in order."""
    icon = manifest.options(options["icon"], LOOK | FRAMING | {"name"}, short_for="name")
    inherited = {key: options[key] for key in ("palette", "colours", "hide") if key in options}
    defaults = _ICON_DEFAULTS | {"trim": "box" not in icon}
    icons.setdefault(required(icon, "name"), (defaults | inherited | icon, []))[1].append(options["from"])


def _layer(plan, manifest, text, options):
    reference, _, colours = text.strip().partition(":")
    palette = manifest.colours.palette({f"#{name}": "none" for name in family.listed(options.get("hide", []))})
    for written in (options.get("palette", ""), options.get("colours", ""), colours):
        palette = manifest.colours.palette(written).over(palette)
    return plan.drawings.find(reference, manifest.folder), palette


def _markup(plan, manifest, layers, options):
    composer = Composer(plan.drawings, manifest.colours)
    markup = "".join(composer.layer(found, palette) for found, palette in layers)
    effects = {name: str(options[name]) for name in ("transform", "opacity") if name in options}
    for option, attribute in (("filter", "filter"), ("clip", "clip-path")):
        if option in options:
            effect = plan.drawings.find(options[option], manifest.folder, is_resource=True)
            effects[attribute] = f"url(#{composer.define(effect, layers[0][1])})"
    attributes = "".join(f" {name}={quoteattr(value)}" for name, value in effects.items())
    return f"{composer.definitions()}<g{attributes}>{markup}</g>"


def _box_of(found):
    return found.view_box() or [float(found.element.get(name, 0)) for name in ("x", "y", "width", "height")]


def _size(options):
    size = options.get("size", (options.get("width"), options.get("height")))
    return tuple(side and round(side) for side in (size if isinstance(size, (list, tuple)) else (size, size)))


def _plate(plan, manifest, options, size):
    if "plate" not in options:
        return None
    if not all(size):
        raise Fault('a picture on a plate needs a "size"')
    return describe(plan, manifest, {"from": options["plate"], "size": size, "stretch": True})
