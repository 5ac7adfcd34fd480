"""The benchmark driver behind scripts/bench: start-up, container, Play and waiting.

Every figure is measured against its floor in the same run, the two interleaved (the order
alternates each round), and reported as the median over the runs. Programs are ended by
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

def startup_once(x, argv, extra_env, first_line):
    env = dict(x.env)
    env.update(extra_env)
    proc = subprocess.Popen([BIN("bench_exec_stamp"), *argv], env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL, text=True)
    try:
        lines = Lines(proc)
        _, exec_line = lines.wait("exec ")
        drawn, _ = lines.wait(first_line)
        hwm = vm_hwm_kib(proc.pid)
        return (drawn - int(exec_line.split()[1])) / 1e6, hwm
    finally:
        end(proc)


def bench_startup(build, runs):
    demo = os.path.join(build, "demo", "Demo")
    vur = os.path.join(demo, "Contents", "MacOS", "vur")
    picture = os.path.join(build, "demo", "skins", "upper.png")
    config = tempfile.mkdtemp(prefix="vur-bench-config-")
    subjects = {
        "floor": ([BIN("bench_floor_window"), picture], {"VUR_REPORT_FIRST_DRAW": "1"},
                  "first-draw "),
        "vur": ([vur], {"VUR_REPORT_ORIGIN": "1", "XDG_CONFIG_HOME": config}, "vur: paint 1 "),
        # Not a floor: the bare window plus one line of text, to show what text costs.
        "floor+text": ([BIN("bench_floor_window"), picture],
                       {"VUR_REPORT_FIRST_DRAW": "1", "VUR_FLOOR_TEXT": "1"}, "first-draw "),
        # Not a floor either: the same, also linked with libcurl and Boost.Regex.
        "floor+text+libs": ([BIN("bench_floor_window_libs"), picture],
                            {"VUR_REPORT_FIRST_DRAW": "1", "VUR_FLOOR_TEXT": "1"}, "first-draw "),
    }
    results = {name: ([], []) for name in subjects}
    with xserver.XServer(wm=False) as x:
        for name in subjects:  # one unmeasured run each: page cache, font cache
            startup_once(x, *subjects[name])
        for n in range(runs):
            order = list(subjects)[n % len(subjects):] + list(subjects)[:n % len(subjects)]
            for name in order:
                ms, hwm = startup_once(x, *subjects[name])
                results[name][0].append(ms)
                results[name][1].append(hwm)
    shutil.rmtree(config, ignore_errors=True)
    med = {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}
    return {
        "startup_ms": {k: v[0] for k, v in med.items()},
        "startup_ratio": ratio(med["vur"][0], med["floor"][0]),
        "rss_kib": {k: v[1] for k, v in med.items()},
        "rss_ratio": ratio(med["vur"][1], med["floor"][1]),
        "startup_samples_ms": {k: v[0] for k, v in results.items()},
    }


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


# --- play and waiting -------------------------------------------------------------------

def stamp_bundle(build, root, launch_at_once=False):
    """The demo bundle with the stamping game in place of the demo game."""
    if launch_at_once:
        b = bundle.make_bundle(root, manifest={"launch_at_once": True},
                               cfg_lines=["123456", "/Contents/MacOS/StampGame", "StampGame"])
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
    hold = int((seconds + 3) * 1000)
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
            proc.wait(TIMEOUT + seconds)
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


def main():
    global BIN
    build, runs = sys.argv[1], max(9, int(sys.argv[2]))
    BIN = lambda name: os.path.join(build, "bin", name)  # noqa: E731
    figures = {"machine": machine(), "runs": runs}
    figures.update(bench_container(runs))
    figures.update(bench_startup(build, runs))
    figures.update(bench_play(build, runs))
    figures.update(bench_waiting(build, runs))
    c = figures["container_us"]
    print("machine: %s; %d runs, medians" % (figures["machine"], runs))
    print("container: %.1f us against memcpy %.1f us: %.2fx (goal <= 4x)"
          % (c["BM_ContainerLoadAndRecord"], c["BM_MemcpyFloor"], figures["container_ratio"]))
    s, r = figures["startup_ms"], figures["rss_kib"]
    print("start-up: vur %.1f ms against the bare window %.1f ms: %.2fx (goal <= 1.10x)"
          % (s["vur"], s["floor"], figures["startup_ratio"]))
    print("peak RSS: vur %d KiB against %d KiB: %.2fx (goal <= 1.2x)"
          % (r["vur"], r["floor"], figures["rss_ratio"]))
    print("  the bare window with one line of text: %.1f ms, %d KiB"
          % (s["floor+text"], r["floor+text"]))
    print("  ... also linked with libcurl and Boost.Regex: %.1f ms, %d KiB"
          % (s["floor+text+libs"], r["floor+text+libs"]))
    print("play: press to the game's first instruction %.2f ms (goal <= 20 ms); "
          "exec to first instruction %.2f ms" % (figures["play_ms"], figures["play_floor_ms"]))
    for kind, ticks in figures["waiting_ticks"].items():
        print("waiting (%s): at most %d ticks in the launcher, %d in its reaper over %d s "
              "(goal 0; a tick is %d ms)" % (kind, ticks["launcher"], ticks["reaper"],
                                             figures["waiting_seconds"], 1000 // TICK))
    print("json: " + json.dumps(figures))


if __name__ == "__main__":
    main()
