#!/usr/bin/env python3
"""The display killed under a running window, again and again: on the host menu, as an episode module
loads (its looks prepared on the renderer's worker meanwhile) and while its level plays. Each time the
program says in one line that the display was lost and exits 1 within a few seconds, with no sanitizer
report, and on the spot: a handler preloaded into it (EXIT_WITNESS) says when it ends through exit(),
whose destructors would free what the renderer's workers still draw through.

usage: display_lost_test.py XVFB CRADLEWEE EXIT_WITNESS
"""
import os
import signal
import sys
import tempfile
import time

from program_runs import VirtualDisplay, end_by, read_all, running, sanitizer_faults, wait_for

LINE = "cradlewee: the display was lost; the game ends"
WITNESS = "exit witness: the program ended through exit()"
WINDOW = "cradlewee: display found; the game runs in a window"
MODULE = "/Cookaroo.so"
# When the display dies: so many seconds after the window is shown or after the episode module is
# mapped; and how its server ends (at once, or closing its connections).
CASES = [("start", 1.0, signal.SIGKILL), ("module", 0.0, signal.SIGTERM), ("module", 0.3, signal.SIGKILL),
         ("module", 0.8, signal.SIGTERM), ("module", 1.5, signal.SIGKILL), ("module", 3.0, signal.SIGTERM)]
# A slow machine under the sanitizers: the menu shown and the module tapped within this.
START_SECONDS = 90
END_SECONDS = 10


def module_mapped(pid):
    try:
        with open(f"/proc/{pid}/maps") as maps:
            return MODULE in maps.read()
    except OSError:
        return False


def one_run(xvfb, cradlewee, witness, after, delay, how, log_path):
    """What went wrong in one run, or None."""
    # The witness is not the sanitizer runtime's and comes before it: ASan is told that is meant.
    env = {"SDL_AUDIODRIVER": "dummy", "LD_PRELOAD": witness,
           "ASAN_OPTIONS": "verify_asan_link_order=0:" + os.environ.get("ASAN_OPTIONS", "")}
    with VirtualDisplay(xvfb) as display, open(log_path, "w+") as log, \
            running(cradlewee, ["--autoplay", "Cookaroo"], log, env, display) as run:
        shown = {"start": lambda: WINDOW in read_all(log), "module": lambda: module_mapped(run.pid)}[after]
        if not wait_for(lambda: shown() or run.poll() is not None, START_SECONDS):
            return f"no {after} within {START_SECONDS} s"
        time.sleep(delay)
        ended = end_by(run, lambda: display.kill(how), "display was killed", END_SECONDS)
        if isinstance(ended, str):
            return ended
        code, seconds = ended
        output = read_all(log)
    faults = []
    if code != 1:
        faults.append(f"exit status {code}, not 1")
    if output.count(LINE) != 1:
        faults.append(f"{output.count(LINE)} lines \"{LINE}\", not one")
    if WITNESS in output:
        faults.append("it ended through exit(), not on the spot")
    faults += sanitizer_faults(output)
    return "; ".join(faults) + f" ({seconds:.1f} s after the kill)" if faults else None


def main():
    if len(sys.argv) != 4:
        print(__doc__.strip())
        return 2
    xvfb, cradlewee, witness = sys.argv[1:]
    failed = 0
    with tempfile.TemporaryDirectory() as logs:
        for i, (after, delay, how) in enumerate(CASES):
            what = f"killed by {signal.Signals(how).name} {delay} s after the {after}"
            log_path = os.path.join(logs, f"run{i}.log")
            fault = one_run(xvfb, cradlewee, witness, after, delay, how, log_path)
            print(f"display {what}: {fault or 'ended cleanly'}")
            if fault:
                failed += 1
                with open(log_path) as log:
                    print("".join(log.readlines()[-40:]))
    print(f"{len(CASES) - failed} of {len(CASES)} runs ended cleanly")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
