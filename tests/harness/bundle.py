# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Test bundles: a launcher bundle in a temporary folder, laid out as the real one.

    from harness import bundle
    b = bundle.make_bundle(tmpdir, manifest={"launch_at_once": True})
    result = b.run(timeout=30)            # runs <b.path>/Contents/MacOS/vur

make_bundle(root, *, manifest=None, key_text="123456789", cfg_lines=None, raw_cfg=None,
            ui=True, raw_container=None, mask=DEFAULT_MASK) -> Bundle

  root           the bundle folder (made if missing); the bundle path is root itself.
  manifest       dict merged over DEFAULT_MANIFEST (see below); the container is built from
                 it with `$VUR_BIN_DIR/vurpack build` into Contents/Resources/vur_mac/vur.vur.
  key_text       the key text the container is built with (and line 1 of the default
                 .cfg.txt). "123456789" gives a 3-byte key; vurpack build refuses key
                 texts whose key has 1, 2, 4 or 8 bytes (any key of that length would
                 open the container), so a wrong-key test uses a key of another length
                 (e.g. "12345" against "123456789"), or raw_container with scramble().
  cfg_lines      the lines of Contents/Resources/.cfg.txt, str (written as Mac Roman) or
                 bytes; default [key_text, "/Game", "Game"]; each line gets a "\\n".
  raw_cfg        bytes written as .cfg.txt instead of cfg_lines (CR LF, no final line feed,
                 ...); the empty bytes give an empty file. cfg_lines=False writes no file.
  ui             copy $VUR_SOURCE_DIR/resources/VUR.ui into Contents/Resources when it exists.
  raw_container  bytes written as the container instead of building one (damaged ones).
  mask           16 hex digits for `vurpack build --mask`, so builds are reproducible.

Manifest dict keys (None for a text or picture means "leave it out"):
  launch_at_once (bool, default False: the start screen is shown), name, link_url,
  subscribe_url, tell_a_friend_url (str), no_tell_a_friend (bool), table_name (str),
  strings: a dict key -> value, or a list of "key=value" strings / (key, value) pairs
           (a list keeps duplicates and entries without "="); values keep the table's own
           escapes (write "\\\\n" in Python for the two characters \\ n). Default:
           DEFAULT_STRINGS, a value for every key the screens use.
  lower, upper: a picture file path, picture bytes, or None for an absent picture; default
           generated PNGs 700x397 (lower) and 700x300 (upper) whose pixels are
           LOWER_PIXEL(x, y) and UPPER_PIXEL(x, y).
  lower_name, upper_name: the picture blocks' names.

Bundle attributes and helpers:
  .path, .contents, .macos, .resources, .vur (the copied launcher), .container, .cfg,
  .key_text, .config_home (a private XDG_CONFIG_HOME, so preferences stay in the test),
  .env(extra=None) -> environment for the launcher (extra, e.g. XServer.env, merged over
  it), .run(args=(), timeout=60, env=None, **kw) -> CompletedProcess (output captured as
  bytes), .popen(args=(), env=None, **kw) -> Popen, .inspect() -> vurpack inspect's JSON as a dict,
  .add_script_game(relpath="/Game", body=...) -> path of an executable script,
  .add_app_game(relpath="/Game.app", body=...) -> path of <Name>.app/Contents/MacOS/<Name>.
Module helpers: build_container(manifest, key_text, out, work_dir, mask=DEFAULT_MASK),
  inspect(container, key_text), check(container, key_text) -> CompletedProcess,
  container_key(key_text) -> key bytes, scramble(record, key_text, mask=b"...") -> container
  bytes from clear record bytes (for containers vurpack build would refuse to make).
