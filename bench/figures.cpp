// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figures.h"

#include <algorithm>
#include <cstdio>

namespace bench {

// Reduces the samples of one figure to minimum, median and maximum and prints them as a table row.
// These three need at least one sample, so printRow() tests empty() before it calls them.
double Series::min() const
{
    return *std::min_element(m_samples.begin(), m_samples.end());
}

double Series::max() const
{
    return *std::max_element(m_samples.begin(), m_samples.end());
}

double Series::median() const
{
    // Sorts a copy, so the samples keep their order.
    std::vector<double> sorted = m_samples;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t middle = sorted.size() / 2;
    // An even count averages the middle two: 1, 2, 4, 9 gives 3.
    return sorted.size() % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

void printRow(const std::string &name, const Series &series, const std::string &unit, int decimals)
{
    if (series.empty()) {
        std::printf("  %-40s %10s\n", name.c_str(), "no samples");
        return;
    }
    std::printf("  %-40s %10.*f %10.*f %10.*f  %s\n", name.c_str(), decimals, series.min(), decimals,
                series.median(), decimals, series.max(), unit.c_str());
}

} // namespace bench
