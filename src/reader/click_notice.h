// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QString>

namespace kolvaro {

// What the last click brought up, in words, for a reader to speak at once:
// Orca presents a notification the moment it starts showing, and leaves the
// focus where it is. It never shows on screen, so it stays out of the
// window's children and out of a reader's review of the window.
class ClickNotice : public QAccessibleInterface
{
public:
    explicit ClickNotice(QAccessibleInterface *window)
        : m_window(window)
    {
    }

    void announce(const QString &text)
    {
        if (text != m_text) {
            m_text = text;
            // A reader keeps the name it read first until told it changed.
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&renamed);
        }
        QAccessibleEvent showing(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&showing);
        QAccessibleEvent gone(this, QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&gone);
    }

    bool isValid() const override { return m_window->isValid(); }
    QObject *object() const override { return nullptr; }
    QAccessibleInterface *parent() const override { return m_window; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_text : QString(); }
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
    QString m_text;
};

} // namespace kolvaro
