#!/usr/bin/env python3
"""The probes' reader on a small kit (fixture/episode/kit/Sample.hpp): it sees each declaration as the
compiler does, and the comparison names a public step that no list holds.

usage: probe_steps_test.py CLANG
"""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = os.path.join(HERE, "fixture")
CLANG = sys.argv.pop(1) if len(sys.argv) > 1 else "clang++"


def probe(*args):
    return subprocess.run([sys.executable, os.path.join(HERE, "probe_steps.py"), *args],
                          capture_output=True, text=True)


class ProbeReader(unittest.TestCase):
    def test_every_member_with_its_access(self):
        listed = probe("list", FIXTURE, CLANG)
        self.assertEqual(listed.returncode, 0, listed.stderr)
        self.assertEqual(listed.stdout.split("\n")[:-1], [
            "Sample::openStep public",
            "Sample::openTemplate public",
            "Sample::hook protected",
            "Sample::oneLineTemplate private",
            "Sample::splitAfterItsType private",
            "Sample::splitAndIndented private",
        ])

    def test_a_step_opened_without_its_line_fails(self):
        cases = [  # (steps.txt, operations.txt, what the comparison must say, or "" for none)
            ("Sample::oneLineTemplate bubble\nSample::splitAfterItsType bubble\nSample::splitAndIndented bubble\n",
             "Sample::openStep\nSample::openTemplate\nSample::hook\n", ""),
            ("Sample::oneLineTemplate bubble\nSample::splitAfterItsType bubble\nSample::splitAndIndented bubble\n",
             "Sample::openTemplate\nSample::hook\n",
             "Sample::openStep is public or protected, so code outside the kit can call it"),
            ("Sample::oneLineTemplate bubble\nSample::splitAfterItsType bubble\nSample::splitAndIndented bubble\n",
             "Sample::openStep\nSample::openTemplate\n", "Sample::hook is public or protected"),
            ("Sample::splitAfterItsType bubble\nSample::splitAndIndented bubble\n",
             "Sample::openStep\nSample::openTemplate\nSample::hook\n",
             "Sample::oneLineTemplate is one of the kit's own steps (private) and steps.txt has no probe"),
        ]
        for steps, operations, said in cases:
            with self.subTest(said=said), tempfile.TemporaryDirectory() as work:
                with open(os.path.join(work, "steps.txt"), "w", encoding="utf-8") as out:
                    out.write(steps)
                with open(os.path.join(work, "operations.txt"), "w", encoding="utf-8") as out:
                    out.write(operations)
                compared = probe("compare", FIXTURE, os.path.join(work, "steps.txt"), CLANG)
                self.assertEqual(compared.returncode, 1 if said else 0, compared.stdout + compared.stderr)
                self.assertIn(said, compared.stdout)


if __name__ == "__main__":
    unittest.main()
