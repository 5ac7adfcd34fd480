# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A known signal state for the launcher to start in, and what its game must report.

The launcher is started with every signal at its default but SIGUSR2 ignored, and with
SIGUSR1 blocked (preexec_fn=set_in_child); the game (gamewatch_probe with
GW_PROBE_SIGNALS set) writes its SigBlk and SigIgn lines, which must be EXPECTED: the
state the launcher was started with, whatever its toolkit did to its own since (it ignores
SIGPIPE once it has started).
"""
import signal

IGNORED = signal.SIGUSR2
BLOCKED = signal.SIGUSR1
EXPECTED = "SigBlk:\t%016x\nSigIgn:\t%016x\n" % (1 << (BLOCKED - 1), 1 << (IGNORED - 1))


def set_in_child():
    for sig in signal.valid_signals():
        try:
            signal.signal(sig, signal.SIG_DFL)
        except (OSError, ValueError):
            pass  # SIGKILL, SIGSTOP and the C library's own
    signal.signal(IGNORED, signal.SIG_IGN)
    signal.pthread_sigmask(signal.SIG_SETMASK, {BLOCKED})
