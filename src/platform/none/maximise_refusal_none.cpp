// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"

namespace kolvaro {

// Here the toolkit sees every maximised state itself.
void refuseNativeMaximise(QWidget &)
{
}

} // namespace kolvaro
