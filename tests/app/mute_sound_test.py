#!/usr/bin/env python3
"""The window with its sound server on a local port that accepts and never answers: its frames take the
time they take with no sound server at all (timed from the window's line: a wait for the device before
the first frame counts), the run says once that sound is silent, and SIGTERM or SIGINT end the window's
frame loop within a second, whether the device is still opening or was given up on: the run says it was
stopped, as the loop does, not the watch that ends a loop that did not.

usage: mute_sound_test.py XVFB CRADLEWEE
"""
import signal
import socket
import sys
import tempfile
import threading
import time

from program_runs import VirtualDisplay, end_by, read_all, running, sanitizer_faults, wait_for

FRAMES = 100  # 4 s at 25 frames a second
SILENT = "cradlewee: the sound device did not answer within 2 s; sound is silent"
WINDOW = "cradlewee: display found; the game runs in a window"
# The signal, and how long after the window is shown it comes: while the device opens (it is given up
# on 2 s after), then after.
STOPS = [(signal.SIGTERM, 0.7), (signal.SIGINT, 1.2), (signal.SIGTERM, 3.0)]
STOP_SECONDS = 1.0
SLACK_SECONDS = 1.0  # a run beside a mute server may take this much longer than one without


class MuteServer:
    """Accepts every connection on a loopback port, then reads nothing and answers nothing."""

    def __init__(self):
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(16)
        self.port = self.listener.getsockname()[1]
        self.held = []
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            try:
                self.held.append(self.listener.accept()[0])
            except OSError:
                return


def timed_run(xvfb, cradlewee, env, logs):
    """Seconds a window run of FRAMES frames took from its window's line, its exit status and output."""
    with VirtualDisplay(xvfb) as display, tempfile.TemporaryFile("w+", dir=logs) as log:
        with running(cradlewee, ["--frames", str(FRAMES)], log, env, display) as run:
            wait_for(lambda: WINDOW in read_all(log) or run.poll() is not None, 60, step=0.005)
            started = time.monotonic()
            code = run.wait(120)
        return time.monotonic() - started, code, read_all(log)


def stopped_run(xvfb, cradlewee, env, logs, how, after):
    """What went wrong when `how` comes `after` seconds into a run, or None."""
    with VirtualDisplay(xvfb) as display, tempfile.TemporaryFile("w+", dir=logs) as log, \
            running(cradlewee, [], log, env, display) as run:
        if not wait_for(lambda: WINDOW in read_all(log) or run.poll() is not None, 60):
            return "no window within 60 s"
        time.sleep(after)
        ended = end_by(run, lambda: run.send_signal(how), "signal", 30)
        if isinstance(ended, str):
            return ended
        code, seconds = ended
        output = read_all(log)
    faults = []
    if seconds > STOP_SECONDS:
        faults.append(f"ended {seconds:.2f} s after the signal, not within {STOP_SECONDS} s")
    if code != 128 + how:
        faults.append(f"exit status {code}, not {128 + how}")
    if f"cradlewee: stopped by {signal.Signals(how).name}" not in output or "did not end in time" in output:
        faults.append("the frame loop did not end by itself:\n" + output)
    return "; ".join(faults + sanitizer_faults(output)) or None


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    xvfb, cradlewee = sys.argv[1:]
    server = MuteServer()
    mute = {"PULSE_SERVER": f"tcp:127.0.0.1:{server.port}", "SDL_AUDIODRIVER": "pulseaudio"}
    faults = []
    with tempfile.TemporaryDirectory() as logs:
        plain, _, _ = timed_run(xvfb, cradlewee, {"SDL_AUDIODRIVER": "dummy"}, logs)
        seconds, code, output = timed_run(xvfb, cradlewee, mute, logs)
        print(f"{FRAMES} frames: {plain:.1f} s with no sound server, {seconds:.1f} s beside a mute one")
        if not server.held:
            faults.append("the program never connected to the mute sound server")
        if seconds > plain + SLACK_SECONDS:
            faults.append(f"{FRAMES} frames beside a mute sound server took {seconds:.1f} s")
        if code != 0 or output.count(SILENT) != 1:
            faults.append(f"exit status {code} and {output.count(SILENT)} lines \"{SILENT}\":\n{output}")
        for how, after in STOPS:
            fault = stopped_run(xvfb, cradlewee, mute, logs, how, after)
            print(f"{signal.Signals(how).name} {after} s after the window showed: {fault or 'ended in time'}")
            if fault:
                faults.append(fault)
    for fault in faults:
        print("FAILED:", fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
