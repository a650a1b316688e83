// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element.h"

#include <string>

namespace kolvaro {

// What the game's operations may read and write on the window's elements:
// a number box's text and whether a picture is shown. Every write takes
// effect at once; the screen catches up at the next repaint.
class ElementState
{
public:
    virtual ~ElementState() = default;

    virtual void setShown(Element picture, bool shown) = 0;
    virtual void setText(Element numberBox, const std::string &text) = 0;
    virtual std::string text(Element numberBox) const = 0;
};

} // namespace kolvaro
