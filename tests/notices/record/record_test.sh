#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kolvaro team
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/windows/record-qt-build on a real CMake and Ninja build of a Qt in
# miniature (CMakeLists.txt here, over the notices fixture's Qt source): each
# object of each library, the source it was compiled from, and the credited
# files it read, also through a file the build made.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp -r "$here/../fixture/qt-source/qt6-base-6.4.2+dfsg" "$work/source"
cp "$here/CMakeLists.txt" "$work/source/"
cmake -S "$work/source" -B "$work/build" -G Ninja >"$work/configure.log" 2>&1 \
    || { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/build" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; exit 1; }
"$here/../../../tools/windows/record-qt-build" "$work/build" "$work/source" >"$work/record"

tab=$'\t'
cat >"$work/expected" <<RECORD
-${tab}CMakeFiles/Platform_resources.dir/src/plugins/platforms/windows/qwindowsmime.cpp.o${tab}src/plugins/platforms/windows/qwindowsmime.cpp${tab}-
libQt6Core.a${tab}adler32.c.o${tab}src/3rdparty/zlib/src/adler32.c${tab}src/3rdparty/zlib/src/adler32.c
libQt6Core.a${tab}qhash.cpp.o${tab}src/corelib/tools/qhash.cpp${tab}-
libQt6Core.a${tab}qstring.cpp.o${tab}src/corelib/text/qstring.cpp${tab}-
libQt6Gui.a${tab}entity_table.c.o${tab}generated:entity_table.c${tab}src/3rdparty/md4c/entity.c
libQt6Gui.a${tab}qtextmarkdownimporter.cpp.o${tab}src/gui/text/qtextmarkdownimporter.cpp${tab}src/3rdparty/md4c/md4c.c
RECORD
if ! diff -u "$work/expected" "$work/record"; then
    echo "FAIL: the record of the miniature Qt build is not as expected (above: - expected, + recorded)" >&2
    exit 1
fi
echo "ok: every object of the miniature Qt build recorded with its source and credited files"
