"""One run of the bake, from taking the lock to recording what was baked."""

import fcntl
import json
from dataclasses import dataclass, field

from .store import write_whole


@dataclass
class Report:
    written: int = 0
    faults: list = field(default_factory=list)


def update(project, cache):
    """Bakes what changed. Runs on one project take turns, so the later one finds nothing to do."""
    project.build.mkdir(exist_ok=True)
    with open(project.build / "assets.lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        record = _Record(project)
        fingerprint = project.fingerprint()
        if record.is_current(fingerprint):
            return Report()
        report = _bake(project, cache, record)
        record.save(record.keys, None if report.faults else fingerprint)
        return report


def _bake(project, cache, record):
    # Imported here, because loading the picture libraries takes longer than a whole run with nothing to do.
    from .kinds import KINDS
    from .oven import Oven
    from .plan import Plan

    plan = Plan(project)
    plan.fill(KINDS)
    oven = Oven(project, cache, record.keys)
    stale = oven.stale(plan)
    # Should this run be cut short, the files that it was rewriting must not pass for their old selves.
    record.save({name: key for name, key in record.keys.items() if name not in stale}, None)
    if not plan.faults:  # a slip in one manifest should not cost all that it baked before
        oven.remove_all_but(plan.outputs.keys())
    faults = plan.faults + oven.bake(stale)
    return Report(oven.written, faults)


class _Record:
    """What the last run baked, less the files that have gone since."""

    def __init__(self, project):
        self._path = project.build / "assets.json"
        saved = json.loads(self._path.read_text()) if self._path.exists() else {"fingerprint": None, "keys": {}}
        present = project.baked_names()
        self.keys = {name: key for name, key in saved["keys"].items() if name in present}
        self._fingerprint = saved["fingerprint"] if present == saved["keys"].keys() else None

    def is_current(self, fingerprint):
        return self._fingerprint == fingerprint

    def save(self, keys, fingerprint):
        write_whole(self._path, json.dumps({"fingerprint": fingerprint, "keys": keys}).encode())
