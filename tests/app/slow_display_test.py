#!/usr/bin/env python3
"""A display server that answers, however slowly, gets its window: an X server behind a proxy that holds
each of its answers back (a display far away, whose opening takes a hundred round trips) opens the
window, without the line giving a silent display up. The silent one is before_loop_test.py's.

usage: slow_display_test.py XVFB CRADLEWEE
"""
import signal
import socket
import sys
import tempfile
import threading
import time

from program_runs import VirtualDisplay, read_all, running, sanitizer_faults, stop_or_wait, x_display_listener

WINDOW = "cradlewee: display found; the game runs in a window"
SILENT = "cradlewee: the display server did not answer within 2 s"
DELAYS = [0.1]  # seconds each answer of the server is held back
SECONDS = 180  # a slow machine under the sanitizers: the window opened and five frames shown within this


def pump(source, sink, delay):
    """Copies what `source` sends to `sink`, each piece `delay` seconds late, until either closes."""
    try:
        while data := source.recv(65536):
            time.sleep(delay)
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        try:
            end.shutdown(socket.SHUT_RDWR)
        except OSError:
            pass


def delaying_proxy(display, delay):
    """A DISPLAY whose connections reach the X server `display` (":N"), its answers `delay` s late."""
    listener, name = x_display_listener()

    def serve():
        while True:
            client = listener.accept()[0]
            server = socket.socket(socket.AF_UNIX)
            server.connect(f"/tmp/.X11-unix/X{display[1:]}")
            threading.Thread(target=pump, args=(client, server, 0), daemon=True).start()
            threading.Thread(target=pump, args=(server, client, delay), daemon=True).start()
    threading.Thread(target=serve, daemon=True).start()
    return name


def one_run(xvfb, cradlewee, delay):
    """What went wrong in a run on a display answering `delay` s late, or None."""
    with VirtualDisplay(xvfb) as display, tempfile.TemporaryFile("w+") as log:
        env = {"DISPLAY": delaying_proxy(display.name, delay), "WAYLAND_DISPLAY": "",
               "SDL_AUDIODRIVER": "dummy"}
        with running(cradlewee, ["--autoplay", "Cookaroo", "--frames", "5"], log, env) as run:
            ended = stop_or_wait(run, 0, SECONDS)
            output = read_all(log)
        display.kill(signal.SIGTERM)  # which, unlike SIGKILL, lets it remove its socket
    if isinstance(ended, str):
        return ended + "\n" + output
    faults = [f"exit status {ended[0]}, not 1"] if ended[0] != 1 else []
    faults += [f"no line \"{line}\"" for line in (WINDOW, "Result: not finished after 5 frames")
               if line not in output]
    faults += ["the display was given up on"] if SILENT in output else []
    faults += sanitizer_faults(output)
    return "; ".join(faults) + "\n" + output if faults else None


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    xvfb, cradlewee = sys.argv[1:]
    failed = 0
    for delay in DELAYS:
        started = time.monotonic()
        fault = one_run(xvfb, cradlewee, delay)
        print(f"answers {delay * 1000:.0f} ms late: {fault or 'the window opened'} "
              f"({time.monotonic() - started:.1f} s)")
        failed += fault is not None
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
