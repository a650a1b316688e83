// SPDX-FileCopyrightText: 2027 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QStringList>

#include <map>
#include <optional>

namespace kolvaro::testing {

// What a screen reader in another process speaks of the notices the game
// sends, given every event as Qt would pass it on: an announcement's words,
// and a notification's name as it starts showing. Like AT-SPI's cache, the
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

// Has Qt tell readers, as it does once an assistive technology listens, on
// any platform: the offscreen one has no bridge that would do it.
void setReadersListening(bool listening);

// The words `event` announces, if it is an announcement; CMake picks the file
// as it does the game's: heard_announcement.cpp from Qt 6.8, which has them,
// heard_no_announcement.cpp before.
std::optional<QString> announced(QAccessibleEvent *event);

} // namespace kolvaro::testing
