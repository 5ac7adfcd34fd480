# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A process's memory as the kernel counts it, from /proc/PID/status."""


def status_kib(pid, field):
    """The field's value in KiB ("VmRSS", resident now; "VmHWM", the peak resident)."""
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    raise AssertionError("/proc/%d/status has no %s" % (pid, field))
