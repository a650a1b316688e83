// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "in_view.h"

#include "main_window.h"
#include "roster.h"

#include <QRegion>

namespace kolvaro {

namespace {

QRect rectOf(const ElementDesign &design)
{
    return QRect(design.x, design.y, design.width, design.height);
}

// Buttons and photographs hide what lies behind them; a picture of words
// drawn at its natural size has a transparent field around its letters.
bool isOpaque(const ElementDesign &design)
{
    return design.kind == Kind::Button || (design.kind == Kind::Picture && design.drawing != Drawing::Natural);
}

qint64 area(const QRegion &region)
{
    qint64 total = 0;
    for (const QRect &rect : region)
        total += qint64(rect.width()) * rect.height();
    return total;
}

bool shownIn(const MainWindow &window, Element element)
{
    const QWidget *widget = window.element(element);
    return widget && !widget->isHidden();
}

} // namespace

ElementFlags elementsInView(const MainWindow &window)
{
    ElementFlags inView{};
    QRegion covering; // what the shown opaque elements in front hide
    for (const ElementDesign &design : roster) {
        if (!shownIn(window, design.element))
            continue;
        const QRect rect = rectOf(design);
        const qint64 hidden = area(covering.intersected(rect));
        inView[static_cast<std::size_t>(design.element)] = 2 * hidden <= qint64(rect.width()) * rect.height();
        if (isOpaque(design))
            covering += rect;
    }
    return inView;
}

} // namespace kolvaro
