#pragma once

namespace kolvaro {

// Uniform pseudo-random values r with 0 <= r < 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

} // namespace kolvaro
