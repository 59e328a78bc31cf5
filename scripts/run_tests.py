#!/usr/bin/env python3
"""Runs a ctest preset and prints what a person wants to read: one line per test program with its
count, then one summary line. A failure prints the failed tests' whole output afterwards.

The run has a temporary folder of its own (TMPDIR, TEST_TMPDIR) and fails, naming them, when its tests
leave anything there, or when their X servers leave a socket or lock in /tmp. The tests of the stop signals (those of them the ctest arguments choose) run once
more started with SIGINT ignored, as a shell starts a background job: they must set their own
dispositions, not take the caller's.

usage: run_tests.py PRESET [ctest arguments...]
"""
import collections
import os
import re
import signal
import subprocess
import sys
import time

from ctest_listing import how_ctest_starts, listed_tests
from test_temp_folder import left_behind, own_temp_folder


def programs_by_test(tests):
    """Maps each test's name to the program that runs it; runs of the game itself (scripts, the
    automatic player, the monkey, the window), started directly or through a cmake, shell or Python
    wrapper, count as one group."""
    mapping = {}
    for test in tests:
        command = test.get("command") or ["?"]
        program = os.path.basename(command[0])
        if program in ("cmake", "cradlewee", "bash", "sh", "python3") or program.endswith(".sh"):
            program = "cradlewee runs"
        mapping[test["name"]] = program
    return mapping


RESULT = re.compile(r"^\s*\d+/\d+ Test\s+#\d+: (\S+) \.+\s*(\*{0,3}\s*)?(Passed|Failed|Not Run|Timeout|"
                    r"Exception|\*\*\*\w+|\w[\w ]*?)\s+[\d.]+ sec")


# The tests that start a program or a child with the stop signals of their own choosing.
STOP_SIGNAL_TESTS = re.compile(r"^(StopSignalsDeathTest\.|app\.stop_signals$)")


def ignoring_sigint():
    signal.signal(signal.SIGINT, signal.SIG_IGN)


def run_with_sigint_ignored(tests, environment, log):
    """Runs the stop signals' tests as ctest would, but started here with SIGINT ignored (ctest starts
    its tests with every signal at its default, a shell's background job with SIGINT ignored); their
    output into `log`. The names of those that failed, and how many ran."""
    failed, ran = [], 0
    for test in tests:
        if not STOP_SIGNAL_TESTS.search(test["name"]):
            continue
        command, directory, env = how_ctest_starts(test, environment)
        log.write(f"== {test['name']}: {' '.join(command)}\n")
        log.flush()
        try:
            code = subprocess.run(command, cwd=directory, env=env, stdout=log, stderr=subprocess.STDOUT,
                                  preexec_fn=ignoring_sigint, timeout=600).returncode
        except subprocess.TimeoutExpired:
            code = "a timeout"
        log.write(f"== {test['name']}: exit status {code}\n")
        ran += 1
        if code != 0:
            failed.append(test["name"])
    return failed, ran


def outcomes(log_path, programs):
    """Passed counts by program and the failed tests by program, as the ctest log at `log_path` has them."""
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
    return passed, failed


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip())
        return 2
    preset, extra = sys.argv[1], sys.argv[2:]
    tests = listed_tests(preset)
    programs = programs_by_test(tests)
    chosen = listed_tests(preset, extra) if extra else tests
    log_dir = os.path.join("build" if preset == "release" else "build-" + preset, "Testing")
    os.makedirs(log_dir, exist_ok=True)
    log_path = os.path.join(log_dir, "last-run.log")
    ignored_path = os.path.join(log_dir, "last-run-sigint-ignored.log")
    started = time.monotonic()
    with own_temp_folder(preset + "-tests") as (env, left):
        with open(log_path, "w") as log:
            status = subprocess.run(["ctest", "--preset", preset, "--no-label-summary"] + extra,
                                    stdout=log, stderr=subprocess.STDOUT, env=env).returncode
        with open(ignored_path, "w") as log:
            ignored_bad, ignored_ran = run_with_sigint_ignored(chosen, env, log)
        seconds = time.monotonic() - started

        passed, failed = outcomes(log_path, programs)
        ignored_label = "SIGINT ignored at start"
        width = max([len(p) for p in set(passed) | set(failed)] + [len(ignored_label)])
        for program in sorted(set(passed) | set(failed)):
            bad = failed.get(program, [])
            line = f"  {program:<{width}}  {passed[program]:>4} passed"
            if bad:
                line += f", {len(bad)} FAILED"
            print(line)
        # A run of chosen tests may hold none of the stop signals' tests; the whole suite holds them.
        ignored_ok = (ignored_ran > 0 or bool(extra)) and not ignored_bad
        print(f"  {ignored_label:<{width}}  {ignored_ran - len(ignored_bad):>4} passed"
              + (f", {len(ignored_bad)} FAILED" if ignored_bad else "")
              + ("" if ignored_ran or extra else ", FAILED: no test of the stop signals found"))
        total_passed = sum(passed.values())
        total_failed = sum(len(v) for v in failed.values())
        if total_failed:
            print(f"{total_failed} of {total_passed + total_failed} tests failed ({preset}; log {log_path}):")
            for program, bad in sorted(failed.items()):
                for name, outcome in bad:
                    print(f"  {name}: {outcome}")
            print("\nthe failed tests again, with their output:", flush=True)
            subprocess.run(["ctest", "--preset", preset, "--rerun-failed", "--output-on-failure",
                            "--no-label-summary"], env=env)
        elif status != 0:
            print(f"the tests failed ({preset}; log {log_path}):")
            with open(log_path) as log:
                print(log.read()[-4000:])
        if not ignored_ok:
            print(f"the stop signals' tests started with SIGINT ignored failed (log {ignored_path}):")
            for name in ignored_bad:
                print(f"  {name}")
            with open(ignored_path) as log:
                print(log.read()[-6000:])
    for line in left_behind(left):
        print(line)
    if status == 0 and total_failed == 0 and ignored_ok and not left:
        print(f"all {total_passed} tests passed in {seconds:.0f} s ({preset}; log {log_path})")
        return 0
    return 1


if __name__ == "__main__":
    sys.exit(main())
