"""A test run's own temporary folder, shared by the test runners: TMPDIR and TEST_TMPDIR name a fresh
folder for the run (Python's tempfile, std::filesystem::temp_directory_path and GoogleTest's TempDir all
make their files there), and whatever the run left in it fails the run by its names. The folder itself
goes when the run ends.

The X servers the tests start write their display numbers and process ids to a record the run names
(CRADLEWEE_X_SERVERS, tests/app/program_runs.py): a socket or lock in /tmp that one of them left, or one
still running, fails the run as well. Servers of other programs on the machine, which may come and go
meanwhile, are not the run's."""
import contextlib
import os
import shutil
import tempfile

X_SERVERS_RECORD = "CRADLEWEE_X_SERVERS"


class Leftovers:
    """What a run left: entries in its temporary folder, and the files and processes of its X servers."""

    def __init__(self):
        self.files = []
        self.x_servers = []

    def __bool__(self):
        return bool(self.files or self.x_servers)


def x_server_running(pid):
    """Whether process `pid` is an X server still (its number not yet taken by another program)."""
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().startswith("X")
    except OSError:
        return False


def x_server_leftovers(record):
    """What the X servers `record` names left: the socket and lock of a display whose lock is still that
    of the server recorded for it, or whose socket no server holds; a server still running."""
    try:
        with open(record) as lines:
            servers = sorted({tuple(int(word) for word in line.split()) for line in lines if line.strip()})
    except OSError:
        return []
    left = []
    for number, pid in servers:
        socket_path, lock = f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock"
        try:
            with open(lock) as text:
                holder = int(text.read().strip())
        except (OSError, ValueError):
            holder = None
        if holder is not None and holder != pid:
            continue  # another server took the number after the run's had gone
        if x_server_running(pid):
            left.append(f"display :{number}'s server (process {pid}) still running")
        else:
            left += [path for path in (socket_path, lock) if os.path.lexists(path) and path not in left]
    return left


@contextlib.contextmanager
def own_temp_folder(what):
    """The environment for a run with a temporary folder of its own and a record of its X servers, and
    the Leftovers that hold, once the block ends, what the run left."""
    folder = tempfile.mkdtemp(prefix=f"cradlewee-{what}.")
    handle, record = tempfile.mkstemp(prefix=f"cradlewee-{what}-x-servers.")
    os.close(handle)
    left = Leftovers()
    try:
        yield dict(os.environ, TMPDIR=folder, TEST_TMPDIR=folder, **{X_SERVERS_RECORD: record}), left
    finally:
        left.files.extend(sorted(os.listdir(folder)))
        left.x_servers.extend(x_server_leftovers(record))
        shutil.rmtree(folder, ignore_errors=True)
        os.unlink(record)


def left_behind(left):
    """The lines that fail a run which left `left`, or none."""
    lines = []
    if left.files:
        files = left.files
        shown = ", ".join(files[:20]) + (f" and {len(files) - 20} more" if len(files) > 20 else "")
        lines += [f"FAILED: the tests left {len(files)} entries in their temporary folder: {shown}",
                  "  (a test removes what it makes, also when it fails: tests/support/ScratchFolder.hpp in "
                  "C++, tempfile.TemporaryDirectory in Python)"]
    if left.x_servers:
        lines += [f"FAILED: the tests' X servers left {', '.join(left.x_servers)}",
                  "  (a test stops its X server with SIGTERM and waits for it, which lets the server remove "
                  "its socket and lock: tests/app/program_runs.py's VirtualDisplay)"]
    return lines
