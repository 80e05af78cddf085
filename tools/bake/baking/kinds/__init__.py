"""The kinds of job, by the manifest section that asks for them.

A kind is a function (plan, entries) that adds jobs to the plan; `each_entry` makes one from a function of a
single entry. To add a kind, write its module and list it here. Aliases come last, as they name the others' files.
"""

from . import aliases, charmaps, copies, fonts, items, pictures, rigs, sheets, sounds

KINDS = {
    "pictures": pictures.plan_pictures,
    "charmaps": charmaps.plan_charmaps,
    "sheets": sheets.plan_sheets,
    "rigs": rigs.plan_rigs,
    "copies": copies.plan_copies,
    "items": items.plan_item_table,
    "fonts": fonts.plan_fonts,
    "tunes": sounds.plan_tunes,
    "effects": sounds.plan_effects,
    "lines": sounds.plan_lines,
    "aliases": aliases.plan_aliases,
}
