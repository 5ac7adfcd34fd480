# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""The folders' #include lines keep the layers one way: no folder includes one above it or
one that includes it back, and no GTK or GDK header reaches code above the window layer,
directly or through a header of ours; the window layer's internal headers stay its own.
The folders' libraries link the same way, and no link list names a library twice (which
is how a cycle gets closed). Failures name the file and line that break it."""
import os
import re
import tempfile
import unittest

# Which folders each production folder may include. The arrows point one way:
# launcher -> screens -> {net, product, winlayer} -> draw -> platform, with the screens'
# display-free painting (screens/paint) a room of its own below the screens, and the tools
# on that painting and the product only. The network code knows no window and no product;
# the drawing needs no display.
ALLOWED = {
    "platform": set(),
    "draw": {"platform"},
    "net": {"platform"},
    "product": {"draw", "platform"},
    "winlayer": {"draw", "platform"},
    "screens/paint": {"product", "net", "draw", "platform"},
    "screens": {"screens/paint", "net", "product", "winlayer", "draw", "platform"},
    "launcher": {"screens", "product", "platform"},
    "pivlet": {"platform"},
    "tools": {"screens/paint", "product", "net", "draw", "platform"},
    "demo": {"pivlet", "platform"},
}
# Rooms inside a folder, each its own library.
ROOMS = ("screens/paint",)
# The libraries of rooms and tools, by their names without our prefix (short_name).
LIBRARY_ROOMS = {"screen_paint": "screens/paint", "vurpack_lib": "tools", "skinsheet": "tools"}
# GTK and GDK are called only here (the plug-in and the demo game are programs of their own).
TOOLKIT_FOLDERS = {"platform", "winlayer", "pivlet", "demo"}
TOOLKIT_HEADER = re.compile(r"^(gtk|gdk)/")
SOURCE_ENDINGS = (".h", ".hpp", ".c", ".cc", ".cpp")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def includes_of(path):
    """(line number, '<' or '"', header) for each #include outside block comments."""
    found = []
    in_comment = False
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            if in_comment:
                if "*/" not in line:
                    continue
                line = line.split("*/", 1)[1]
                in_comment = False
            match = INCLUDE.match(line)
            if match:
                found.append((number, match.group(1), match.group(2)))
            elif "/*" in line and "*/" not in line.split("/*", 1)[1]:
                in_comment = True
    return found


def sources(root):
    """Every source file of the production folders, as a path relative to root."""
    for folder in sorted(set(ALLOWED) - set(ROOMS)):
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(SOURCE_ENDINGS):
                    yield os.path.relpath(os.path.join(base, name), root)


def folder_of(path):
    for room in ROOMS:
        if path.startswith(room + "/"):
            return room
    return path.split("/", 1)[0]


class Tree:
    def __init__(self, root):
        self.root = root
        self.files = {path: includes_of(os.path.join(root, path)) for path in sources(root)}

    def local(self, header):
        """The tree's own file a quoted include names, or None."""
        return header if header in self.files else None

    def folder_edges(self):
        """(from folder, to folder) -> the first (file, line, header) that makes the edge."""
        edges = {}
        for path, found in self.files.items():
            for number, kind, header in found:
                if kind != '"' or "/" not in header:
                    continue
                source, target = folder_of(path), folder_of(header)
                if target in ALLOWED and target != source:
                    edges.setdefault((source, target), (path, number, header))
        return edges

    def toolkit_chain(self, path, seen=None):
        """The headers from path to the first GTK/GDK include it reaches, or None."""
        seen = set() if seen is None else seen
        seen.add(path)
        for number, kind, header in self.files[path]:
            if kind == "<" and TOOLKIT_HEADER.match(header):
                return ["%s:%d" % (path, number), "<%s>" % header]
            target = self.local(header) if kind == '"' else None
            if target and target not in seen:
                rest = self.toolkit_chain(target, seen)
                if rest:
                    return ["%s:%d" % (path, number)] + rest
        return None


