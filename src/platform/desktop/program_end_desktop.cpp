// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QCoreApplication>

namespace kolvaro {

void EndProgram()
{
    // The event loop returns before it takes another event, and the window
    // goes with the rest of the program as main unwinds.
    QCoreApplication::exit(0);
}

} // namespace kolvaro
