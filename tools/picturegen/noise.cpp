// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "noise.h"

#include <cmath>

namespace {

// Provides repeatable gradient noise and a small random generator, both depending only on their
// seed and inputs. at blends four corner gradients, picked by hashing cell coordinates with the
// seed, and fbm and turbulence sum it over octaves. Random is separate and advances its state with
// each draw, so the order of calls matters.
std::uint32_t hash(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

double fade(double t)
{
    // Slope and curvature are zero at 0 and 1, which hides the seams between cells; 0.5 maps to
    // 0.5.
    return t * t * t * (t * (t * 6 - 15) + 10);
}

} // namespace

Noise::Noise(std::uint32_t seed)
    : m_seed(hash(seed + 0x9e3779b9u))
{
}

double Noise::gradient(int ix, int iy, double dx, double dy) const
{
    // Hashing y first and x around it keeps (1, 2) and (2, 1) from sharing a gradient.
    const std::uint32_t h = hash(static_cast<std::uint32_t>(ix) * 73856093u
                                 ^ hash(static_cast<std::uint32_t>(iy) * 19349663u ^ m_seed));
    const double angle = (h & 0xffff) * (2.0 * M_PI / 65536.0);
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

double Noise::at(double x, double y) const
{
    // floor, not a cast, keeps cells even below zero: -0.3 lies in cell -1 with dx 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double dx = x - fx;
    const double dy = y - fy;
    const double u = fade(dx);
    const double v = fade(dy);
    const double a = gradient(ix, iy, dx, dy);
    const double b = gradient(ix + 1, iy, dx - 1, dy);
    const double c = gradient(ix, iy + 1, dx, dy - 1);
    const double d = gradient(ix + 1, iy + 1, dx - 1, dy - 1);
    // Unit gradients reach about 0.707 at most, so 1.41 stretches the result to roughly -1 to 1.
    return 1.41 * (a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v);
}

double Noise::fbm(double x, double y, int octaves) const
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * at(x, y);
        norm += amp;
        // A rotation between octaves hides the lattice.
        const double nx = 1.6 * x - 1.2 * y + 17.3;
        // The matrix also doubles the frequency, as 1.6 and 1.2 form a vector of length 2.
        const double ny = 1.2 * x + 1.6 * y - 5.1;
        x = nx;
        y = ny;
        amp *= 0.5;
    }
    // Three octaves divide by 0.5 + 0.25 + 0.125 = 0.875. octaves must be at least 1, or this is 0
    // / 0.
    return sum / norm;
}

double Noise::turbulence(double x, double y, int octaves) const
{
    double sum = 0, amp = 0.5, norm = 0;
    for (int i = 0; i < octaves; ++i) {
        // Folding negative values up leaves creases where the noise crosses zero.
        sum += amp * std::abs(at(x, y));
        norm += amp;
        const double nx = 1.6 * x - 1.2 * y + 31.7;
        const double ny = 1.2 * x + 1.6 * y + 8.9;
        x = nx;
        y = ny;
        amp *= 0.5;
    }
    return sum / norm;
}

std::uint32_t Random::next()
{
    m_state = m_state * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<std::uint32_t>(m_state >> 33);
}

double Random::uniform(double lo, double hi)
{
    // next gives 31 bits, so dividing by 2^31 stays below 1.
    return lo + (hi - lo) * (next() / 2147483648.0);
}
