// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "roster.h"

#include <algorithm>
#include <stdexcept>

namespace kolvaro {

namespace {

// Fixes the look of the main window as constant data: its size and background, and one table entry
// per element with place, face, font, colour and the words for a screen reader. Small constexpr
// builders fill in what task pictures, lettering and number boxes have in common, so the table
// gives only what differs. Other code reads the table directly or asks designOf() for one
// element's entry.
constexpr FontDesign captionFont{"Arial", "Liberation Sans", 21};    // 15.75 pt
// Points become pixels at 96 per inch by multiplying by 96 / 72: 9.75 pt gives 13.
constexpr FontDesign aboutFont{"Arial Black", "Liberation Sans", 13}; // 9.75 pt
constexpr FontDesign numberFont{"Times New Roman", "Liberation Serif", 64}; // 48 pt

// The task pictures and the about backdrop share this rectangle, which ends at 168 + 369 = 537
// across and 112 + 249 = 361 down.
constexpr int taskX = 168, taskY = 112, taskWidth = 369, taskHeight = 249;

constexpr ElementDesign task(Element element, std::string_view picture, std::string_view words = {},
                             int width = taskWidth)
{
    // The values go by position, so they must follow the field order of ElementDesign; the three
    // empty braces stand for caption, font and colour. The element starts hidden.
    return {element, Kind::Picture, taskX, taskY, width, taskHeight, false, picture,
            Drawing::StretchedWithBorder, {}, {}, {}, words};
}

// A picture of words, drawn at its natural size.
constexpr ElementDesign lettering(Element element, int x, int y, int width, int height, bool shownAtStart,
                                  std::string_view picture, std::string_view words)
{
    return {element, Kind::Picture, x, y, width, height, shownAtStart, picture, Drawing::Natural, {}, {}, {},
            words};
}

constexpr ElementDesign numberBox(Element element, int x, int width, Rgb colour)
{
    // The box gets no accessible text here, and the colour is that of its digits.
    return {element, Kind::NumberBox, x, 16, width, 73, true, {}, Drawing::Natural, {}, numberFont,
            colour};
}

} // namespace

const WindowDesign windowDesign{"Kolvaro", 550, 376, {64, 0, 64}, "background.jpg", "kolvaro.ico"};

// The order decides what covers what: the about notes stand before their backdrop, and task 49
// before task 7, so the higher task hides the lower when both show. More entries than elementCount
// do not compile, but fewer do and leave zeroed entries at the end.
const std::array<ElementDesign, elementCount> roster{{
    {Element::AboutButton, Kind::Button, 0, 0, 25, 25, true, "about-button.jpg", Drawing::Stretched, "i",
     aboutFont, {}, "O hře"},
    {Element::EndButton, Kind::Button, 32, 328, 97, 33, true, "button.jpg", Drawing::Stretched, "Konec",
     captionFont, {0, 0, 128}},
    {Element::PlayButton, Kind::Button, 32, 280, 97, 33, true, "button.jpg", Drawing::Stretched, "Hra",
     captionFont, {64, 0, 64}},
    lettering(Element::AboutCredit, 256, 312, 191, 32, false, "credit.gif", "Kolvaro 1.00 · © 2026"),
    lettering(Element::AboutNoteBottom, 192, 216, 322, 95, false, "about-note-2.gif",
              "Buďte k sobě něžní, smějte se a hrajte spolu. Ať vás hra baví!"),
    lettering(Element::AboutNoteTop, 184, 128, 346, 97, false, "about-note-1.gif",
              "Kolvaro je hra pro dva. Stiskni Hra a nech čísla rozhodnout, co přijde."),
    task(Element::AboutBackdrop, "about-backdrop.jpg"),
    task(Element::TaskPicture49, "task-49.jpg", "Drž partnera za ruku"),
    task(Element::TaskPicture42, "task-42.jpg", "Pošeptej něco hezkého"),
    task(Element::TaskPicture35, "task-35.jpg", "Zatanči si s partnerem"),
    task(Element::TaskPicture28, "task-28.jpg", "Řekni kompliment"),
    task(Element::TaskPicture21, "task-21.jpg", "Masáž ramen"),
    task(Element::TaskPicture14, "task-14.jpg", "Obejmi partnera", 367),
    task(Element::TaskPicture7, "task-7.jpg", "Dej polibek"),
    numberBox(Element::NumberBox3, 432, 105, {255, 192, 192}),
    numberBox(Element::NumberBox2, 304, 105, {255, 224, 192}),
    numberBox(Element::NumberBox1, 168, 113, {255, 192, 128}),
    {Element::SevenFigure, Kind::Picture, 0, 128, 141, 144, true, "seven.gif"},
    lettering(Element::RulesHeading, 152, 96, 221, 71, true, "rules-heading.gif", "Pravidla:"),
    lettering(Element::RulesTextTop, 176, 168, 359, 118, true, "rules-text-1.gif",
              "Padne-li v kterémkoli okénku sedmička nebo její násobek,"),
    lettering(Element::RulesTextBottom, 248, 280, 223, 79, true, "rules-text-2.gif",
              "obrázek ti ukáže, co udělat partnerovi."),
    {Element::RulesBackdrop, Kind::Picture, 152, 96, 401, 281, true, "rules-backdrop.jpg", Drawing::Stretched},
    lettering(Element::TitleGraphic, 16, 16, 150, 118, true, "title.gif", "Kolvaro, hra pro dva"),
}};

// Searches from the front and returns the first match. The reference points into the roster
// itself, so it stays valid as long as the roster does.
const ElementDesign &designOf(Element element)
{
    const auto found = std::find_if(roster.begin(), roster.end(),
                                    [element](const ElementDesign &design) { return design.element == element; });
    // Reached only when an element has no entry in the table.
    if (found == roster.end())
        throw std::logic_error("element missing from the roster");
    return *found;
}

} // namespace kolvaro
