"""What the tests that run the program from Python share: a virtual X display of their own, the program
started with its stop signals at their defaults, a bounded wait."""
import contextlib
import os
import signal
import socket
import subprocess
import threading
import time

# Lines a sanitizer writes when it finds a fault.
SANITIZER_REPORTS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                     "WARNING: ThreadSanitizer")


# Where the test runner has the tests' X servers write their display numbers, process ids and the
# identity of their sockets, to find afterwards a socket or lock that one of them left
# (scripts/test_temp_folder.py).
X_SERVERS_RECORD = "CRADLEWEE_X_SERVERS"
STOP_SECONDS = 10  # a server given SIGTERM has removed its socket and lock and ended within this


def x_socket(number):
    """The socket an X server of display `number` on this machine makes (and no lock when it finds its
    number, with -displayfd)."""
    return f"/tmp/.X11-unix/X{number}"


def file_identity(path):
    """What tells the file at `path` from a later one of the same name, or None when there is none."""
    try:
        found = os.lstat(path)
    except OSError:
        return None
    return found.st_dev, found.st_ino, found.st_ctime_ns


class VirtualDisplay:
    """An X server on a free display number (Xvfb picks it and writes it back); stopped with the test,
    or before, by kill(). It does not reset when its last client leaves (XProxy stands in for one that
    does), so a test's own connections do not disturb the run's. `server_args`: more of the server's
    options."""

    def __init__(self, xvfb, server_args=()):
        read, write = os.pipe()
        self.server = subprocess.Popen([xvfb, "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                        "-nolisten", "tcp", "-noreset", *server_args], pass_fds=[write],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            number = numbers.readline().strip()
        self.socket, self.socket_identity = x_socket(number), None
        if not number:
            self.kill(signal.SIGKILL)
            raise RuntimeError(f"{xvfb} started no display")
        self.name = ":" + number
        self.socket_identity = file_identity(self.socket)
        if os.environ.get(X_SERVERS_RECORD) and self.socket_identity:
            with open(os.environ[X_SERVERS_RECORD], "a") as record:
                print(number, self.server.pid, *self.socket_identity, file=record)

    def kill(self, how=signal.SIGTERM):
        """Ends the server by the signal `how`. One ended at once (SIGKILL, or a server that does not end
        on SIGTERM) cannot remove its socket: it is removed for it, unless another server has made one
        of that name since."""
        if self.server.poll() is None:
            self.server.send_signal(how)
        try:
            self.server.wait(STOP_SECONDS)
        except subprocess.TimeoutExpired:
            how = signal.SIGKILL
            self.server.kill()
            self.server.wait()
        if how == signal.SIGKILL and self.socket_identity and file_identity(self.socket) == self.socket_identity:
            os.unlink(self.socket)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()


def pump(source, sink, delay=0):
    """Copies what `source` sends to `sink`, each piece `delay` seconds late, until either closes."""
    try:
        while data := source.recv(65536):
            time.sleep(delay)
            sink.sendall(data)
    except OSError:
        pass
    for end in (source, sink):
        with contextlib.suppress(OSError):
            end.shutdown(socket.SHUT_RDWR)


class XProxy:
    """A DISPLAY whose connections reach the X server `display` (":N"), its answers `delay` s late (a
    display far away). With `resets`, it acts as a server that resets when its last client leaves, at its
    worst: once every connection it took has closed, it closes each later one at once, as a reset drops
    those that come meanwhile; `dropped` counts them."""

    def __init__(self, display, delay=0, resets=False):
        self.listener, self.name = x_display_listener()
        self.display, self.delay, self.resets = display, delay, resets
        self.open, self.dropped, self.reset = 0, 0, False
        self.lock = threading.Lock()
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            client = self.listener.accept()[0]
            with self.lock:
                if self.reset:
                    self.dropped += 1
                    client.close()
                    continue
                self.open += 1
            server = socket.socket(socket.AF_UNIX)
            server.connect(x_socket(self.display[1:]))
            threading.Thread(target=self.carry, args=(client, server), daemon=True).start()
            threading.Thread(target=pump, args=(server, client, self.delay), daemon=True).start()

    def carry(self, client, server):
        pump(client, server)
        with self.lock:
            self.open -= 1
            self.reset = self.resets and self.open == 0


def x_display_listener():
    """A listening socket on a free loopback port of an X display (6000 + its number) and the DISPLAY
    that names it."""
    listener = socket.socket()
    for number in range(100, 400):
        try:
            listener.bind(("127.0.0.1", 6000 + number))
            break
        except OSError:
            continue
    listener.listen(16)
    return listener, f"127.0.0.1:{listener.getsockname()[1] - 6000}"


@contextlib.contextmanager
def running(cradlewee, args, log, extra_env=None, display=None, ignored=(), own_group=False):
    """The program (in a window on `display`, if given), its output (both streams) into the open file
    `log`, the stop signals at their defaults and none blocked whatever the test's own were, but for those
    `ignored`; leading a process group of its own if `own_group` (its children are found by it).
    Killed when the block ends with it still running."""
    env = dict(os.environ, **(extra_env or {}))
    if display:
        env["DISPLAY"] = display.name
        env.pop("WAYLAND_DISPLAY", None)

    def set_signals():
        for s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(s, signal.SIG_IGN if s in ignored else signal.SIG_DFL)
        signal.pthread_sigmask(signal.SIG_SETMASK, [])  # none blocked, whatever the test's caller blocked
        if own_group:
            os.setpgid(0, 0)

    run = subprocess.Popen([cradlewee] + args, env=env, stdout=log, stderr=subprocess.STDOUT,
                           preexec_fn=set_signals)
    try:
        yield run
    finally:
        if run.poll() is None:
            run.kill()
            run.wait()


def end_by(run, act, what, seconds):
    """Does act() to the running program, `what` says what, and waits up to `seconds` for it to end.
    Its exit status and the seconds it took, or a text saying why there are none."""
    if run.poll() is not None:
        return f"ended with {run.returncode} before the {what}"
    act()
    started = time.monotonic()
    try:
        code = run.wait(seconds)
    except subprocess.TimeoutExpired:
        return f"still running {seconds} s after the {what}"
    return code, time.monotonic() - started


def stop_or_wait(run, stop, seconds):
    """end_by with the signal `stop` sent, or with nothing done when `stop` is 0: then a run that has
    already ended (a file refused at once) ended in no time, which is no fault."""
    if stop:
        return end_by(run, lambda: run.send_signal(stop), "signal", seconds)
    # Only waited on: a run that ends between a look and the wait is no fault, so there is no look.
    started = time.monotonic()
    try:
        return run.wait(seconds), time.monotonic() - started
    except subprocess.TimeoutExpired:
        return f"still running {seconds} s after the wait"


def sanitizer_faults(output):
    return [f"a sanitizer report ({r})" for r in SANITIZER_REPORTS if r in output]


def read_all(log):
    """What the program wrote to `log` so far."""
    log.flush()
    log.seek(0)
    return log.read()


def wait_for(condition, seconds, step=0.02):
    """True once condition() is, false when `seconds` pass first."""
    until = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > until:
            return False
        time.sleep(step)
    return True
