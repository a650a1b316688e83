// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "click_notice.h"

#include <QAccessibleInterface>

namespace kolvaro {

namespace {

// Qt before 6.8 has no announcements: the words are a notification's, which
// Orca 43 presents the moment it starts showing. It never shows on screen, so
// it stays out of the window's children and out of a reader's review of the
// window. This file can go with Qt 6.4 (Debian 12): Orca 48 drops a show
// that a hide follows at once.
class Notification : public QAccessibleInterface
{
public:
    explicit Notification(QAccessibleInterface *window)
        : m_window(window)
    {
    }

    // A reader keeps the name it read first until told it changed.
    void setWords(const QString &words)
    {
        if (words == m_words)
            return;
        m_words = words;
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }

    bool isValid() const override { return m_window->isValid(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_window; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_words : QString(); }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = true;
        return state;
    }

private:
    QAccessibleInterface *m_window;
    QString m_words;
};

} // namespace

ClickNotice::ClickNotice(QAccessibleInterface *window)
    : m_window(window)
{
}

ClickNotice::~ClickNotice()
{
    if (m_shown)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(m_shown));
}

void ClickNotice::announce(const QString &text)
{
    if (!m_shown) {
        m_shown = new Notification(m_window);
        QAccessible::registerAccessibleInterface(m_shown);
    }
    static_cast<Notification *>(m_shown)->setWords(text);
    QAccessibleEvent showing(m_shown, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&showing);
    QAccessibleEvent gone(m_shown, QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&gone);
}

} // namespace kolvaro