"""
import json
import os
import shutil
import stat
import subprocess

from harness import png

DEFAULT_MASK = "5a17c3e80f66b291"

SCREEN_KEYS = [
    "clifyhalsub", "thxfjnew", "thx", "wesorryfnavb", "fnaval", "tellafabg", "ynmae",
    "yemail", "fname", "femail", "tellafrdetti", "tellafrexp", "unabltosen", "thfiunav",
    "plzprvynam", "plzprovalem", "plzprvurfnam", "congrats", "telafok", "cnotsubem",
    "cnrcminser", "cannsu", "funav", "validemail", "succsub", "cnsm", "cnrcmms",
]

DEFAULT_STRINGS = {key: key + " text" for key in SCREEN_KEYS}

DEFAULT_MANIFEST = {
    "launch_at_once": False,
    "name": "Test Product",
    "link_url": "http://127.0.0.1:9/product",
    # Subscription: product name, address. Tell a friend: player's name, product name (as
    # bytes, "%s"), player's address, friend's name, friend's address.
    "subscribe_url": "http://127.0.0.1:9/subscribe?product=%%s&email=%%s",
    "tell_a_friend_url": ("http://127.0.0.1:9/tell?name=%%s&product=%s&email=%%s"
                          "&friend=%%s&friendemail=%%s"),
    "no_tell_a_friend": False,
    "table_name": "TestStrings",
}


def LOWER_PIXEL(x, y):
    return (x & 0xFF, y & 0xFF, 0x40)


def UPPER_PIXEL(x, y):
    return (0x80, x & 0xFF, y & 0xFF)


_picture_cache = {}


def default_picture(which):
    """PNG bytes of the default lower (700x397) or upper (700x300) picture."""
    if which not in _picture_cache:
        if which == "lower":
            _picture_cache[which] = png.png_bytes(700, 397, LOWER_PIXEL)
        else:
            _picture_cache[which] = png.png_bytes(700, 300, UPPER_PIXEL)
    return _picture_cache[which]


def _bin(name):
    return os.path.join(os.environ["VUR_BIN_DIR"], name)


def _keyfile_value(text):
    """A value for the manifest's key file, with that format's escapes."""
    out = text.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t").replace("\r", "\\r")
    if out.startswith(" "):
        out = "\\s" + out[1:]
    return out


def _strings_lines(strings):
    items = strings.items() if isinstance(strings, dict) else strings
    lines = []
    for item in items:
        line = item if isinstance(item, str) else "%s=%s" % item
        if "\n" in line or "\r" in line:
            raise ValueError("a string-table entry cannot hold a line break; write \\n")
        if line == "" or line.startswith("#"):
            raise ValueError("the strings file skips empty entries and lines starting with #")
        lines.append(line)
    return lines


def write_manifest(manifest, work_dir):
    """Writes manifest.ini (and strings.txt, pictures) into work_dir; returns its path."""
    os.makedirs(work_dir, exist_ok=True)
    spec = dict(DEFAULT_MANIFEST)
    spec.update(manifest or {})
    out = ["[product]"]
    for key in ("launch_at_once", "no_tell_a_friend"):
        out.append("%s=%s" % (key, "true" if spec.get(key) else "false"))
    for key in ("name", "link_url", "subscribe_url", "tell_a_friend_url"):
        if spec.get(key) is not None:
            out.append("%s=%s" % (key, _keyfile_value(spec[key])))
    out.append("[strings]")
    if spec.get("table_name") is not None:
        out.append("name=" + _keyfile_value(spec["table_name"]))
    strings = spec.get("strings", DEFAULT_STRINGS)
    if strings:
        with open(os.path.join(work_dir, "strings.txt"), "w", encoding="utf-8") as f:
            f.write("".join(line + "\n" for line in _strings_lines(strings)))
        out.append("file=strings.txt")
    out.append("[pictures]")
    for which in ("lower", "upper"):
        picture = spec.get(which, default_picture(which))
        if isinstance(picture, (bytes, bytearray)):
            path = os.path.join(work_dir, which + ".picture")
            with open(path, "wb") as f:
                f.write(picture)
            picture = path
        if picture is not None:
            out.append("%s=%s" % (which, _keyfile_value(os.path.abspath(picture))))
        if spec.get(which + "_name") is not None:
            out.append("%s_name=%s" % (which, _keyfile_value(spec[which + "_name"])))
    path = os.path.join(work_dir, "manifest.ini")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    return path


def build_container(manifest, key_text, out, work_dir, mask=DEFAULT_MASK):
    """Builds a container from a manifest dict; raises RuntimeError with vurpack's message."""
    path = write_manifest(manifest, work_dir)
    # Test containers are often meant to be damaged or odd: the launcher's reading is
    # under test here, not the publisher's checks.
    args = [_bin("vurpack"), "build", path, key_text, out, "--unchecked"]
    if mask:
        args += ["--mask", mask]
    done = subprocess.run(args, capture_output=True, text=True, timeout=60)
    if done.returncode != 0:
        raise RuntimeError("vurpack build failed: " + done.stderr.strip())
    return out


def check(container, key_text):
    return subprocess.run([_bin("vurpack"), "check", container, key_text],
                          capture_output=True, text=True, timeout=60)


def inspect(container, key_text):
    done = subprocess.run([_bin("vurpack"), "inspect", container, key_text],
                          capture_output=True, text=True, timeout=60)
    return json.loads(done.stdout)


def _group_value(group):
    """A three-character group read as a decimal number the way the launcher does."""
    text = group.lstrip(" \t\n\v\f\r")
    sign = 1
    if text[:1] in ("+", "-"):
        sign = -1 if text[0] == "-" else 1
        text = text[1:]
    digits = ""
    for c in text:
        if not c.isdigit() or not c.isascii():
            break
        digits += c
    return sign * int(digits) if digits else 0


