#!/usr/bin/env python3
"""Runs a ctest preset and prints what a person wants to read: one line per test program with its
count, then one summary line. A failure prints the failed tests' whole output afterwards.

usage: run_tests.py PRESET [ctest arguments...]
"""
import collections
import json
import os
import re
import subprocess
import sys
import time


def programs_by_test(preset):
    """Maps each test's name to the program that runs it; runs of the game itself (scripts, the
    automatic player, the monkey, the window), started directly or through a cmake, shell or Python
    wrapper, count as one group."""
    listing = subprocess.run(["ctest", "--preset", preset, "--show-only=json-v1"],
                             capture_output=True, text=True, check=True)
    mapping = {}
    for test in json.loads(listing.stdout).get("tests", []):
        command = test.get("command") or ["?"]
        program = os.path.basename(command[0])
        if program in ("cmake", "cradlewee", "bash", "sh", "python3") or program.endswith(".sh"):
            program = "cradlewee runs"
        mapping[test["name"]] = program
    return mapping


RESULT = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.+\s*(\*{0,3}\s*)?(Passed|Failed|Not Run|Timeout|"
                    r"Exception|\*\*\*\w+|\w[\w ]*?)\s+[\d.]+ sec")


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip())
        return 2
    preset, extra = sys.argv[1], sys.argv[2:]
    programs = programs_by_test(preset)
    log_dir = os.path.join("build" if preset == "release" else "build-" + preset, "Testing")
    os.makedirs(log_dir, exist_ok=True)
    log_path = os.path.join(log_dir, "last-run.log")
    started = time.monotonic()
    with open(log_path, "w") as log:
        status = subprocess.run(["ctest", "--preset", preset, "--no-label-summary"] + extra,
                                stdout=log, stderr=subprocess.STDOUT).returncode
    seconds = time.monotonic() - started

    passed = collections.Counter()
    failed = collections.defaultdict(list)
    with open(log_path) as log:
        for line in log:
            match = RESULT.match(line)
            if not match:
                continue
            name, outcome = match.group(1), match.group(3)
            program = programs.get(name, "?")
            if outcome == "Passed":
                passed[program] += 1
            else:
                failed[program].append((name, outcome.strip("* ")))

    width = max((len(p) for p in set(passed) | set(failed)), default=10)
    for program in sorted(set(passed) | set(failed)):
        bad = failed.get(program, [])
        line = f"  {program:<{width}}  {passed[program]:>4} passed"
        if bad:
            line += f", {len(bad)} FAILED"
        print(line)
    total_passed = sum(passed.values())
    total_failed = sum(len(v) for v in failed.values())
    if status == 0 and total_failed == 0:
        print(f"all {total_passed} tests passed in {seconds:.0f} s ({preset}; log {log_path})")
        return 0
    print(f"{total_failed} of {total_passed + total_failed} tests failed ({preset}; log {log_path}):")
    for program, bad in sorted(failed.items()):
        for name, outcome in bad:
            print(f"  {name}: {outcome}")
    if total_failed:
        print("\nthe failed tests again, with their output:", flush=True)
        subprocess.run(["ctest", "--preset", preset, "--rerun-failed", "--output-on-failure",
                        "--no-label-summary"])
    else:
        with open(log_path) as log:
            print(log.read()[-4000:])
    return 1


if __name__ == "__main__":
    sys.exit(main())
