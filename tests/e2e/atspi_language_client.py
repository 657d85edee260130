"""Reads TAVI's menus and board through AT-SPI, as a screen reader does, and
checks that they speak the language the locale chose: the menu bar, the Game
menu with its four levels, and the names of the cells.

usage: atspi_language_client.py SECONDS READY_FILE   (LANGUAGE_EXPECTED=en|ja)

READY_FILE is made once the client listens. Prints what it read and exits 0,
or says what was wrong and exits 1."""

import os
import subprocess
import sys
import time

import pyatspi

from atspi_walk import fail, find, game_window, wait_for

# A client that listens hears of the game's window as it comes; one that does
# not may keep the desktop's list of programs from before it came.
pyatspi.Registry.registerEventListener(lambda event: None, "object:children-changed", "window:")
open(sys.argv[2], "w").close()

# What each language must show; a screen reader reads an item without its "&".
EXPECTED = {
    "en": {
        "bar": ["(G)ame", "(U)ndo", "(H)elp"],
        "levels": ["Practice (3 presses)(T)", "Easy (6 presses)(B)", "Mid (9 presses)(I)", "Hard (12 presses)(E)"],
        "game": ["(S)tart", "(R)etry", "A(n)swer", "(A)nalyzeMode", "(H)igh Score", "About", "E(x)it", "UnInstall"],
        "cell": "Row 3, column 3",
        "panel": "Game",
    },
    "ja": {
        "bar": ["(G)ame", "(U)ndo", "(H)elp"],
        "levels": ["練習(3手)(T)", "初級(6手)(B)", "中級(9手)(I)", "上級(12手)(E)"],
        "game": ["(S)tart", "(R)etry", "A(n)swer", "(A)nalyzeMode", "(H)igh Score", "About", "E(x)it", "UnInstall"],
        "cell": "3行3列",
        "panel": "ゲーム",
    },
}[os.environ["LANGUAGE_EXPECTED"]]


def names(node):
    return [child.name for child in node if child is not None and child.name]


window = wait_for("the game's window", game_window)
bar = wait_for("the menu bar", lambda: find(window, "menu bar"))
shown = wait_for("the menu bar's items", lambda: names(bar))
print("menu bar: %s" % shown)
for item in EXPECTED["bar"]:
    if item not in shown:
        fail("the menu bar has no %r: %s" % (item, shown))

# The Game menu is read as it opens, from the keyboard, as a player does.
window_id = subprocess.check_output(["xdotool", "search", "--onlyvisible", "--name", "^TAVI for Win32$"],
                                    text=True).split()[0]
subprocess.check_call(["xdotool", "windowfocus", "--sync", window_id])
time.sleep(0.3)
subprocess.check_call(["xdotool", "key", "alt+g"])


def open_menu():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for top in app:
            found = top is not None and find_items(top)
            if found:
                return found
    return None


def find_items(node, depth=0):
    """The names of the first menu below node that holds (S)tart."""
    if node.getRoleName() in ("menu", "popup menu") and "(S)tart" in names(node):
        return names(node)
    if depth > 8:
        return None
    for child in node:
        if child is not None:
            found = find_items(child, depth + 1)
            if found:
                return found
    return None


game_menu = wait_for("the open Game menu", open_menu)
print("Game menu: %s" % game_menu)
subprocess.check_call(["xdotool", "key", "Escape"])
for item in EXPECTED["levels"] + EXPECTED["game"]:
    if item not in game_menu:
        fail("the Game menu has no %r: %s" % (item, game_menu))

panel = wait_for("the board", lambda: find(window, "panel", EXPECTED["panel"]))
cells = names(panel)
if EXPECTED["cell"] not in cells:
    fail("no cell named %r: %s" % (EXPECTED["cell"], cells[:12]))
print("board %r: %d items, the centre cell %r" % (panel.name, len(cells), EXPECTED["cell"]))
if os.environ["LANGUAGE_EXPECTED"] == "en":
    # English throughout: nothing a screen reader reads here is Japanese any more.
    japanese = [name for name in shown + game_menu + cells + [panel.name] if any(ord(c) > 0x2fff for c in name)]
    if japanese:
        fail("still in Japanese: %s" % japanese)
print("atspi: the menus and the board read in the locale's language")
