# SPDX-FileCopyrightText: 2026 The vur developers
# SPDX-License-Identifier: Zlib
"""A screen reader's view of one process, through AT-SPI (run with a Python that has
python3-gi and gir1.2-atspi-2.0; the session bus comes from the environment).

    atspi_client.py tree PID            one JSON object: the process's accessible tree
    atspi_client.py press PID NAME      does the first action of the push button NAME
    atspi_client.py focus PID NAME      asks the push button NAME to take the focus
    atspi_client.py listen              prints "ready", then one JSON line per focus event
                                        (pid, event, role, name), until killed

Each node: role, name, states, extents on the screen (x, y, width, height) and its
actions' names. Waits (bounded) for the process to appear on the bus."""
import json
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TIMEOUT = 30


def application(pid):
    deadline = time.monotonic() + TIMEOUT
    while True:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except gi.repository.GLib.Error:
                continue
        if time.monotonic() > deadline:
            sys.exit("process %d did not appear on the accessibility bus" % pid)
        time.sleep(0.05)


def node(obj):
    states = obj.get_state_set()
    out = {"role": obj.get_role_name(), "name": obj.get_name(),
           "states": sorted(Atspi.StateType(s).value_nick for s in states.get_states()),
           "index": obj.get_index_in_parent(), "children": []}
    component = obj.get_component_iface()
    if component is not None:
        e = component.get_extents(Atspi.CoordType.SCREEN)
        out["extents"] = [e.x, e.y, e.width, e.height]
    action = obj.get_action_iface()
    if action is not None:
        out["actions"] = [action.get_action_name(i) for i in range(action.get_n_actions())]
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        if child is not None:
            out["children"].append(node(child))
    return out


def find_button(obj, name):
    if obj.get_role() == Atspi.Role.PUSH_BUTTON and obj.get_name() == name:
        return obj
    for i in range(obj.get_child_count()):
        child = obj.get_child_at_index(i)
        found = find_button(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def listen():
    """What a screen reader hears as focus: a state change to focused, or the bridge's
    own focus event."""
    def heard(event):
        try:
            source = event.source
            if event.type.startswith("object:state-changed:focused") and event.detail1 != 1:
                return
            print(json.dumps({"pid": source.get_process_id(), "event": event.type,
                              "role": source.get_role_name(),
                              "name": source.get_name()}), flush=True)
        except gi.repository.GLib.Error:
            pass
    listener = Atspi.EventListener.new(heard)
    listener.register("object:state-changed:focused")
    listener.register("focus:")
    print("ready", flush=True)
    Atspi.event_main()


def main():
    if sys.argv[1] == "listen":
        listen()
        return
    command, pid = sys.argv[1], int(sys.argv[2])
    app = application(pid)
    if command == "tree":
        print(json.dumps(node(app)))
        return
    button = find_button(app, sys.argv[3])
    if button is None:
        sys.exit("no push button named %r" % sys.argv[3])
    if command == "press":
        ok = button.get_action_iface().do_action(0)
    else:
        ok = button.get_component_iface().grab_focus()
    print("ok" if ok else "refused")


if __name__ == "__main__":
    main()
