// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one press of "Hra" in the game's rule, with the window, the
// random source and the alert replaced by plain fakes.
#include "alert_sound.h"
#include "draw_numbers.h"
#include "element_state.h"
#include "random_source.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace kolvaro {
namespace {

struct FakeElements final : ElementState
{
    std::array<bool, elementCount> shown{};
    std::array<std::string, elementCount> texts;

    void setShown(Element picture, bool isShown) override { shown[index(picture)] = isShown; }
    void setText(Element box, const std::string &text) override { texts[index(box)] = text; }
    std::string text(Element box) const override { return texts[index(box)]; }

    static std::size_t index(Element element) { return static_cast<std::size_t>(element); }
};

// Every number 0..49 in turn, so the sevens come up as often as in play.
struct CyclingRandom final : RandomSource
{
    int nextNumber = 0;
    float next() override
    {
        const float value = (static_cast<float>(nextNumber) + 0.5f) / drawRange;
        nextNumber = (nextNumber + 17) % drawRange;
        return value;
    }
};

struct CountingAlert final : AlertSound
{
    long alerts = 0;
    void sound() override { ++alerts; }
};

void drawNumbers(benchmark::State &state)
{
    FakeElements elements;
    CyclingRandom random;
    CountingAlert alert;
    for (auto _ : state) {
        DrawNumbers(elements, random, alert);
        benchmark::DoNotOptimize(elements.texts.data());
    }
    state.counters["alerts/draw"] = static_cast<double>(alert.alerts) / static_cast<double>(state.iterations());
}

double smallest(const std::vector<double> &values)
{
    return *std::min_element(values.begin(), values.end());
}

double largest(const std::vector<double> &values)
{
    return *std::max_element(values.begin(), values.end());
}

BENCHMARK(drawNumbers)->Repetitions(15)->ReportAggregatesOnly(true)
    ->ComputeStatistics("min", smallest)->ComputeStatistics("max", largest);

} // namespace
} // namespace kolvaro

BENCHMARK_MAIN();
