// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pseudo_random_source.h"

namespace kolvaro {

void PseudoRandomSource::seed(std::uint64_t seed)
{
    // seed_seq keeps 32 bits of each value, so the seed goes in as two halves, low first.
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    m_engine.seed(sequence);
}

float PseudoRandomSource::next()
{
    constexpr float step = 1.0f / 16777216.0f; // 2^-24
    // The shift leaves at most 16777215, which converts without rounding.
    return static_cast<float>(m_engine() >> 8) * step;
}

} // namespace kolvaro
