#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
"""tools/windows/third-party-notices on a small fixture, without any Qt build.

    tests/notices/notices_test.py

The fixture (tests/notices/fixture) is a link in miniature: a linker map
(link.map.in, its folders filled in here) that takes two of the game's own
objects, members and a loose object of a Qt build, and two of this machine's
C library files as the toolchain; the Qt build record of that Qt; a Qt source
with SPDX lines, licence texts and two qt_attribution.json; the game's
debian/copyright. Each case copies it, changes one thing and runs the script.
"""
import os
import re
import shutil
import subprocess
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "windows", "third-party-notices")
QT_SOURCE = "qt-source/qt6-base-6.4.2+dfsg"


def toolchain_file(name):
    """A file of this machine's C library, owned by a Debian package, as the compiler finds it."""
    path = subprocess.run(["c++", f"-print-file-name={name}"], capture_output=True, text=True,
                          check=True).stdout.strip()
    assert os.path.isabs(path), f"the compiler finds no {name}"
    return path


class Link:
    """A copy of the fixture in a folder of its own, to change and run the script on."""

    def __init__(self, root):
        self.root = root
        shutil.copytree(os.path.join(HERE, "fixture"), root, dirs_exist_ok=True)
        os.mkdir(self.path("build"))
        with open(self.path("link.map.in"), encoding="utf-8") as template:
            self.map = (template.read().replace("@QT_PREFIX@", self.path("qt"))
                        .replace("@LIBC@", toolchain_file("libc.a"))
                        .replace("@CRT1@", toolchain_file("crt1.o")))

    def path(self, name):
        return os.path.join(self.root, name)

    def edit(self, name, change):
        with open(self.path(name), encoding="utf-8") as file:
            text = file.read()
        with open(self.path(name), "w", encoding="utf-8") as file:
            file.write(change(text))

    def add_member(self, archive, member):
        self.map = self.map.replace("(symbol)\n\n", f"(symbol)\n\n{archive}({member})\n"
                                    "                              x.o (symbol)\n", 1)

    def add_object(self, path):
        self.map = self.map.replace("LOAD ", f"LOAD {path}\nLOAD ", 1)

    def run(self):
        """The script's run on the link; with no map text, on a map that is not there."""
        if self.map is not None:
            with open(self.path("link.map"), "w", encoding="utf-8") as file:
                file.write(self.map)
        return subprocess.run([SCRIPT, self.path("link.map"), "--game-name", "Kolvaro", "--game-version", "1.00",
                               "--build-dir", self.path("build"), "--game-source", self.path("game"),
                               "--qt-prefix", self.path("qt"), "--qt-source", self.path(QT_SOURCE)],
                              capture_output=True, text=True, timeout=120)


def set_map(text):
    return lambda link: setattr(link, "map", text)


def remove(name):
    return lambda link: os.remove(link.path(name))


def edit(name, change):
    return lambda link: link.edit(name, change)


def without_spdx_lines(link):
    for folder, _, files in os.walk(link.path(QT_SOURCE + "/src")):
        for name in files:
            link.edit(os.path.join(folder, name), lambda text: re.sub(r".*SPDX-License-Identifier.*\n", "", text))


def without_game_objects(link):
    link.map = "\n".join(line for line in link.map.split("\n")
                         if "CMakeFiles/kolvaro.dir" not in line and "libkolvaro_game" not in line)


