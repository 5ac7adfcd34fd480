# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A whole demo session of the real launcher under valgrind memcheck (run by hand through
scripts/valgrind-demo; too slow for the test command).

The demo bundle of BUILD_DIR is copied, its container repacked to point at a demo server
started here on a free port, and the launcher run under memcheck with GLib's and GTK's
suppressions and tests/faults/valgrind.supp, under Xvfb with openbox. The session: the
start screen, a sign-up (success box), the tell-a-friend dialog with all four fields
filled and sent (report box), the dialog closed, Play, the demo game shown and ended. Prints
memcheck's error summary and every definite leak whose stack holds our code; exit status 0
only when there are no invalid reads or writes and no definite leak of ours.

    valgrind_demo.py BUILD_DIR LOG_DIR
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from harness import display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "screens"))
import screenrun  # noqa: E402

SLOW = 300  # seconds: everything runs some 30 times slower under memcheck
screenrun.ScreenRun.wait_line.__defaults__ = (SLOW,)
PANEL_BUTTON = (570, 412)
PLAY = (350, 405)
SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
MODULES = ("launcher", "product", "winlayer", "screens", "net", "draw", "platform")


def our_code():
    """A frame of our own code: memcheck names the source file, or the vur binary."""
    names = set()
    for module in MODULES:
        folder = os.path.join(SOURCE, module)
        names.update(n for n in os.listdir(folder) if n.endswith((".cpp", ".h")))
    files = "|".join(re.escape(n) for n in sorted(names))
    return re.compile(r"\((?:%s):\d+\)|\(in [^)]*/MacOS/vur\)" % files)


OUR_CODE = our_code()


class ValgrindRun(screenrun.ScreenRun):
    def __init__(self, x, b, log, env=None):
        super().__init__(x, b, env=env)
        self.log = log

    def command(self):
        supp = ["/usr/share/glib-2.0/valgrind/glib.supp", "/usr/share/gtk-3.0/valgrind/gtk.supp",
                os.path.join(SOURCE, "tests", "faults", "valgrind.supp")]
        args = ["valgrind", "--tool=memcheck", "--leak-check=full",
                "--show-leak-kinds=definite", "--errors-for-leak-kinds=definite",
                "--num-callers=30", "--log-file=" + self.log]
        args += ["--suppressions=" + s for s in supp if os.path.exists(s)]
        self.env.update({"G_SLICE": "always-malloc", "G_DEBUG": "gc-friendly",
                         "VUR_DEMO_GAME_EXIT_MS": "1500"})
        return args + [self.bundle.vur]


def repack(build, demo, port, work):
    manifest = open(os.path.join(build, "demo", "product", "demo.manifest")).read()
    manifest = manifest.replace("127.0.0.1:8642", "127.0.0.1:%d" % port)
    path = os.path.join(work, "demo.manifest")
    with open(path, "w") as f:
        f.write(manifest)
    with open(os.path.join(demo, "Contents", "Resources", ".cfg.txt")) as f:
        key = f.readline().rstrip("\n")
    subprocess.run([os.path.join(build, "bin", "vurpack"), "build", path, key,
                    os.path.join(demo, "Contents", "Resources", "vur_mac", "vur.vur")],
                   check=True)


