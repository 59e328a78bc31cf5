#!/usr/bin/env python3
"""The test runners (run_tests.py, run_whole.py) fail a run whose tests leave anything in the run's
temporary folder, or an X server's socket the run recorded, naming what was left, and pass one whose
tests leave nothing. Each runner is given a
fixture project of one test (a ctest listing and presets of its own, no build): a program that leaves a
file in its temporary folder, one that leaves a recorded X socket, or one that makes the file and
removes it.

usage: leftover_check_test.py SCRIPTS
"""
import json
import os
import subprocess
import sys
import tempfile

LEFT = "left-by-the-fixture"
DISPLAY = 999  # far above the numbers the tests' servers take
SOCKET = f"/tmp/.X11-unix/X{DISPLAY}"
PROGRAMS = {
    "leaves": f"open(os.path.join(os.environ['TMPDIR'], {LEFT!r}), 'w').close()",
    "tidies": f"name = os.path.join(os.environ['TMPDIR'], {LEFT!r})\nopen(name, 'w').close()\nos.remove(name)",
    # As an X server killed without its cleanup: its socket left behind, recorded as the tests' servers
    # record theirs (display number, process id, the socket's device, inode and change time).
    "leaves_a_socket": f"os.makedirs('/tmp/.X11-unix', exist_ok=True)\nopen({SOCKET!r}, 'w').close()\n"
                       f"s = os.stat({SOCKET!r})\n"
                       f"open(os.environ['CRADLEWEE_X_SERVERS'], 'a').write("
                       f"f'{DISPLAY} {{os.getpid()}} {{s.st_dev}} {{s.st_ino}} {{s.st_ctime_ns}}\\n')",
}
SECONDS = 120


def fixture(folder, program):
    """A project in `folder` whose one test (named like a GoogleTest program's) runs `program`."""
    with open(os.path.join(folder, "CMakePresets.json"), "w") as f:
        json.dump({"version": 6, "configurePresets": [{"name": "release", "binaryDir": "${sourceDir}/build"}],
                   "testPresets": [{"name": "release", "configurePreset": "release"}]}, f)
    script = os.path.join(folder, f"{program}.py")
    with open(script, "w") as f:
        f.write(f"#!{sys.executable}\nimport os\n{PROGRAMS[program]}\n")
    os.chmod(script, 0o755)
    os.mkdir(os.path.join(folder, "build"))
    with open(os.path.join(folder, "build", "CTestTestfile.cmake"), "w") as f:
        f.write(f'add_test(fixture.{program} "{script}" "--gtest_filter=Fixture.*")\n')


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip())
        return 2
    scripts = os.path.abspath(sys.argv[1])
    runners = {"run_tests.py": ["release", "-R", "fixture"], "run_whole.py": ["release", "1"]}
    faults = []
    for runner, arguments in runners.items():
        for program in PROGRAMS:
            with tempfile.TemporaryDirectory() as folder:
                fixture(folder, program)
                run = subprocess.run([sys.executable, os.path.join(scripts, runner)] + arguments, cwd=folder,
                                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=SECONDS)
            what = f"{runner} on a test that {program}"
            if program == "leaves" and (run.returncode != 1 or f"temporary folder: {LEFT}" not in run.stdout):
                faults.append(f"{what}: exit status {run.returncode}, not 1 naming {LEFT}:\n{run.stdout}")
            if program == "leaves_a_socket":
                made = os.path.exists(SOCKET)
                if made:
                    os.remove(SOCKET)
                if not made or run.returncode != 1 or f"X servers left {SOCKET}" not in run.stdout:
                    faults.append(f"{what}: exit status {run.returncode}, not 1 naming {SOCKET}:\n{run.stdout}")
            if program == "tidies" and run.returncode != 0:
                faults.append(f"{what}: exit status {run.returncode}, not 0:\n{run.stdout}")
    print("\n".join(faults) if faults else "each runner failed the runs that left a file or a socket, naming it, and only those")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
