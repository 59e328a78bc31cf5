#!/usr/bin/env python3
"""A picture is written aside and renamed into place. What another user placed in the folder at the name
the aside file had (NAME.PID.part: a link to a file outside the folder, a link to no file, a FIFO) is left
as it was and changes nothing outside the folder, and the picture lands whole; a run never waits on the
FIFO. A picture whose aside name cannot be made (its own name fits, the longer aside name does not) is the
write error a full disk gives: the line naming it and exit status 1.

usage: shot_aside_test.py CRADLEWEE LIBRARY CLASSES [XVFB]
"""
import os
import signal
import stat
import subprocess
import sys
import tempfile

from program_runs import VirtualDisplay

SECONDS = 120  # a run takes well under a second; one still going after this waits on the FIFO
OUTSIDE = b"a file outside the shots folder\n"
PNG_END = b"IEND\xaeB`\x82"


def whole_png(path):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return False
    return data.startswith(b"\x89PNG") and data.endswith(PNG_END)


def planted_runs(cradlewee, library, classes, folder):
    """A script's shot in a run whose predictable aside name holds, placed by another, each of a link to
    a file outside, a link to no file outside and a FIFO: what went wrong, a line each."""
    outside = os.path.join(folder, "outside")
    os.mkdir(outside)
    kept = os.path.join(outside, "kept.txt")
    missing = os.path.join(outside, "made.txt")
    script = os.path.join(folder, "shot.script")
    with open(script, "w") as f:
        f.write("shot picture.png\n")
    cases = [
        ("a link to a file outside", lambda at: os.symlink(kept, at), stat.S_ISLNK),
        ("a link to no file outside", lambda at: os.symlink(missing, at), stat.S_ISLNK),
        ("a FIFO", os.mkfifo, stat.S_ISFIFO),
    ]
    faults = []
    for number, (what, plant, kind) in enumerate(cases):
        shots = os.path.join(folder, f"shots{number}")
        os.mkdir(shots)
        with open(kept, "wb") as f:
            f.write(OUTSIDE)

        def plant_at_own_name():
            # In the child, before the program starts: its process id is the run's.
            plant(os.path.join(shots, f"picture.png.{os.getpid()}.part"))

        try:
            run = subprocess.run([cradlewee, "--headless", "--library", library, "--root", "testRoot",
                                  "--classes", classes, "--shots", shots, "--script", script],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                                 preexec_fn=plant_at_own_name, timeout=SECONDS)
        except subprocess.TimeoutExpired:
            faults.append(f"{what}: the run still waited after {SECONDS} s")
            continue
        left = [name for name in os.listdir(shots) if name.endswith(".part")]
        at = os.path.join(shots, left[0]) if len(left) == 1 else None
        if run.returncode != 0:
            faults.append(f"{what}: exit status {run.returncode}: {run.stdout[-600:]}")
        if not whole_png(os.path.join(shots, "picture.png")):
            faults.append(f"{what}: no whole picture.png")
        if at is None or not kind(os.lstat(at).st_mode):
            faults.append(f"{what}: not left as it was placed (the folder holds {sorted(os.listdir(shots))})")
        with open(kept, "rb") as f:
            if f.read() != OUTSIDE:
                faults.append(f"{what}: the file outside the folder was written")
        if os.path.lexists(missing):
            faults.append(f"{what}: a file was made outside the folder")
    return faults


def unmakeable_aside(cradlewee, library, classes, xvfb, folder):
    """--window-shot to a name of 255 bytes, the most a name may have: what went wrong, a line each."""
    shots = os.path.join(folder, "window")
    os.mkdir(shots)
    picture = os.path.join(shots, "p" * 251 + ".png")
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    env.pop("WAYLAND_DISPLAY", None)
    with VirtualDisplay(xvfb) as display:
        env["DISPLAY"] = display.name
        try:
            run = subprocess.run([cradlewee, "--library", library, "--root", "testRoot", "--classes", classes,
                                  "--frames", "5", "--window-shot", picture],
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                                 env=env, timeout=SECONDS)
        except subprocess.TimeoutExpired:
            return [f"the window's run still going after {SECONDS} s"]
        finally:
            display.kill(signal.SIGTERM)
    faults = [] if run.returncode == 1 else [f"exit status {run.returncode}, not 1"]
    if f'cradlewee: cannot write "{picture}"' not in run.stdout:
        faults.append("no line naming the picture it could not write")
    if os.listdir(shots):
        faults.append(f"left {sorted(os.listdir(shots))}")
    return [f"an aside name too long: {fault}" for fault in faults] + (
        [run.stdout[-1500:]] if faults else [])


def main():
    if len(sys.argv) not in (4, 5):
        print(__doc__.strip())
        return 2
    cradlewee, library, classes = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as folder:
        faults = planted_runs(cradlewee, library, classes, folder)
        if len(sys.argv) == 5:
            faults += unmakeable_aside(cradlewee, library, classes, sys.argv[4], folder)
        else:
            print("no X server given: the window's shot to a name too long is not tried")
    print("\n".join(faults) if faults else "every shot landed in its folder, or failed as a write error")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
