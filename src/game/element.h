#pragma once

#include <array>
#include <string_view>

namespace kolvaro {

// The main window's elements, by their designer names. The game's operations
// and the window's design both speak of elements through these.
enum class Element {
    Command1, Command2, Command3,
    Label1, Label2, Label3,
    Image1, Image2, Image3, Image4, Image5, Image6, Image7,
    Image8, Image9, Image10, Image11, Image12, Image13,
    Image14, Image15, Image16, Image17,
};

inline constexpr int elementCount = 23;

std::string_view elementName(Element element);

// The number boxes, in the order a draw fills them.
inline constexpr std::array numberBoxes{Element::Label1, Element::Label2, Element::Label3};

// The task pictures: taskPictures[k - 1] belongs to the multiple 7 * k.
inline constexpr std::array taskPictures{
    Element::Image1, Element::Image2, Element::Image3, Element::Image4,
    Element::Image5, Element::Image6, Element::Image7,
};

// The about panel: backdrop, two note texts and the credit line.
inline constexpr std::array aboutPanel{Element::Image14, Element::Image15, Element::Image16,
                                       Element::Image17};

} // namespace kolvaro
