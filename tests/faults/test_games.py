# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The launcher waits for the real end of a game, 100 times over, for four kinds of game.

Each kind runs as a shell game under the real `vur` (launch-at-once container) 100 times,
several launchers at once, each with a bundle of its own (one bundle runs one copy of its
game at a time). The last process of the game's session writes a marker just before it
ends; when a launcher exits the marker must already be there (the order of events), the
exit status is 0, and the launcher has not outlived the marker by more than a notice takes
(bounded generously, so only a missed or polled end shows).

    fork     the game forks a child that ends 0.2 s after the game itself
    daemon   the game double-forks a helper into a session of its own, which lives on
             until the test lets it go: the launcher must end with the game, leaving the
             helper running (the helper must not have written its marker when it exits)
    crash    the game dies of SIGSEGV
    instant  the game exits at once
"""
import concurrent.futures
import os
import shutil
import subprocess
import tempfile
import time
import unittest

from harness import bundle

RUNS = 100
CONCURRENT = 12
# A notice takes milliseconds; this bound only catches a launcher that saw a wrong end or
# found the real one late.
MAX_LAG = 3.0
LAUNCHER_TIMEOUT = 60

GAMES = {
    "fork": """#!/bin/sh
echo > "$VUR_FAULT_MARKS/game"
( sleep 0.2; echo > "$VUR_FAULT_MARKS/last" ) &
exit 0
""",
    "daemon": """#!/bin/sh
echo > "$VUR_FAULT_MARKS/game"
( setsid sh -c 'read x < "$VUR_FAULT_MARKS/release"; echo > "$VUR_FAULT_MARKS/helper"' \
    </dev/null >/dev/null 2>&1 & )
echo > "$VUR_FAULT_MARKS/last"
exit 0
""",
    "crash": """#!/bin/sh
ulimit -c 0
echo > "$VUR_FAULT_MARKS/game"
echo > "$VUR_FAULT_MARKS/last"
kill -SEGV $$
""",
    "instant": """#!/bin/sh
echo > "$VUR_FAULT_MARKS/game"
echo > "$VUR_FAULT_MARKS/last"
exit 0
""",
}


class GameFaults(unittest.TestCase):
    def run_many(self, kind):
        with tempfile.TemporaryDirectory(prefix="vur-games-%s-" % kind) as tmp:
            first = bundle.make_bundle(os.path.join(tmp, "bundle0"),
                                       manifest={"launch_at_once": True})
            first.add_script_game("/Game", GAMES[kind])
            # One bundle for each launcher running at the same time.
            bundles = [first] + [bundle.Bundle(shutil.copytree(first.path, os.path.join(tmp, "bundle%d" % n),
                                                               symlinks=True), first.key_text)
                                 for n in range(1, CONCURRENT)]
            runs = [(bundles[n % CONCURRENT], os.path.join(tmp, "run%03d" % n)) for n in range(RUNS)]
            slots = [runs[n::CONCURRENT] for n in range(CONCURRENT)]
            with concurrent.futures.ThreadPoolExecutor(CONCURRENT) as pool:
                results = [r for slot in pool.map(lambda s: [self.one_run(*run, kind) for run in s], slots)
                           for r in slot]
            failures = [r for r in results if r]
            self.assertEqual(failures, [], "%d of %d runs failed, first: %s" %
                             (len(failures), RUNS, failures[:3]))

    def one_run(self, b, marks, kind):
        """Runs the launcher once; returns a description of what went wrong, or None."""
        os.makedirs(marks)
        if kind == "daemon":
            os.mkfifo(os.path.join(marks, "release"))
            try:
                return self.launch(b, marks)
            finally:
                self.release_helper(marks)
        return self.launch(b, marks)

    def release_helper(self, marks):
        """Lets the detached helper end; it must still have been waiting."""
        if os.path.exists(os.path.join(marks, "helper")) or not os.path.exists(os.path.join(marks, "game")):
            return
        with open(os.path.join(marks, "release"), "w") as f:  # opens once the helper waits
            f.write("go\n")

    def launch(self, b, marks):
        env = b.env({"VUR_FAULT_MARKS": marks})
        with open(os.path.join(marks, "launcher.err"), "wb") as err:
            proc = subprocess.Popen([b.vur], env=env, stdin=subprocess.DEVNULL,
                                    stdout=subprocess.DEVNULL, stderr=err)
            try:
                status = proc.wait(LAUNCHER_TIMEOUT)
            except subprocess.TimeoutExpired:
                proc.kill()
                proc.wait()
                return "%s: the launcher did not end" % marks
        exited = time.time_ns()
        last = os.path.join(marks, "last")
        if status != 0:
            return "%s: exit status %d" % (marks, status)
        if not os.path.exists(os.path.join(marks, "game")):
            return "%s: the game did not run" % marks
        if not os.path.exists(last):
            return "%s: the launcher ended before the game's last process" % marks
        lag = (exited - os.stat(last).st_mtime_ns) / 1e9
        if lag > MAX_LAG:
            return "%s: the launcher outlived the game by %.3f s" % (marks, lag)
        if os.path.exists(os.path.join(marks, "helper")):
            return "%s: the launcher waited for the helper in a session of its own" % marks
        return None

    def test_fork(self):
        self.run_many("fork")

    def test_daemon(self):
        self.run_many("daemon")

    def test_crash(self):
        self.run_many("crash")

    def test_instant(self):
        self.run_many("instant")


if __name__ == "__main__":
    unittest.main()
