"""Everything that the bake is to write, worked out from the manifests."""

from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import PurePosixPath

from .drawings import Drawings
from .fault import WRONG_FORM, Fault, wrong_form
from .job import Job, as_is
from .manifest import DEFINITIONS, Manifest

# The same list as the game appends at start-up.
SEARCH_PATHS = ("", "content/", "res/", "ui_minigame/", "ui_public/", "content/miniGame/CandyGame/", "ui/")


@dataclass(frozen=True)
class Output:
    """A file to bake: the `index`-th result of `job`, asked for by `source`."""

    job: Job
    index: int
    source: str

    @property
    def key(self):
        return f"{self.job.key}.{self.index}"


class Plan:
    """Collects the outputs of every kind of job, and every fault found on the way."""

    def __init__(self, project):
        self.project = project
        self.drawings = Drawings(project.assets)
        self.outputs = {}
        self.faults = []
        self._needs = []
        self._source = ""
        self._manifests = []

    def fill(self, kinds):
        """`kinds` maps a manifest section to the function that plans all of its entries."""
        self._read_manifests({*kinds, *DEFINITIONS})
        for section, plan_kind in kinds.items():
            plan_kind(self, self._entries(section))
        self._check_needs()

    @contextmanager
    def blaming(self, path, entry=None):
        """Outputs added inside belong to this source; a fault inside is recorded against it and ends the block."""
        outer = self._source
        self._source = str(path.relative_to(self.project.root)) + (f': "{entry}"' if entry else "")
        try:
            yield
        except Fault as fault:
            self.faults.append(f"{self._source}: {fault}")
        except WRONG_FORM as error:
            self.faults.append(f"{self._source}: {wrong_form(error)}")
        finally:
            self._source = outer

    def add(self, job):
        for index, name in enumerate(job.outputs):
            self.add_output(name, job, index)

    def add_file(self, name, content):
        self.add(Job((name,), as_is, (content,)))

    def add_output(self, name, job, index):
        path = PurePosixPath(name)
        if path.is_absolute() or ".." in path.parts or str(path) != name:
            raise Fault(f'"{name}" is not a plain path inside the baked folder')
        if name in self.outputs:
            raise Fault(f'"{name}" already has a source, {self.outputs[name].source}')
        self.outputs[name] = Output(job, index, self._source)

    def content_of(self, name):
        """The bytes of a copied file, found as the game would find it, or None."""
        outputs = (self.outputs.get(folder + name) for folder in SEARCH_PATHS)
        return next((output.job.arguments[0] for output in outputs if output and output.job.make is as_is), None)

    def need(self, name, beside=None):
        """Notes that the current source names a file, which must be on the search paths or beside `beside`."""
        folders = SEARCH_PATHS + ((f"{PurePosixPath(beside).parent}/",) if beside else ())
        self._needs.append((self._source, name, folders))

    def _read_manifests(self, sections):
        for path in sorted(self.project.assets.rglob("*.toml")):
            with self.blaming(path):
                self._manifests.append(Manifest(path))
                if unknown := self._manifests[-1].sections.keys() - sections:
                    raise Fault(f'unknown section "{min(unknown)}"; expected one of {", ".join(sorted(sections))}')
        for manifest in self._manifests:
            manifest.learn_definitions(self._manifests)

    def _entries(self, section):
        entries = []
        for manifest in self._manifests:
            with self.blaming(manifest.path, section):
                entries += [(manifest, *entry) for entry in manifest.sections.get(section, {}).items()]
        return entries

    def _check_needs(self):
        for source, name, folders in self._needs:
            if not any(folder + name in self.outputs for folder in folders):
                self.faults.append(f'{source}: names "{name}", which nothing bakes')


def each_entry(plan_entry):
    """Makes a kind out of a function that plans one entry: (plan, manifest, name, entry)."""

    def plan_kind(plan, entries):
        for manifest, name, entry in entries:
            with plan.blaming(manifest.path, name):
                plan_entry(plan, manifest, name, entry)

    return plan_kind
