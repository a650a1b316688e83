// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QAccessibleInterface;

namespace kolvaro {

// What the last click brought up, in words, for a reader to speak at once,
// while the focus stays where it is. How a reader is told is the toolkit's,
// and CMake picks the file: click_notice_announcement.cpp where Qt has
// announcements (6.8 and later), which AT-SPI readers and UI Automation alike
// speak; click_notice_shown.cpp before them.
class ClickNotice
{
public:
    explicit ClickNotice(QAccessibleInterface *window);
    ~ClickNotice();
    ClickNotice(const ClickNotice &) = delete;
    ClickNotice &operator=(const ClickNotice &) = delete;

    void announce(const QString &text);

private:
    QAccessibleInterface *m_window;
    // click_notice_shown.cpp's notification, made at the first click.
    QAccessibleInterface *m_shown = nullptr;
};

} // namespace kolvaro
