# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The benchmark driver behind scripts/bench: start-up, container, Play and waiting.

Every figure is measured against its floors in the same run, interleaved (the order rotates
each round, after one unmeasured warm-up round), and the ratios are the medians of the
ratios paired round by round. Start-up ends when the frame is on the X screen, seen by
bench_frame_watch, and runs once on all CPUs and once pinned to two. Programs are ended by
their PIDs. Usage: run_bench.py BUILD_DIR RUNS
"""
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from harness import bundle, xserver

TIMEOUT = 30
TICK = os.sysconf("SC_CLK_TCK")


def now_ns():
    return time.monotonic_ns()  # CLOCK_MONOTONIC, the clock the programs stamp with


def vm_hwm_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime + stime (fields 14 and 15)


def children(pid):
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
            return [int(p) for p in f.read().split()]
    except OSError:
        return []


end = xserver.end_process


class Lines:
    """stdout of a child, each line with the CLOCK_MONOTONIC time it was read."""

    def __init__(self, proc):
        self.proc = proc
        self.items = []
        self.cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            stamp = now_ns()
            with self.cond:
                self.items.append((stamp, line.rstrip("\n")))
                self.cond.notify_all()
        with self.cond:
            self.items.append((now_ns(), None))
            self.cond.notify_all()

    def wait(self, prefix, timeout=TIMEOUT):
        deadline = time.monotonic() + timeout
        with self.cond:
            while True:
                for stamp, line in self.items:
                    if line is None:
                        raise RuntimeError("program ended before a line starting %r" % prefix)
                    if line.startswith(prefix):
                        return stamp, line
                left = deadline - time.monotonic()
                if left <= 0:
                    raise RuntimeError("no line starting %r" % prefix)
                self.cond.wait(left)


def ratio(a, b):
    return a / b if b else float("inf")


# --- start-up ---------------------------------------------------------------------------

WIDTH, HEIGHT = 700, 450
PROBE = (350, 150)  # a pixel of the upper picture, which the first frame of each program shows


def picture_colour(path, x, y):
    """The RRGGBB of one pixel of a PNG, through ImageMagick."""
    out = subprocess.run(["convert", "%s[1x1+%d+%d]" % (path, x, y), "-depth", "8", "rgb:-"],
                         capture_output=True, check=True).stdout
    return "%02x%02x%02x" % tuple(out[:3])


def startup_once(x, argv, extra_env, colour):
    """exec -> the first damage after which the window's probe pixel shows the picture; peak RSS."""
    sx = (x.size[0] - WIDTH) // 2 + PROBE[0]  # centred, and no window manager: no frame
    sy = (x.size[1] - HEIGHT) // 2 + PROBE[1]
    watch = subprocess.Popen([BIN("bench_frame_watch"), str(sx), str(sy), colour, str(TIMEOUT)],
                             env=x.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             stdin=subprocess.DEVNULL, text=True)
    proc = None
    try:
        watched = Lines(watch)
        watched.wait("ready")
        env = dict(x.env)
        env.update(extra_env)
        proc = subprocess.Popen([BIN("bench_exec_stamp"), *argv], env=env, stdout=subprocess.PIPE,
                                stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, text=True)
        _, exec_line = Lines(proc).wait("exec ")
        _, frame = watched.wait("frame ")
        hwm = vm_hwm_kib(proc.pid)
        return (int(frame.split()[1]) - int(exec_line.split()[1])) / 1e6, hwm
    finally:
        end(proc)
        end(watch)


def load_average():
    with open("/proc/loadavg") as f:
        return float(f.read().split()[0])


def busy_loops(count):
    """Processes that only spin, as other work on the machine would."""
    return [subprocess.Popen([sys.executable, "-c", "while True: pass"]) for _ in range(count)]


