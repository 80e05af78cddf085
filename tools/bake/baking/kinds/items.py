"""[items]: each module lists its categories, and together they become the one item table."""

import re

from .. import family
from ..fault import Fault
from ..manifest import required

TABLE = "configs/Tovarin0005_ZRT.csv"
_COLUMNS = ("id", "mode", "sort", "type", "coin", "icon_url", "res", "tool", "map_video_reward", "icon_path")
_OPTIONS = {"mode", "group", "locks", "icon", "tool", "gift"}
_IDS_PER_GROUP = 100  # the game takes an id modulo 100 for the item's place in its grid
_MODE_FOLDERS = {2: "makeup", 3: "dress", 4: "nail"}
_UNLOCKED, _VIDEO, _PEARLS, _ALWAYS = range(4)


def plan_item_table(plan, entries):
    groups = {}
    for manifest, category, entry in entries:
        with plan.blaming(manifest.path, category):
            options = manifest.options(entry, _OPTIONS)
            group = int(required(options, "group"))
            for other_group, (other, _) in groups.items():
                if group == other_group or category == other:
                    raise Fault(f'its name or its group is taken by "{other}" (group {other_group})')
            groups[group] = (category, list(_rows(plan, category, group, options)))
    rows = [_COLUMNS] + [row for _, (_, rows) in sorted(groups.items()) for row in rows]
    with plan.blaming(plan.project.assets, TABLE):
        plan.add_file(TABLE, "".join(",".join(map(str, row)) + "\r\n" for row in rows).encode())


def _rows(plan, category, group, options):
    mode = int(required(options, "mode"))
    locks = required(options, "locks").split()
    if len(locks) >= _IDS_PER_GROUP:
        raise Fault(f"a category holds at most {_IDS_PER_GROUP - 1} items")
    for n, word in enumerate(locks, 1):
        lock, coin = _lock_and_coin(word)
        icon = family.filled(options.get("icon", ""), {"n": n, "category": category})
        if icon:
            plan.need(icon)
        if lock != _ALWAYS and "tool" not in category and mode in _MODE_FOLDERS:
            plan.need(f"content/{_MODE_FOLDERS[mode]}/{category}/icon/{n}.png")  # how the wheel shows it as a prize
        gift = bool(icon) and lock == _VIDEO and options.get("gift", "tool" not in category)
        tool = options.get("tool", "tool" in category)
        yield group * _IDS_PER_GROUP + n, mode, category, lock, coin, "", "", int(tool), int(gift), icon


def _lock_and_coin(word):
    if word == "free":
        return _ALWAYS, 0  # not _UNLOCKED, or the wheel would hand it out as a prize
    if word == "video":
        return _VIDEO, 0
    if word.isdigit():
        return _PEARLS, -int(word)
    if re.fullmatch(r"\+\d+", word):
        return _PEARLS, int(word)  # the screens look for a reward only under this lock
    raise Fault(f'"{word}" is no lock: expected free, video, a price such as 20 or a reward such as +5')
