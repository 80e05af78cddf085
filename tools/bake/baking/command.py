"""The command line."""

import argparse
import os
import sys
from pathlib import Path

from .fault import Fault
from .project import Project
from .store import Cache
from .update import update

_FAULTS_SHOWN = 40


def main(words):
    arguments = _parser().parse_args(words)
    project = Project()
    cache_folder = os.environ.get("SALON_BAKE_CACHE")
    report = update(project, Cache(Path(cache_folder) if cache_folder else None))
    if report.written:
        print(f"Baked {report.written} files")
    faults = report.faults + (_write_sheet(project, arguments) if arguments.command else [])
    for fault in faults[:_FAULTS_SHOWN]:
        print(f"error: {fault}", file=sys.stderr)
    if len(faults) > _FAULTS_SHOWN:
        print(f"and {len(faults) - _FAULTS_SHOWN} more", file=sys.stderr)
    return 1 if faults else 0


def _parser():
    parser = argparse.ArgumentParser(description="Bakes assets/ into build/assets/ (see docs/assets.md).")
    sheet = parser.add_subparsers(dest="command").add_parser("sheet", help="bake, then write a contact sheet")
    sheet.add_argument("patterns", nargs="+", help="folders, files or wildcard patterns inside build/assets/")
    sheet.add_argument("-o", "--output", type=Path, help="the PNG to write (default: build/sheet.png)")
    sheet.add_argument("--cell", type=_pixels, default=150, help="the most pixels that a picture gets (default: 150)")
    return parser


def _pixels(text):
    if not text.isdigit() or int(text) < 1:
        raise argparse.ArgumentTypeError(f'"{text}" is not a number of pixels')
    return int(text)


def _write_sheet(project, arguments):
    from .contact_sheet import contact_sheet  # only this command needs the picture libraries up front

    output = arguments.output or project.build / "sheet.png"
    try:
        contact_sheet(project.baked, arguments.patterns, arguments.cell).save(output)
    except Fault as fault:
        return [str(fault)]
    print(output)
    return []
