#!/usr/bin/env python3
"""What a run waits on before its frame loop ends it in time: a display server that accepts and never
answers, or answers as no X server does (a shell server's greeting, garbage, a short head and nothing
more), is given up on within 2 s of the program's connection to it (the run goes on headless, saying
why; timed from the connection, so a slow start under load does not count), and a stop signal meanwhile
ends the program at once with 128 + the signal and its line; a script, a library or a classes module
that is a FIFO is refused at once rather than waited on for a writer.

usage: before_loop_test.py CRADLEWEE
"""
import os
import signal
import sys
import tempfile
import threading
import time

from program_runs import read_all, running, sanitizer_faults, stop_or_wait, wait_for, x_display_listener

SILENT = "cradlewee: the display server did not answer within 2 s"
HEADLESS = "cradlewee: no display found; running headless autoplay instead"
SECONDS = 20  # a run that hangs is ended by the test after this
# From the connection to the silent display to the line giving it up: the 2 s bound and, for a machine
# under load, as much again to wake and say so. A bound several times longer does not fit.
GIVEN_UP_WITHIN = 2 + 2


def display_answering(answer):
    """A DISPLAY on a loopback port that accepts every connection, sends `answer` on it and nothing more,
    and the connections it holds with the time each was made."""
    listener, display = x_display_listener()
    held = []

    def accept():
        while True:
            connection = listener.accept()[0]
            held.append((connection, time.monotonic()))
            connection.sendall(answer)
    threading.Thread(target=accept, daemon=True).start()
    return display, held


def given_up_after(run, log, held, connected_before, line):
    """The seconds from the program's connection to the display to its `line` giving the display up, or
    None when the line does not come (which the lines looked for say)."""
    if not wait_for(lambda: line in read_all(log) or run.poll() is not None, SECONDS):
        return None
    said = time.monotonic()
    if line not in read_all(log) or not wait_for(lambda: len(held) > connected_before, 1):
        return None
    return said - held[connected_before][1]


def one_run(cradlewee, args, env, folder, stop, code, lines, within, held=None):
    """What went wrong when the run is given `stop` half a second in (0: none), or None. With the
    display's `held` connections, the time from the connection to the first of `lines` is seen too."""
    connected_before = len(held) if held is not None else 0
    with tempfile.TemporaryFile("w+", dir=folder) as log, running(cradlewee, args, log, env) as run:
        started = time.monotonic()
        given_up = given_up_after(run, log, held, connected_before, lines[0]) if held is not None else None
        time.sleep(0.5 if stop else 0)
        ended = stop_or_wait(run, stop, SECONDS)
        if isinstance(ended, str):
            return ended
        got = ended[0]
        seconds = time.monotonic() - started
        output = read_all(log)
    faults = [f"exit status {got}, not {code}"] if got != code else []
    if given_up is not None and given_up > GIVEN_UP_WITHIN:
        faults.append(f"the display was given up on {given_up:.1f} s after connecting, not within "
                      f"{GIVEN_UP_WITHIN} s")
    if seconds > within:
        faults.append(f"ended {seconds:.1f} s after it started, not within {within} s")
    faults += [f"no line \"{line}\"" for line in lines if line not in output]
    return "; ".join(faults + sanitizer_faults(output)) + "\n" + output if faults else None


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip())
        return 2
    cradlewee = sys.argv[1]
    display, held = display_answering(b"")
    window = {"DISPLAY": display, "WAYLAND_DISPLAY": "", "SDL_AUDIODRIVER": "dummy"}
    # Answers no X server sends: the first 8 bytes are no reply's head, or fewer come.
    not_x = [(what, display_answering(answer)) for what, answer in [
        ("a shell server", b"SSH-2.0-OpenSSH_9.2p1\r\n"), ("garbage", bytes(range(250, 256)) * 4),
        ("a short head", b"\x01\x00\x0b")]]
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        fifo = os.path.join(folder, "fifo")
        os.mkfifo(fifo)
        library = os.path.join(folder, "library.json")
        with open(library, "w") as out:
            out.write('{"module": "m", "symbols": {"r": {}}}')
        # What is tried, its arguments and environment, the signal half a second in, the exit status,
        # the lines said, and the seconds from its start it may take: a stopped run must end before the
        # 2 s display check could give up, which no run that waited for the check does, however busy the
        # machine; a FIFO waited on for a writer would wait for ever, which only the hang guard sees.
        cases = [
            ("a silent display", ["--autoplay", "Cookaroo", "--frames", "5"], window, 0, 1,
             [SILENT, HEADLESS, "Result: not finished after 5 frames"], 10, held),
            ("a silent display, SIGTERM", [], window, signal.SIGTERM, 128 + signal.SIGTERM,
             ["cradlewee: stopped by SIGTERM"], 2.0, None),
            ("a silent display, SIGINT", [], window, signal.SIGINT, 128 + signal.SIGINT,
             ["cradlewee: stopped by SIGINT"], 2.0, None),
            ("a FIFO as the script", ["--headless", "--script", fifo], {}, 0, 2,
             [f"cradlewee: {fifo}: cannot read the script"], SECONDS, None),
            ("a FIFO as the library", ["--headless", "--library", fifo, "--root", "r"], {}, 0, 2,
             [f"cradlewee: {fifo}: cannot read the file"], SECONDS, None),
            ("a FIFO as the classes", ["--headless", "--library", library, "--root", "r", "--classes", fifo], {},
             0, 2, [f"cradlewee: {fifo}: no such module file"], SECONDS, None),
        ]
        cases += [(f"{what} on the display", ["--autoplay", "Cookaroo", "--frames", "5"],
                   dict(window, DISPLAY=name), 0, 1,
                   [f"cradlewee: the display {name} answered, but not as an X server", HEADLESS,
                    "Result: not finished after 5 frames"], 10, connections)
                  for what, (name, connections) in not_x]
        for what, args, env, stop, code, lines, within, watched in cases:
            fault = one_run(cradlewee, args, env, folder, stop, code, lines, within, watched)
            print(f"{what}: {fault or 'ended in time'}")
            failed += fault is not None
    for what, connections in [("the silent display", held)] + [(w, c) for w, (_, c) in not_x]:
        if not connections:
            print(f"FAILED: the program never connected to {what}")
            failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
