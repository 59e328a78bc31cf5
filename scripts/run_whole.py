#!/usr/bin/env python3
"""Runs every test program of a ctest preset as one process, once whole and once shuffled
(--gtest_shuffle --gtest_repeat=2), each in the directory and environment ctest gives it. ctest runs one
test per process; this shows that no test depends on what ran before it in the same process. Prints one
line per program and one summary line; a failure prints the program's failed tests and their output.
The runs have a temporary folder of their own (TMPDIR, TEST_TMPDIR) and fail, naming them, when they
leave anything there.

usage: run_whole.py PRESET [JOBS]
"""
import concurrent.futures
import os
import re
import subprocess
import sys
import time

from ctest_listing import how_ctest_starts, listed_tests
from test_temp_folder import left_behind, own_temp_folder


def last_costs(preset):
    """Seconds each test took in ctest's last run, where it kept them (none before a first run)."""
    build = "build" if preset == "release" else "build-" + preset
    costs = {}
    try:
        with open(os.path.join(build, "Testing", "Temporary", "CTestCostData.txt")) as data:
            for line in data:
                words = line.split()
                if len(words) == 3:
                    costs[words[0]] = float(words[2])
    except (OSError, ValueError):
        pass
    return costs


def programs(preset, base_environment):
    """Each GoogleTest program once, with its arguments, working directory and environment (the tests
    ctest runs with a --gtest_filter; `base_environment` with the tests' own settings), the slowest first
    by ctest's last run."""
    costs = last_costs(preset)
    found = {}
    for test in listed_tests(preset):
        command, directory, environment = how_ctest_starts(test, base_environment)
        if not any(arg.startswith("--gtest_filter") for arg in command):
            continue
        if command[0] in found:
            found[command[0]]["cost"] += costs.get(test["name"], 0.0)
            continue
        found[command[0]] = dict(
            arguments=[a for a in command[1:] if not a.startswith("--gtest_filter")],
            directory=directory, environment=environment, cost=costs.get(test["name"], 0.0))
    return dict(sorted(found.items(), key=lambda item: -item[1]["cost"]))


WAYS = {"shuffled": ["--gtest_shuffle", "--gtest_repeat=2"], "whole": []}
FAILED = re.compile(r"^\[  FAILED  \] ([A-Za-z][^,\s]*)", re.MULTILINE)


def run(program, setup, way):
    result = subprocess.run([program] + setup["arguments"] + WAYS[way], cwd=setup["directory"],
                            env=setup["environment"], capture_output=True, text=True, timeout=900)
    output = result.stdout + result.stderr
    seed = re.search(r"random seed = (\d+)", output)
    return result.returncode, output, seed.group(1) if seed else None


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip())
        return 2
    preset = sys.argv[1]
    jobs = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    started = time.monotonic()
    with own_temp_folder(preset + "-whole") as (environment, left):
        found = programs(preset, environment)
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            runs = {(p, way): pool.submit(run, p, setup, way) for p, setup in found.items() for way in WAYS}
            results = {key: future.result() for key, future in runs.items()}
    seconds = time.monotonic() - started

    failures = []
    width = max((len(os.path.basename(p)) for p in found), default=10)
    for program in sorted(found, key=os.path.basename):
        line = f"  {os.path.basename(program):<{width}}"
        for way in sorted(WAYS, reverse=True):
            status, output, seed = results[(program, way)]
            if status == 0:
                line += f"  {way} passed"
            else:
                line += f"  {way} FAILED" + (f" (--gtest_random_seed={seed})" if seed else "")
                failures.append((program, way, output))
        print(line)
    if failures:
        print(f"{len(failures)} runs failed ({preset}):")
    for program, way, output in failures:
        names = sorted(set(FAILED.findall(output)))
        print(f"\n== {os.path.basename(program)} {way}: {len(names)} failed: {' '.join(names[:20])}")
        print(output[-6000:])
    for line in left_behind(left):
        print(line)
    if failures or left:
        return 1
    print(f"every one of {len(found)} programs passed whole and shuffled in {seconds:.0f} s ({preset})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
