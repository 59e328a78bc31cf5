#!/usr/bin/env python3
"""Files a run opens, each swapped back and forth with a FIFO (renameat2 RENAME_EXCHANGE) while runs
read it: a --library file, a PNG frame of a library, an episode module and a --classes module. Each is
opened once, without waiting, known by what was opened to be a regular file and read through it, so
that whichever a run finds, it never waits for a writer: it reads the file, or refuses the FIFO, and
ends by itself.

usage: swapped_files_test.py CRADLEWEE LIBRARY CLASSES MODULE
"""
import ctypes
import os
import shutil
import struct
import sys
import tempfile
import threading
import zlib

from program_runs import read_all, running, sanitizer_faults, stop_or_wait

RUNS = 40  # of each input
SWAPS = 2_000_000  # at most, of each input's file and its FIFO
SECONDS = 30  # a run still going after this waits on a FIFO: a run takes well under a second
AT_FDCWD = -100
RENAME_EXCHANGE = 2

libc = ctypes.CDLL(None, use_errno=True)
libc.renameat2.argtypes = [ctypes.c_int, ctypes.c_char_p, ctypes.c_int, ctypes.c_char_p, ctypes.c_uint]


def tiny_png():
    """An 8 by 8 red picture."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\x00" + b"\xff\x00\x00" * 8 for _ in range(8))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 8, 8, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


class Swapper:
    """Exchanges `path` and a FIFO beside it, over and over, until stopped or SWAPS are made."""

    def __init__(self, path):
        self.a, self.b = os.fsencode(path), os.fsencode(path + ".fifo")
        os.mkfifo(self.b)
        self.stop = threading.Event()
        self.thread = threading.Thread(target=self.swap)

    def swap(self):
        for _ in range(SWAPS):
            if self.stop.is_set():
                return
            if libc.renameat2(AT_FDCWD, self.a, AT_FDCWD, self.b, RENAME_EXCHANGE) != 0:
                raise OSError(ctypes.get_errno(), "renameat2")

    def __enter__(self):
        self.thread.start()
        return self

    def __exit__(self, *_):
        self.stop.set()
        self.thread.join()


def inputs(folder, library, classes, module):
    """What is swapped, the file swapped, the run's arguments."""
    lib = os.path.join(folder, "lib.json")
    shutil.copy(library, lib)
    pictures = os.path.join(folder, "pictures")
    os.mkdir(pictures)
    with open(os.path.join(pictures, "frame.png"), "wb") as out:
        out.write(tiny_png())
    with open(os.path.join(pictures, "library.json"), "w") as out:
        out.write('{"module": "P", "symbols": {"pic": {"look": {"pngFrames": "frame.png"}}}}')
    modules = os.path.join(folder, "modules")
    os.mkdir(modules)
    shutil.copy(module, modules)
    own_classes = os.path.join(folder, os.path.basename(classes))
    shutil.copy(classes, own_classes)
    return [
        ("the library", lib, ["--library", lib, "--root", "testRoot", "--classes", own_classes, "--frames", "2"]),
        ("a PNG frame", os.path.join(pictures, "frame.png"),
         ["--library", os.path.join(pictures, "library.json"), "--root", "pic", "--paint", "--frames", "3"]),
        ("an episode module", os.path.join(modules, os.path.basename(module)),
         ["--modules", modules, "--autoplay", os.path.basename(module)[:-3], "--frames", "200"]),
        ("the classes module", own_classes, ["--library", lib, "--root", "testRoot", "--classes", own_classes,
                                             "--frames", "2"]),
    ]


def blocked_runs(cradlewee, args, folder):
    """The runs of RUNS that did not end by themselves: a line for each."""
    faults = []
    for number in range(1, RUNS + 1):
        with tempfile.TemporaryFile("w+", dir=folder) as log, running(cradlewee, ["--headless"] + args, log) as run:
            ended = stop_or_wait(run, 0, SECONDS)
            output = read_all(log)
        if isinstance(ended, str):
            faults.append(f"run {number} of {RUNS} still waiting after {SECONDS} s")
        faults += [f"run {number} of {RUNS}: {fault}" for fault in sanitizer_faults(output)]
    return faults


def main():
    if len(sys.argv) != 5:
        print(__doc__.strip())
        return 2
    cradlewee, library, classes, module = sys.argv[1:5]
    failed = 0
    with tempfile.TemporaryDirectory() as folder:
        for what, path, args in inputs(folder, library, classes, module):
            with Swapper(path):
                faults = blocked_runs(cradlewee, args, folder)
            print(f"{what} swapped with a FIFO: " + ("; ".join(faults) if faults else f"all {RUNS} runs ended"))
            failed += bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
