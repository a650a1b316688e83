// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element.h"

#include <array>
#include <string_view>

namespace kolvaro {

struct Rgb
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The design is in pixels at 96 per inch, so fonts are given in pixels too.
struct FontDesign
{
    std::string_view family;
    std::string_view metricTwin; // the same letter widths under a free licence
    int pixelSize = 0;
};

enum class Kind { Button, NumberBox, Picture };

enum class Drawing {
    Natural,             // the element is the picture's size, drawn unscaled
    Stretched,           // the picture is scaled to fill the element
    StretchedWithBorder, // scaled into a thin sunken frame
};

struct ElementDesign
{
    Element element{};
    Kind kind{};
    int x = 0, y = 0, width = 0, height = 0;
    bool shownAtStart = false;
    std::string_view picture = {}; // a picture's file, or a button's face
    Drawing drawing = Drawing::Natural;
    std::string_view caption = {};
    FontDesign font = {};
    Rgb colour = {}; // a number box's text colour, a button's back colour
    // What a screen reader says: a button's name where its caption does not
    // say what it does; the words that a picture shows, as its description.
    std::string_view accessibleText = {};
    int readingPlace = 0; // where a reader comes to it: see readingOrder
};

struct WindowDesign
{
    std::string_view caption;
    int clientWidth, clientHeight;
    Rgb background;
    std::string_view backgroundPicture;
    std::string_view icon;
};

extern const WindowDesign windowDesign;

// Every element of the main window, front to back.
extern const std::array<ElementDesign, elementCount> roster;

// The order in which a reader goes through the window, as the eye does: the
// title, the numbers left to right, the panel (each of its layers front to
// back, so that whichever is in front comes first), then the buttons. Taken
// from the roster's reading places; keyboard focus moves through the buttons
// in this order too.
extern const std::array<Element, elementCount> readingOrder;

const ElementDesign &designOf(Element element);

} // namespace kolvaro
