"""A small screen-reader client: walks TAVI's accessible tree over AT-SPI,
finds the 25 cells, starts a game with the face, presses a cell through its
action and checks the move counter and the cell's colour; then plays with the
keys (through xdotool on the same X server) and listens for the focus moving
with the cursor and the counter telling its new name. Prints what it read and
exits 0, or says what was wrong and exits 1. Every wait is bounded.

usage: atspi_client.py SECONDS READY_FILE

READY_FILE is made once the client listens, so that the game, started after
it, learns of the listeners as it comes up."""

import subprocess
import sys

import pyatspi

from atspi_walk import fail, find, game_window
import atspi_walk

heard = []


def hear(event):
    try:
        heard.append((event.type, event.source.name))
    except Exception:  # the source may be gone already
        pass


pyatspi.Registry.registerEventListener(hear, "focus:", "object:property-change:accessible-name")
open(sys.argv[2], "w").close()


def wait_for(what, find_it):
    return atspi_walk.wait_for(what, find_it, heard)


def children(panel):
    return {child.name: child for child in panel if child is not None}


def described(node):
    states = node.getState()
    flags = [name for name, state in (("enabled", pyatspi.STATE_ENABLED), ("pressed", pyatspi.STATE_PRESSED),
                                      ("focused", pyatspi.STATE_FOCUSED)) if states.contains(state)]
    return '%s "%s": description "%s", states %s' % (node.getRoleName(), node.name, node.description,
                                                    ",".join(flags) or "-")


def click(node, action_name):
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if action_name not in names:
        fail("%s has no action %s, only %s" % (node.name, action_name, names))
    action.doAction(names.index(action_name))
    return names


window = wait_for("the game's window", game_window)
panel = wait_for("the game panel", lambda: find(window, "panel", "Game"))
items = children(panel)

cells = ["Row %d, column %d" % (r, c) for r in range(1, 6) for c in range(1, 6)]
missing = [name for name in cells if name not in items]
if missing:
    fail("cells not found: %s; children: %s" % (missing, sorted(items)))
for name in cells:
    cell = items[name]
    # By role, not by its name: AT-SPI 2.56 names it "button", 2.46 "push button".
    if cell.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        fail("%s is a %s" % (name, cell.getRoleName()))
    if cell.description != "blue":
        fail("%s at load says %s" % (name, cell.description))
if "Start" not in items or "Moves 0" not in items:
    fail("no face or counter at load; children: %s" % sorted(items))
if items["Row 1, column 1"].getState().contains(pyatspi.STATE_ENABLED):
    fail("the board is enabled before Start")
print("at load: " + described(items["Row 3, column 3"]))
print("at load: " + described(items["Start"]))
print("at load: " + described(items["Moves 0"]))

# The face starts a game; the cells then take presses.
print("face actions: %s" % click(items["Start"], "Press"))
wait_for("an enabled board",
         lambda: children(panel)["Row 1, column 1"].getState().contains(pyatspi.STATE_ENABLED))
before = children(panel)["Row 1, column 2"].description
print("cell actions: %s" % click(children(panel)["Row 1, column 1"], "Press"))
counter = wait_for("the counter at one move", lambda: children(panel).get("Moves 1"))
after = children(panel)["Row 1, column 2"].description
expected = {"blue": "red", "red": "blue"}[before]
if after != expected:
    fail("the neighbour of the pressed cell says %s, not %s" % (after, expected))
if counter.getRoleName() != "label":
    fail("the counter is a %s" % counter.getRoleName())
print("after a press: " + described(counter))
print("after a press: " + described(children(panel)["Row 1, column 1"]))
print("after a press: " + described(children(panel)["Start"]))

# The keys: the window takes the focus, and with it the cursor cell; Right
# moves it; Space plays the cell there.
window_id = subprocess.check_output(["xdotool", "search", "--onlyvisible", "--name", "^TAVI for Win32$"],
                                    text=True).split()[0]
subprocess.check_call(["xdotool", "windowfocus", "--sync", window_id])
wait_for("the focus on the centre cell", lambda: ("focus:", "Row 3, column 3") in heard)
subprocess.check_call(["xdotool", "key", "Right"])
wait_for("the focus to follow the cursor", lambda: ("focus:", "Row 3, column 4") in heard)
subprocess.check_call(["xdotool", "key", "space"])
wait_for("the counter to tell its new name",
         lambda: ("object:property-change:accessible-name", "Moves 2") in heard)
print("with the keys: " + described(children(panel)["Row 3, column 4"]))
print("atspi: the tree was walked, a cell played by its action and one by the keys")
