// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "seed_random.h"

#include "pseudo_random_source.h"

namespace kolvaro {

void SeedRandom(PseudoRandomSource &random, std::chrono::system_clock::time_point now)
{
    // The system clock's tick differs between platforms; the cast fixes the unit.
    const auto nanoseconds = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch());
    // A time before the epoch is negative and wraps to a large seed.
    random.seed(static_cast<std::uint64_t>(nanoseconds.count()));
}

} // namespace kolvaro
