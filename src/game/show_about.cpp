// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "show_about.h"

#include "element_state.h"

namespace kolvaro {

void ShowAbout(ElementState &elements)
{
    for (Element picture : aboutPanel)
        elements.setShown(picture, true);
}

} // namespace kolvaro
