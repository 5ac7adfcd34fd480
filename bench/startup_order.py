# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""Writes the launcher's start-up order (scripts/startup-order): the functions of the
launcher that run up to the start screen's first frame, as a linker fragment.

The demo bundle's launcher runs under callgrind on a private Xvfb; at its first paint
callgrind is told to dump, and every function of the launcher's own file in the dump (all
threads) is listed. Each build tree given is run (its launcher built without the order);
the fragment lists the functions any of them ran, so one list serves both the test
compiler's build and the portable one's, whose inlining and clone names differ.
Usage: startup_order.py FRAGMENT BUILD_DIR...
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

from harness import xserver
from harness.lines import LineProgram

HEADER = """\
/* SPDX-FileCopyrightText: 2026 The vur developers */
/* SPDX-License-Identifier: Zlib */
/* The launcher's functions that run up to the start screen's first frame, placed together
   before the rest of its code (cmake/VurStartupOrder.cmake). Written by
   scripts/startup-order; a name that no longer exists matches nothing. */
SECTIONS
{
  .text.vur_startup :
  {
"""
FOOTER = """\
  }
}
INSERT BEFORE .text;
"""


def functions_run(dump, program):
    """The names callgrind recorded as run in program's own file (compressed names kept)."""
    names, files, ran = {}, {}, set()
    current = None

    def named(text, table):
        m = re.match(r"\((\d+)\)(?: (.*))?$", text)
        if not m:
            return text
        if m.group(2):
            table[m.group(1)] = m.group(2)
        return table.get(m.group(1))

    with open(dump, errors="replace") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition("=")
            if key == "ob":
                current = named(value, files)
            elif key == "cob":
                named(value, files)
            elif key == "cfn":
                named(value, names)
            elif key == "fn":
                name = named(value, names)
                if current and os.path.realpath(current) == program:
                    ran.add(name)
    # Symbols only: callgrind's "(below main)" and bare addresses have no section to place.
    return sorted(n for n in ran if re.match(r"^[A-Za-z_][A-Za-z0-9_.$]*$", n))


def sections_of(name):
    """The sections a function can be in. A complete-object constructor or destructor (C1,
    D1) is an alias of the base-object one (C2, D2), whose name its section carries."""
    bases = {name, re.sub(r"([CD])1(E|I)", r"\g<1>2\2", name)}
    return [prefix + base for base in sorted(bases) for prefix in (".text.", ".text.startup.")]


def run_to_first_frame(build):
    """The launcher's functions that build's demo launcher ran up to its first paint."""
    vur = os.path.realpath(os.path.join(build, "demo", "Demo", "Contents", "MacOS", "vur"))
    work = tempfile.mkdtemp(prefix="vur-startup-order-")
    dump = os.path.join(work, "callgrind.out")
    with xserver.XServer(wm=False) as x:
        env = dict(x.env, XDG_CONFIG_HOME=work, GDK_GL="disable", VUR_REPORT_ORIGIN="1")
        program = LineProgram(["valgrind", "--tool=callgrind", "--demangle=no",
                               "--callgrind-out-file=" + dump, vur], env, stdin=False,
                              stderr=subprocess.DEVNULL)
        try:
            program.wait_for("vur: paint 1 ", 300)
            subprocess.run(["callgrind_control", "--dump", str(program.proc.pid)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            xserver.wait_for(lambda: os.path.exists(dump + ".1"), "callgrind's dump", 120)
        finally:
            program.end()
    names = functions_run(dump + ".1", vur)
    shutil.rmtree(work, ignore_errors=True)
    return names


def main():
    fragment, builds = sys.argv[1], sys.argv[2:]
    names = set()
    for build in builds:
        ran = run_to_first_frame(build)
        print("%s: %d functions" % (build, len(ran)))
        names.update(ran)
    with open(fragment, "w") as f:
        f.write(HEADER)
        # libgcc's processor check runs before main; its file has one section for all of it.
        f.write("    *libgcc.a:cpuinfo.o(.text)\n")
        for name in sorted(names):
            f.write("    *(%s)\n" % " ".join(sections_of(name)))
        f.write(FOOTER)
    print("%s: %d functions" % (fragment, len(names)))


if __name__ == "__main__":
    main()
