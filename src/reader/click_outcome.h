// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "element.h"
#include "in_view.h"

#include <QString>

namespace kolvaro {

class MainWindow;

// What a screen reader says after a click on `button`: after a draw the three
// numbers and the words of the task in front, after "i" the about text,
// after "Konec" nothing; `inView` is what the player sees after the click.
QString clickOutcome(const MainWindow &window, Element button, const ElementFlags &inView);
QString clickOutcome(const MainWindow &window, Element button);

} // namespace kolvaro
