#!/usr/bin/python3
"""Reads the program's panels as a screen reader does, through AT-SPI.

  atspi_walk.py PID check TITLE
      The window whose name contains TITLE: a window or dialog role, and
      among its showing controls that take the focus none without a name,
      none named by punctuation alone, no two with the same name and role.
  atspi_walk.py PID tabs TITLE [EXPECTED_FILE]
      Presses Tab until the focus comes round again; every control reached
      lies inside the window. With EXPECTED_FILE (one "role: name" a line),
      the controls come in that order.
  atspi_walk.py PID press TITLE NAME
      Presses the button (or picks the tab) called NAME in that window.
  atspi_walk.py PID tab-into TITLE NAME
      With the focus on the control before the one called NAME, presses Tab:
      the first event a screen reader hears of that control is its focus
      (Orca takes the focus where a caret or selection event came first).
Exits 1 with every fault found listed on standard error.
"""
import re
import subprocess
import sys
import time

import pyatspi

WINDOW_ROLES = {pyatspi.ROLE_FRAME, pyatspi.ROLE_DIALOG, pyatspi.ROLE_WINDOW, pyatspi.ROLE_ALERT}
# Their rows and items are content, not controls: read as one.
CONTENT_ROLES = {pyatspi.ROLE_LIST, pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE,
                 pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_MENU_BAR, pyatspi.ROLE_MENU}
PUNCTUATION_ONLY = re.compile(r"^[\W_]+$")


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit(f"no application of process {pid} on the accessibility bus")


def window(pid, title):
    for _ in range(100):
        for w in application(pid):
            if w is not None and title in (w.name or "") and w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        time.sleep(0.1)
    names = [w.name for w in application(pid) if w is not None]
    sys.exit(f"no window '{title}' among {names}")


def describe(node):
    return f"{node.getRoleName()}: {node.name}"


def controls(node):
    """The showing descendants that take the focus, in tree order."""
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if not states.contains(pyatspi.STATE_SHOWING):
            continue
        if states.contains(pyatspi.STATE_FOCUSABLE):
            yield child
        if child.getRole() not in CONTENT_ROLES:
            yield from controls(child)


def everything(node):
    for child in node:
        if child is None:
            continue
        yield child
        if child.getRole() not in CONTENT_ROLES:
            yield from everything(child)


def focused(node):
    for child in node:
        if child is None:
            continue
        states = child.getState()
        if states.contains(pyatspi.STATE_FOCUSED):
            return child
        if states.contains(pyatspi.STATE_SHOWING) and child.getRole() not in CONTENT_ROLES:
            found = focused(child)
            if found is not None:
                return found
    return None


def extents(node):
    e = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return e.x, e.y, e.width, e.height


def check(win):
    faults = []
    if win.getRole() not in WINDOW_ROLES:
        faults.append(f"the window has the role {win.getRoleName()}")
    seen = {}
    for c in controls(win):
        name = (c.name or "").strip()
        if not name:
            parent = c.parent
            faults.append(f"a {c.getRoleName()} without a name at {extents(c)} in "
                          f"{describe(parent) if parent is not None else 'nothing'}")
        elif PUNCTUATION_ONLY.match(name):
            faults.append(f"a {c.getRoleName()} named only {name!r}")
        else:
            key = (name, c.getRoleName())
            seen[key] = seen.get(key, 0) + 1
    faults += [f"{n} controls are a {role} named {name!r}" for (name, role), n in seen.items() if n > 1]
    return faults


def focused_among(candidates, win):
    """The focused control: first among the known ones, else anywhere."""
    for c in candidates:
        try:
            if c.getState().contains(pyatspi.STATE_FOCUSED):
                return c
        except Exception:  # a control that went away while asked
            pass
    return None


