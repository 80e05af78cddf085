"""What ./play and ./check print while they install the packages that a new machine lacks."""

import os
import subprocess
import tempfile
import unittest
from pathlib import Path

COMMON = Path(__file__).parents[2] / "tools/common.sh"
INSTALLER_LINES = 2000


def write_program(folder, name, body):
    program = folder / name
    program.write_text("#!/bin/sh\n" + body)
    program.chmod(0o755)


class Installing(unittest.TestCase):
    def install(self, installer_exit):
        """Installs two missing packages with an installer that talks a lot; gives the run and the log."""
        with tempfile.TemporaryDirectory() as top:
            top = Path(top)
            programs = top / "programs"
            programs.mkdir()
            write_program(programs, "dpkg-query", "exit 0\n")
            write_program(programs, "sudo", 'exec "$@"\n')
            write_program(
                programs,
                "apt-get",
                f'for i in $(seq {INSTALLER_LINES}); do echo "Unpacking part $i"; done\nexit {installer_exit}\n',
            )
            (top / "packages.txt").write_text("# wanted\nfirst\n\nsecond\n")
            run = subprocess.run(
                ["bash", "-c", f'set -euo pipefail; source "{COMMON}"; install_missing_packages'],
                cwd=top,
                env={**os.environ, "PATH": f"{programs}:{os.environ['PATH']}"},
                capture_output=True,
                text=True,
                check=False,
            )
            log = (top / "build/install.log").read_text()
            return run, log

    def test_an_install_says_one_line_and_keeps_the_installers_output_in_a_log(self):
        run, log = self.install(0)
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, "")
        said = "Installing first second (the installer's output goes to build/install.log)"
        self.assertEqual(run.stdout.splitlines(), [said])
        self.assertIn(f"Unpacking part {INSTALLER_LINES}", log)

    def test_a_failed_install_shows_the_installers_output_and_fails(self):
        run, log = self.install(100)
        self.assertNotEqual(run.returncode, 0)
        self.assertIn(log, run.stderr)
        self.assertIn(f"Unpacking part {INSTALLER_LINES}", run.stderr)
        self.assertIn("failed", run.stderr.splitlines()[-1])


if __name__ == "__main__":
    unittest.main()
