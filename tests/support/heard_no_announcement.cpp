// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/heard_notices.h"

namespace kolvaro::testing {

std::optional<QString> announced(QAccessibleEvent *)
{
    return std::nullopt;
}

} // namespace kolvaro::testing
