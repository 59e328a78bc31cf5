#!/usr/bin/env python3
"""The window's sound going to a sink that takes samples for a second and then no more (SDL's disk driver
writing into a FIFO whose reader stops): the sound device cannot close at the run's end, and the program
ends all the same about a second later, saying so in one line, with the run's own exit status. A stop
signal that comes while it waits, early or late in the wait, ends it with 128 + the signal and a line
saying it was stopped, which does not blame the frame loop, which had ended.

usage: stopped_sink_test.py XVFB CRADLEWEE
"""
import os
import signal
import sys
import tempfile
import threading
import time

from program_runs import VirtualDisplay, read_all, running, sanitizer_faults, stop_or_wait, wait_for

ARGS = ["--autoplay", "Cookaroo", "--frames", "50"]  # 2 s of play
RESULT = "Result: not finished after 50 frames"
STUCK = "cradlewee: the sound device did not close within 1 s; the run ends without waiting for it"
LOOP_BLAMED = "the frame loop did not end in time"
SECONDS = 30  # a run that hangs is ended by the test after this
# The stop signal sent (0: none) and how long after the run's last line: the close starts as that line is
# out, and waits 1 s; the watch on a stopped run's end gives it 0.5 s.
CASES = [(0, 0.0), (signal.SIGTERM, 0.0), (signal.SIGTERM, 0.7)]
# A run given up on waits 1 s for the device, and says so; this bound is far past that, so a busy machine
# does not reach it, and far short of a hang.
ENDED_SECONDS = 5.0
TRIES = 3  # runs of a case whose signal came too late to say anything


def stalling_reader(fifo, seconds):
    """Reads the FIFO for `seconds`, then holds it open unread for as long as the test runs."""
    def read():
        fd = os.open(fifo, os.O_RDONLY)
        until = time.monotonic() + seconds
        while time.monotonic() < until:
            if not os.read(fd, 1 << 16):
                return
    threading.Thread(target=read, daemon=True).start()


def one_run(xvfb, cradlewee, folder, stop, after, attempt):
    """What went wrong in one run, or None; `stop`: a signal sent `after` s once the run's last line is out."""
    fifo = os.path.join(folder, f"sink-{stop}-{after}-{attempt}")
    os.mkfifo(fifo)
    stalling_reader(fifo, 1.0)
    env = {"SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": fifo}
    with VirtualDisplay(xvfb) as display, tempfile.TemporaryFile("w+", dir=folder) as log, \
            running(cradlewee, ARGS, log, env, display) as run:
        if not wait_for(lambda: RESULT in read_all(log) or run.poll() is not None, SECONDS):
            return f"no \"{RESULT}\" within {SECONDS} s"
        time.sleep(after)
        ended = stop_or_wait(run, stop, SECONDS)
        if isinstance(ended, str):
            return ended
        code, seconds = ended
        output = read_all(log)
    faults = []
    want = 128 + stop if stop else 1
    if code != want:
        faults.append(f"exit status {code}, not {want}")
    if seconds > ENDED_SECONDS:
        faults.append(f"ended {seconds:.1f} s after its last line, not within {ENDED_SECONDS} s")
    if not stop and output.count(STUCK) != 1:
        faults.append(f"{output.count(STUCK)} lines \"{STUCK}\", not one")
    if stop and "cradlewee: stopped by" not in output:
        faults.append("no line saying it was stopped")
    if LOOP_BLAMED in output:
        faults.append(f"says \"{LOOP_BLAMED}\" after the loop had ended")
    return "; ".join(faults + sanitizer_faults(output)) + "\n" + output if faults else None


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    xvfb, cradlewee = sys.argv[1:]
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for stop, after in CASES:
            # A busy machine can send the late signal after the run has already ended by itself: that
            # run says nothing of the case, so it is tried again, a few times at most.
            for attempt in range(TRIES):
                fault = one_run(xvfb, cradlewee, folder, stop, after, attempt)
                if not (fault or "").startswith("ended with") or "before the signal" not in fault:
                    break
            what = f"{signal.Signals(stop).name} {after} s into the device's close" if stop else "by itself"
            print(f"a sink that stopped taking samples, the run ended {what}: {fault or 'ended in time'}")
            failed += fault is not None
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
