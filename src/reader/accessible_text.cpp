// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessible_text.h"

#include <QString>
#include <QWidget>

namespace kolvaro {

void setAccessibleText(QWidget *widget, const ElementDesign &design)
{
    // An element without words keeps whatever name and description Qt gives it.
    if (design.accessibleText.empty())
        return;
    const QString text = QString::fromUtf8(design.accessibleText);
    // A button's words replace its name; any other kind keeps its name and gets a description.
    if (design.kind == Kind::Button)
        widget->setAccessibleName(text);
    else
        widget->setAccessibleDescription(text);
}

} // namespace kolvaro
