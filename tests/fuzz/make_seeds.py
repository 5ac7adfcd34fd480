# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Seed corpora for the fuzz targets, made from the readable fixtures.

    make_seeds.py VURPACK FIXTURES OUT

OUT/container: each fixture built, as the container file and as its clear block;
OUT/string_table: each fixture's string-table block (two position bytes first);
OUT/line_reader: launch configurations.
"""
import json
import os
import subprocess
import sys

KEY = "123456789"  # the key the container fuzzer opens containers with


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def main(vurpack, fixtures, out):
    for sub in ("container", "string_table", "line_reader"):
        os.makedirs(os.path.join(out, sub), exist_ok=True)
    for name in sorted(os.listdir(fixtures)):
        manifest = os.path.join(fixtures, name, "manifest.ini")
        if not os.path.exists(manifest):
            continue
        container = os.path.join(out, "container", name + ".vur")
        clear = os.path.join(out, "container", name + ".clear")
        # The fixtures include broken ones, and the fuzzer's key is no publisher's: unchecked.
        subprocess.run([vurpack, "build", manifest, KEY, container, "--mask",
                        "0011223344556677", "--unchecked"], check=True)
        subprocess.run([vurpack, "dump", container, KEY, clear], check=True)
        report = json.loads(subprocess.run([vurpack, "inspect", container, KEY], check=True,
                                           capture_output=True, text=True).stdout)
        start = report["record"]["string_table"]["offset"]
        end = report["record"]["lower_picture"]["block_offset"]
        with open(clear, "rb") as f:
            block = f.read()[start:end]
        write(os.path.join(out, "string_table", name), b"\0\0" + block)
    lines = {
        "plain": b"123456789\n/Contents/MacOS/Game.app\nGame\n",
        "crlf": b"123456\r\n/Game\r\nGame\r\n",
        "no-final-line-feed": b"123\n/Game\nGame",
        "extra-lines": b"1\n2\n3\n4\n5\n",
        "mac-roman": b"123\n/Caf\x8e.app\nCaf\x8e\n",
        "long-line": b"9" * 4095 + b"\n" + b"8" * 4096 + b"\n",
    }
    for name, data in lines.items():
        write(os.path.join(out, "line_reader", name), data)


if __name__ == "__main__":
    main(*sys.argv[1:4])
