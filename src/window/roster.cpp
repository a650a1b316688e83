// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "roster.h"

#include "application_identity.h"

#include <algorithm>
#include <stdexcept>

namespace kolvaro {

namespace {

// Lays out the main window as constant data: shared fonts and positions feed the roster, which has
// one row for each element. The rows run front to back, so where two overlap the earlier one is in
// front. Their reading places give a second, independent order, turned into a list at compile
// time. Static checks stop the build where an element or a reading place is repeated or out of
// range, and both the list and the lookup at the end rely on them.
constexpr FontDesign captionFont{"Arial", "Liberation Sans", 21};    // 15.75 pt
constexpr FontDesign aboutFont{"Arial Black", "Liberation Sans", 13}; // 9.75 pt
constexpr FontDesign numberFont{"Times New Roman", "Liberation Serif", 64}; // 48 pt

// Shared by the seven task pictures and the about backdrop, so that whichever is shown takes the
// same place; only TaskPicture14 sets a width of its own, 367. The right edge, 168 + 369 = 537, is
// also that of the third number box, 432 + 105.
constexpr int taskX = 168, taskY = 112, taskWidth = 369, taskHeight = 249;
constexpr int numberY = 16, numberHeight = 73;

} // namespace

// Values go by position, so they must keep the order of WindowDesign's fields. The extern
// declaration in the header gives this const object external linkage; without it the name would be
// private to this file.
const WindowDesign windowDesign{"Kolvaro", 550, 376, {64, 0, 64}, "background.jpg", "kolvaro.ico"};

// The task pictures and the about backdrop share one place, in a thin sunken
// frame; the lettering is drawn at its natural size.
constexpr std::array<ElementDesign, elementCount> roster{{
    {.element = Element::AboutButton, .kind = Kind::Button, .x = 0, .y = 0, .width = 25, .height = 25,
     .shownAtStart = true, .picture = "about-button.jpg", .drawing = Drawing::Stretched, .caption = "i",
     .font = aboutFont, .accessibleText = "O hře", .readingPlace = 22},
    {.element = Element::EndButton, .kind = Kind::Button, .x = 32, .y = 328, .width = 97, .height = 33,
     .shownAtStart = true, .picture = "button.jpg", .drawing = Drawing::Stretched, .caption = "Konec",
     .font = captionFont, .colour = {0, 0, 128}, .readingPlace = 21},
    {.element = Element::PlayButton, .kind = Kind::Button, .x = 32, .y = 280, .width = 97, .height = 33,
     .shownAtStart = true, .picture = "button.jpg", .drawing = Drawing::Stretched, .caption = "Hra",
     .font = captionFont, .colour = {64, 0, 64}, .readingPlace = 20},
    {.element = Element::AboutCredit, .kind = Kind::Picture, .x = 256, .y = 312, .width = 191, .height = 32,
     .shownAtStart = false, .picture = "credit.gif", .accessibleText = "Kolvaro " KOLVARO_VERSION " · © 2026",
     .readingPlace = 8},
    {.element = Element::AboutNoteBottom, .kind = Kind::Picture, .x = 192, .y = 216, .width = 322, .height = 95,
     .shownAtStart = false, .picture = "about-note-2.gif",
     .accessibleText = "Buďte k sobě něžní, smějte se a hrajte spolu. Ať vás hra baví!", .readingPlace = 7},
    {.element = Element::AboutNoteTop, .kind = Kind::Picture, .x = 184, .y = 128, .width = 346, .height = 97,
     .shownAtStart = false, .picture = "about-note-1.gif",
     .accessibleText = "Kolvaro je hra pro dva. Stiskni Hra a nech čísla rozhodnout, co přijde.", .readingPlace = 6},
    {.element = Element::AboutBackdrop, .kind = Kind::Picture, .x = taskX, .y = taskY, .width = taskWidth,
     .height = taskHeight, .shownAtStart = false, .picture = "about-backdrop.jpg",
     .drawing = Drawing::StretchedWithBorder, .readingPlace = 5},
    {.element = Element::TaskPicture49, .kind = Kind::Picture, .x = taskX, .y = taskY, .width = taskWidth,
     .height = taskHeight, .shownAtStart = false, .picture = "task-49.jpg", .drawing = Drawing::StretchedWithBorder,
     .accessibleText = "Drž partnera za ruku", .readingPlace = 9},
    {.element = Element::TaskPicture42, .kind = Kind::Picture, .x = taskX, .y = taskY, .width = taskWidth,
     .height = taskHeight, .shownAtStart = false, .picture = "task-42.jpg", .drawing = Drawing::StretchedWithBorder,
     .accessibleText = "Pošeptej něco hezkého", .readingPlace = 10},
    {.element = Element::TaskPicture35, .kind = Kind::Picture, .x = taskX, .y = taskY, .width = taskWidth,
     .height = taskHeight, .shownAtStart = false, .picture = "task-35.jpg", .drawing = Drawing::StretchedWithBorder,
     .accessibleText = "Zatanči si s partnerem", .readingPlace = 11},
    {.element = Element::TaskPicture28, .kind = Kind::Picture, .x = taskX, .y = taskY, .width = taskWidth,
     .height = taskHeight, .shownAtStart = false, .picture = "task-28.jpg", .drawing = Drawing::StretchedWithBorder,
     .accessibleText = "Řekni kompliment", .readingPlace = 12},
    {.element = Element::TaskPicture21, .kind = Kind::Picture, .x = taskX, .y = taskY, .width = taskWidth,
     .height = taskHeight, .shownAtStart = false, .picture = "task-21.jpg", .drawing = Drawing::StretchedWithBorder,
     .accessibleText = "Masáž ramen", .readingPlace = 13},
    {.element = Element::TaskPicture14, .kind = Kind::Picture, .x = taskX, .y = taskY, .width = 367,
     .height = taskHeight, .shownAtStart = false, .picture = "task-14.jpg", .drawing = Drawing::StretchedWithBorder,
     .accessibleText = "Obejmi partnera", .readingPlace = 14},
    {.element = Element::TaskPicture7, .kind = Kind::Picture, .x = taskX, .y = taskY, .width = taskWidth,
     .height = taskHeight, .shownAtStart = false, .picture = "task-7.jpg", .drawing = Drawing::StretchedWithBorder,
     .accessibleText = "Dej polibek", .readingPlace = 15},
    {.element = Element::NumberBox3, .kind = Kind::NumberBox, .x = 432, .y = numberY, .width = 105,
     .height = numberHeight, .shownAtStart = true, .font = numberFont, .colour = {255, 192, 192}, .readingPlace = 3},
    {.element = Element::NumberBox2, .kind = Kind::NumberBox, .x = 304, .y = numberY, .width = 105,
     .height = numberHeight, .shownAtStart = true, .font = numberFont, .colour = {255, 224, 192}, .readingPlace = 2},
    {.element = Element::NumberBox1, .kind = Kind::NumberBox, .x = 168, .y = numberY, .width = 113,
     .height = numberHeight, .shownAtStart = true, .font = numberFont, .colour = {255, 192, 128}, .readingPlace = 1},
    {.element = Element::SevenFigure, .kind = Kind::Picture, .x = 0, .y = 128, .width = 141, .height = 144,
     .shownAtStart = true, .picture = "seven.gif", .readingPlace = 4},
    {.element = Element::RulesHeading, .kind = Kind::Picture, .x = 152, .y = 96, .width = 221, .height = 71,
     .shownAtStart = true, .picture = "rules-heading.gif", .accessibleText = "Pravidla:", .readingPlace = 17},
    {.element = Element::RulesTextTop, .kind = Kind::Picture, .x = 176, .y = 168, .width = 359, .height = 118,
     .shownAtStart = true, .picture = "rules-text-1.gif",
     .accessibleText = "Padne-li v kterémkoli okénku sedmička nebo její násobek,", .readingPlace = 18},
    {.element = Element::RulesTextBottom, .kind = Kind::Picture, .x = 248, .y = 280, .width = 223, .height = 79,
     .shownAtStart = true, .picture = "rules-text-2.gif", .accessibleText = "obrázek ti ukáže, co udělat partnerovi.",
     .readingPlace = 19},
    {.element = Element::RulesBackdrop, .kind = Kind::Picture, .x = 152, .y = 96, .width = 401, .height = 281,
     .shownAtStart = true, .picture = "rules-backdrop.jpg", .drawing = Drawing::Stretched, .readingPlace = 16},
    {.element = Element::TitleGraphic, .kind = Kind::Picture, .x = 16, .y = 16, .width = 150, .height = 118,
     .shownAtStart = true, .picture = "title.gif", .accessibleText = "Kolvaro, hra pro dva", .readingPlace = 0},
}};

namespace {

// Each element once in the roster, each reading place once.
constexpr bool eachOnce(auto place)
{
    std::array<bool, elementCount> seen{};
    for (const ElementDesign &design : roster) {
        // A negative reading place becomes a huge unsigned value here, so the single upper bound
        // below rejects it too: -1 fails just as 23 does.
        const auto at = static_cast<std::size_t>(place(design));
        // The range comes first, since seen[at] may only be read for a valid index. If, say, the
        // SevenFigure row were left out, the array would end in a default row with reading place
        // 0, which clashes with the title's 0.
        if (at >= seen.size() || seen[at])
            return false;
        seen[at] = true;
    }
    // The roster has exactly elementCount rows, so that many different values within range leave
    // none unused; no second pass for gaps is needed.
    return true;
}
// Catches a row copied without changing its element, which would leave another element without a
// row and make designOf() throw for it.
static_assert(eachOnce([](const ElementDesign &design) { return indexOf(design.element); }),
              "every element once in the roster");
// inReadingOrder() uses these places as indexes without checking them. An element added in the
// middle of the order needs its own place, and those after it move up by one.
static_assert(eachOnce([](const ElementDesign &design) { return design.readingPlace; }),
              "every reading place from 0 to elementCount - 1 once");

// Inverts the roster, from a place for each element to an element for each place. AboutButton, the
// first row, has place 22 and goes last; TitleGraphic, the last row, has place 0 and goes first.
constexpr std::array<Element, elementCount> inReadingOrder()
{
    std::array<Element, elementCount> order{};
    for (const ElementDesign &design : roster)
        order[static_cast<std::size_t>(design.readingPlace)] = design.element;
    return order;
}

} // namespace

// Within one layer this can differ from front to back: the rules backdrop lies behind its heading
// and texts but is read before them, at 16 against 17 to 19.
constexpr std::array<Element, elementCount> readingOrder = inReadingOrder();

// Searches by element, because a row's position says what is in front, not which element it is.
// The reference points into the roster itself, so it stays valid while the program runs.
const ElementDesign &designOf(Element element)
{
    const auto found = std::find_if(roster.begin(), roster.end(),
                                    [element](const ElementDesign &design) { return design.element == element; });
    // Dereferencing end() would be undefined, so a value that no row carries ends in an exception
    // instead.
    if (found == roster.end())
        throw std::logic_error("element missing from the roster");
    return *found;
}

} // namespace kolvaro
