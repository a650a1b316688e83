// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// What an alert costs where the desktop cannot make a sound (no sound theme):
// the first finds that out, every later one rings the fallback at once. The
// tests count that libcanberra is asked only at the first; this is the time.
#include "canberra_alert_sound.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace kolvaro {
namespace {

void FirstAlertWithoutASoundTheme(benchmark::State &state)
{
    for (auto _ : state) {
        int rung = 0;
        CanberraAlertSound alert([&] { ++rung; });
        alert.sound();
        benchmark::DoNotOptimize(rung);
    }
}
BENCHMARK(FirstAlertWithoutASoundTheme)->Iterations(1)->Unit(benchmark::kMillisecond);

void ThousandLaterAlertsWithoutASoundTheme(benchmark::State &state)
{
    int rung = 0;
    CanberraAlertSound alert([&] { ++rung; });
    alert.sound();
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i)
            alert.sound();
    benchmark::DoNotOptimize(rung);
}
BENCHMARK(ThousandLaterAlertsWithoutASoundTheme)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace kolvaro

int main(int argc, char **argv)
{
    // No sound theme to find, as on a desktop without one.
    setenv("XDG_DATA_HOME", "/nonexistent", 1);
    setenv("XDG_DATA_DIRS", "/nonexistent", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
