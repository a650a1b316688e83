// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_elements.h"

#include "accessible_picture.h"
#include "accessible_text.h"
#include "accessible_window.h"
#include "click_outcome.h"
#include "main_window.h"
#include "roster.h"

namespace kolvaro {

namespace {

// Qt asks this factory for an object's accessible interface; null leaves the object to Qt's other
// factories and its own defaults, as for buttons and number boxes here.
QAccessibleInterface *accessibleElement(const QString &, QObject *object)
{
    if (auto *window = qobject_cast<MainWindow *>(object))
        return new AccessibleWindow(window);
    auto *widget = qobject_cast<QWidget *>(object);
    const auto *window = widget ? qobject_cast<MainWindow *>(widget->parentWidget()) : nullptr;
    if (!window)
        return nullptr;
    // Matched by pointer, not by object name, so a child the window does not yet return from
    // element() gets no picture interface.
    for (const ElementDesign &design : roster)
        if (design.kind == Kind::Picture && window->element(design.element) == widget)
            return new AccessiblePicture(widget, design.element);
    return nullptr;
}

// Does nothing unless an assistive technology is listening.
void reportClick(MainWindow &window, Element button)
{
    if (!QAccessible::isActive())
        return;
    // The cast gives null when the window's interface is missing or of another type, and the click
    // then goes unreported.
    auto *reader = dynamic_cast<AccessibleWindow *>(QAccessible::queryAccessibleInterface(&window));
    if (!reader)
        return;
    // Taken once after the click, so that the pictures reported and the words spoken rest on the
    // same view.
    const ElementFlags inView = elementsInView(window);
    reader->reportView(inView);
    if (const QString outcome = clickOutcome(window, button, inView); !outcome.isEmpty())
        reader->announce(outcome);
}

} // namespace

void installAccessibleElements()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleElement);
        return true;
    }();
    (void)installed;
}

void makeReadable(MainWindow &window)
{
    for (const ElementDesign &design : roster)
        setAccessibleText(window.element(design.element), design);
    // With the window as context, the connection ends with it, so the captured reference is not
    // used afterwards.
    QObject::connect(&window, &MainWindow::clicked, &window,
                     [&window](Element button) { reportClick(window, button); });
}

} // namespace kolvaro
