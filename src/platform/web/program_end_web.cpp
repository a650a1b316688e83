// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QCoreApplication>

#include <emscripten.h>

// A page outlives the program in it: the page is told that the game has
// ended (the "kolvaro-ended" event), takes the game's picture away and says
// so in its own words.
EM_JS(void, kolvaro_tell_page_ended, (), {
    window.dispatchEvent(new Event('kolvaro-ended'));
});

namespace kolvaro {

void EndProgram()
{
    kolvaro_tell_page_ended();
    // In a page the event loop never returns to main: this only stops it
    // from taking further events.
    QCoreApplication::exit(0);
}

} // namespace kolvaro
