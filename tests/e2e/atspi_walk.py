"""What the AT-SPI clients share: a bounded wait, the game's window, and a
walk of the tree below it. Each client sets the deadline once, from its
first argument."""

import sys
import time

import pyatspi
from gi.repository import GLib

deadline = time.monotonic() + float(sys.argv[1])
GAME_TITLE = "TAVI for Win32"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, heard=None):
    """find() until it gives something, or fail once the time is up; heard,
    when given, is the list of events to show with the failure."""
    context = GLib.MainContext.default()
    while True:
        while context.iteration(False):  # the events heard so far
            pass
        try:
            found = find()
        except Exception:  # the tree may change under a walk; walk again
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            fail("timed out waiting for %s%s" % (what, "" if heard is None else "; heard %s" % heard[-8:]))
        time.sleep(0.1)


def game_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == GAME_TITLE:
                return window
    return None


def find(node, role, name=None, depth=0):
    """The first node below node with the role (and the name, when given)."""
    if node.getRoleName() == role and (name is None or node.name == name):
        return node
    if depth > 8:
        return None
    for child in node:
        if child is not None:
            found = find(child, role, name, depth + 1)
            if found:
                return found
    return None
