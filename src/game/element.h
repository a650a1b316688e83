// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kolvaro {

// The main window's elements, by what they are.
enum class Element {
    PlayButton,
    EndButton,
    AboutButton,
    NumberBox1,
    NumberBox2,
    NumberBox3,
    TaskPicture7,
    TaskPicture14,
    TaskPicture21,
    TaskPicture28,
    TaskPicture35,
    TaskPicture42,
    TaskPicture49,
    TitleGraphic,
    SevenFigure,
    RulesBackdrop,
    RulesTextTop,
    RulesTextBottom,
    RulesHeading,
    AboutBackdrop,
    AboutNoteTop,
    AboutNoteBottom,
    AboutCredit,
};

struct ElementName
{
    Element element;
    std::string_view name; // the design's name, which is also the object name
};

// Every element once, in the enumeration's order: the one list the count,
// the names and the groups below are taken from.
inline constexpr std::array allElements{
    ElementName{Element::PlayButton, "Command1"},     ElementName{Element::EndButton, "Command2"},
    ElementName{Element::AboutButton, "Command3"},    ElementName{Element::NumberBox1, "Label1"},
    ElementName{Element::NumberBox2, "Label2"},       ElementName{Element::NumberBox3, "Label3"},
    ElementName{Element::TaskPicture7, "Image1"},     ElementName{Element::TaskPicture14, "Image2"},
    ElementName{Element::TaskPicture21, "Image3"},    ElementName{Element::TaskPicture28, "Image4"},
    ElementName{Element::TaskPicture35, "Image5"},    ElementName{Element::TaskPicture42, "Image6"},
    ElementName{Element::TaskPicture49, "Image7"},    ElementName{Element::TitleGraphic, "Image8"},
    ElementName{Element::SevenFigure, "Image9"},      ElementName{Element::RulesBackdrop, "Image10"},
    ElementName{Element::RulesTextTop, "Image11"},    ElementName{Element::RulesTextBottom, "Image12"},
    ElementName{Element::RulesHeading, "Image13"},    ElementName{Element::AboutBackdrop, "Image14"},
    ElementName{Element::AboutNoteTop, "Image15"},    ElementName{Element::AboutNoteBottom, "Image16"},
    ElementName{Element::AboutCredit, "Image17"},
};

inline constexpr int elementCount = int(allElements.size());

constexpr std::size_t indexOf(Element element)
{
    return static_cast<std::size_t>(element);
}

constexpr bool inEnumerationOrder(const auto &list)
{
    for (std::size_t i = 0; i < list.size(); ++i)
        if (indexOf(list[i].element) != i)
            return false;
    return true;
}
static_assert(inEnumerationOrder(allElements), "one entry per element, in the enumeration's order");
static_assert(indexOf(Element::AboutCredit) + 1 == allElements.size(), "the last element ends the list");

constexpr std::string_view elementName(Element element)
{
    return allElements[indexOf(element)].name;
}

// The elements from `first` to `last`, as the enumeration orders them.
template <Element first, Element last>
constexpr auto elementRun()
{
    std::array<Element, indexOf(last) - indexOf(first) + 1> run{};
    for (std::size_t i = 0; i < run.size(); ++i)
        run[i] = allElements[indexOf(first) + i].element;
    return run;
}

// The number boxes, in the order a draw fills them.
inline constexpr auto numberBoxes = elementRun<Element::NumberBox1, Element::NumberBox3>();

// The task pictures: taskPictures[k - 1] belongs to the multiple 7 * k.
inline constexpr auto taskPictures = elementRun<Element::TaskPicture7, Element::TaskPicture49>();

// The about panel: backdrop, two note texts and the credit line.
inline constexpr auto aboutPanel = elementRun<Element::AboutBackdrop, Element::AboutCredit>();

} // namespace kolvaro