# What the script must refuse, and the words its refusal must hold.
REFUSALS = [
    ("a file that is no linker map", set_map("Nothing here was linked.\n"), "no linked inputs found"),
    ("no linker map at all", set_map(None), "cannot read the linker map"),
    ("no Qt build record", remove("qt/build-record"), "cannot read the Qt build record"),
    ("a member of an archive that no package owns",
     lambda link: link.add_member("/opt/elsewhere/libmystery.a", "mystery.o"),
     "/opt/elsewhere/libmystery.a(mystery.o): no Debian package owns it"),
    ("a Qt archive member that Qt's build did not record",
     lambda link: link.add_member(link.path("qt/lib/libQt6Core.a"), "not-built-by-qt.cpp.obj"),
     "libQt6Core.a(not-built-by-qt.cpp.obj): not in the Qt build record"),
    ("a loose Qt object that Qt's build did not record",
     lambda link: link.add_object(link.path("qt/lib/objects-Release/Mystery_resources_1/.rcc/qrc_mystery.cpp.obj")),
     "qrc_mystery.cpp.obj: not in the Qt build record"),
    ("a loose object that no package owns", lambda link: link.add_object("/opt/elsewhere/stray-object.o"),
     "/opt/elsewhere/stray-object.o: no Debian package owns it"),
    ("a link without the game's own objects", without_game_objects, "none of the game's own objects"),
    ("Qt sources linked that name no licence", without_spdx_lines,
     "no linked Qt source names its licence (SPDX-License-Identifier)"),
    ("a licence file that a qt_attribution.json names but the Qt source lacks",
     remove(QT_SOURCE + "/src/3rdparty/zlib/LICENSE"),
     "src/3rdparty/zlib/qt_attribution.json names LICENSE, which is not in the Qt source"),
    ("no Debian source package beside the Qt source", remove("qt-source/qt6-base_6.4.2+dfsg-10.dsc"),
     "no Debian source package (.dsc) beside"),
    ("a .dsc without the source package's version",
     edit("qt-source/qt6-base_6.4.2+dfsg-10.dsc", lambda text: text.replace("Version:", "Versions:")),
     "names no Source and Version"),
    ("the game's copyright with nothing for all its files",
     edit("game/debian/copyright", lambda text: text.replace("Files: *\n", "Files: src/*\n")),
     "gives no licence and copyright for all files (Files: *)"),
    ("the game's copyright not in Debian's machine-readable format",
     edit("game/debian/copyright", lambda text: text.replace("Format:", "Formats:")), "cannot read"),
]


def section(notices, title):
    """The section of the notices under TITLE, to the next rule."""
    rule = "=" * 78
    start = notices.index(f"{rule}\n{title}\n{rule}\n")
    end = notices.find(f"\n{rule}\n", start + 2 * len(rule) + len(title) + 3)
    return notices[start:end if end >= 0 else len(notices)]


QT_MAIN = "Qt 6.4.2: LicenseRef-Qt-Commercial OR LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only"
QT_OTHER = "Qt 6.4.2: LicenseRef-Qt-Commercial OR GPL-3.0-only OR BSD-3-Clause"

