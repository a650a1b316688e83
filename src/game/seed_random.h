// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace kolvaro {

class PseudoRandomSource;

// Seeds the draws from the clock, so that each run draws its own numbers.
void SeedRandom(PseudoRandomSource &random,
                std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

} // namespace kolvaro
