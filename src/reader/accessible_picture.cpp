// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_picture.h"

#include "in_view.h"
#include "main_window.h"

namespace kolvaro {

AccessiblePicture::AccessiblePicture(QWidget *widget, Element element)
    : QAccessibleWidget(widget, QAccessible::Graphic)
    , m_element(element)
{
}

QAccessible::State AccessiblePicture::state() const
{
    // The base state knows only whether the widget itself is hidden. A shown picture more than
    // half covered by opaque elements is made invisible below, worked out afresh on each call.
    QAccessible::State state = QAccessibleWidget::state();
    const auto *window = static_cast<const MainWindow *>(widget()->parentWidget());
    state.invisible = state.invisible || !flag(elementsInView(*window), m_element);
    return state;
}

} // namespace kolvaro
