// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

class ElementState;

// "i": lays the about panel over the middle of the window. Not a toggle:
// the panel stays until the next draw hides it.
void ShowAbout(ElementState &elements);

} // namespace kolvaro