def loops(edges):
    """Each loop between folders once, as a list of folders that ends where it starts."""
    graph = {}
    for source, target in edges:
        graph.setdefault(source, set()).add(target)
    found = []

    def walk(start, folder, road):
        for target in sorted(graph.get(folder, ())):
            if target == start:
                found.append(road + [start])
            elif target not in road and target > start:
                walk(start, target, road + [target])

    for start in sorted(graph):
        walk(start, start, [start])
    return found


# The window layer's own headers: only the layer itself and its own tests include them, and
# none of its public headers does, so what they define (the window object first) stays
# behind the layer's calls.
INTERNAL_PREFIX = "winlayer/internal/"
INTERNAL_USERS = ("winlayer/", "tests/winlayer/")


def every_source(root):
    """Every source file of the tree (build trees and hidden folders aside), relative."""
    for base, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")))
        for name in sorted(files):
            if name.endswith(SOURCE_ENDINGS):
                yield os.path.relpath(os.path.join(base, name), root)


def internal_problems(root):
    said = []
    for path in every_source(root):
        public_header = path.startswith("winlayer/") and not path.startswith(INTERNAL_PREFIX) \
            and path.endswith((".h", ".hpp"))
        if path.startswith(INTERNAL_USERS) and not public_header:
            continue
        for number, kind, header in includes_of(os.path.join(root, path)):
            if kind == '"' and header.startswith(INTERNAL_PREFIX):
                who = "a public header of the window layer" if public_header else \
                    "only the window layer and tests/winlayer may"
                said.append("%s:%d includes %s: %s" % (path, number, header, who))
    return said


def problems(root):
    tree = Tree(root)
    edges = tree.folder_edges()
    said = []
    for road in loops(edges):
        steps = ["%s:%d includes %s" % edges[(a, b)] for a, b in zip(road, road[1:])]
        said.append("loop between folders %s: %s" % (" -> ".join(road), "; ".join(steps)))
    for (source, target), (path, number, header) in sorted(edges.items()):
        if target not in ALLOWED[source]:
            may = ", ".join(sorted(ALLOWED[source])) or "nothing"
            said.append("%s:%d includes %s: %s may include only %s" %
                        (path, number, header, source, may))
    for path in tree.files:
        if folder_of(path) in TOOLKIT_FOLDERS:
            continue
        chain = tree.toolkit_chain(path)
        if chain:
            said.append("toolkit header above the window layer: %s" % " -> ".join(chain))
    return said + internal_problems(root)


LINK_CALL = re.compile(r"\b(vur_add_module|vur_add_unit_test|vur_add_fuzzer|"
                       r"target_link_libraries)\(\s*([\w:]+)([^)]*)\)", re.S)


def libraries(words):
    """The words of a call that name libraries: no keywords, files or variables."""
    return [w for w in words if not w.isupper() and "$" not in w and "/" not in w and
            not w.endswith((".cpp", ".c", ".h", ".py"))]


def short_name(word):
    """A library's name without our prefix: vur_net and its alias Vur::net are both net."""
    for prefix in ("Vur::", "vur_"):
        if word.startswith(prefix):
            return word[len(prefix):]
    return word


def room_of_library(word):
    """The folder (or room) a library of ours belongs to: vur_<folder> (Vur::<folder>), a
    room's own, or a part of either, vur_<folder>_<part> (its header-only pieces)."""
    name = short_name(word)
    ours = name != word
    parts = name.split("_")
    for end in range(len(parts), 0, -1):
        candidate = "_".join(parts[:end])
        if candidate in LIBRARY_ROOMS:
            return LIBRARY_ROOMS[candidate]
        if ours and candidate in ALLOWED:
            return candidate
    return None


def link_problems(root):
    """Links of the folders' libraries (vur_<folder> or Vur::<folder>, and their parts
    vur_<folder>_<part>) that the arrows do not allow, and link lists that name one library
    twice (in either spelling)."""
    said = []
    for base, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")))
        if "CMakeLists.txt" not in files:
            continue
        path = os.path.relpath(os.path.join(base, "CMakeLists.txt"), root)
        with open(os.path.join(root, path)) as f:
            text = f.read()
        for call in LINK_CALL.finditer(text):
            line = text.count("\n", 0, call.start()) + 1
            words = libraries(call.group(3).split())
            names = [short_name(w) for w in words]
            twice = sorted({words[names.index(n)] for n in names if names.count(n) > 1})
            if twice:
                said.append("%s:%d: %s names %s more than once" %
                            (path, line, call.group(2), ", ".join(twice)))
            source = room_of_library(call.group(2))
            if call.group(1) not in ("vur_add_module", "target_link_libraries") or \
                    source is None:
                continue
            for word in words:
                target = room_of_library(word)
                if target and target != source and target not in ALLOWED[source]:
                    said.append("%s:%d: %s links %s: %s may use only %s" %
                                (path, line, call.group(2), word, source,
                                 ", ".join(sorted(ALLOWED[source])) or "nothing"))
    return said


