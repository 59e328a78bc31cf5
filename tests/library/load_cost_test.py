#!/usr/bin/env python3
"""A library's load grows in step with its size: the instructions a load of 16,000 symbols in one object
runs are at most 16 times those of 2,000 (eight times the symbols; a check that rescanned the object per
member, or a parser that did, makes it some sixty times). Counted by callgrind in the load alone, so the
count is the same on an idle machine and a busy one; the time it takes is bench_load's.

usage: load_cost_test.py VALGRIND LOAD_MANY_SYMBOLS
"""
import os
import re
import subprocess
import sys
import tempfile

SMALL, LARGE, MOST_RATIO = 2000, 16000, 16.0


def instructions(valgrind, program, count, folder):
    """Instructions run inside the load of `count` symbols."""
    out = os.path.join(folder, f"callgrind.{count}")
    run = subprocess.run([valgrind, "--tool=callgrind", f"--callgrind-out-file={out}",
                          "--toggle-collect=rt::loadLibraryFromString*", program, str(count)],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600)
    if run.returncode != 0:
        raise RuntimeError(f"the load of {count} symbols failed under callgrind:\n{run.stdout}")
    with open(out) as data:
        summary = re.search(r"^summary: (\d+)", data.read(), re.MULTILINE)
    if not summary or int(summary.group(1)) == 0:
        raise RuntimeError(f"callgrind counted nothing in the load of {count} symbols")
    return int(summary.group(1))


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip())
        return 2
    valgrind, program = sys.argv[1:]
    with tempfile.TemporaryDirectory() as folder:
        small, large = (instructions(valgrind, program, n, folder) for n in (SMALL, LARGE))
    ratio = large / small
    print(f"{small:,} instructions to load {SMALL:,} symbols, {large:,} to load {LARGE:,}: {ratio:.1f} times")
    if ratio > MOST_RATIO:
        print(f"FAILED: eight times the symbols cost {ratio:.1f} times the instructions, more than {MOST_RATIO}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
