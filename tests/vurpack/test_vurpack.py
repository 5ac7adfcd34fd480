# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""vurpack build -> inspect -> check, over the readable fixtures in tests/fixtures/."""
import json
import os
import shutil
import struct
import subprocess
import tempfile
import unittest

from harness import bundle, png

BIN = os.environ["VUR_BIN_DIR"]
FIXTURES = os.path.join(os.environ["VUR_SOURCE_DIR"], "tests", "fixtures")
VURPACK = os.path.join(BIN, "vurpack")
KEY = "123045067"  # three key bytes: a key of another length cannot open it
MASK = "0123456789abcdef"
SCREEN_KEYS = bundle.SCREEN_KEYS


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run(*args):
    return subprocess.run([VURPACK, *args], capture_output=True, text=True, timeout=60)


def utf16(text):
    return text.encode("utf-16-le", "surrogatepass") + b"\0\0"


def narrow(data):
    return data + b"\0"


def record(name="P", table=b"T\0" + struct.pack("<i", 0), pictures=None):
    """Clear record bytes: flags and texts, a table block, two picture blocks."""
    out = b"\1" + utf16(name) + utf16("") + utf16("") + utf16("") + b"\0" + table
    if pictures is None:
        pictures = [(b"lo", 0, b""), (b"up", 0, b"")]
    for pname, length, data in pictures:
        out += narrow(pname) + struct.pack("<i", length) + data
    return out


