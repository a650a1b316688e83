// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roster.h"

class QWidget;

namespace kolvaro {

// Gives an element what a screen reader needs to speak it: a button its name,
// a picture of words its words as the description. Number boxes need nothing:
// a label's text is its accessible name.
void setAccessibleText(QWidget *widget, const ElementDesign &design);

} // namespace kolvaro
