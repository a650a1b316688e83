#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
"""orca_plays.py GAME: a blind player's round with Debian's Orca.

Starts the game, then Orca, and plays by keyboard alone: Tab around the
buttons, Space on "Hra" until a task comes up, then "i". Checks what Orca
said, read from its debug log, against what the window shows, read through
the accessibility bus. What Orca said is matched by its words, as a listener
hears them: Orca 43, 48 and 51 put the same words in other cases, stops and
role names ("push button", "button")."""
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

TASKS = {
    7: "Dej polibek", 14: "Obejmi partnera", 21: "Masáž ramen", 28: "Řekni kompliment",
    35: "Zatanči si s partnerem", 42: "Pošeptej něco hezkého", 49: "Drž partnera za ruku",
}
ABOUT = ("Kolvaro je hra pro dva. Stiskni Hra a nech čísla rozhodnout, co přijde. "
         "Buďte k sobě něžní, smějte se a hrajte spolu. Ať vás hra baví! Kolvaro 1.00 · © 2026")
TITLE = "Kolvaro, hra pro dva"
RULES = ("Pravidla:", "Padne-li v kterémkoli okénku sedmička nebo její násobek,",
         "obrázek ti ukáže, co udělat partnerovi.")
ABOUT_NOTES = ("Kolvaro je hra pro dva. Stiskni Hra a nech čísla rozhodnout, co přijde.",
               "Buďte k sobě něžní, smějte se a hrajte spolu. Ať vás hra baví!", "Kolvaro 1.00 · © 2026")
MOST_DRAWS = 40

game_path = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
log_path = os.path.join(os.environ["READER_SESSION_DIR"], "orca.log")
failures = []


def fail(message):
    failures.append(message)
    print("FAIL:", message)


def spoken():
    try:
        with open(log_path, encoding="utf-8", errors="replace") as log:
            return re.findall(r"SPEECH OUTPUT: '(.*?)'(?=\s|\{|\[|None|$)", log.read(), re.MULTILINE)
    except FileNotFoundError:
        return []


def meaning(text):
    """The words of `text` as a listener hears them: no case, no punctuation."""
    return " ".join(re.findall(r"\w+", text.lower()))


def heard_words(said):
    return " " + " ".join(meaning(line) for line in said) + " "


def says(said, words):
    return " " + meaning(words) + " " in heard_words(said)


def says_like(said, pattern):
    """Whether the words Orca said match `pattern`, a regular expression over
    words as meaning() gives them."""
    return re.search(r"(?<= )" + pattern + r"(?= )", heard_words(said)) is not None


