# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Small file helpers for tests."""


def read_text(path, missing=None):
    """The whole text of path, or missing when there is no such file (yet)."""
    try:
        with open(path) as f:
            return f.read()
    except FileNotFoundError:
        return missing
