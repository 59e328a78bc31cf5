"""A test run's own temporary folder, shared by the test runners: TMPDIR and TEST_TMPDIR name a fresh
folder for the run (Python's tempfile, std::filesystem::temp_directory_path and GoogleTest's TempDir all
make their files there), and whatever the run left in it fails the run by its names. The folder itself
goes when the run ends.

The X servers the tests start write their display numbers, process ids and the identity of their
sockets to a record the run names (CRADLEWEE_X_SERVERS, tests/app/program_runs.py): a socket or lock in
/tmp that one of them left, or one still running, fails the run as well. Servers of other programs on the
machine, which may come and go meanwhile and take the same numbers, are not the run's."""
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
    """Whether process `pid` is an X server still."""
    try:
        with open(f"/proc/{pid}/comm") as comm:
            return comm.read().startswith("X")
    except OSError:
        return False


def same_file(path, identity):
    """Whether `path` is still the file `identity` (device, inode, change time) was taken of."""
    try:
        found = os.lstat(path)
    except OSError:
        return False
    return (found.st_dev, found.st_ino, found.st_ctime_ns) == identity


def x_server_leftovers(record):
    """What the X servers `record` names left: a server still running, the socket it made (the same
    file, not one another server made later under that name), a lock that names it."""
    try:
        with open(record) as lines:
            servers = sorted({tuple(int(word) for word in line.split()) for line in lines if line.strip()})
    except OSError:
        return []
    left = []
    for number, pid, *identity in servers:
        socket_path, lock = f"/tmp/.X11-unix/X{number}", f"/tmp/.X{number}-lock"
        if x_server_running(pid):
            left.append(f"display :{number}'s server (process {pid}) still running")
        if same_file(socket_path, tuple(identity)):
            left.append(socket_path)
        try:
            with open(lock) as text:
                if int(text.read().strip()) == pid:
                    left.append(lock)
        except (OSError, ValueError):
            pass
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
