# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Reference tests: each folder here holds a `manifest` naming what to draw (the demo
bundle, or a fixture product) and the pictures expected of it, drawn through the screens'
display-free painting (`vurpack preview`) and compared pixel for pixel. On a difference
the test writes, beside the picture drawn, a diff image (differing pixels red, the rest the
expected picture faded) and names both.

    python3 reftest.py                 run every case (as ctest does)
    python3 reftest.py --update CASE   draw CASE's pictures again as its expected ones

Manifest lines: `source demo` or `source fixture NAME` (tests/fixtures/NAME/manifest.ini),
then one `picture FILE` per expected picture; `#` starts a comment."""
import os
import subprocess
import sys
import tempfile
import unittest

from harness import gui, png

HERE = os.path.dirname(os.path.abspath(__file__))


class Case:
    def __init__(self, folder):
        self.folder = folder
        self.name = os.path.basename(folder)
        self.source = None
        self.pictures = []
        path = os.path.join(folder, "manifest")
        with open(path, encoding="utf-8") as f:
            for number, line in enumerate(f, 1):
                words = line.split("#", 1)[0].split()
                if not words:
                    continue
                if words[0] == "source" and len(words) in (2, 3):
                    self.source = words[1:]
                elif words[0] == "picture" and len(words) == 2:
                    self.pictures.append(words[1])
                else:
                    raise ValueError("%s:%d: not a manifest line: %s" % (path, number, line.strip()))
        if self.source is None or not self.pictures:
            raise ValueError("%s: needs a source line and at least one picture" % path)

    def source_path(self):
        if self.source == ["demo"]:
            return os.path.join(os.environ["VUR_BUILD_DIR"], "demo", "Demo")
        if len(self.source) == 2 and self.source[0] == "fixture":
            return gui.source_path("tests", "fixtures", self.source[1], "manifest.ini")
        raise ValueError("%s: unknown source %s" % (self.name, " ".join(self.source)))


def cases():
    found = []
    for name in sorted(os.listdir(HERE)):
        if os.path.isfile(os.path.join(HERE, name, "manifest")):
            found.append(Case(os.path.join(HERE, name)))
    return found


def draw(source, out):
    """Every picture vurpack preview draws of source, into the folder out."""
    done = subprocess.run([gui.bin_path("vurpack"), "preview", source, "--out", out],
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        raise AssertionError("vurpack preview %s failed:\n%s" % (source, done.stderr))


def write_diff(path, width, height, expected, drawn):
    def pixel(x, y):
        i = (y * width + x) * 4
        if expected[i:i + 4] != drawn[i:i + 4]:
            return (255, 0, 0)
        return tuple(128 + expected[i + c] // 2 for c in range(3))
    png.write_png(path, width, height, pixel)


def compare(expected_path, drawn_path):
    """None when the two pictures are the same pixel for pixel, else what differs (and the
    diff image written beside the drawn picture)."""
    ew, eh, expected = png.read_png(expected_path)
    dw, dh, drawn = png.read_png(drawn_path)
    if (ew, eh) != (dw, dh):
        return "%s is %dx%d, %s %dx%d" % (drawn_path, dw, dh, expected_path, ew, eh)
    if expected == drawn:
        return None
    differing = [i // 4 for i in range(0, len(expected), 4) if expected[i:i + 4] != drawn[i:i + 4]]
    first = differing[0]
    diff = drawn_path[:-len(".png")] + ".diff.png"
    write_diff(diff, ew, eh, expected, drawn)
    i = first * 4
    return ("%s differs from %s in %d pixels, the first at (%d, %d): expected RGBA %s, drawn "
            "%s; diff image %s" % (drawn_path, expected_path, len(differing), first % ew,
                                   first // ew, tuple(expected[i:i + 4]), tuple(drawn[i:i + 4]),
                                   diff))


def check_case(case, out):
    """What differs between case's expected pictures and those drawn into out now."""
    draw(case.source_path(), out)
    said = []
    for name in case.pictures:
        drawn = os.path.join(out, name)
        if not os.path.exists(drawn):
            said.append("%s: vurpack preview drew no %s" % (case.name, name))
            continue
        problem = compare(os.path.join(case.folder, name), drawn)
        if problem:
            said.append("%s: %s" % (case.name, problem))
    return said


def results_folder():
    """Where the pictures drawn stay for a look after a failure: in the build tree."""
    folder = os.path.join(os.environ.get("VUR_BUILD_DIR", tempfile.gettempdir()), "reftests")
    os.makedirs(folder, exist_ok=True)
    return folder


class ReferenceTest(unittest.TestCase):
    def test_every_case_draws_its_expected_pictures(self):
        found = cases()
        self.assertTrue(found, "no reference cases under %s" % HERE)
        for case in found:
            with self.subTest(case.name):
                out = tempfile.mkdtemp(prefix=case.name + "-", dir=results_folder())
                said = check_case(case, out)
                self.assertEqual(said, [], "\n" + "\n".join(said))


def update(name):
    case = Case(os.path.join(HERE, name))
    with tempfile.TemporaryDirectory(prefix="vur-reftest-") as out:
        draw(case.source_path(), out)
        for picture in case.pictures:
            with open(os.path.join(out, picture), "rb") as f:
                data = f.read()
            with open(os.path.join(case.folder, picture), "wb") as f:
                f.write(data)
            print("%s: %s" % (case.name, picture))


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--update":
        update(sys.argv[2])
    else:
        unittest.main()