def startup_rounds(build, runs, cpus=None, busy=0):
    """Every program once a round, the order rotating; the first round unmeasured."""
    demo = os.path.join(build, "demo", "Demo")
    vur = os.path.join(demo, "Contents", "MacOS", "vur")
    upper = os.path.join(build, "demo", "skins", "upper.png")
    lower = os.path.join(build, "demo", "skins", "lower.png")
    colour = picture_colour(upper, *PROBE)
    config = tempfile.mkdtemp(prefix="vur-bench-config-")
    subjects = {
        "floor": ([BIN("bench_floor_window"), upper], {}),
        "naive": ([BIN("bench_naive_content"), upper, lower], {}),
        "vur": ([vur], {"XDG_CONFIG_HOME": config}),
        # The least any GTK 3 window costs here: one solid colour, the probe's, nothing decoded.
        "solid": ([BIN("bench_floor_window"), upper], {"VUR_FLOOR_SOLID": colour}),
    }
    samples = {name: [] for name in subjects}
    previous = os.sched_getaffinity(0)
    loads = [load_average()]
    spinning = busy_loops(busy)
    if cpus is not None:
        os.sched_setaffinity(0, cpus)  # the X server and every program inherit it
    try:
        with xserver.XServer(wm=False) as x:
            for n in range(runs + 1):
                order = list(subjects)[n % len(subjects):] + list(subjects)[:n % len(subjects)]
                round_ = {}
                for name in order:
                    round_[name] = startup_once(x, *subjects[name], colour)
                if n > 0:
                    for name, value in round_.items():
                        samples[name].append(value)
    finally:
        os.sched_setaffinity(0, previous)
        for p in spinning:
            end(p)
        loads.append(load_average())
        shutil.rmtree(config, ignore_errors=True)
    paired = lambda a, b, i: statistics.median(  # noqa: E731
        ratio(sa[i], sb[i]) for sa, sb in zip(samples[a], samples[b]))
    return {
        "ms": {k: statistics.median(v[0] for v in s) for k, s in samples.items()},
        "rss_kib": {k: statistics.median(v[1] for v in s) for k, s in samples.items()},
        "vur_over_floor": paired("vur", "floor", 0),
        "vur_over_naive": paired("vur", "naive", 0),
        "naive_over_floor": paired("naive", "floor", 0),
        "solid_over_floor": paired("solid", "floor", 0),
        "load_average": loads,
        "cpus": sorted(cpus) if cpus is not None else "all",
        "busy_loops": busy,
        "rss_vur_over_floor": paired("vur", "floor", 1),
        "samples_ms": {k: [round(v[0], 1) for v in s] for k, s in samples.items()},
    }


def two_cpus():
    """VUR_BENCH_TWO_CPUS (e.g. "12,13": CPUs nothing else uses), else the first two."""
    named = os.environ.get("VUR_BENCH_TWO_CPUS")
    if named:
        return {int(c) for c in named.split(",")}
    return set(sorted(os.sched_getaffinity(0))[:2])


STARTUP_RUNS = [("all CPUs", "startup_all_cpus", None, 0),
                ("all CPUs + 2 busy loops", "startup_busy", None, 2),
                ("2 CPUs", "startup_two_cpus", "two", 0)]


def bench_startup(build, runs):
    return {key: startup_rounds(build, runs, two_cpus() if cpus == "two" else None, busy)
            for _, key, cpus, busy in STARTUP_RUNS}


# --- container --------------------------------------------------------------------------

