# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The checker of a publisher's files: each mistake made once in a fresh `vurpack init`
product and run through build, bundle, check and preview alike, with the exit status and
the FILE:LINE its line names; warnings pass unless --strict. A clean product and the demo
pass with no warning."""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

from harness import png

BIN = os.environ["VUR_BIN_DIR"]
BUILD = os.path.dirname(BIN)
DEMO_BUNDLE = os.path.join(BUILD, "demo", "Demo")
DEMO_MANIFEST = os.path.join(BUILD, "demo", "product", "demo.manifest")


def vurpack(*args):
    return subprocess.run([os.path.join(BIN, "vurpack"), *args], capture_output=True,
                          text=True, timeout=120)


def line_of(path, start):
    """The 1-based number of the first line of path that starts with start."""
    with open(path, "rb") as f:
        for number, line in enumerate(f.read().split(b"\n"), 1):
            if line.startswith(start.encode()):
                return number
    raise AssertionError("%s has no line starting with %r" % (path, start))


def replace_line(path, start, new):
    """Replaces the first line starting with start by new (bytes or str); None removes it."""
    with open(path, "rb") as f:
        lines = f.read().split(b"\n")
    number = line_of(path, start)
    if new is None:
        del lines[number - 1]
    else:
        lines[number - 1] = new if isinstance(new, bytes) else new.encode()
    with open(path, "wb") as f:
        f.write(b"\n".join(lines))
    return number


def append_line(path, text):
    with open(path, "ab") as f:
        f.write(text if isinstance(text, bytes) else text.encode())
        f.write(b"\n")
    with open(path, "rb") as f:
        return f.read().rstrip(b"\n").count(b"\n") + 1


class Product:
    def __init__(self, root):
        self.root = root
        self.dir = os.path.join(root, "product")
        done = vurpack("init", self.dir)
        if done.returncode != 0:
            raise AssertionError(done.stderr)
        with open(os.path.join(self.dir, "key.txt")) as f:
            self.key = f.read().strip()
        self.manifest = os.path.join(self.dir, "manifest.ini")
        self.strings = os.path.join(self.dir, "strings.txt")
        self.lower = os.path.join(self.dir, "lower.png")
        self.upper = os.path.join(self.dir, "upper.png")

    def runs(self, strict=False):
        """(command, CompletedProcess, whether it wrote its output, or None for check)."""
        flag = ["--strict"] if strict else []
        out = os.path.join(self.root, "out.vur")
        folder = os.path.join(self.root, "Bundle")
        pictures = os.path.join(self.root, "preview")
        results = [
            ("build", vurpack("build", self.manifest, self.key, out, *flag), out),
            ("bundle", vurpack("bundle", self.manifest, self.key, "--game",
                               os.path.join(self.dir, "game"), "--out", folder, *flag), folder),
            ("check", vurpack("check", self.manifest, *flag), None),
        ]
        if not strict:  # preview has no --strict: a warning never stops a preview
            results.append(("preview", vurpack("preview", self.manifest, "--out", pictures),
                            os.path.join(pictures, "screen.png")))
        results = [(command, done, None if written is None else os.path.exists(written))
                   for command, done, written in results]
        for path in (out, folder, pictures):
            if os.path.isdir(path):
                shutil.rmtree(path)
            elif os.path.exists(path):
                os.remove(path)
        return results


def small_picture(p):
    with open(p.lower, "wb") as f:
        f.write(png.png_bytes(100, 100, lambda x, y: (x, y, 0)))
    return p.manifest, line_of(p.manifest, "lower=")


def text_picture(p):
    with open(p.upper, "wb") as f:
        f.write(b"this is no picture\n")
    return p.manifest, line_of(p.manifest, "upper=")


def linked_picture(p):
    outside = os.path.join(p.root, "elsewhere")
    os.makedirs(outside)
    real = os.path.join(outside, "art.png")
    shutil.move(p.upper, real)
    os.symlink(real, p.upper)
    return p.upper, None


def unknown_manifest_key(p):
    return p.manifest, replace_line(p.manifest, "name=", "nmae=My Game")


# name, mistake (returns the file and line the finding names; None: no line), kind, text
CASES = [
    ("no equals sign", lambda p: (p.strings, append_line(p.strings, "thanks for playing")),
     "error", '"thanks for playing" has no "="'),
    ("a key twice", lambda p: (p.strings, append_line(p.strings, "thx=Thanks again")),
     "error", '"thx" is given twice, first at %s:{thx}'),
    ("space around =", lambda p: (p.strings, replace_line(p.strings, "thx=", "thx = Thank you")),
     "error", 'space around "=": the key is "thx ", which the launcher never looks up: '
              'write "thx=Thank you"'),
    ("empty required value", lambda p: (p.strings, replace_line(p.strings, "thx=", "thx=")),
     "error", 'the text of "thx" is empty'),
    ("empty optional value",
     lambda p: (p.strings, replace_line(p.strings, "accplay=", "accplay=")),
     "warning", 'the text of "accplay" is empty'),
    ("unknown key", lambda p: (p.strings, append_line(p.strings, "clifyhalsb=Click here")),
     "warning", '"clifyhalsb" is a key the launcher never reads (did you mean "clifyhalsub"?)'),
    ("missing required string",
     lambda p: (replace_line(p.strings, "thx=", None), (p.strings, None))[1],
     "error", 'no entry for "thx" (box after a click on the already-subscribed text: caption)'),
    ("invalid UTF-8 in the strings", lambda p: (p.strings, append_line(p.strings, b"k=\xff")),
     "error", "is not valid UTF-8"),
    ("picture too small", small_picture, "error",
     "is 100x100, smaller than the 700x397 the screen is drawn for"),
    ("not a picture", text_picture, "error", "is not a JPEG or PNG picture that decodes whole"),
    ("picture through a link out of the folder", linked_picture, "warning",
     "the upper picture is reached through a link that leads out of the product folder"),
    ("NUL byte in a manifest value",
     lambda p: (p.manifest, replace_line(p.manifest, "name=", b"name=My\0Game")),
     "error", "holds a NUL byte"),
    ("unknown manifest key", unknown_manifest_key, "error",
     "unknown key [product] nmae (did you mean name?)"),
    ("plain http sign-up to another host",
     lambda p: (p.manifest, replace_line(p.manifest, "subscribe_url=",
                                         "subscribe_url=http://example.com/s?p=%%s&e=%%s")),
     "warning", "[product] subscribe_url is plain http:// to example.com"),
    ("plain http tell-a-friend to another host",
     lambda p: (p.manifest, replace_line(
         p.manifest, "tell_a_friend_url=",
         "tell_a_friend_url=http://mail.example.com:8080/t?a=%%s&b=%s&c=%%s&d=%%s&e=%%s")),
     "warning", "[product] tell_a_friend_url is plain http:// to mail.example.com"),
]


class CheckerTest(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="vurpack-checker-")

    def tearDown(self):
        shutil.rmtree(self.root)

    def test_each_mistake_through_build_bundle_check_and_preview(self):
        for name, mistake, kind, text in CASES:
            with self.subTest(name):
                root = os.path.join(self.root, name.replace(" ", "-"))
                os.makedirs(root)
                p = Product(root)
                thx = line_of(p.strings, "thx=")
                path, line = mistake(p)
                where = path if line is None else "%s:%d" % (path, line)
                expected = text.replace("{thx}", str(thx)) % p.strings if "%s" in text else text
                for strict in (False, True):
                    for command, done, written in p.runs(strict):
                        context = "%s%s:\n%s" % (command, " --strict" if strict else "",
                                                 done.stderr)
                        fails = kind == "error" or strict
                        self.assertEqual(done.returncode, 1 if fails else 0, context)
                        # One line names the mistake, its file and line, and what is wrong.
                        named = [l for l in done.stderr.splitlines() if where + ": " in l and
                                 expected in l]
                        self.assertEqual(len(named), 1, context)
                        if kind == "warning":
                            self.assertTrue(named[0].startswith("warning: " + where + ": "),
                                            context)
                        elif named[0].startswith("error: "):
                            self.assertTrue(named[0].startswith("error: " + where + ": "),
                                            context)
                        else:  # a manifest the loader refuses: the command's own line
                            self.assertTrue(named[0].startswith("vurpack %s: %s: "
                                                                % (command, where)), context)
                        if written is not None:
                            self.assertEqual(written, not fails, context)

    def test_loopback_templates_and_a_clean_product_pass_with_no_warning(self):
        p = Product(self.root)
        replace_line(p.manifest, "subscribe_url=",
                     "subscribe_url=http://127.0.0.1:8642/s?p=%%s&e=%%s")
        replace_line(p.manifest, "tell_a_friend_url=",
                     "tell_a_friend_url=http://[::1]:9/t?a=%%s&b=%s&c=%%s&d=%%s&e=%%s")
        for strict in (False, True):
            for command, done, written in p.runs(strict):
                with self.subTest(command=command, strict=strict):
                    self.assertEqual(done.returncode, 0, done.stderr)
                    self.assertNotIn("warning", done.stderr)
                    self.assertNotIn("error", done.stderr)

    @unittest.skipUnless(os.path.isdir(DEMO_BUNDLE), "the demo bundle is not built")
    def test_the_demo_passes_with_no_warning(self):
        for source in (DEMO_BUNDLE, DEMO_MANIFEST):
            with self.subTest(source):
                done = vurpack("check", source, "--strict")
                self.assertEqual((done.returncode, done.stderr), (0, ""))
                # A bundle's check first notes the C library its launcher needs.
                self.assertRegex(done.stdout, r"(\Anote: [^\n]*: needs the GNU C library [0-9.]+ "
                                 r"or later\n)?ok: %s \(0 warnings\)\n\Z" % re.escape(source))

    def test_check_of_a_container_names_its_entries(self):
        p = Product(self.root)
        replace_line(p.strings, "thx=", "thx=")
        append_line(p.strings, "clifyhalsb=x")
        out = os.path.join(self.root, "odd.vur")
        done = vurpack("build", p.manifest, p.key, out, "--unchecked")
        self.assertEqual(done.returncode, 0, done.stderr)
        done = vurpack("check", out, p.key)
        self.assertEqual(done.returncode, 1)
        lines = done.stderr.splitlines()
        self.assertIn('error: %s: entry "thx": the text of "thx" is empty: box after a click on '
                      'the already-subscribed text: caption shows nothing' % out, lines)
        self.assertIn('warning: %s: entry "clifyhalsb": "clifyhalsb" is a key the launcher '
                      'never reads (did you mean "clifyhalsub"?)' % out, lines)


if __name__ == "__main__":
    unittest.main()
