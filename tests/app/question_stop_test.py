#!/usr/bin/env python3
"""The window's native exit question open (the splash tapped, then the menu's back button), and the run
ended under it: by each stop signal (SIGINT also as Ctrl-C sends it, to the whole group), by the
display's end, and by SIGKILL. Each time but SIGKILL's the run ends by its frame loop (128 + the signal
and its line; the display's one line and status 1), not by the watch on a stop. Every time it leaves no
process behind (the question's box is a process SDL forks, which takes the stop signals at their
defaults and goes with the game when the game is killed) nor, once a signal ended it, any window on the
display.

usage: question_stop_test.py XVFB CRADLEWEE [CASE...]
CASE: the name of one way of ending it (SIGTERM, Ctrl-C, ...), all of them by default. ThreadSanitizer
holds a signal sent to the game alone while the box is open: under it only Ctrl-C's, which ends the
question's process too, is seen.
"""
import os
import signal
import sys
import tempfile
import time

from program_runs import VirtualDisplay, end_by, read_all, running, sanitizer_faults, wait_for
from x_windows import XWindows

WINDOW = "cradlewee: display found; the game runs in a window"
TITLE = "CradleweeBabyGames"
WATCHED = "did not end in time"
LOST = "cradlewee: the display was lost; the game ends"
# Stage points, the window being the stage's size: the splash's play button where the menu shows no
# episode, and the menu's back button, where the splash has nothing.
PLAY, BACK = (324, 400), (50, 50)


def signalled(how):
    return how.name, lambda run, display: run.send_signal(how), 128 + how, f"cradlewee: stopped by {how.name}"


# Each way of ending the run: its name, what does it, the exit status and the one line it gives.
CASES = [signalled(s) for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP)] + [
    # Ctrl-C in a terminal: SIGINT to the whole group, the question's process ending by it too.
    ("Ctrl-C", lambda run, display: os.killpg(run.pid, signal.SIGINT), 128 + signal.SIGINT,
     "cradlewee: stopped by SIGINT"),
    # Killed, the game says nothing, and its question's process is ended by the kernel alone.
    ("SIGKILL", lambda run, display: run.kill(), -signal.SIGKILL, None),
    ("the display's end", lambda run, display: display.kill(signal.SIGTERM), 1, LOST),
]
SECONDS = 60  # a slow machine shows the splash, loads it and opens the menu within this


def box_font(folder):
    """A font folder for the X server, the one font in it what SDL's box asks the server for (a server
    without the X fonts packages has none it would take): a box drawn round every character."""
    glyph = "".join(f"STARTCHAR c{code}\nENCODING {code}\nSWIDTH 480 0\nDWIDTH 8 0\nBBX 8 13 0 -2\nBITMAP\n"
                    + "FF\n" + "81\n" * 11 + "FF\nENDCHAR\n" for code in range(32, 127))
    fonts = os.path.join(folder, "fonts")
    os.mkdir(fonts)
    names = []
    for charset in ("iso8859-1", "iso10646-1"):
        name = f"-cradlewee-box-medium-r-normal--13-120-75-75-c-80-{charset}"
        registry, encoding = charset.split("-")
        with open(os.path.join(fonts, f"{charset}.bdf"), "w") as bdf:
            bdf.write(f"STARTFONT 2.1\nFONT {name}\nSIZE 12 75 75\nFONTBOUNDINGBOX 8 13 0 -2\n"
                      f"STARTPROPERTIES 4\nFONT_ASCENT 11\nFONT_DESCENT 2\nCHARSET_REGISTRY \"{registry}\"\n"
                      f"CHARSET_ENCODING \"{encoding}\"\nENDPROPERTIES\nCHARS 95\n{glyph}ENDFONT\n")
        names.append(f"{charset}.bdf {name}\n")
    with open(os.path.join(fonts, "fonts.dir"), "w") as listing:
        listing.write(f"{len(names)}\n" + "".join(names))
    return fonts


def group_members(group):
    """The live processes of the process group `group`."""
    members = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/stat") as stat:
                state, _, pgrp = stat.read().rsplit(")", 1)[1].split()[:3]
        except (OSError, IndexError):
            continue
        if int(pgrp) == group and state != "Z":
            members.append(int(pid))
    return members


def caught_stop_signals(pid):
    """The stop signals the process `pid` has a handler for."""
    with open(f"/proc/{pid}/status") as status:
        caught = next(int(line.split()[1], 16) for line in status if line.startswith("SigCgt:"))
    return [s.name for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP) if caught >> (s - 1) & 1]


def open_question(display, run):
    """Taps through to the question; its process once its box is shown beside the game's window, or
    None."""
    with XWindows(display.name) as x:
        if not wait_for(lambda: x.find(TITLE) or run.poll() is not None, SECONDS):
            return None
        window = x.find(TITLE)
        until = time.monotonic() + SECONDS
        while run.poll() is None and time.monotonic() < until:
            for point in (PLAY, BACK):
                x.click(window, *point)
                if wait_for(lambda: len(group_members(run.pid)) > 1, 0.5):
                    questions = [pid for pid in group_members(run.pid) if pid != run.pid]
                    return questions[0] if wait_for(lambda: len(x.top_level()) > 1, SECONDS) else None
    return None


def one_run(xvfb, cradlewee, folder, fonts, case):
    """What went wrong in one run, or None."""
    with VirtualDisplay(xvfb, ["-fp", "built-ins," + fonts]) as display, tempfile.TemporaryFile("w+", dir=folder) as log, \
            running(cradlewee, [], log, {"SDL_AUDIODRIVER": "dummy"}, display, own_group=True) as run:
        try:
            if not wait_for(lambda: WINDOW in read_all(log) or run.poll() is not None, SECONDS):
                return f"no window within {SECONDS} s"
            question = open_question(display, run)
            if not question:
                return f"no question's box within {SECONDS} s\n" + read_all(log)
            faults = [f"the question's process catches {s}" for s in caught_stop_signals(question)]
            name, act, want, said = case
            ended = end_by(run, lambda: act(run, display), name, SECONDS)
            if isinstance(ended, str):
                return ended
            output = read_all(log)
            if ended[0] != want:
                faults.append(f"exit status {ended[0]}, not {want}")
            if said and output.count(said) != 1:
                faults.append(f"{output.count(said)} lines \"{said}\", not one")
            if WATCHED in output:
                faults.append("the watch on its end ended it")
            if not wait_for(lambda: not group_members(run.pid), 5):
                faults.append(f"processes {group_members(run.pid)} of the run left")
            if display.server.poll() is None:
                with XWindows(display.name) as x:
                    if not wait_for(lambda: not x.top_level(), 5):
                        faults.append(f"windows {sorted(x.top_level().values())} left on the display")
            faults += sanitizer_faults(output)
            return "; ".join(faults) + "\n" + output if faults else None
        finally:
            for pid in group_members(run.pid):
                os.kill(pid, signal.SIGKILL)
            display.kill(signal.SIGTERM)  # which, unlike SIGKILL, lets the server remove its socket and lock


def main():
    chosen = sys.argv[3:]
    cases = [case for case in CASES if not chosen or case[0] in chosen]
    if len(sys.argv) < 3 or len(cases) != len(chosen or cases):
        print(__doc__.strip())
        return 2
    xvfb, cradlewee = sys.argv[1:3]
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        fonts = box_font(folder)
        for case in cases:
            fault = one_run(xvfb, cradlewee, folder, fonts, case)
            print(f"the question open, {case[0]}: {fault or 'ended cleanly'}")
            failed += fault is not None
    print(f"{len(cases) - failed} of {len(cases)} runs ended cleanly")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