def container_key(key_text):
    """The key bytes for a key text (b"" for none): ~value of each 3-character group."""
    key = bytearray()
    for start in range(0, len(key_text), 3):
        byte = ~_group_value(key_text[start:start + 3]) & 0xFF
        if byte == 0:
            break
        key.append(byte)
    return bytes(key)


def scramble(record, key_text, mask=bytes.fromhex(DEFAULT_MASK)):
    """A container from the clear record bytes: header, checksum, complement, mask, key."""
    block = bytearray(mask[:8]) + bytearray(11) + bytearray(record)
    total = sum(block[16:]) & 0xFFFFFFFF
    block[8:12] = total.to_bytes(4, "little")
    for i in range(16, len(block)):
        block[i] ^= 0xFF
    for i in range(8, len(block)):
        block[i] ^= block[i % 8]
    key = container_key(key_text)
    if key:
        for i in range(len(block)):
            block[i] ^= key[i % len(key)]
    return bytes(block)


def _write_executable(path, body):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(body)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
    return path


class Bundle:
    def __init__(self, root, key_text):
        self.path = os.path.abspath(root)
        self.contents = os.path.join(self.path, "Contents")
        self.macos = os.path.join(self.contents, "MacOS")
        self.resources = os.path.join(self.contents, "Resources")
        self.vur = os.path.join(self.macos, "vur")
        self.container = os.path.join(self.resources, "vur_mac", "vur.vur")
        self.cfg = os.path.join(self.resources, ".cfg.txt")
        self.key_text = key_text
        self.config_home = os.path.join(self.path, "_xdg_config")
        self.work_dir = os.path.join(self.path, "_vurpack")

    def env(self, extra=None):
        """os.environ with this bundle's XDG_CONFIG_HOME, then extra (e.g. XServer.env) over
        it; extra's own XDG_CONFIG_HOME, if it has one that differs from os.environ's, wins."""
        env = dict(os.environ)
        env["XDG_CONFIG_HOME"] = self.config_home
        for key, value in (extra or {}).items():
            if key == "XDG_CONFIG_HOME" and value == os.environ.get(key):
                continue
            env[key] = value
        return env

    def run(self, args=(), timeout=60, env=None, **kw):
        """Runs the launcher; env is merged over self.env(). stdout/stderr are captured as
        bytes unless told otherwise."""
        kw.setdefault("capture_output", True)
        return subprocess.run([self.vur, *args], env=self.env(env), timeout=timeout, **kw)

    def popen(self, args=(), env=None, **kw):
        return subprocess.Popen([self.vur, *args], env=self.env(env), **kw)

    def inspect(self):
        return inspect(self.container, self.key_text)

    def add_script_game(self, relpath="/Game", body="#!/bin/sh\nexit 0\n"):
        """An executable file at bundle path + relpath (as .cfg.txt line 2 names it)."""
        return _write_executable(self.path + relpath, body)

    def add_app_game(self, relpath="/Game.app", body="#!/bin/sh\nexit 0\n"):
        """A <Name>.app folder at bundle path + relpath with its Contents/MacOS/<Name>."""
        app = self.path + relpath
        name = os.path.basename(app.rstrip("/"))
        if name.endswith(".app"):
            name = name[:-4]
        return _write_executable(os.path.join(app, "Contents", "MacOS", name), body)


def _cfg_bytes(lines):
    out = b""
    for line in lines:
        out += (line if isinstance(line, bytes) else line.encode("mac_roman")) + b"\n"
    return out


def make_bundle(root, *, manifest=None, key_text="123456789", cfg_lines=None, raw_cfg=None,
                ui=True, raw_container=None, mask=DEFAULT_MASK):
    b = Bundle(root, key_text)
    os.makedirs(b.macos, exist_ok=True)
    os.makedirs(os.path.dirname(b.container), exist_ok=True)
    os.makedirs(b.config_home, exist_ok=True)
    shutil.copy2(_bin("vur"), b.vur)

    if raw_cfg is not None:
        with open(b.cfg, "wb") as f:
            f.write(raw_cfg)
    elif cfg_lines is not False:
        with open(b.cfg, "wb") as f:
            f.write(_cfg_bytes(cfg_lines if cfg_lines is not None else [key_text, "/Game", "Game"]))

    source = os.environ.get("VUR_SOURCE_DIR")
    ui_file = os.path.join(source, "resources", "VUR.ui") if source else None
    if ui and ui_file and os.path.exists(ui_file):
        shutil.copy2(ui_file, os.path.join(b.resources, "VUR.ui"))

    if raw_container is not None:
        with open(b.container, "wb") as f:
            f.write(raw_container)
    else:
        build_container(manifest, key_text, b.container, b.work_dir, mask)
    return b
