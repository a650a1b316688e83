// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/heard_notices.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace kolvaro::testing {

// An announcement carries its own words and skips the name cache. Any other event with an
// interface makes its object known, even if nothing is spoken.
void HeardNotices::take(QAccessibleEvent *event)
{
    if (const std::optional<QString> words = announced(event)) {
        spoken << *words;
        return;
    }
    QAccessibleInterface *interface = event->accessibleInterface();
    if (!interface)
        return;
    const QAccessible::Id id = QAccessible::uniqueId(interface);
    // Only this event replaces a cached name. An object met as "A" and renamed "B" without it is
    // still spoken as "A" when shown.
    if (event->type() == QAccessible::NameChanged)
        m_names[id] = interface->text(QAccessible::Name);
    // try_emplace: a name once read stays what the reader knows.
    const QString &known = m_names.try_emplace(id, interface->text(QAccessible::Name)).first->second;
    if (event->type() == QAccessible::ObjectShow && interface->role() == QAccessible::Notification)
        spoken << known;
}

void setReadersListening(bool listening)
{
    // Does nothing where the platform integration offers no accessibility object.
    if (QPlatformAccessibility *bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->setActive(listening);
}

} // namespace kolvaro::testing
