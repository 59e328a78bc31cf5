"""A test run's own temporary folder, shared by the test runners: TMPDIR and TEST_TMPDIR name a fresh
folder for the run (Python's tempfile, std::filesystem::temp_directory_path and GoogleTest's TempDir all
make their files there), and whatever the run left in it fails the run by its names. The folder itself
goes when the run ends."""
import contextlib
import os
import shutil
import tempfile


@contextlib.contextmanager
def own_temp_folder(what):
    """The environment for a run with a temporary folder of its own, and the list that holds, once the
    block ends, what the run left there."""
    folder = tempfile.mkdtemp(prefix=f"cradlewee-{what}.")
    left = []
    try:
        yield dict(os.environ, TMPDIR=folder, TEST_TMPDIR=folder), left
    finally:
        left.extend(sorted(os.listdir(folder)))
        shutil.rmtree(folder, ignore_errors=True)


def left_behind(left):
    """The lines that fail a run which left `left` in its temporary folder, or none."""
    if not left:
        return []
    shown = ", ".join(left[:20]) + (f" and {len(left) - 20} more" if len(left) > 20 else "")
    return [f"FAILED: the tests left {len(left)} entries in their temporary folder: {shown}",
            "  (a test removes what it makes, also when it fails: tests/support/ScratchFolder.hpp in C++, "
            "tempfile.TemporaryDirectory in Python)"]
