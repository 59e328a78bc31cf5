#!/usr/bin/env python3
"""A display server SDL can open gets its window, without the line giving a display up: an X server
behind a proxy that holds each of its answers back (a display far away, whose opening takes a hundred
round trips); one that resets when its last client leaves, which the run never leaves without one before
the window's own connection is open; one beside a Wayland socket that never answers, which SDL would
try only after it. Those that do not answer are before_loop_test.py's.

usage: window_opens_test.py XVFB CRADLEWEE
"""
import contextlib
import os
import socket
import sys
import tempfile
import time

from program_runs import VirtualDisplay, XProxy, read_all, running, sanitizer_faults, stop_or_wait

WINDOW = "cradlewee: display found; the game runs in a window"
GIVEN_UP = ("cradlewee: the display server did not answer within 2 s", "answered, but not as an X server",
            "cradlewee: no display found")
SECONDS = 180  # a slow machine under the sanitizers: the window opened and five frames shown within this


@contextlib.contextmanager
def silent_wayland():
    """The path of a Wayland socket that takes connections and never answers."""
    with tempfile.TemporaryDirectory() as folder, socket.socket(socket.AF_UNIX) as listener:
        path = os.path.join(folder, "wayland-0")
        listener.bind(path)
        listener.listen(16)
        yield path


@contextlib.contextmanager
def late_answers(display):
    yield {"DISPLAY": XProxy(display.name, delay=0.1).name}, None


@contextlib.contextmanager
def resetting(display):
    proxy = XProxy(display.name, resets=True)
    yield {"DISPLAY": proxy.name}, lambda: proxy.dropped and \
        f"connections that came after the server's last client had left: {proxy.dropped}"


@contextlib.contextmanager
def beside_silent_wayland(display):
    with silent_wayland() as wayland:
        yield {"DISPLAY": display.name, "WAYLAND_DISPLAY": wayland}, None


# What the X server is like, and the environment it gives the run with what else went wrong afterwards.
CASES = [("answering 100 ms late", late_answers), ("resetting when its last client leaves", resetting),
         ("beside a silent Wayland socket", beside_silent_wayland)]


def one_run(xvfb, cradlewee, served):
    """What went wrong in a run on a display `served` makes, or None."""
    with VirtualDisplay(xvfb) as display, served(display) as (env, fault), \
            tempfile.TemporaryFile("w+") as log:
        env = dict({"WAYLAND_DISPLAY": "", "SDL_AUDIODRIVER": "dummy"}, **env)
        with running(cradlewee, ["--autoplay", "Cookaroo", "--frames", "5"], log, env) as run:
            ended = stop_or_wait(run, 0, SECONDS)
            output = read_all(log)
        faults = [fault()] if fault and fault() else []
    if isinstance(ended, str):
        return ended + "\n" + output
    faults += [f"exit status {ended[0]}, not 1"] if ended[0] != 1 else []
    faults += [f"no line \"{line}\"" for line in (WINDOW, "Result: not finished after 5 frames")
               if line not in output]
    faults += ["the display was given up on"] if any(line in output for line in GIVEN_UP) else []
    faults += sanitizer_faults(output)
    return "; ".join(faults) + "\n" + output if faults else None


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    xvfb, cradlewee = sys.argv[1:]
    failed = 0
    for what, served in CASES:
        started = time.monotonic()
        fault = one_run(xvfb, cradlewee, served)
        print(f"an X server {what}: {fault or 'the window opened'} ({time.monotonic() - started:.1f} s)")
        failed += fault is not None
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
