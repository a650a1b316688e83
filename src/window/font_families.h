// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "roster.h"

#include <QStringList>

namespace kolvaro {

// The families to ask the toolkit for, in order, for a font of the design.
// Each platform puts first the one it is most likely to have, so that the
// font is found at the first look-up: a family that is not installed costs
// a search through every font before the next is tried.
QStringList fontFamilies(const FontDesign &design);

} // namespace kolvaro
