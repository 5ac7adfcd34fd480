# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The one shape of the harness's servers and sessions as context managers."""


class Started:
    """with Thing() as t: calls t.start() on the way in and t.stop() on the way out."""

    def __enter__(self):
        self.start()
        return self

    def __exit__(self, *exc):
        self.stop()