class IncludeRulesTest(unittest.TestCase):
    def test_tree_keeps_its_layers(self):
        said = problems(os.environ["VUR_SOURCE_DIR"])
        self.assertEqual(said, [], "\n" + "\n".join(said))

    def test_libraries_link_the_same_way(self):
        said = link_problems(os.environ["VUR_SOURCE_DIR"])
        self.assertEqual(said, [], "\n" + "\n".join(said))


class RulesCatchTest(unittest.TestCase):
    """The checker itself, on small trees: each fault is found and named by its file."""

    CLEAN = {
        "platform/Text.h": "#include <glib.h>\n",
        "draw/Picture.h": '#include "platform/Text.h"\ntypedef struct _cairo cairo_t;\n',
        "winlayer/Window.h": '#include "draw/Picture.h"\ntypedef struct _GtkWidget GtkWidget;\n',
        "winlayer/Window.cpp": '#include "winlayer/Window.h"\n#include <gtk/gtk.h>\n',
        "product/Vur.cpp": '#include "draw/Picture.h"\n',
        "net/Get.cpp": '#include "platform/Text.h"\n#include <glib.h>\n',
        "screens/Screen.cpp": '#include "net/Get.h"\n#include "winlayer/Window.h"\n'
                              '#include <gdk-pixbuf/gdk-pixbuf.h>\n',
    }
    CASES = [
        ("clean tree", {}, []),
        ("product includes the screen",
         {"product/Vur.cpp": '#include "screens/Show.h"\n',
          "screens/Show.cpp": '#include "product/Vur.h"\n'},
         ["loop between folders product -> screens -> product: product/Vur.cpp:1 includes "
          "screens/Show.h; screens/Show.cpp:1 includes product/Vur.h",
          "product/Vur.cpp:1 includes screens/Show.h: product may include only draw, "
          "platform"]),
        ("the window layer knows a screen",
         {"winlayer/Button.h": '\n#include "screens/Globals.h"\n'},
         ["winlayer/Button.h:2 includes screens/Globals.h: winlayer may include only "
          "draw, platform"]),
        ("the network knows a window",
         {"net/Wait.cpp": '#include "winlayer/Window.h"\n'},
         ["net/Wait.cpp:1 includes winlayer/Window.h: net may include only platform"]),
        ("GTK in the network code",
         {"net/Busy.cpp": "#include <gdk/gdk.h>\n"},
         ["toolkit header above the window layer: net/Busy.cpp:1 -> <gdk/gdk.h>"]),
        ("GTK through a window-layer header",
         {"winlayer/Window.h": "#include <gtk/gtk.h>\n"},
         ["toolkit header above the window layer: screens/Screen.cpp:2 -> winlayer/Window.h:1 "
          "-> <gtk/gtk.h>"]),
        ("the display-free painting reaches a window",
         {"screens/paint/Paint.cpp": '#include "winlayer/Window.h"\n'},
         ["screens/paint/Paint.cpp:1 includes winlayer/Window.h: screens/paint may include "
          "only draw, net, platform, product"]),
        ("the tool reaches the screen's window code",
         {"tools/vurpack/Preview.cpp": '#include "screens/StartScreen.h"\n'},
         ["tools/vurpack/Preview.cpp:1 includes screens/StartScreen.h: tools may include only "
          "draw, net, platform, product, screens/paint"]),
        ("a screen reaches inside the window layer",
         {"screens/Screen.cpp": '#include "winlayer/internal/Window.h"\n',
          "tests/screens/ScreenTest.cpp": '#include "winlayer/internal/Window.h"\n'},
         ["screens/Screen.cpp:1 includes winlayer/internal/Window.h: only the window layer "
          "and tests/winlayer may",
          "tests/screens/ScreenTest.cpp:1 includes winlayer/internal/Window.h: only the "
          "window layer and tests/winlayer may"]),
        ("a public header of the window layer passes an internal one on",
         {"winlayer/Calls.h": '#include "winlayer/internal/Window.h"\n'},
         ["winlayer/Calls.h:1 includes winlayer/internal/Window.h: a public header of the "
          "window layer"]),
        ("the layer and its own tests use its internal headers",
         {"winlayer/Window.cpp": '#include "winlayer/internal/Window.h"\n',
          "winlayer/internal/Event.h": '#include "winlayer/internal/Window.h"\n',
          "tests/winlayer/WindowTest.cpp": '#include "winlayer/internal/Window.h"\n'},
         []),
        ("an include in a comment",
         {"product/Old.cpp": '/* was:\n#include "screens/Show.h"\n*/\n// #include <gtk/gtk.h>\n'},
         []),
    ]

    def test_cmake_cycle_and_repeat(self):
        with tempfile.TemporaryDirectory(prefix="vur-layers-") as root:
            for folder, text in {
                "draw": "vur_add_module(vur_draw\n  SOURCES Text.cpp\n  DEPS Vur::platform)\n"
                        "target_link_libraries(vur_draw_types INTERFACE Vur::screen_paint_layout)\n",
                "product": "vur_add_module(vur_product\n  SOURCES Vur.cpp\n  DEPS vur_draw)\n"
                           "target_link_libraries(vur_product PUBLIC vur_screens)\n"
                           "target_link_libraries(vur_product PUBLIC Vur::winlayer Vur::draw)\n",
                "tools": "target_link_libraries(vurpack_lib PUBLIC vur_screen_paint vur_winlayer)\n"
                         "target_link_libraries(vur_skinsheet PUBLIC Vur::screen_paint_layout\n"
                         "  Vur::screens)\n",
                "tests": "vur_add_unit_test(t T.cpp\n  LIBS vur_product vur_screens vur_product)\n"
                         "target_link_libraries(x PRIVATE vur_net vur_net)\n"
                         "target_link_libraries(y PRIVATE Vur::net vur_net Vur::screens)\n",
            }.items():
                os.makedirs(os.path.join(root, folder))
                with open(os.path.join(root, folder, "CMakeLists.txt"), "w") as f:
                    f.write(text)
            self.assertEqual(link_problems(root), [
                "draw/CMakeLists.txt:4: vur_draw_types links Vur::screen_paint_layout: draw may "
                "use only platform",
                "product/CMakeLists.txt:4: vur_product links vur_screens: product may use only "
                "draw, platform",
                "product/CMakeLists.txt:5: vur_product links Vur::winlayer: product may use only "
                "draw, platform",
                "tests/CMakeLists.txt:1: t names vur_product more than once",
                "tests/CMakeLists.txt:3: x names vur_net more than once",
                "tests/CMakeLists.txt:4: y names Vur::net more than once",
                "tools/CMakeLists.txt:1: vurpack_lib links vur_winlayer: tools may use only draw, "
                "net, platform, product, screens/paint",
                "tools/CMakeLists.txt:2: vur_skinsheet links Vur::screens: tools may use only "
                "draw, net, platform, product, screens/paint"])

    def check(self, change):
        with tempfile.TemporaryDirectory(prefix="vur-layers-") as root:
            for path, text in {**self.CLEAN, **change}.items():
                os.makedirs(os.path.join(root, os.path.dirname(path)), exist_ok=True)
                with open(os.path.join(root, path), "w") as f:
                    f.write(text)
            return problems(root)

    def test_cases(self):
        """Each case's lines are among what is said (a fault may close more than one loop)."""
        for name, change, expected in self.CASES:
            with self.subTest(name):
                said = self.check(change)
                for line in expected:
                    self.assertIn(line, said)
                if not expected:
                    self.assertEqual(said, [])


if __name__ == "__main__":
    unittest.main()
