// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "random_source.h"

#include <cstdint>
#include <random>

namespace kolvaro {

// The game's RandomSource: a Mersenne Twister whose output is cut to the
// 24 bits a float holds exactly, so every value is k / 2^24 and 1.0 cannot
// come up (std::generate_canonical<float> may round up to exactly 1.0).
class PseudoRandomSource final : public RandomSource
{
public:
    void seed(std::uint64_t seed);
    float next() override;

    static constexpr float largest = 16777215.0f / 16777216.0f; // (2^24 - 1) / 2^24

private:
    std::mt19937 m_engine;
};

} // namespace kolvaro