def press_tab_until_round(win):
    """The controls Tab reaches from the focused one until it comes again."""
    wx, wy, ww, wh = extents(win)
    candidates = list(controls(win))
    start = focused_among(candidates, win) or focused(win)
    reached = [start] if start is not None else []
    faults = []
    previous = start
    for _ in range(len(candidates) + 3):
        subprocess.run(["xdotool", "key", "Tab"], check=True)
        now = None
        for attempt in range(60):
            time.sleep(0.05)
            now = focused_among(candidates, win)
            if now is None and attempt >= 20:
                now = focused(win)
            if now is not None and now != previous:
                break
        if now is None:
            faults.append(f"after {describe(previous) if previous else 'the start'} Tab leaves the window")
            break
        if reached and now == reached[0]:
            break
        x, y, w, h = extents(now)
        if w <= 0 or h <= 0 or x < wx or y < wy or x + w > wx + ww or y + h > wy + wh:
            faults.append(f"Tab reaches {describe(now)} outside the window ({x},{y} {w}x{h} in {wx},{wy} {ww}x{wh})")
        reached.append(now)
        previous = now
    return reached, faults


def press(control):
    """Its action, or a click in its middle where the action cannot be had."""
    try:
        if control.queryAction().doAction(0):
            return True
    except Exception:
        pass
    try:
        x, y, w, h = extents(control)
        if w > 0 and h > 0:
            subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
            return True
    except Exception:
        pass
    return False


def tab_into(win, name):
    """The events of the control called NAME after one Tab, in order."""
    from gi.repository import GLib

    heard = []

    def listener(event):
        try:
            source = event.source.name or ""
        except Exception:
            return
        if source == name:
            heard.append(event.type if not event.type.endswith("focused") else f"{event.type}:{event.detail1}")

    kinds = ["object:state-changed:focused", "object:text-caret-moved", "object:text-selection-changed",
             "focus:"]
    for kind in kinds:
        pyatspi.Registry.registerEventListener(listener, kind)
    GLib.timeout_add(300, lambda: subprocess.run(["xdotool", "key", "Tab"], check=True) and False)
    GLib.timeout_add(2500, lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    for kind in kinds:
        pyatspi.Registry.deregisterEventListener(listener, kind)
    print("\n".join(heard))
    if not heard:
        return [f"Tab into '{name}': nothing heard"]
    if heard[0] not in ("object:state-changed:focused:1", "focus:"):
        return [f"Tab into '{name}': a screen reader first hears {heard[0]} (then {heard[1:]})"]
    return []


def main():
    pid, action, title = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    win = window(pid, title)
    if action == "check":
        faults = check(win)
    elif action == "tabs":
        reached, faults = press_tab_until_round(win)
        order = [describe(c) for c in reached]
        print("\n".join(order))
        if len(sys.argv) > 4:
            with open(sys.argv[4], encoding="utf-8") as f:
                expected = [line.rstrip("\n") for line in f if line.strip()]
            # The round may start anywhere: compare from the first expected.
            if expected and expected[0] in order:
                i = order.index(expected[0])
                order = order[i:] + order[:i]
            if order != expected:
                faults.append("the Tab order differs:\n  " + "\n  ".join(
                    f"{'  ' if a == b else '!='} {a!r:50} expected {b!r}" for a, b in
                    zip(order + [""] * (len(expected) - len(order)), expected + [""] * (len(order) - len(expected)))))
    elif action == "tab-into":
        faults = tab_into(win, sys.argv[4])
    elif action == "press":
        name = sys.argv[4]
        faults = []
        # A control just brought into view may still carry an old address
        # on the bus: look it up afresh and try again.
        for attempt in range(10):
            # Also a button on a tab page not in front, as a screen reader's
            # review mode reaches it.
            targets = [c for c in everything(win) if c.name == name and
                       c.getRole() in (pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_PAGE_TAB)]
            if any(press(t) for t in targets):
                break
            time.sleep(0.3)
            win = window(pid, title)
        else:
            faults.append(f"cannot press '{name}'")
    else:
        sys.exit(f"unknown action {action}")
    if faults:
        print(f"'{title}':", *faults, sep="\n  ", file=sys.stderr)
        sys.exit(1)


if __name__ == "__main__":
    main()
