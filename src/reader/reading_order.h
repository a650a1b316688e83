#pragma once

#include "element.h"

#include <array>

namespace kolvaro {

// The order in which a reader goes through the window, as the eye does: the
// title, the numbers left to right, the panel (each of its layers front to
// back, so that whichever is in front comes first), then the buttons.
inline constexpr std::array<Element, elementCount> readingOrder{
    Element::Image8, Element::Label1, Element::Label2, Element::Label3, Element::Image9,
    Element::Image14, Element::Image15, Element::Image16, Element::Image17,
    Element::Image7, Element::Image6, Element::Image5, Element::Image4,
    Element::Image3, Element::Image2, Element::Image1,
    Element::Image10, Element::Image13, Element::Image11, Element::Image12,
    Element::Command1, Element::Command2, Element::Command3,
};

} // namespace kolvaro
