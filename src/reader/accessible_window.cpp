// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_window.h"

#include "main_window.h"
#include "roster.h"

namespace kolvaro {

AccessibleWindow::AccessibleWindow(MainWindow *window)
    : QAccessibleWidget(window, QAccessible::Window)
    , m_reportedInView(elementsInView(*window))
{
}

int AccessibleWindow::childCount() const
{
    return elementCount;
}

QAccessibleInterface *AccessibleWindow::child(int index) const
{
    if (index < 0 || index >= elementCount)
        return nullptr;
    return QAccessible::queryAccessibleInterface(game().element(readingOrder[std::size_t(index)]));
}

int AccessibleWindow::indexOfChild(const QAccessibleInterface *child) const
{
    for (std::size_t i = 0; i < readingOrder.size(); ++i)
        if (child && child->object() == game().element(readingOrder[i]))
            return int(i);
    return -1;
}

// Qt tells a reader only that a picture starts or stops showing, never that
// it became visible; a reader that first saw a picture out of view keeps it
// invisible for good. So a picture coming into view gets a new accessible
// object, which a reader asks afresh, and the window's children are renewed.
void AccessibleWindow::reportView(const ElementFlags &inView)
{
    for (const ElementDesign &design : roster) {
        if (design.kind != Kind::Picture)
            continue;
        QWidget *picture = game().element(design.element);
        const bool now = flag(inView, design.element);
        if (now && !flag(m_reportedInView, design.element)) {
            QAccessibleEvent gone(picture, QAccessible::ObjectDestroyed);
            QAccessible::updateAccessibility(&gone);
            QAccessible::deleteAccessibleInterface(
                QAccessible::uniqueId(QAccessible::queryAccessibleInterface(picture)));
            QAccessibleEvent made(picture, QAccessible::ObjectCreated);
            QAccessible::updateAccessibility(&made);
        } else if (!now && !picture->isHidden()) {
            // Shown, but behind another picture: Qt reported it as showing.
            QAccessibleEvent covered(picture, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&covered);
        }
    }
    m_reportedInView = inView;
}

void AccessibleWindow::announce(const QString &text)
{
    m_notice.announce(text);
}

const MainWindow &AccessibleWindow::game() const
{
    return *static_cast<const MainWindow *>(widget());
}

} // namespace kolvaro
