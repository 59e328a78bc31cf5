#!/usr/bin/env python3
"""Headless runs writing a picture at each screen change, stopped by a signal mid-run: each ends by
itself with exit status 128 + the signal, says so in one line, and leaves no picture half written (no
.part file) in the shots folder. A signal ignored when the program starts (as nohup leaves SIGHUP)
stays ignored. A headless run held inside its frame loop, where no gap will see the signal, ends on the
first one all the same, saying what held it, and has no thread but its own.

usage: stop_signal_test.py CRADLEWEE HELD_LIBRARY HELD_CLASSES
"""
import glob
import os
import signal
import sys
import tempfile
import time

from program_runs import end_by, read_all, running, sanitizer_faults, wait_for

# The signal sent, after how many pictures are saved; then the ones ignored from the start.
CASES = [(signal.SIGTERM, 3), (signal.SIGTERM, 12), (signal.SIGHUP, 6), (signal.SIGINT, 9)]
SECONDS = 60  # a slow machine under the sanitizers saves its first pictures within this


def pictures(folder):
    return len(glob.glob(os.path.join(folder, "**", "*.png"), recursive=True))


def leftovers(folder):
    return glob.glob(os.path.join(folder, "**", "*.part"), recursive=True)


def stopped_run(cradlewee, folder, log, how, after, ignored=()):
    """What went wrong when `how` stops a run once `after` pictures are saved, or None."""
    args = ["--headless", "--autoplay", "all", "--shots", folder]
    with running(cradlewee, args, log, ignored=ignored) as run:
        if not wait_for(lambda: pictures(folder) >= after or run.poll() is not None, SECONDS):
            return f"not {after} pictures within {SECONDS} s"
        for s in ignored:
            run.send_signal(s)
        if ignored:
            time.sleep(0.5)
        ended = end_by(run, lambda: run.send_signal(how), "signal", SECONDS)
        if isinstance(ended, str):
            return ended
        code = ended[0]
    output = read_all(log)
    name = signal.Signals(how).name
    faults = []
    if code != 128 + how:
        faults.append(f"exit status {code}, not {128 + how}" + (" (killed)" if code < 0 else ""))
    if f"cradlewee: stopped by {name}" not in output:
        faults.append("no line saying it was stopped")
    if leftovers(folder):
        faults.append("left " + ", ".join(os.path.basename(p) for p in leftovers(folder)))
    return "; ".join(faults + sanitizer_faults(output)) or None


def held_run(cradlewee, library, classes, log):
    """What went wrong when one SIGTERM is sent to a run whose frame loop is held for good, or None."""
    args = ["--headless", "--library", library, "--root", "heldRoot", "--classes", classes]
    with running(cradlewee, args, log) as run:
        if not wait_for(lambda: "the frame loop is held" in read_all(log) or run.poll() is not None, SECONDS):
            return f"the frame loop was not held within {SECONDS} s"
        # What ends it is a timer, not a watching thread: a second thread would slow every run down.
        threads = len(os.listdir(f"/proc/{run.pid}/task"))
        ended = end_by(run, lambda: run.send_signal(signal.SIGTERM), "signal", SECONDS)
        if isinstance(ended, str):
            return ended
    output = read_all(log)
    faults = [] if ended[0] == 128 + signal.SIGTERM else [f"exit status {ended[0]}, not {128 + signal.SIGTERM}"]
    if "cradlewee: stopped by a signal; the frame loop did not end in time" not in output:
        faults.append("no line saying what held it")
    if threads != 1:
        faults.append(f"{threads} threads, not one")
    return "; ".join(faults + sanitizer_faults(output)) or None


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip())
        return 2
    cradlewee, held_library, held_classes = sys.argv[1:4]
    runs = [(how, after, ()) for how, after in CASES] + [(signal.SIGTERM, 4, (signal.SIGHUP, signal.SIGINT))]
    failed = 0
    for how, after, ignored in runs:
        with tempfile.TemporaryDirectory() as folder, open(os.path.join(folder, "run.log"), "w+") as log:
            shots = os.path.join(folder, "shots")
            fault = stopped_run(cradlewee, shots, log, how, after, ignored)
            what = f"{signal.Signals(how).name} after {after} pictures" + (
                ", " + " and ".join(signal.Signals(s).name for s in ignored) + " ignored" if ignored else "")
            print(f"{what}: {fault or 'ended cleanly'}")
            if fault:
                failed += 1
                print("".join(read_all(log).splitlines(True)[-20:]))
    with tempfile.TemporaryFile("w+") as log:
        fault = held_run(cradlewee, held_library, held_classes, log)
        print(f"SIGTERM to a held frame loop: {fault or 'ended'}")
        if fault:
            failed += 1
            print("".join(read_all(log).splitlines(True)[-20:]))
    print(f"{len(runs) + 1 - failed} of {len(runs) + 1} stopped runs ended cleanly")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
