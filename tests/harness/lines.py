# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A child process whose output lines are read by threads and awaited in order.

    program = LineProgram([exe, arg], env)
    program.send("taf")
    m = program.expect(r"dialog mapped xid=(\\d+)")   # the next line the pattern is found in
    program.take_until("done")                       # the lines up to one starting "done"
    program.stop(quit="quit")

Every line stays in `lines`; the waits hand them out from a cursor, so each line is taken
once and in order. Each wait has an upper bound and fails with the lines it took and what
stderr held; nothing sleeps for a fixed time.
"""
import os
import re
import subprocess
import threading
import time

from harness import xserver

DEFAULT_TIMEOUT = 30


class LineProgram:
    """args run with env. stdin True gives a pipe for send(), False /dev/null, None the
    test's own. stderr=None collects the standard error in `errors`; a file takes it
    instead. spawn starts the process (a display session's popen, which may run it as the
    session's user); spawn_kw goes to it as well."""

    def __init__(self, args, env, stdin=True, stderr=None, spawn=subprocess.Popen,
                 spawn_kw=None, name=None):
        self.args = [str(a) for a in args]
        self.name = name or os.path.basename(self.args[0])
        self.proc = spawn(
            self.args, env=env, text=True, bufsize=1,
            stdin={True: subprocess.PIPE, False: subprocess.DEVNULL}.get(stdin, stdin),
            stdout=subprocess.PIPE, stderr=subprocess.PIPE if stderr is None else stderr,
            **(spawn_kw or {}))
        self.lines = []
        self.errors = []
        self._cursor = 0
        self._open = {"out": True, "err": stderr is None}
        self._cond = threading.Condition()
        self._readers = [threading.Thread(target=self._read, args=(self.proc.stdout, self.lines,
                                                                    "out"), daemon=True)]
        if stderr is None:
            self._readers.append(threading.Thread(
                target=self._read, args=(self.proc.stderr, self.errors, "err"), daemon=True))
        for reader in self._readers:
            reader.start()

    def _read(self, stream, into, which):
        for line in stream:
            with self._cond:
                into.append(line.rstrip("\n"))
                self._cond.notify_all()
        with self._cond:
            self._open[which] = False
            self._cond.notify_all()

    # --- waiting for lines ------------------------------------------------------------

    def _take(self, test, what, timeout):
        """(test's true result, the lines taken) for the next line test accepts."""
        taken = []
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                while self._cursor < len(self.lines):
                    line = self.lines[self._cursor]
                    self._cursor += 1
                    taken.append(line)
                    found = test(line)
                    if found:
                        return found, taken
                if not self._open["out"]:
                    raise AssertionError("%s ended (status %s) before %s; got %r; stderr %r"
                                         % (self.name, self.proc.poll(), what, taken[-30:],
                                            self.stderr_text()))
                left = deadline - time.monotonic()
                if left <= 0:
                    raise AssertionError("%s: no %s within %ss; got %r; stderr %r"
                                         % (self.name, what, timeout, taken[-30:],
                                            self.stderr_text()))
                self._cond.wait(left)

    def take_until(self, match, timeout=DEFAULT_TIMEOUT):
        """The lines up to and including the first for which match(line) is true (a
        string matches the lines starting with it)."""
        if isinstance(match, str):
            prefix = match
            match = lambda line: line.startswith(prefix)
        return self._take(match, "matching line", timeout)[1]

    def wait_for(self, prefix, timeout=DEFAULT_TIMEOUT):
        """The next line that starts with prefix."""
        return self._take(lambda l: l if l.startswith(prefix) else None,
                          "line %r" % prefix, timeout)[0]

    def expect(self, pattern, timeout=DEFAULT_TIMEOUT):
        """The match of the next line pattern is found in (re.search)."""
        regex = re.compile(pattern)
        return self._take(regex.search, "line with %r" % pattern, timeout)[0]

    def wait_line(self, pattern, timeout=DEFAULT_TIMEOUT):
        """The match of the next line that matches pattern from its start (re.match)."""
        regex = re.compile(pattern)
        return self._take(regex.match, "line matching %r" % pattern, timeout)[0]

    def mark(self):
        """Where the next wait starts; taken_since(mark) gives the lines taken after it."""
        with self._cond:
            return self._cursor

    def taken_since(self, mark):
        with self._cond:
            return self.lines[mark:self._cursor]

    def all_lines(self, pattern):
        """Every line so far, taken or not, that matches pattern from its start."""
        regex = re.compile(pattern)
        with self._cond:
            return [l for l in self.lines if regex.match(l)]

    def wait_stderr(self, pattern, count=1, timeout=DEFAULT_TIMEOUT):
        """Waits until count lines of stderr match pattern from their start; returns them."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                found = [l for l in self.errors if regex.match(l)]
                if len(found) >= count:
                    return found
                left = deadline - time.monotonic()
                if left <= 0 or not self._open["err"]:
                    raise AssertionError("%s: no %d stderr lines matching %r; stderr:\n%s"
                                         % (self.name, count, pattern, self.stderr_text()))
                self._cond.wait(left)

    def stderr_text(self):
        return "\n".join(self.errors)

    # --- talking to it and ending it --------------------------------------------------

    def send(self, text):
        self.proc.stdin.write(text + "\n")
        self.proc.stdin.flush()

    def stop(self, quit=None, timeout=10):
        """Sends quit (when given) and closes stdin, kills the process after timeout
        seconds, then lets the readers drain the pipes. Returns the exit status."""
        if self.proc.poll() is None:
            try:
                if quit is not None:
                    self.send(quit)
                if self.proc.stdin:
                    self.proc.stdin.close()
            except (BrokenPipeError, OSError):
                pass
            try:
                self.proc.wait(timeout)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        for reader in self._readers:
            reader.join(timeout)
        for stream in (self.proc.stdout, self.proc.stderr):
            if stream:
                stream.close()
        return self.proc.returncode

    def end(self, grace=10):
        """Ends the process (asked, then killed after grace seconds) without waiting for
        its pipes: a process it started (a URL handler) may still hold them."""
        xserver.end_process(self.proc, grace)
        return self.proc.returncode
