// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace kolvaro {

// Here the window system holds the window to the minimum size it is told.
void keepLeastSize(QWidget &)
{
}

} // namespace kolvaro