def session(s):
    s.wait_first_frame()
    s.type_text("player@example.com")
    s.move(10, 10)
    s.move(*PANEL_BUTTON)
    s.xdo("click", "1")
    s.dismiss(s.wait_other_window(SLOW))                    # "congrats": subscribed
    s.wait_paint(state="s-")
    s.move(10, 10)
    s.move(*PANEL_BUTTON)
    s.xdo("click", "1")
    dialog = s.wait_other_window(SLOW)                      # tell a friend
    ox, oy = s.client_origin(dialog)
    for y, text in ((36, "Ann Player"), (86, "ann@example.com"), (136, "Bob Friend"),
                    (186, "bob@example.org")):
        s.xdo("mousemove", "--sync", ox + 60, oy + y)
        s.xdo("click", "1")
        s.type_text(text)
    s.xdo("mousemove", "--sync", ox + 40, oy + 235)
    s.xdo("mousemove", "--sync", ox + 50, oy + 240)
    s.xdo("click", "1")                                     # send
    box = None
    import time
    deadline = time.monotonic() + SLOW
    while box is None and time.monotonic() < deadline:
        box = next((w for w in s.visible_windows() if w not in (s.window, dialog)), None)
    if box is not None:
        s.dismiss(box)                                      # the report box
    s.xdo("mousemove", "--sync", ox + 220, oy + 240)
    s.xdo("mousemove", "--sync", ox + 230, oy + 241)
    s.xdo("click", "1")                                     # close the dialog
    s.wait_window_gone(dialog, SLOW)
    s.move(10, 10)
    s.move(*PLAY)
    s.xdo("click", "1")                                     # Play; the game ends by itself
    return s.wait_exit(SLOW)


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--report":
        return report(sys.argv[2], 0)
    build, logs = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    os.makedirs(logs, exist_ok=True)
    log = os.path.join(logs, "memcheck.log")
    work = tempfile.mkdtemp(prefix="vur-valgrind-")
    bundle = screenrun.copy_demo_bundle(build, work)
    demo = bundle.path
    server = subprocess.Popen([sys.executable, os.path.join(SOURCE, "demo", "server",
                                                            "demo_server.py"), "--port", "0"],
                              stdout=subprocess.PIPE, text=True)
    try:
        port = int(server.stdout.readline().split()[2])
        repack(build, demo, port, work)
        with display.session(backend="x11") as x:
            with ValgrindRun(x, bundle, log) as s:
                status = session(s)
    finally:
        server.terminate()
        served = server.stdout.read()
        server.wait()
        shutil.rmtree(work, ignore_errors=True)
    # The session is only worth its verdict if it did what it says.
    requests = re.findall(r"^demo server: (GET /\w+)", served, re.M)
    print("requests the demo server answered: %s" % ", ".join(requests))
    if "GET /subscribe" not in requests or "GET /tellafriend" not in requests:
        print("the session did not sign up and tell a friend")
        status = status or 1
    return report(log, status)


def records(text):
    """memcheck's log as records: its lines without the ==PID== prefix, cut at blank lines."""
    out, current = [], []
    for line in text.splitlines():
        body = re.sub(r"^==\d+== ?", "", line)
        if body.strip():
            current.append(body)
        elif current:
            out.append("\n".join(current))
            current = []
    if current:
        out.append("\n".join(current))
    return out


ALLOCATORS = re.compile(r"\b(malloc|calloc|realloc|memalign|posix_memalign|operator new|"
                        r"g_malloc|g_malloc0|g_realloc|g_try_malloc|g_slice_alloc|"
                        r"g_slice_alloc0|g_strdup|g_strndup|g_memdup2?)\b|vgpreload")


def allocating_frame(record):
    """The frame that asked for the lost block: the first one past the allocators. A leak
    is ours when that frame is our code, not when our code merely lies further down."""
    for line in record.split("\n")[1:]:
        line = line.strip()
        if line.startswith(("at ", "by ")) and not ALLOCATORS.search(line):
            return line
    return ""


def report(log, status):
    text = open(log).read()
    summary = re.findall(r"ERROR SUMMARY: (\d+) errors", text)
    recs = records(text)
    invalid = [r for r in recs if re.match(r"(Invalid (read|write|free)|Conditional jump|"
                                           r"Use of uninitialised|Syscall param)", r)]
    leaks = [r for r in recs if "definitely lost" in r.split("\n")[0]]
    ours = [r for r in leaks if OUR_CODE.search(allocating_frame(r))]
    print("launcher exit status: %s" % status)
    print("memcheck error summary: %s" % (summary[-1] if summary else "none"))
    print("invalid accesses or uses of uninitialised values: %d" % len(invalid))
    print("definite leaks: %d, allocated by our code: %d" % (len(leaks), len(ours)))
    places = {}
    for r in leaks:
        frame = re.sub(r"0x[0-9A-F]+: ", "", allocating_frame(r))
        places[frame] = places.get(frame, 0) + 1
    for frame, n in sorted(places.items(), key=lambda kv: -kv[1]):
        print("  %3d allocated at %s" % (n, frame))
    for r in invalid + ours:
        print("----\n" + r)
    for line in text.splitlines():
        if "definitely lost:" in line or "indirectly lost:" in line:
            print(line)
    return 0 if not invalid and not ours and status == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
