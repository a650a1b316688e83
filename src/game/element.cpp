// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "element.h"

namespace kolvaro {

std::string_view elementName(Element element)
{
    // Indexed by the enumerator's value, so the order must match Element: TitleGraphic is 13, and
    // names[13] is "Image8".
    static constexpr std::array<std::string_view, elementCount> names{
        "Command1", "Command2", "Command3",
        "Label1", "Label2", "Label3",
        "Image1", "Image2", "Image3", "Image4", "Image5", "Image6", "Image7",
        "Image8", "Image9", "Image10", "Image11", "Image12", "Image13",
        "Image14", "Image15", "Image16", "Image17",
    };
    // at() throws std::out_of_range for a value cast from outside the enum.
    return names.at(static_cast<std::size_t>(element));
}

} // namespace kolvaro
