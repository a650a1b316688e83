// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform.h"
#include "roster.h"

namespace kolvaro {

// Free desktops carry the metric twins (Liberation) far more often than the
// design's own families, which only an extra package installs.
QStringList fontFamilies(const FontDesign &design)
{
    return {QString::fromUtf8(design.metricTwin), QString::fromUtf8(design.family)};
}

} // namespace kolvaro
