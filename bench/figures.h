// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace bench {

// The samples of one figure over the repeated runs.
class Series
{
public:
    void add(double sample) { m_samples.push_back(sample); }
    bool empty() const { return m_samples.empty(); }
    std::size_t size() const { return m_samples.size(); }
    double min() const;
    double median() const;
    double max() const;

private:
    std::vector<double> m_samples;
};

// One row "name  min  median  max unit": a noisy shared machine is read
// from the spread, never from one sample.
void printRow(const std::string &name, const Series &series, const std::string &unit, int decimals = 1);

} // namespace bench
