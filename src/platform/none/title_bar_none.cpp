// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace kolvaro {

// Here the window system draws the frame.
void chooseOwnTitleBar()
{
}

void setTitleBarFont(const QFont &)
{
}

} // namespace kolvaro
