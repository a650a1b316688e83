// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "click_outcome.h"

#include "in_view.h"
#include "main_window.h"
#include "roster.h"

#include <QStringList>

#include <algorithm>

namespace kolvaro {

namespace {

bool isIn(Element element, const auto &group)
{
    return std::find(group.begin(), group.end(), element) != group.end();
}

} // namespace

QString clickOutcome(const MainWindow &window, Element button, const ElementFlags &inView)
{
    // "Konec" ends the game: what is in view is no news, and a reader would
    // still be saying it over the window's close.
    if (button != Element::PlayButton && button != Element::AboutButton)
        return {};
    QStringList said;
    if (button == Element::PlayButton) {
        QStringList numbers;
        for (Element box : numberBoxes)
            numbers << QString::fromStdString(window.text(box));
        said << numbers.join(QStringLiteral(", ")) + QLatin1Char('.');
    }
    for (Element element : readingOrder)
        if (flag(inView, element) && (isIn(element, taskPictures) || isIn(element, aboutPanel))
            && !designOf(element).accessibleText.empty())
            said << QString::fromUtf8(designOf(element).accessibleText);
    return said.join(QLatin1Char(' '));
}

QString clickOutcome(const MainWindow &window, Element button)
{
    return clickOutcome(window, button, elementsInView(window));
}

} // namespace kolvaro
