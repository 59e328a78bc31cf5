#!/usr/bin/env python3
"""A window run given SIGTERM a second after it shows (its frame loop and the window's watch on its end
both running): it ends with 128 + the signal, saying it was stopped, with no sanitizer report. Run by
scripts/tsan_run on the ThreadSanitizer build, where a slow frame loop has 30 s to end.

usage: stopped_window.py XVFB CRADLEWEE
"""
import signal
import sys
import tempfile
import time

from program_runs import VirtualDisplay, end_by, read_all, running, sanitizer_faults, wait_for

WINDOW = "cradlewee: display found; the game runs in a window"
SECONDS = 120


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    xvfb, cradlewee = sys.argv[1:]
    with VirtualDisplay(xvfb) as display, tempfile.TemporaryFile("w+") as log, \
            running(cradlewee, ["--autoplay", "Cookaroo"], log, {"SDL_AUDIODRIVER": "dummy"}, display) as run:
        if not wait_for(lambda: WINDOW in read_all(log) or run.poll() is not None, SECONDS):
            print(f"FAILED: no window within {SECONDS} s")
            return 1
        time.sleep(1.0)
        ended = end_by(run, lambda: run.send_signal(signal.SIGTERM), "signal", SECONDS)
        output = read_all(log)
    print(output, end="")
    faults = [ended] if isinstance(ended, str) else []
    if not faults and ended[0] != 128 + signal.SIGTERM:
        faults.append(f"exit status {ended[0]}, not {128 + signal.SIGTERM}")
    if "cradlewee: stopped by SIGTERM" not in output:
        faults.append("no line saying it was stopped")
    for fault in faults + sanitizer_faults(output):
        print("FAILED:", fault)
    return 1 if faults or sanitizer_faults(output) else 0


if __name__ == "__main__":
    sys.exit(main())
