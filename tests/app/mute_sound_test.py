#!/usr/bin/env python3
"""The window with its sound server on a local port that accepts and never answers: its frames do not wait
for the device (a run of a few frames ends long before the device's 2 s are up, so it never gives the
device up; frames that waited for it would see it given up first), a longer run says once that sound is
silent, and SIGTERM or SIGINT end the window's frame loop, whether the device is still opening or was
given up on: the run says it was stopped, as the loop does, not the watch that ends a loop that did not
within half a second. The test's clock only guards against a hang.

usage: mute_sound_test.py XVFB CRADLEWEE
"""
import signal
import socket
import sys
import tempfile
import threading
import time

from program_runs import VirtualDisplay, end_by, read_all, running, sanitizer_faults, wait_for

SHORT_FRAMES = 2  # 0.08 s at 25 frames a second: ends with the device still opening
LONG_FRAMES = 100  # 4 s: the device is given up on meanwhile
SILENT = "cradlewee: the sound device did not answer within 2 s; sound is silent"
WINDOW = "cradlewee: display found; the game runs in a window"
# The signal, and how long after the window is shown it comes: while the device opens (it is given up
# on 2 s after), then after.
STOPS = [(signal.SIGTERM, 0.7), (signal.SIGINT, 1.2), (signal.SIGTERM, 3.0)]
SECONDS = 30  # a run that hangs is ended by the test after this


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


def frames_run(xvfb, cradlewee, env, logs, frames):
    """The exit status and output of a window run of `frames` frames."""
    with VirtualDisplay(xvfb) as display, tempfile.TemporaryFile("w+", dir=logs) as log:
        with running(cradlewee, ["--frames", str(frames)], log, env, display) as run:
            code = run.wait(120)
        return code, read_all(log)


def stopped_run(xvfb, cradlewee, env, logs, how, after):
    """What went wrong when `how` comes `after` seconds into a run, or None."""
    with VirtualDisplay(xvfb) as display, tempfile.TemporaryFile("w+", dir=logs) as log, \
            running(cradlewee, [], log, env, display) as run:
        if not wait_for(lambda: WINDOW in read_all(log) or run.poll() is not None, 60):
            return "no window within 60 s"
        time.sleep(after)
        ended = end_by(run, lambda: run.send_signal(how), "signal", SECONDS)
        if isinstance(ended, str):
            return ended
        code = ended[0]
        output = read_all(log)
    faults = []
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
        for frames, silent in ((SHORT_FRAMES, 0), (LONG_FRAMES, 1)):
            code, output = frames_run(xvfb, cradlewee, mute, logs, frames)
            print(f"{frames} frames beside a mute sound server: exit status {code}, "
                  f"{output.count(SILENT)} lines that the device did not answer")
            if code != 0 or output.count(SILENT) != silent:
                why = " (its frames waited for the device)" if frames == SHORT_FRAMES else ""
                faults.append(f"{frames} frames: exit status {code} and {output.count(SILENT)} lines "
                              f"\"{SILENT}\", not {silent}{why}:\n{output}")
        if not server.held:
            faults.append("the program never connected to the mute sound server")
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