def wait_until(condition, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        result = condition()
        if result:
            return result
        time.sleep(0.1)
    return None


# The keypad's keys by their keycodes in Xvfb's keymap (evdev's): given the
# keysym, xdotool 3.20160805 holds Alt down with it on Debian testing's
# keymap, and Orca 51 hears Alt+KP_Subtract, which it has no command for.
KEYCODES = {"KP_Subtract": "82", "KP_Add": "86"}


def xdotool_keys(names):
    subprocess.run(["xdotool", "key"] + [KEYCODES.get(name, name) for name in names], check=True, timeout=20)


def key(name):
    xdotool_keys([name])


def say_after(name, expected, seconds=20):
    """Presses `name` and waits until Orca says `expected`; returns what it said since."""
    before = len(spoken())
    key(name)
    heard = wait_until(lambda: expected(spoken()[before:]) and spoken()[before:], seconds)
    return heard or spoken()[before:]


def said_after(keys, expected, seconds=60):
    """Presses `keys` and waits until Orca has said every one of `expected`;
    returns what it said since."""
    before = len(spoken())
    xdotool_keys(keys)
    heard = wait_until(lambda: all(says(spoken()[before:], words) for words in expected)
                       and spoken()[before:], seconds)
    return heard or spoken()[before:]


def check_flat_review(when, in_view, out_of_view):
    """Orca's flat review reads the whole window: exactly what is in view. It
    reads in the window's reading order, which ends with the buttons: once it
    has said everything in view, it has passed everything out of view."""
    entered = said_after(["KP_Subtract"], ["flat review"])
    if not says(entered, "flat review"):
        fail(f"{when}: Orca did not say it entered flat review: {entered!r}")
    heard = said_after(["KP_Add", "KP_Add"], in_view)
    left = said_after(["KP_Subtract"], ["flat review"])
    if not says(left, "flat review"):
        fail(f"{when}: Orca did not say it left flat review: {left!r}")
    print(f"{when}: flat review read {heard!r}")
    for words in in_view:
        if not says(heard, words):
            fail(f"{when}: flat review missed {words!r}")
    for words in out_of_view:
        if says(heard, words):
            fail(f"{when}: flat review read {words!r}, which is out of view")


def game_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Kolvaro":
            for child in app:
                if child is not None and child.getRole() == pyatspi.ROLE_FRAME:
                    return child
    return None


# The window's children in reading order, as the eye takes them in: the title,
# the three numbers, the seven, the about panel, the tasks front to back, the
# rules panel, then the buttons "Hra", "Konec" and "i".
ROLES = ([pyatspi.ROLE_IMAGE] + [pyatspi.ROLE_LABEL] * 3 + [pyatspi.ROLE_IMAGE] * 16
         + [pyatspi.ROLE_PUSH_BUTTON] * 3)
ALWAYS_SHOWING = {0, 1, 2, 3, 4, 20, 21, 22}
RULES_SHOWING = ALWAYS_SHOWING | {16, 17, 18, 19}
ABOUT_SHOWING = ALWAYS_SHOWING | {5, 6, 7, 8}


def task_index(multiple):
    return 16 - multiple // 7


def check_tree(when, showing):
    """Reads the window as a reader does, from outside the game."""
    window = game_window()
    children = list(window)
    roles = [child.getRole() for child in children]
    if roles != ROLES:
        fail(f"{when}: roles {[str(role) for role in roles]}")
    actual = {i for i, child in enumerate(children)
              if child.getState().contains(pyatspi.STATE_SHOWING)}
    if actual != showing:
        fail(f"{when}: showing {sorted(actual)}, expected {sorted(showing)}")
    words = [child.name or child.description for child in children]
    print(f"{when}: in view, in reading order: {[words[i] for i in sorted(actual)]}")


def shown_numbers():
    window = game_window()
    # The reading order puts the three number boxes right after the title.
    return [window[i].name for i in (1, 2, 3)]


game = subprocess.Popen([game_path])
orca = None
try:
    if not wait_until(game_window):
        sys.exit("the game never showed up on the accessibility bus")
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Kolvaro$"],
                   check=True, stdout=subprocess.DEVNULL, timeout=20)
    # A player starts Orca on a window that has the focus, on "Hra".
    if not wait_until(lambda: game_window().getState().contains(pyatspi.STATE_ACTIVE)
                      and game_window()[20].getState().contains(pyatspi.STATE_FOCUSED), 30):
        sys.exit("the game's window never became active with the focus on Hra")

    check_tree("at start", RULES_SHOWING)

    # Orca comes after the game, as it does for a player who starts it late.
    orca = subprocess.Popen([os.path.join(here, "run-orca"), log_path],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    if not wait_until(lambda: says_like(spoken(), r"hra (push )?button"), 60):
        sys.exit("Orca did not find the game: " + repr(spoken()))

    # Orca reads the whole window once, every hidden picture too, before any draw.
    check_flat_review("at start", [TITLE, *RULES, "Hra", "Konec"], [*TASKS.values(), *ABOUT_NOTES])

    for button in ("Konec", "O hře", "Hra"):
        heard = say_after("Tab", lambda said, b=button: says(said, b))
        if not says(heard, button):
            fail(f"Tab to {button!r}: Orca said {heard!r}")

    draws = 0
    task_seen = False
    while draws < MOST_DRAWS and not task_seen:
        draws += 1
        heard = say_after("space", lambda said: says_like(said, r"\d+ \d+ \d+"))
        numbers = shown_numbers()
        multiples = sorted({int(n) for n in numbers if int(n) in TASKS})
        expected = ", ".join(numbers) + "."
        if multiples:
            task_seen = True
            expected += " " + TASKS[multiples[-1]]  # the higher multiple lies in front
        print(f"draw {draws}: window shows {numbers}, Orca said {heard!r}")
        check_tree(f"draw {draws}",
                   ALWAYS_SHOWING | {task_index(multiples[-1])} if multiples else RULES_SHOWING)
        if not says(heard, expected):
            fail(f"draw {draws}: expected {expected!r}, Orca said {heard!r}")
    if not task_seen:
        fail(f"no task came up in {MOST_DRAWS} draws")
    else:
        front = TASKS[multiples[-1]]
        check_flat_review("after the task", [TITLE, *numbers, front, "Hra", "Konec"],
                          [*RULES, *ABOUT_NOTES, *(t for t in TASKS.values() if t != front)])

    for button in ("Konec", "O hře"):
        heard = say_after("Tab", lambda said, b=button: says(said, b))
        if not says(heard, button):
            fail(f"Tab to {button!r}: Orca said {heard!r}")
    heard = say_after("space", lambda said: says(said, ABOUT))
    print(f"about: Orca said {heard!r}")
    check_tree("after 'i'", ABOUT_SHOWING)
    check_flat_review("after 'i'", [TITLE, *ABOUT_NOTES, "Hra", "Konec"], [*RULES, *TASKS.values()])
    if not says(heard, ABOUT):
        fail(f"'i': expected the about text, Orca said {heard!r}")
finally:
    for process in (orca, game):
        if process and process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait(5)

if os.environ.get("ORCA_LOG_COPY"):
    subprocess.run(["cp", log_path, os.environ["ORCA_LOG_COPY"]], check=False)
print("Orca said, in order:")
for line in spoken():
    print("   ", line)
sys.exit(1 if failures else 0)
