# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A private D-Bus session with the AT-SPI bus, for tests that look at the launcher as a
screen reader does.

    a = atspi.Session(x)
    a.start()                              # skips the test when the bus cannot start
    self.addCleanup(a.stop)
    run.env.update(a.env); run.env.pop("NO_AT_BRIDGE", None)
    tree = a.tree(pid)                     # through harness/atspi_client.py
    a.press(pid, "Play")

The session bus is our own dbus-daemon; the accessibility bus and its registry are
started by it on demand, as on a desktop, and end with it."""
import json
import os
import shutil
import subprocess
import sys
import unittest

CLIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_client.py")
TIMEOUT = 60


def client_python():
    """A Python that can read the accessibility bus (python3-gi), or None."""
    for candidate in (sys.executable, "/usr/bin/python3"):
        if candidate and os.path.exists(candidate) and subprocess.run(
                [candidate, "-c", "import gi; gi.require_version('Atspi', '2.0'); "
                 "from gi.repository import Atspi"], capture_output=True).returncode == 0:
            return candidate
    return None


class Session:
    def __init__(self, x):
        self.x = x
        self.daemon = None
        self.env = {}
        self.python = None

    def start(self):
        if shutil.which("dbus-daemon") is None or shutil.which("dbus-send") is None:
            raise unittest.SkipTest("no dbus-daemon: the accessibility bus cannot start")
        if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
            raise unittest.SkipTest("no at-spi-bus-launcher (at-spi2-core)")
        self.python = client_python()
        if self.python is None:
            raise unittest.SkipTest("no Python with python3-gi and the Atspi typelib")
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, text=True, env=dict(self.x.env))
        address = self.daemon.stdout.readline().strip()
        if not address:
            self.stop()
            raise unittest.SkipTest("the private session bus did not start")
        self.env = {"DBUS_SESSION_BUS_ADDRESS": address}
        # The accessibility bus starts when it is first asked for; asking here tells
        # whether it can start at all.
        env = dict(self.x.env, **self.env)
        probe = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                "/org/a11y/bus", "org.a11y.Bus.GetAddress"], env=env,
                               capture_output=True, text=True, timeout=TIMEOUT)
        if probe.returncode != 0 or "unix:" not in probe.stdout:
            self.stop()
            raise unittest.SkipTest("the accessibility bus cannot start: " + probe.stderr.strip())

    def stop(self):
        if self.daemon is not None:
            self.daemon.terminate()
            try:
                self.daemon.wait(10)
            except subprocess.TimeoutExpired:
                self.daemon.kill()
                self.daemon.wait()
            self.daemon.stdout.close()
            self.daemon = None

    def _client(self, args, check=True, timeout=TIMEOUT):
        env = dict(self.x.env)
        env.update(self.env)
        env.pop("NO_AT_BRIDGE", None)
        r = subprocess.run([self.python, CLIENT, *args], env=env, capture_output=True, text=True,
                           timeout=timeout)
        if check and r.returncode != 0:
            raise AssertionError("AT-SPI client %s failed: %s" % (args, r.stderr))
        return r

    def tree(self, pid):
        return json.loads(self._client(["tree", str(pid)]).stdout)

    def press(self, pid, name):
        return self._client(["press", str(pid), name]).stdout.strip()

    def focus(self, pid, name):
        return self._client(["focus", str(pid), name]).stdout.strip()
