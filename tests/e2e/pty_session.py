"""The real program in a pseudo-terminal, for the journeys that look at the bytes it sends
and the timing of what it is sent: output kept with the time each piece arrived, input
written byte by byte when asked, the exit status as a shell reports it."""
import fcntl
import os
import pty
import re
import select
import signal
import struct
import sys
import termios
import time


class PtySession:
    def __init__(self, argv, env=None, cwd=None, rows=25, cols=80):
        environment = dict(os.environ)
        environment.pop("NO_COLOR", None)
        environment.update({"TERM": "xterm-256color", "LANG": "C.UTF-8", "LC_ALL": "C.UTF-8",
                            "CARDLAN_GOLFER": "Test Golfer"})
        environment.update(env or {})
        self.output = b""
        self.pieces = []  # (arrival time, bytes)
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            try:
                fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack("HHHH", rows, cols, 0, 0))
                if cwd:
                    os.chdir(cwd)
                os.execve(argv[0], argv, environment)
            finally:
                os._exit(127)
        self.status = None

    def read(self, timeout):
        """Reads what comes within `timeout` seconds; True when something came."""
        ready, _, _ = select.select([self.fd], [], [], max(0.0, timeout))
        if not ready:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            return False
        if not data:
            return False
        self.pieces.append((time.monotonic(), data))
        self.output += data
        return True

    def wait_for(self, pattern, timeout=10, start=0):
        """Waits until `pattern` (bytes) is in the output after offset `start`; the time it came."""
        deadline = time.monotonic() + timeout
        while pattern not in self.output[start:]:
            if time.monotonic() >= deadline:
                fail("%r did not come within %ss; the output ended with %r" % (pattern, timeout, self.output[-300:]))
            self.read(deadline - time.monotonic())
        return self.pieces[-1][0]

    def settle(self, quiet=0.3):
        """Reads until nothing has come for `quiet` seconds."""
        while self.read(quiet):
            pass

    def send(self, data):
        os.write(self.fd, data)

    def wait_exit(self, timeout=10):
        """The exit status as a shell shows it (128 + n for a signal n)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            self.read(0.05)
            pid, status = os.waitpid(self.pid, os.WNOHANG)
            if pid == self.pid:
                self.status = os.waitstatus_to_exitcode(status)
                self.status = 128 - self.status if self.status < 0 else self.status
                return self.status
        os.kill(self.pid, signal.SIGKILL)
        fail("the program did not end within %ss" % timeout)

    def voluntary_switches(self):
        with open("/proc/%d/status" % self.pid) as f:
            return int(re.search(r"voluntary_ctxt_switches:\s+(\d+)", f.read()).group(1))

    def close(self):
        if self.status is None:
            try:
                os.kill(self.pid, signal.SIGKILL)
                os.waitpid(self.pid, 0)
            except OSError:
                pass
        os.close(self.fd)


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


# SGR sequences that set a colour: 30-39, 40-49, 90-97, 100-107 (38 and 48 included).
_SGR = re.compile(rb"\x1b\[([0-9;]*)m")


def colour_codes(data):
    count = 0
    for match in _SGR.finditer(data):
        for part in match.group(1).split(b";"):
            if part and (30 <= int(part) <= 49 or 90 <= int(part) <= 107):
                count += 1
    return count