class VurpackTest(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp(prefix="vurpack-test-")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def path(self, name):
        return os.path.join(self.dir, name)

    def build(self, fixture, key=KEY, mask=MASK, unchecked=False):
        out = self.path(fixture + ".vur")
        args = ["build", os.path.join(FIXTURES, fixture, "manifest.ini"), key, out]
        if unchecked:  # a fixture made to show how the launcher reads a mistake
            args.append("--unchecked")
        if mask:
            args += ["--mask", mask]
        done = run(*args)
        self.assertEqual(done.returncode, 0, done.stderr)
        return out

    def inspect(self, container, key=KEY):
        done = run("inspect", container, key)
        return done.returncode, json.loads(done.stdout)

    def write(self, name, data):
        with open(self.path(name), "wb") as f:
            f.write(data)
        return self.path(name)

    def check_error(self, container, key=KEY):
        done = run("check", container, key)
        self.assertEqual(done.returncode, 1, done.stdout + done.stderr)
        lines = done.stderr.splitlines()
        self.assertEqual(len(lines), 1, done.stderr)
        self.assertTrue(lines[0].startswith("error: " + container + ": "), lines[0])
        return lines[0][len("error: " + container + ": "):]

    def test_round_trip_of_the_basic_fixture(self):
        container = self.build("basic")
        status, report = self.inspect(container)
        self.assertEqual(status, 0)
        self.assertTrue(report["accepted"])
        self.assertIsNone(report["error"])
        header = report["header"]
        self.assertEqual(header["length"], os.path.getsize(container))
        self.assertEqual(header["mask"], MASK)
        self.assertEqual(header["stored_checksum"], header["computed_checksum"])
        rec = report["record"]
        self.assertTrue(rec["launch_at_once"])
        self.assertEqual(rec["product_name"], "Fixture Game")
        self.assertEqual(rec["link_url"], "http://127.0.0.1:9/fixture")
        self.assertEqual(rec["subscribe_url"], "http://127.0.0.1:9/subscribe?product=%%s&email=%%s")
        self.assertEqual(rec["tell_a_friend_url"], "http://127.0.0.1:9/tell?name=%%s&product=%s"
                         "&email=%%s&friend=%%s&friendemail=%%s")
        self.assertFalse(rec["no_tell_a_friend"])
        table = rec["string_table"]
        self.assertEqual(table["name"], "FixtureStrings")
        self.assertEqual(sorted(table["entries"]), sorted(SCREEN_KEYS))
        self.assertEqual(table["count"], len(SCREEN_KEYS))
        self.assertEqual(table["entries"]["tellafrexp"],
                         "Enter your details and your friend's\nand we will send them a note.")
        self.assertEqual(rec["end"], header["length"])

        # The pictures lie where inspect says, byte for byte, counted from byte 0.
        clear = self.path("clear")
        self.assertEqual(run("dump", container, KEY, clear).returncode, 0)
        with open(clear, "rb") as f:
            block = f.read()
        for which, size in (("lower", (700, 397)), ("upper", (700, 300))):
            picture = rec[which + "_picture"]
            with open(os.path.join(FIXTURES, "basic", which + ".png"), "rb") as f:
                data = f.read()
            self.assertEqual(picture["name"], which + ".png")
            self.assertEqual(picture["length"], len(data))
            self.assertEqual(block[picture["offset"]:picture["offset"] + picture["length"]], data)
            self.assertEqual((picture["format"], picture["decodes"]), ("png", True))
            self.assertEqual((picture["width"], picture["height"]), size)

        done = run("check", container, KEY)
        self.assertEqual(done.returncode, 0, done.stderr)
        self.assertEqual(done.stderr, "")
        self.assertTrue(done.stdout.startswith("ok: "))

    def test_escapes_resolved_and_first_duplicate_wins(self):
        status, report = self.inspect(self.build("escapes", unchecked=True))
        self.assertEqual(status, 0)
        rec = report["record"]
        self.assertFalse(rec["launch_at_once"])
        self.assertEqual(rec["product_name"], "Escapes Café")
        self.assertIsNone(rec["subscribe_url"])
        self.assertEqual(rec["string_table"]["entries"], {
            "lines": "one\ntwo",
            "tabs": "a\tb",
            "kept": "\\p stays",
            "trailing": "ends here",
            "pair": "\\\n",
            "split": "a=b=c",
            "noequals": "",
            "": "the empty key",
            "dup": "first",
            "café": "Mac Roman key",
            "emptyvalue": "",
            "inline": "from the manifest",
        })
        self.assertEqual(rec["string_table"]["count"], 14)

    def test_mask_makes_builds_reproducible(self):
        first = read(self.build("basic"))
        second = read(self.build("basic"))
        self.assertEqual(first, second)
        random_one = read(self.build("basic", mask=None))
        self.assertEqual(len(random_one), len(first))
        self.assertEqual(self.inspect(self.path("basic.vur"))[0], 0)

    def test_check_rejects_every_damaged_byte_from_offset_16(self):
        container = self.build("basic")
        data = read(container)
        offsets = [0, 7, 8, 11, 16, 17, 18, 19, 20, len(data) // 2, len(data) - 2, len(data) - 1]
        for offset in offsets:
            damaged = bytearray(data)
            damaged[offset] ^= 0x40
            path = self.write("damaged.vur", damaged)
            with self.subTest(offset=offset):
                self.assertTrue(self.check_error(path).startswith("checksum mismatch: stored "))
        for offset in (12, 13, 14, 15):  # reserved, not covered by the checksum
            damaged = bytearray(data)
            damaged[offset] ^= 0xFF
            path = self.write("reserved.vur", damaged)
            with self.subTest(offset=offset):
                self.assertEqual(run("check", path, KEY).returncode, 0)

    def test_check_names_each_fault(self):
        container = self.build("basic")
        data = read(container)
        big = self.write("big.vur", data + bytes(1048577 - len(data)))
        self.assertEqual(self.check_error(big),
                         "container is 1048577 bytes, over the 1048576-byte (1 MiB) limit")
        self.assertEqual(self.check_error(container, "255"), 'key text "255" gives an empty key')
        self.assertEqual(self.check_error(container, ""), 'key text "" gives an empty key')
        self.assertTrue(self.check_error(container, "12345").startswith("checksum mismatch"))
        self.assertTrue(self.check_error(container, "1" * 763).startswith("key text is 763"))
        self.assertTrue(self.check_error(self.path("missing.vur")).startswith("cannot read "))

        # Containers the writer would refuse, scrambled by hand.
        endless = b"\1" + b"\0\0" * 4 + b"\0" + b"a" * (1048576 - 19 - 10)
        path = self.write("endless.vur", bundle.scramble(endless, KEY))
        self.assertEqual(self.check_error(path),
                         "string table name at offset 29 runs past the end of the buffer")
        long_name = record(pictures=[(b"n" * 300, 0, b""), (b"up", 0, b"")])
        path = self.write("long.vur", bundle.scramble(long_name, KEY))
        offset = 19 + len(long_name) - (301 + 4) - (3 + 4)
        self.assertEqual(self.check_error(path),
                         "lower picture name at offset %d is 300 bytes, over the 255-byte limit"
                         % offset)
        prefix = record(table=b"", pictures=[])
        table = b"T\0" + struct.pack("<i", 1) + b"a" * (1048576 - 19 - len(prefix) - 6)
        path = self.write("table.vur", bundle.scramble(prefix + table, KEY))
        self.assertEqual(os.path.getsize(path), 1048576)
        self.assertEqual(self.check_error(path), "string table entry at offset %d runs past the "
                         "end of the buffer" % (19 + len(prefix) + 6))

    def test_errors_for_what_the_player_would_see_broken(self):
        container = self.build("broken-skin", unchecked=True)
        done = run("check", container, KEY)
        self.assertEqual(done.returncode, 1, done.stderr)
        lines = done.stderr.splitlines()
        self.assertEqual(lines[-1], "vurpack check: %s: 28 errors, 0 warnings: not fit to ship"
                         % container)
        errors = [line[len("error: %s: " % container):] for line in lines[:-1]]
        self.assertTrue(all(line.startswith("error: %s: " % container) for line in lines[:-1]))
        self.assertIn("the upper picture is 64x32, smaller than the 700x300 the screen is drawn "
                      "for: the screen cuts its pieces from fixed places of a picture that size",
                      errors)
        self.assertTrue(any(e.startswith("the lower picture is not a JPEG or PNG picture that "
                                         "decodes whole") for e in errors), errors)
        missing = sorted(e.split('"')[1] for e in errors if e.startswith("no entry for"))
        self.assertEqual(missing, sorted(k for k in SCREEN_KEYS if k != "thx"))
        status, report = self.inspect(container)
        self.assertEqual(status, 0)
        self.assertEqual(report["warnings"], [])
        self.assertEqual(report["findings"], lines[:-1])
        self.assertEqual(report["record"]["lower_picture"]["decodes"], False)
        self.assertEqual(report["record"]["lower_picture"]["name"], "not-a-picture")

    def test_small_lower_picture_and_jpeg(self):
        jpeg = self.path("upper.jpg")
        subprocess.run(["convert", os.path.join(FIXTURES, "basic", "upper.png"), jpeg], check=True)
        manifest = {"launch_at_once": False, "strings": bundle.DEFAULT_STRINGS,
                    "lower": os.path.join(FIXTURES, "broken-skin", "small.png"), "upper": jpeg}
        out = bundle.build_container(manifest, KEY, self.path("mixed.vur"), self.path("work"))
        status, report = self.inspect(out)
        upper = report["record"]["upper_picture"]
        self.assertEqual((upper["format"], upper["width"], upper["height"]), ("jpeg", 700, 300))
        self.assertEqual(report["warnings"], [])
        self.assertEqual(report["findings"], [
            "error: %s: the lower picture is 64x32, smaller than the 700x397 the screen is drawn "
            "for: the screen cuts its pieces from fixed places of a picture that size" % out])

    def test_unusable_picture_lengths_are_reported_absent(self):
        # The lower block starts at 37: header 19, flag, "P", three empty texts, flag, table.
        unusable = "upper picture is absent: the block before it is unusable"
        cases = [
            ("lower negative", [(b"lo", -5, b""), (b"up", 2, b"xy")], (True, True),
             ["lower picture: length -5 of the block at offset 37 is negative;"
              " the picture counts as absent", unusable]),
            ("lower past the end", [(b"lo", 99, b"abc"), (b"up", 0, b"")], (True, True),
             ["lower picture: length 99 of the block at offset 37 reaches past the end of the"
              " data (54 bytes); the picture counts as absent", unusable]),
            ("upper past the end", [(b"lo", 3, b"abc"), (b"up", 4, b"xyz")], (False, True),
             ["upper picture: length 4 of the block at offset 47 reaches past the end of the"
              " data (57 bytes); the picture counts as absent"]),
        ]
        for what, pictures, absent, picture_warnings in cases:
            path = self.write("pictures.vur", bundle.scramble(record(pictures=pictures), KEY))
            status, report = self.inspect(path)
            with self.subTest(what):
                self.assertEqual(status, 0)
                lower = report["record"]["lower_picture"]
                upper = report["record"]["upper_picture"]
                self.assertEqual((lower["absent"], upper["absent"]), absent)
                for picture in (lower, upper):
                    if picture["absent"]:
                        self.assertEqual((picture["offset"], picture["length"]), (0, 0))
                self.assertEqual([w for w in report["warnings"] if " picture" in w], picture_warnings)

    def test_inspect_keeps_every_unit_of_a_text(self):
        name = "lone \ud800 pair \U0001F600 quote\" back\\ ctl\x01"
        path = self.write("units.vur", bundle.scramble(record(name=name), KEY))
        status, report = self.inspect(path)
        self.assertEqual(status, 0)
        self.assertEqual(report["record"]["product_name"], name)

    def test_build_refuses_what_the_launcher_cannot_read(self):
        basic = os.path.join(FIXTURES, "basic")
        cases = [
            ("[product]\nlaunch_at_once=maybe\n", "[product] launch_at_once must be true or false"),
            ("[pictures]\nlower=nothing.png\n", "cannot read "),
            ("[strings]\nname=T\n[entries]\n\u0142=x\n", "key has a character that Mac Roman"),
            ("[entries]\na=b\n", "[strings] name is empty"),
            ("[strings]\nname=\u0142\n", "[strings] name has a character that Mac Roman"),
            ("[strings]\nname=T\n[entries]\nk=" + "x" * 2046 + "\n", "over the 2047-unit limit"),
            ("[pictures]\nlower=%s/lower.png\nlower_name=%s\n" % (basic, "n" * 256),
             "over the 255-byte limit"),
            ("[pictures]\nlower=big.bin\n", "over the 1048576-byte (1 MiB) limit"),
            ("not a key file\n", 'manifest.ini:1: "not a key file" is neither key=value'),
            ("[product]\nlanch_at_once=true\n", "unknown key [product] lanch_at_once"),
            ("[picture]\nlower=x.png\n", "unknown group [picture]"),
        ]
        self.write("big.bin", bytes(1048576))
        for text, message in cases:
            manifest = self.write("manifest.ini", text.encode("utf-8"))
            done = run("build", manifest, KEY, self.path("out.vur"))
            with self.subTest(text=text[:40]):
                self.assertEqual(done.returncode, 1)
                self.assertIn(message, done.stderr)
                self.assertTrue(done.stderr.startswith("vurpack build: "))
                self.assertEqual(len(done.stderr.splitlines()), 1)
                self.assertFalse(os.path.exists(self.path("out.vur")))
        manifest = os.path.join(FIXTURES, "basic", "manifest.ini")
        for args, message in [((manifest, "255", self.path("o")), "255 gives the byte 0"),
                              ((manifest, KEY, self.path("o"), "--mask", "12"), "--mask needs"),
                              ((manifest, KEY, self.path("o"), "--mask", "x" * 16), "--mask needs")]:
            done = run("build", *args)
            self.assertEqual(done.returncode, 1)
            self.assertIn(message, done.stderr)

    def test_build_reads_only_regular_files_within_a_bound(self):
        # A FIFO blocked the build for ever and /dev/zero read until memory ran out.
        fifo = self.path("fifo")
        os.mkfifo(fifo, 0o600)
        self.write("big.png", bytes(1048577))
        self.write("huge-strings.txt", b"k=v\n" * (1048576 + 1))
        cases = [
            ("lower picture a FIFO", "[pictures]\nlower=%s\n" % fifo, fifo,
             "is not a regular file"),
            ("upper picture /dev/zero", "[pictures]\nupper=/dev/zero\n", "/dev/zero",
             "is not a regular file"),
            ("strings file a FIFO", "[strings]\nname=T\nfile=fifo\n", fifo,
             "is not a regular file"),
            ("strings file /dev/zero", "[strings]\nname=T\nfile=/dev/zero\n", "/dev/zero",
             "is not a regular file"),
            ("picture over 1 MiB", "[pictures]\nlower=big.png\n", self.path("big.png"),
             "is too large (over 1048576 bytes)"),
            ("strings file over 4 MiB", "[strings]\nname=T\nfile=huge-strings.txt\n",
             self.path("huge-strings.txt"), "is too large (over 4194304 bytes)"),
        ]
        for what, text, named, message in cases:
            manifest = self.write("manifest.ini", text.encode("utf-8"))
            with self.subTest(what):
                done = run("build", manifest, KEY, self.path("out.vur"))
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertEqual(len(done.stderr.splitlines()), 1, done.stderr)
                self.assertIn("cannot read %s %s" % (named, message), done.stderr)
                self.assertFalse(os.path.exists(self.path("out.vur")))
        for manifest in (fifo, "/dev/zero"):
            with self.subTest(manifest=manifest):
                done = run("build", manifest, KEY, self.path("out.vur"))
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertEqual(done.stderr, "vurpack build: %s is not a regular file\n" % manifest)

    def test_a_picture_beyond_the_size_bound_is_refused_by_build_and_check(self):
        # The launcher treats a picture wider or taller than 4096 as one that does not
        # decode (a few bytes could claim gigabytes of pixels).
        wide = self.write("wide.png", png.png_bytes(4097, 1, lambda x, y: (0, 0, 0)))
        fits = self.write("fits.png", png.png_bytes(4096, 1, lambda x, y: (0, 0, 0)))
        at_once = "[product]\nlaunch_at_once=true\n[pictures]\nupper=%s\n"
        manifest = self.write("manifest.ini", (at_once % wide).encode())
        done = run("build", manifest, KEY, self.path("out.vur"))
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.splitlines(), [
            "error: %s:4: %s is 4097x1, over the 4096x4096 limit: the launcher does not decode "
            "it: the start screen lacks its artwork above the band" % (manifest, wide),
            "vurpack build: %s: 1 error, 0 warnings: nothing written" % manifest])
        self.assertFalse(os.path.exists(self.path("out.vur")))
        manifest = self.write("manifest.ini", (at_once % fits).encode())
        self.assertEqual(run("build", manifest, KEY, self.path("out.vur")).returncode, 0)

        pictures = [(b"lo", 0, b""), (b"up", len(read(wide)), read(wide))]
        path = self.write("wide.vur", bundle.scramble(record(pictures=pictures), KEY))
        done = run("check", path, KEY)
        self.assertEqual(done.returncode, 1, done.stderr)
        self.assertIn("error: %s: the upper picture is 4097x1, over the 4096x4096 limit: the "
                      "launcher does not decode it: the start screen lacks its artwork above the "
                      "band" % path, done.stderr.splitlines())
        status, report = self.inspect(path)
        upper = report["record"]["upper_picture"]
        self.assertEqual((upper["decodes"], upper["too_large"], upper["width"], upper["height"]),
                         (False, True, 4097, 1))


if __name__ == "__main__":
    unittest.main()
