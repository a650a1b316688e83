// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window's elements as the roster places them, one a line:
// name, left, top, width, height in pixels, then what a reader is told of
// it: its kind (button, number or picture), its place in a reader's order,
// the panel it belongs to (rules, about, task-N for the task of the multiple
// N, or - for what is always in view) and its words (a button's name, a
// picture's words), if any. The shell tests find the buttons and the number
// boxes of the real window with it.
#include "draw_numbers.h"
#include "roster.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace {

using namespace kolvaro;

bool isIn(Element element, const auto &group)
{
    return std::find(group.begin(), group.end(), element) != group.end();
}

std::string panelOf(Element element)
{
    constexpr std::array rules{Element::RulesBackdrop, Element::RulesHeading, Element::RulesTextTop,
                               Element::RulesTextBottom};
    if (isIn(element, rules))
        return "rules";
    if (isIn(element, aboutPanel))
        return "about";
    const auto task = std::find(taskPictures.begin(), taskPictures.end(), element);
    if (task != taskPictures.end())
        return "task-" + std::to_string(taskMultiple * int(task - taskPictures.begin() + 1));
    return "-";
}

} // namespace

int main()
{
    for (const ElementDesign &design : roster) {
        const std::string name(elementName(design.element));
        const char *kind = design.kind == Kind::Button      ? "button"
                           : design.kind == Kind::NumberBox ? "number"
                                                            : "picture";
        const auto order = std::find(readingOrder.begin(), readingOrder.end(), design.element) - readingOrder.begin();
        const std::string said(design.kind == Kind::Button && design.accessibleText.empty() ? design.caption
                                                                                            : design.accessibleText);
        std::printf("%s %d %d %d %d %s %d %s %s\n", name.c_str(), design.x, design.y, design.width, design.height,
                    kind, int(order), panelOf(design.element).c_str(), said.c_str());
    }
    return 0;
}
