// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "click_notice.h"

#include <QAccessibleAnnouncementEvent>

namespace kolvaro {

ClickNotice::ClickNotice(QAccessibleInterface *window)
    : m_window(window)
{
}

ClickNotice::~ClickNotice() = default;

// Assertive: the player asked for it with the key just pressed, and a newer
// draw makes an older one's words stale.
void ClickNotice::announce(const QString &text)
{
    QAccessibleAnnouncementEvent announcement(m_window, text);
    announcement.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announcement);
}

} // namespace kolvaro
