// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element.h"

#include <QAccessibleWidget>

namespace kolvaro {

// A picture of the window to a screen reader: an image whether it has been
// drawn yet or not, showing only while it is in view.
class AccessiblePicture : public QAccessibleWidget
{
public:
    AccessiblePicture(QWidget *widget, Element element);

    QAccessible::State state() const override;

private:
    Element m_element;
};

} // namespace kolvaro