def bench_container(runs):
    out = subprocess.run(
        [BIN("bench_container"), "--benchmark_repetitions=%d" % max(runs, 9),
         "--benchmark_enable_random_interleaving=true", "--benchmark_format=json",
         "--benchmark_report_aggregates_only=true"],
        capture_output=True, text=True, check=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = b["real_time"] / 1e3 if b["time_unit"] == "ns" else b["real_time"]
    floor = medians["BM_MemcpyFloor"]
    return {
        "container_us": medians,
        "container_ratio": ratio(medians["BM_ContainerLoadAndRecord"], floor),
    }


def bench_container_cold(runs):
    """One load and record read in a fresh process against one memcpy into fresh pages."""
    folder = tempfile.mkdtemp(prefix="vur-bench-cold-")
    path = os.path.join(folder, "vur.vur")
    subprocess.run([BIN("bench_container"), "--cold-write", path], check=True)
    modes = ["--cold-load", "--cold-memcpy"]
    samples = {m: [] for m in modes}
    for n in range(runs + 1):
        for mode in (modes if n % 2 == 0 else modes[::-1]):
            out = subprocess.run([BIN("bench_container"), mode, path], capture_output=True,
                                 text=True, check=True).stdout
            if n > 0:
                samples[mode].append(int(out.split()[1]) / 1e3)
    shutil.rmtree(folder, ignore_errors=True)
    return {
        "container_cold_us": {m.split("-")[-1]: statistics.median(v) for m, v in samples.items()},
        "container_cold_ratio": statistics.median(
            ratio(a, b) for a, b in zip(samples["--cold-load"], samples["--cold-memcpy"])),
    }


# --- play and waiting -------------------------------------------------------------------

def stamp_bundle(build, root, launch_at_once=False):
    """The demo bundle with the stamping game in place of the demo game."""
    if launch_at_once:
        b = bundle.make_bundle(root, manifest={"launch_at_once": True},
                               cfg_lines=["123456789", "/Contents/MacOS/StampGame", "StampGame"])
        path = b.path
    else:
        path = root
        shutil.copytree(os.path.join(build, "demo", "Demo"), path, symlinks=True)
        cfg = os.path.join(path, "Contents", "Resources", ".cfg.txt")
        with open(cfg, "rb") as f:
            key = f.read().split(b"\n")[0]
        with open(cfg, "wb") as f:
            f.write(key + b"\n/Contents/MacOS/StampGame\nStampGame\n")
    shutil.copy2(BIN("bench_stamp_game"), os.path.join(path, "Contents", "MacOS", "StampGame"))
    os.makedirs(os.path.join(path, "_config"), exist_ok=True)
    return path


def wait_file(path, timeout=TIMEOUT):
    deadline = time.monotonic() + timeout
    while not os.path.exists(path):
        if time.monotonic() > deadline:
            raise RuntimeError("no " + path)
        time.sleep(0.005)
    with open(path) as f:
        return int(f.read().split()[0])


def start_screen(x, path, stamp, hold_ms=0):
    env = dict(x.env)
    env.update({"VUR_REPORT_ORIGIN": "1", "XDG_CONFIG_HOME": os.path.join(path, "_config"),
                "VUR_BENCH_STAMP": stamp, "VUR_BENCH_HOLD_MS": str(hold_ms)})
    env.pop("GDK_GL", None)  # the launcher sets it for itself; the game gets the user's own
    proc = subprocess.Popen([os.path.join(path, "Contents", "MacOS", "vur")], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                            stdin=subprocess.DEVNULL, text=True)
    lines = Lines(proc)
    _, origin = lines.wait("vur: content origin ")
    lines.wait("vur: paint 1 ")
    ox, oy = (int(v) for v in origin.split()[3:5])
    return proc, ox, oy


def press_play(x, ox, oy):
    done = subprocess.run([BIN("bench_press"), str(ox + 350), str(oy + 405)], env=x.env,
                          capture_output=True, text=True, timeout=TIMEOUT, check=True)
    return int(done.stdout.split()[1])


def bench_play(build, runs):
    tmp = tempfile.mkdtemp(prefix="vur-bench-play-")
    path = stamp_bundle(build, os.path.join(tmp, "Demo"))
    game = os.path.join(path, "Contents", "MacOS", "StampGame")
    play, floor = [], []
    with xserver.XServer(wm=True) as x:  # the window manager makes the screen the active one
        for n in range(runs + 1):
            stamp = os.path.join(tmp, "stamp-%d" % n)
            # Floor: the same game started directly by a process that execs it.
            fstamp = stamp + "-floor"
            env = dict(x.env, VUR_BENCH_STAMP=fstamp)
            out = subprocess.run([BIN("bench_exec_stamp"), game], env=env, capture_output=True,
                                 text=True, timeout=TIMEOUT).stdout
            floor_ms = (wait_file(fstamp) - int(out.split()[1])) / 1e6
            proc, ox, oy = start_screen(x, path, stamp)
            try:
                pressed = press_play(x, ox, oy)
                started = wait_file(stamp)
                proc.wait(TIMEOUT)
            finally:
                end(proc)
            if n > 0:  # the first round warms the caches
                play.append((started - pressed) / 1e6)
                floor.append(floor_ms)
    shutil.rmtree(tmp, ignore_errors=True)
    return {"play_ms": statistics.median(play), "play_floor_ms": statistics.median(floor),
            "play_samples_ms": play}


def bench_waiting(build, runs, seconds=10):
    tmp = tempfile.mkdtemp(prefix="vur-bench-wait-")
    # Every game holds until the last launcher has started and the span is measured: the
    # launches take about a second a pair on a loaded machine.
    hold = int((seconds + 5 + runs) * 1000)
    results = {}
    with xserver.XServer(wm=True) as x:
        launched = []  # (kind, launcher, stamp)
        for n in range(runs):
            path = stamp_bundle(build, os.path.join(tmp, "Play%d" % n))
            stamp = os.path.join(tmp, "play-stamp-%d" % n)
            proc, ox, oy = start_screen(x, path, stamp, hold)
            press_play(x, ox, oy)
            launched.append(("after Play", proc, stamp))
        for n in range(runs):
            path = stamp_bundle(build, os.path.join(tmp, "AtOnce%d" % n), launch_at_once=True)
            stamp = os.path.join(tmp, "once-stamp-%d" % n)
            env = dict(x.env, XDG_CONFIG_HOME=os.path.join(path, "_config"),
                       VUR_BENCH_STAMP=stamp, VUR_BENCH_HOLD_MS=str(hold))
            proc = subprocess.Popen([os.path.join(path, "Contents", "MacOS", "vur")], env=env,
                                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                    stdin=subprocess.DEVNULL)
            launched.append(("launch at once", proc, stamp))
        for _, _, stamp in launched:
            wait_file(stamp)
        # Every launcher is now waiting; give the start-up's own work time to settle.
        time.sleep(0.5)
        before = []
        for kind, proc, _ in launched:
            helpers = children(proc.pid)
            before.append((cpu_ticks(proc.pid), {p: cpu_ticks(p) for p in helpers}))
        time.sleep(seconds)  # the span measured, not a wait for an event
        for (kind, proc, _), (ticks, helper_ticks) in zip(launched, before):
            entry = results.setdefault(kind, {"launcher": [], "reaper": []})
            entry["launcher"].append(cpu_ticks(proc.pid) - ticks)
            entry["reaper"].append(sum(cpu_ticks(p) - t for p, t in helper_ticks.items()))
        for _, proc, _ in launched:
            proc.wait(TIMEOUT + seconds + runs)
    shutil.rmtree(tmp, ignore_errors=True)
    return {"waiting_ticks": {k: {p: max(v) for p, v in d.items()} for k, d in results.items()},
            "waiting_seconds": seconds}


def machine():
    model = ""
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        mem = int(f.readline().split()[1]) // 1024
    return "%d CPUs (%s), %d MiB memory" % (os.cpu_count(), model, mem)


def print_startup(label, f):
    print("start-up (%s; CPUs %s; load average %.1f before, %.1f after): vur %.1f ms, bare "
          "window %.1f ms, naive content %.1f ms, solid colour %.1f ms"
          % (label, f["cpus"] if f["cpus"] == "all" else ",".join(map(str, f["cpus"])),
             f["load_average"][0], f["load_average"][1], f["ms"]["vur"], f["ms"]["floor"],
             f["ms"]["naive"], f["ms"]["solid"]))
    print("  vur/bare %.2fx (goal <= 1.10x), vur/naive %.2fx (goal <= 0.85x), peak RSS "
          "vur/bare %.2fx (goal <= 1.20x: vur %d KiB, bare %d KiB, naive %d KiB); floor: solid "
          "colour/bare %.2fx, naive/bare %.2fx"
          % (f["vur_over_floor"], f["vur_over_naive"], f["rss_vur_over_floor"],
             f["rss_kib"]["vur"], f["rss_kib"]["floor"], f["rss_kib"]["naive"],
             f["solid_over_floor"], f["naive_over_floor"]))


def main():
    global BIN
    build, runs = sys.argv[1], max(15, int(sys.argv[2]))
    BIN = lambda name: os.path.join(build, "bin", name)  # noqa: E731
    # VUR_BENCH_ONLY=startup,play (container, startup, play, waiting) runs only those.
    only = set(filter(None, os.environ.get("VUR_BENCH_ONLY", "").split(",")))
    wanted = lambda part: not only or part in only  # noqa: E731
    figures = {"machine": machine(), "runs": runs, "load_average": [load_average()]}
    if wanted("container"):
        figures.update(bench_container(runs))
        figures.update(bench_container_cold(runs))
    if wanted("startup"):
        figures.update(bench_startup(build, runs))
    if wanted("play"):
        figures.update(bench_play(build, runs))
    if wanted("waiting"):
        figures.update(bench_waiting(build, runs))
    figures["load_average"].append(load_average())
    print("machine: %s; %d rounds, medians of paired ratios; load average %.1f at the start, "
          "%.1f at the end" % (figures["machine"], runs, *figures["load_average"]))
    if wanted("container"):
        c, cold = figures["container_us"], figures["container_cold_us"]
        print("container, warm: %.1f us against memcpy %.1f us: %.2fx (goal <= 4x)"
              % (c["BM_ContainerLoadAndRecord"], c["BM_MemcpyFloor"], figures["container_ratio"]))
        print("container, cold (a fresh process): %.1f us against memcpy into fresh pages "
              "%.1f us: %.2fx (goal <= 1.3x)"
              % (cold["load"], cold["memcpy"], figures["container_cold_ratio"]))
    for label, key, _, _ in STARTUP_RUNS if wanted("startup") else []:
        print_startup(label, figures[key])
    if wanted("play"):
        print("play: press to the game's first instruction %.2f ms (goal <= 3 ms); "
              "exec to first instruction %.2f ms" % (figures["play_ms"], figures["play_floor_ms"]))
    for kind, ticks in figures.get("waiting_ticks", {}).items():
        print("waiting (%s): at most %d ticks in the launcher, %d in its reaper over %d s "
              "(goal 0; a tick is %d ms)" % (kind, ticks["launcher"], ticks["reaper"],
                                             figures["waiting_seconds"], 1000 // TICK))
    print("json: " + json.dumps(figures))


if __name__ == "__main__":
    main()
