"""Runs clang-tidy with the checks in .clang-tidy, and prints each finding once.

Nearly all of clang-tidy's time goes into the headers, so many sources share a translation unit: any whose
file-local names do not clash.
"""

import argparse
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass, field
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
BUILD = ROOT / "build/check"
FOLDERS = ["engine", "Classes", "host"]
SOURCES_PER_UNIT = 30

UNNAMED_NAMESPACE = re.compile(r"^namespace \{$(.*?)^\} // namespace$", re.MULTILINE | re.DOTALL)
# The name that an unindented line declares is the last word before its brackets, value or base class.
DECLARED_NAME = re.compile(r"^(?!template)\w.*?(\w+)(?:[({\[;]| [={:])", re.MULTILINE)
FINDING_START = re.compile(r"^(?=\S+:\d+:\d+: (?:warning|error): )", re.MULTILINE)


@dataclass
class Unit:
    flags: list
    sources: list = field(default_factory=list)
    names: set = field(default_factory=set)

    def accepts(self, flags, names):
        return flags == self.flags and len(self.sources) < SOURCES_PER_UNIT and self.names.isdisjoint(names)


def portable_flags(command):
    """The part of a GCC command that clang needs too: no precompiled header, no code generation."""
    words = shlex.split(command)
    return [word for before, word in zip(words, words[1:])
            if word.startswith(("-D", "-I", "-std=", "-isystem")) or before == "-isystem"]


def local_names(source):
    return {name for block in UNNAMED_NAMESPACE.findall(source.read_text())
            for name in DECLARED_NAME.findall(block)}


def compiled_sources(paths):
    """Maps each source under the given paths to its flags."""
    entries = json.loads((BUILD / "compile_commands.json").read_text())
    return {Path(entry["file"]).resolve(): portable_flags(entry["command"]) for entry in entries
            if any(Path(entry["file"]).resolve().is_relative_to(ROOT / path) for path in paths)}


def pack(sources):
    units = []
    for source, flags in sorted(sources.items()):
        names = local_names(source)
        unit = next((unit for unit in units if unit.accepts(flags, names)), None)
        if not unit:
            unit = Unit(flags)
            units.append(unit)
        unit.sources.append(source)
        unit.names |= names
    return units


def run_clang_tidy(sources, flags):
    with tempfile.NamedTemporaryFile("w", suffix=".cpp", dir=BUILD) as unit:
        unit.writelines(f'#include "{source}"\n' for source in sources)
        unit.flush()
        command = ["clang-tidy-22", "--quiet", unit.name, "--", f"-I{ROOT}", "-Wall", "-Wextra", *flags]
        return subprocess.run(command, capture_output=True, text=True, check=False)


def findings_in(sources, flags):
    result = run_clang_tidy(sources, flags)
    if "[clang-diagnostic-error]" in result.stdout and len(sources) > 1:
        # They may clash in a way that their names did not show.
        half = len(sources) // 2
        return findings_in(sources[:half], flags) | findings_in(sources[half:], flags)
    findings = set(filter(None, FINDING_START.split(result.stdout.replace(f"{ROOT}/", ""))))
    if result.returncode != 0 and not findings:
        return {f"clang-tidy failed: {result.stderr}"}
    return findings


def main():
    parser = argparse.ArgumentParser(prog="./lint", description=__doc__.splitlines()[0])
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("paths", nargs="*", default=FOLDERS, help="folders or sources, from the project's top")
    arguments = parser.parse_args()

    sources = compiled_sources(arguments.paths)
    if not sources:
        parser.error("no sources there")
    units = pack(sources)
    with ThreadPoolExecutor(arguments.jobs) as pool:
        findings = set().union(*pool.map(lambda unit: findings_in(unit.sources, unit.flags), units))
    print(*sorted(findings), sep="", end="")
    print(f"{len(findings)} findings in {len(sources)} sources")
    return 1 if findings else 0


if __name__ == "__main__":
    sys.exit(main())
