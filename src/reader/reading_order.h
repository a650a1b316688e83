// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element.h"

#include <array>

namespace kolvaro {

// The order in which a reader goes through the window, as the eye does: the
// title, the numbers left to right, the panel (each of its layers front to
// back, so that whichever is in front comes first), then the buttons.
inline constexpr std::array<Element, elementCount> readingOrder{
    Element::TitleGraphic, Element::NumberBox1, Element::NumberBox2, Element::NumberBox3, Element::SevenFigure,
    Element::AboutBackdrop, Element::AboutNoteTop, Element::AboutNoteBottom, Element::AboutCredit,
    Element::TaskPicture49, Element::TaskPicture42, Element::TaskPicture35, Element::TaskPicture28,
    Element::TaskPicture21, Element::TaskPicture14, Element::TaskPicture7,
    Element::RulesBackdrop, Element::RulesHeading, Element::RulesTextTop, Element::RulesTextBottom,
    Element::PlayButton, Element::EndButton, Element::AboutButton,
};

} // namespace kolvaro
