// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Times the parts of the game's start in one fresh process: the toolkit and
// its connection to the display, decoding every picture of the window once
// (loading the decoders with the first), and building the window, which
// decodes its pictures again, with the decoders loaded. Prints one line:
// "toolkit=MS decode=MS window=MS".
#include "main_window.h"
#include "picture_library.h"
#include "roster.h"

#include <QApplication>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void decodeEveryPicture(kolvaro::PictureLibrary &pictures)
{
    pictures.image(kolvaro::windowDesign.icon);
    pictures.image(kolvaro::windowDesign.backgroundPicture);
    for (const kolvaro::ElementDesign &design : kolvaro::roster)
        if (!design.picture.empty())
            pictures.image(design.picture);
}

} // namespace

int main(int argc, char *argv[])
{
    auto start = Clock::now();
    QApplication app(argc, argv);
    const double toolkit = millisecondsSince(start);

    kolvaro::PictureLibrary pictures;
    start = Clock::now();
    decodeEveryPicture(pictures);
    const double decode = millisecondsSince(start);

    kolvaro::PictureLibrary fresh; // the window decodes every picture again, not taking them from the first
    start = Clock::now();
    kolvaro::MainWindow window(fresh);
    const double build = millisecondsSince(start);

    std::printf("toolkit=%.3f decode=%.3f window=%.3f\n", toolkit, decode, build);
    return 0;
}