# The fixture's notices, not this file's copyright:
# REUSE-IgnoreStart
# What the notices of the whole fixture say, section by section: (section, lines it holds).
NOTICES = [
    ("Kolvaro 1.00: the game", [
        "Licence: GPL-3.0+ (LICENSE.txt, beside this file)",
        "Copyright: 2026 The Kolvaro team",
        "Linked: 2 objects of the game's own build",
    ]),
    (QT_MAIN, [
        "Version: 6.4.2+dfsg-10 (Debian source package qt6-base)",
        "Licence: LicenseRef-Qt-Commercial OR LGPL-3.0-only OR GPL-2.0-only OR GPL-3.0-only"
        " (as its sources state: 2 linked files)",
        "Used under: the licences other than LicenseRef-Qt-Commercial",
        "Linked: Widgets_resources_1\n        libQWindowsIntegrationPlugin.a\n"
        "        libQt6Core.a\n        libQt6Gui.a",
        "Also: what Qt's build generates (moc, rcc) and Qt's files that name\n"
        "      no licence, in Widgets_resources_1, libQWindowsIntegrationPlugin.a",
        "Copyright: Copyright (C) 2020 A chip maker of the fixture\n"
        "           Copyright (C) 2021 A toolkit maker of the fixture\n"
        "           Copyright (C) 2022 A toolkit maker of the fixture\n"
        "           Copyright 2013 Someone Who Spaces Widely",
        "Licence text (GPL-2.0-only):\n\nThe text of GPL-2.0-only, as the fixture has it.\n\nIts second paragraph.",
        "Licence text (GPL-3.0-only):\n\nThe text of GPL-3.0-only",
        "Licence text (LGPL-3.0-only):\n\nThe text of LGPL-3.0-only",
    ]),
    (QT_OTHER, [
        "(as its sources state: 1 linked files)",
        "Copyright: Copyright (C) 2019 A toolkit maker of the fixture",
        "Licence text (BSD-3-Clause):\n\nThe text of BSD-3-Clause",
        f'Licence text (GPL-3.0-only): the same text as for "{QT_MAIN}", above.',
    ]),
    ("MD4C (in Qt)", [
        "Version: 0.4.8",
        "Licence: MIT License (MIT)",
        "Copyright: Copyright (c) 2016-2020 the maker of the fixture's MD4C\n"
        "           Copyright (c) 2020 a second holder",
        "Where: Qt's src/3rdparty/md4c, linked through libQt6Gui.a",
        "Licence text (LICENSE.md):\n\nThe MD4C licence, as the fixture has it.",
    ]),
    ("Zlib (in Qt)", [
        "Licence: zlib License (Zlib)",
        "Copyright: (C) 1995-2022 the two makers of the fixture's zlib\n"
        "           (C) 2024 a third maker of it",
        "Where: Qt's src/3rdparty/zlib, linked through libQt6Core.a",
        "Licence text (LICENSE):\n\nThe zlib licence, as the fixture has it.",
    ]),
    ("Debian package libc6-dev (runtime linked from the toolchain)", [
        "(source package glibc)",
        "Linked: crt1.o\n        libc.a",
        "Its copyright file (/usr/share/doc/libc6-dev/copyright):",
    ]),
]
# REUSE-IgnoreEnd


class ThirdPartyNotices(unittest.TestCase):
    def link(self):
        folder = tempfile.TemporaryDirectory(prefix="kolvaro-notices-")
        self.addCleanup(folder.cleanup)
        return Link(folder.name)

    def test_refuses_what_it_cannot_account_for(self):
        for what, change, words in REFUSALS:
            with self.subTest(what):
                link = self.link()
                change(link)
                run = link.run()
                self.assertNotEqual(run.returncode, 0, f"accepted {what}")
                self.assertEqual(run.stdout, "")
                self.assertNotIn("Traceback", run.stderr)
                self.assertTrue(run.stderr.startswith("third-party-notices: "), run.stderr)
                self.assertIn(words, run.stderr)

    def test_notices_of_the_fixture(self):
        run = self.link().run()
        self.assertEqual(run.returncode, 0, run.stderr)
        notices = run.stdout
        self.assertTrue(notices.startswith(
            "Kolvaro 1.00 for Windows: the components in kolvaro.exe and their licences\n"))
        self.assertIn("game's (kolvaro-1.00-source.tar.xz, with the scripts that build it and Qt)\n"
                      "and Qt's, as Debian publishes it (qt6-base_6.4.2+dfsg-10.dsc with its tarballs),", notices)
        self.assertIn("Qt is qt6-base 6.4.2+dfsg-10.", notices)
        titles = re.findall(r"^={78}\n(.*)\n={78}$", notices, re.M)
        self.assertEqual(titles, [title for title, _ in NOTICES])
        for title, lines in NOTICES:
            for line in lines:
                with self.subTest(title, line=line.split("\n")[0]):
                    self.assertIn(line, section(notices, title))
        # Each licence text once; what is not linked is not credited.
        for text in ("The text of GPL-3.0-only", "The MD4C licence"):
            self.assertEqual(notices.count(text), 1, text)
        self.assertNotIn("MD4C entities", notices)
        with open("/usr/share/doc/libc6-dev/copyright", encoding="utf-8", errors="replace") as file:
            self.assertIn(file.read().strip("\n"), notices)


if __name__ == "__main__":
    unittest.main()
