// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "pseudo_random_source.h"
#include "seed_random.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace kolvaro {
namespace {

std::vector<float> firstValues(PseudoRandomSource &random, int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

// Pearson's chi-square of the numbers 0..49 drawn from `random`.
double chiSquareOfDraws(RandomSource &random, int draws)
{
    std::array<int, 50> counts{};
    for (int i = 0; i < draws; ++i) {
        const float r = random.next();
        EXPECT_TRUE(r >= 0.0f && r < 1.0f) << r;
        ++counts.at(static_cast<std::size_t>(std::floor(static_cast<double>(r) * 50)));
    }
    const double expected = draws / 50.0;
    double chiSquare = 0;
    for (int count : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    return chiSquare;
}

// 85.35 is the 99.9 % point of chi-square with 49 degrees of freedom.
constexpr double uniformLimit = 85.35;
constexpr int draws = 500'000;

TEST(PseudoRandomSource, EveryNumberOfTheDrawIsEquallyLikely)
{
    PseudoRandomSource random;
    random.seed(20261213);
    EXPECT_LT(chiSquareOfDraws(random, draws), uniformLimit);
}

// A source with the classic fault of reducing by a modulus: two of its
// 1,000 values come up twice as often, so 0 is drawn a tenth more often
// than any other number. The limit must catch a fault of that size.
class ModuloBiasedSource final : public RandomSource
{
public:
    float next() override { return static_cast<float>(m_engine() % 1002 % 1000) / 1000.0f; }

private:
    std::mt19937 m_engine{7};
};

TEST(PseudoRandomSource, TheUniformityLimitCatchesASmallBias)
{
    ModuloBiasedSource biased;
    EXPECT_GT(chiSquareOfDraws(biased, draws), uniformLimit);
}

TEST(PseudoRandomSource, ValuesAreWholeStepsOfTwoToTheMinusTwentyFour)
{
    PseudoRandomSource random;
    random.seed(1);
    for (float r : firstValues(random, 10'000)) {
        const double steps = static_cast<double>(r) * 16777216.0;
        ASSERT_EQ(steps, std::floor(steps));
        ASSERT_LE(r, PseudoRandomSource::largest);
    }
}

TEST(SeedRandom, TwoClockReadingsGiveTwoSequences)
{
    const auto moment = std::chrono::system_clock::time_point(std::chrono::seconds(1'797'000'000));
    PseudoRandomSource first;
    PseudoRandomSource second;
    PseudoRandomSource again;
    SeedRandom(first, moment);
    SeedRandom(second, moment + std::chrono::system_clock::duration(1)); // the clock's smallest step
    SeedRandom(again, moment);

    const auto sequence = firstValues(first, 20);
    EXPECT_NE(sequence, firstValues(second, 20));
    EXPECT_EQ(sequence, firstValues(again, 20)) << "the clock reading alone decides the sequence";
}

} // namespace
} // namespace kolvaro
