#!/usr/bin/python3
"""Turns assets/ into build/assets/. See docs/assets.md."""

import sys

from baking.command import main

if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
