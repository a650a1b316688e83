// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element.h"

#include <array>

namespace kolvaro {

class MainWindow;

using ElementFlags = std::array<bool, elementCount>;

// What a sighted player sees of `window` now: an element is in view when it
// is shown and no more than half of it lies behind shown opaque elements in
// front of it. Also while the window is still making its elements.
ElementFlags elementsInView(const MainWindow &window);

inline bool flag(const ElementFlags &flags, Element element)
{
    return flags[static_cast<std::size_t>(element)];
}

} // namespace kolvaro
