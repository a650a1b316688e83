// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

#include <QWidget>

namespace kolvaro {

// Nothing to ask: the toolkit knows what it can of the frame by itself.
void prepareFrame(QWidget &window)
{
    window.winId(); // the native window, made now with the hints its frame depends on
}

QMargins expectedFrameMargins(QWidget &)
{
    return {};
}

} // namespace kolvaro
