// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// Seeded gradient noise; the same seed always gives the same wood.
class Noise
{
public:
    explicit Noise(std::uint32_t seed);

    double at(double x, double y) const;              // about -1..1
    double fbm(double x, double y, int octaves) const; // about -1..1
    double turbulence(double x, double y, int octaves) const; // 0..1

private:
    double gradient(int ix, int iy, double dx, double dy) const;
    std::uint32_t m_seed;
};

// Small deterministic generator for placing knots and such.
class Random
{
public:
    explicit Random(std::uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    std::uint32_t next();
    double uniform(double lo, double hi);

private:
    std::uint64_t m_state;
};
