// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "roster.h"

namespace kolvaro {

// Windows has the design's own families.
QStringList fontFamilies(const FontDesign &design)
{
    return {QString::fromUtf8(design.family), QString::fromUtf8(design.metricTwin)};
}

} // namespace kolvaro
