// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QStringList>

#include <map>

namespace kolvaro::testing {

// What a screen reader in another process speaks of the notices the game
// sends, given every event as Qt would pass it on. Like AT-SPI's cache, the
// reader reads an object's name when it first meets the object and again only
// when told that the name changed.
class HeardNotices
{
public:
    void take(QAccessibleEvent *event);

    QStringList spoken;

private:
    std::map<QAccessible::Id, QString> m_names;
};

} // namespace kolvaro::testing
