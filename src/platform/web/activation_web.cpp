// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web_parts.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace kolvaro::web {

// The events queued so far, the activation among them; no player's input
// is taken before the window has been drawn.
void takeActivationNow()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kolvaro::web
