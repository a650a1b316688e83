// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// game_with_pictures_from FOLDER
// The game exactly as main.cpp runs it, except that its pictures are read
// from FOLDER instead of those built in, so tests can damage them. Any window
// it shows is reported on stderr: with a bad picture there must be none.
#include "first_shown_window.h"
#include "picture_library.h"
#include "run_game.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

void watchWindows()
{
    whenAWindowIsFirstShown([](QWidget &) { std::fprintf(stderr, "a window was shown\n"); });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchWindows)

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    return kolvaro::runGame(argv[0], kolvaro::PictureLibrary(QString::fromLocal8Bit(argv[1]) + '/'));
}
