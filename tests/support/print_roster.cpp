// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the window's elements as the roster places them, one a line:
// name, left, top, width, height in pixels. The shell tests find the
// buttons and the number boxes of the real window with it.
#include "roster.h"

#include <cstdio>
#include <string>

int main()
{
    for (const kolvaro::ElementDesign &design : kolvaro::roster) {
        const std::string name(kolvaro::elementName(design.element));
        std::printf("%s %d %d %d %d\n", name.c_str(), design.x, design.y, design.width, design.height);
    }
    return 0;
}
