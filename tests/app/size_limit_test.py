#!/usr/bin/env python3
"""A run saving pictures under a file-size limit (ulimit -f) smaller than its pictures: a write past the
limit fails as one on a full disk does. The run says which picture it could not write and exits 1, is
not killed by the limit's signal, and leaves only whole pictures, no .part file.

usage: size_limit_test.py CRADLEWEE
"""
import glob
import os
import resource
import subprocess
import sys
import tempfile

LIMIT = 16 * 1024  # bytes a file may reach; every screen's picture is larger
SECONDS = 300


def faults_of(cradlewee, shots):
    def limited():
        resource.setrlimit(resource.RLIMIT_FSIZE, (LIMIT, LIMIT))
    run = subprocess.run([cradlewee, "--headless", "--autoplay", "Cookaroo", "--shots", shots],
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace",
                         preexec_fn=limited, timeout=SECONDS)
    faults = [] if run.returncode == 1 else [f"exit status {run.returncode}, not 1"]
    if "cradlewee: cannot write \"" + os.path.join(shots, "") not in run.stdout:
        faults.append("no line naming the picture it could not write")
    faults += [f"left {os.path.basename(p)}" for p in glob.glob(os.path.join(shots, "*.part"))]
    for picture in glob.glob(os.path.join(shots, "*.png")):
        with open(picture, "rb") as f:
            if not f.read().endswith(b"IEND\xaeB`\x82"):
                faults.append(f"{os.path.basename(picture)} cut short")
    return faults, run.stdout


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip())
        return 2
    with tempfile.TemporaryDirectory() as folder:
        faults, output = faults_of(sys.argv[1], os.path.join(folder, "shots"))
    print("; ".join(faults) if faults else "a write past the size limit failed cleanly")
    if faults:
        print(output[-2000:])
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
