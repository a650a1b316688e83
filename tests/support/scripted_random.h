// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "random_source.h"

#include <cmath>
#include <stdexcept>
#include <vector>

namespace kolvaro::testing {

// Gives the values it was told, in order, so a draw's numbers are known.
class ScriptedRandom final : public RandomSource
{
public:
    void script(std::vector<float> values)
    {
        m_values = std::move(values);
        m_next = 0;
    }

    // Queues the value that draws `number`, from the middle of its interval.
    void scriptNumbers(const std::vector<int> &numbers)
    {
        std::vector<float> values;
        for (int number : numbers)
            values.push_back((static_cast<float>(number) + 0.5f) / 50.0f);
        script(values);
    }

    float next() override
    {
        if (m_next >= m_values.size())
            throw std::logic_error("the draw asked for more random values than were scripted");
        return m_values[m_next++];
    }

    std::size_t used() const { return m_next; }

private:
    std::vector<float> m_values;
    std::size_t m_next = 0;
};

} // namespace kolvaro::testing
