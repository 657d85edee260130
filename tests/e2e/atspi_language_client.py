"""Reads TAVI's menus and board through AT-SPI, as a screen reader does, and
checks that they speak the language the locale chose: the menu bar, the Game
menu with its four levels, and the names of the cells, each as the language's
translation file words it.

usage: atspi_language_client.py SECONDS READY_FILE   (TAVI_TRANSLATION=translations/tavi_<code>.ts)

READY_FILE is made once the client listens. Prints what it read and exits 0,
or says what was wrong and exits 1."""

import os
import subprocess
import sys
import time
import xml.etree.ElementTree as ElementTree

import pyatspi

from atspi_walk import fail, find, game_window, wait_for

# A client that listens hears of the game's window as it comes; one that does
# not may keep the desktop's list of programs from before it came.
pyatspi.Registry.registerEventListener(lambda event: None, "object:children-changed", "window:")
open(sys.argv[2], "w").close()

translation_file = os.environ["TAVI_TRANSLATION"]
translations = {}
for context in ElementTree.parse(translation_file).getroot().iter("context"):
    for message in context.iter("message"):
        translations[(context.findtext("name"), message.findtext("source"))] = message.findtext("translation")


def shown(context, source):
    """The text as the language shows it; a screen reader reads an item without its "&"."""
    text = translations.get((context, source))
    if text is None:
        fail("%s has no translation of %r" % (translation_file, source))
    return text.replace("&", "")


LEVELS = ["練習(3手)(&T)", "初級(6手)(&B)", "中級(9手)(&I)", "上級(12手)(&E)"]
GAME = ["(&S)tart", "(&R)etry", "A(&n)swer", "(&A)nalyzeMode", "(&H)igh Score", "About", "E(&x)it", "UnInstall"]
EXPECTED = {
    "bar": [shown("ui::MAIN_FORM", text) for text in ["(&G)ame", "(&U)ndo", "(&H)elp"]],
    "levels": [shown("game", text) for text in LEVELS],
    "game": [shown("ui::MAIN_FORM", text) for text in GAME],
    "cell": shown("ui::SurfaceItems", "Row %1, column %2").replace("%1", "3").replace("%2", "3"),
    "panel": shown("ui::SurfaceItems", "Game"),
}
# The written texts stay only in Japanese; everywhere else none of them is left.
keeps_written = EXPECTED["levels"] == [text.replace("&", "") for text in LEVELS]


def names(node):
    return [child.name for child in node if child is not None and child.name]


window = wait_for("the game's window", game_window)
bar = wait_for("the menu bar", lambda: find(window, "menu bar"))
shown_bar = wait_for("the menu bar's items", lambda: names(bar))
print("menu bar: %s" % shown_bar)
for item in EXPECTED["bar"]:
    if item not in shown_bar:
        fail("the menu bar has no %r: %s" % (item, shown_bar))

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
    """The names of the first menu below node that holds Start."""
    if node.getRoleName() in ("menu", "popup menu") and EXPECTED["game"][0] in names(node):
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
if not keeps_written:
    written = [text.replace("&", "") for text in LEVELS]
    left = [name for name in shown_bar + game_menu if name in written]
    if left:
        fail("still the written texts: %s" % left)
print("atspi: the menus and the board read in the locale's language")
