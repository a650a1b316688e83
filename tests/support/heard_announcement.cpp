// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/heard_notices.h"

#include <QAccessibleAnnouncementEvent>

namespace kolvaro::testing {

std::optional<QString> announced(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::Announcement)
        return std::nullopt;
    return static_cast<QAccessibleAnnouncementEvent *>(event)->message();
}

} // namespace kolvaro::testing
