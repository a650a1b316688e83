// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

namespace kolvaro {

// The main window's elements, by what they are; the design's name of each,
// which is also its object name (elementName), stands beside it.
enum class Element {
    PlayButton,      // Command1, "Hra"
    EndButton,       // Command2, "Konec"
    AboutButton,     // Command3, "i"
    NumberBox1,      // Label1
    NumberBox2,      // Label2
    NumberBox3,      // Label3
    TaskPicture7,    // Image1
    TaskPicture14,   // Image2
    TaskPicture21,   // Image3
    TaskPicture28,   // Image4
    TaskPicture35,   // Image5
    TaskPicture42,   // Image6
    TaskPicture49,   // Image7
    TitleGraphic,    // Image8
    SevenFigure,     // Image9
    RulesBackdrop,   // Image10
    RulesTextTop,    // Image11
    RulesTextBottom, // Image12
    RulesHeading,    // Image13
    AboutBackdrop,   // Image14
    AboutNoteTop,    // Image15
    AboutNoteBottom, // Image16
    AboutCredit,     // Image17
};

inline constexpr int elementCount = 23;

std::string_view elementName(Element element);

// The number boxes, in the order a draw fills them.
inline constexpr std::array numberBoxes{Element::NumberBox1, Element::NumberBox2, Element::NumberBox3};

// The task pictures: taskPictures[k - 1] belongs to the multiple 7 * k.
inline constexpr std::array taskPictures{
    Element::TaskPicture7, Element::TaskPicture14, Element::TaskPicture21, Element::TaskPicture28,
    Element::TaskPicture35, Element::TaskPicture42, Element::TaskPicture49,
};

// The about panel: backdrop, two note texts and the credit line.
inline constexpr std::array aboutPanel{Element::AboutBackdrop, Element::AboutNoteTop, Element::AboutNoteBottom,
                                       Element::AboutCredit};

} // namespace kolvaro
