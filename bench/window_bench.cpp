// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the game, a plain build of its window and the reference window in
// turn, many times, on the X display it is given (tests/support/x-session),
// and prints how long each takes to its first complete frame, its peak
// memory, the instructions of one whole life (callgrind), the CPU it uses
// while idle, how fast the game answers a click on "Hra", and what the parts
// of the game's start cost.
//
//   window_bench [RUNS] [IDLE_SECONDS]
//
// Both programs are measured the same way, from outside, with nothing added
// to either: the clock starts just before the program is spawned; the X
// server reports every drawing into its window (DAMAGE); after each, the
// window's content is read back (GetImage) and compared with the frame the
// program settles on, learnt from one unmeasured start. The first complete
// frame is the drawing after which the window shows exactly that. A drawing
// reported while a read-back was under way may have completed the frame, so
// then the window is read again and counts from that later report: the
// figures may run a little long, never short.
#include "child_process.h"
#include "figures.h"
#include "frame_watch.h"
#include "roster.h"

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <array>
#include <ctime>
#include <exception>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using bench::Clock;
using bench::Frame;
using bench::Series;
using namespace std::chrono_literals;

constexpr int clicksPerRun = 5;
constexpr auto runTimeLimit = 20s;
// What the programs print on stderr, kept out of the figures.
const std::string errorLog = ERROR_LOG;

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

bench::Rect rectOf(kolvaro::Element element)
{
    const kolvaro::ElementDesign &design = kolvaro::designOf(element);
    return {design.x, design.y, design.width, design.height};
}

struct Program
{
    const char *name;
    std::string path;
    bool clicks;
    Frame complete = {}; // what the window shows once it has settled
};

struct Click
{
    double milliseconds = 0;
    bool revealed = false; // a task picture came up, with its alert
};

struct RunFigures
{
    double start = 0;
    std::optional<double> firstPaint;
    long idleTicks = 0;
    long peakKib = 0;            // once started and idle, as the reference is measured
    long peakAfterClicksKib = 0; // the game's, once it has drawn and shown tasks
    std::vector<Click> clicks;
};

struct ProgramFigures
{
    Series start, firstPaint, idleTicks, peakKib, peakAfterClicksKib, firstClick, laterClicks, laterRevealingClicks, allClicks;

    void add(const RunFigures &run)
    {
        start.add(run.start);
        if (run.firstPaint)
            firstPaint.add(*run.firstPaint);
        idleTicks.add(static_cast<double>(run.idleTicks));
        peakKib.add(static_cast<double>(run.peakKib));
        if (run.peakAfterClicksKib)
            peakAfterClicksKib.add(static_cast<double>(run.peakAfterClicksKib));
        for (std::size_t i = 0; i < run.clicks.size(); ++i) {
            const Click &click = run.clicks[i];
            (i == 0 ? firstClick : click.revealed ? laterRevealingClicks : laterClicks).add(click.milliseconds);
            allClicks.add(click.milliseconds);
        }
    }
};

// One start, unmeasured, to learn what the program's complete frame is.
void learnCompleteFrame(bench::FrameWatch &watch, Program &program)
{
    bench::ChildProcess child(program.path, errorLog);
    const auto deadline = child.started() + runTimeLimit;
    const auto window = watch.waitForWindow(child.pid(), deadline);
    const auto frame = window ? watch.settledFrame(*window, 1500ms, deadline) : std::nullopt;
    if (!frame || frame->pixels.empty())
        throw std::runtime_error(std::string("no window from ") + program.name);
    program.complete = *frame;
    child.terminate();
    watch.waitForGone(*window, Clock::now() + 5s);
}

std::optional<Click> clickOnHra(bench::FrameWatch &watch, xcb_window_t window)
{
    const bench::Rect hra = rectOf(kolvaro::Element::PlayButton);
    const bench::Rect tasks = rectOf(kolvaro::Element::TaskPicture7);
    std::vector<Frame> boxesBefore;
    const Frame before = watch.grab(window);
    for (kolvaro::Element box : kolvaro::numberBoxes)
        boxesBefore.push_back(before.crop(rectOf(box)));
    const auto released = watch.click(window, hra.x + hra.width / 2, hra.y + hra.height / 2);
    // Every draw writes all three boxes in one repaint; a box that drew the
    // same number as before stays the same, so any changed box marks it.
    const auto repainted = watch.waitForFrame(
        window,
        [&](const Frame &frame) {
            for (std::size_t i = 0; i < kolvaro::numberBoxes.size(); ++i)
                if (frame.crop(rectOf(kolvaro::numberBoxes[i])) != boxesBefore[i])
                    return true;
            return false;
        },
        released + 5s);
    if (!repainted)
        return std::nullopt;
    const bool revealed = watch.grab(window).crop(tasks) != before.crop(tasks);
    watch.pause(Clock::now() + 150ms); // the rest of the click settles before the next
    return Click{milliseconds(*repainted - released), revealed};
}

std::optional<RunFigures> measureOnce(bench::FrameWatch &watch, const Program &program,
                                      std::chrono::seconds idle)
{
    bench::ChildProcess child(program.path, errorLog);
    const auto deadline = child.started() + runTimeLimit;
    const auto window = watch.waitForWindow(child.pid(), deadline);
    if (!window)
        return std::nullopt;
    const auto complete = watch.waitForFrame(
        *window, [&](const Frame &frame) { return frame == program.complete; }, deadline);
    if (!complete)
        return std::nullopt;
    RunFigures figures;
    figures.start = milliseconds(*complete - child.started());
    if (const auto first = watch.firstPaint(*window))
        figures.firstPaint = milliseconds(*first - child.started());

    const long ticksBefore = child.cpuTicks();
    watch.pause(*complete + idle);
    figures.idleTicks = child.cpuTicks() - ticksBefore;
    figures.peakKib = child.peakResidentKib();

    if (program.clicks) {
        for (int i = 0; i < clicksPerRun; ++i)
            if (const auto click = clickOnHra(watch, *window))
                figures.clicks.push_back(*click);
        watch.parkPointer();
        figures.peakAfterClicksKib = child.peakResidentKib();
    }
    child.terminate();
    watch.waitForGone(*window, Clock::now() + 5s);
    return figures;
}

struct Breakdown
{
    Series toolkit, decode, window;
};

void measureBreakdown(Breakdown &breakdown)
{
    bench::ChildProcess child(BREAKDOWN_EXECUTABLE, errorLog);
    const std::string line = child.waitForOutput();
    double toolkit = 0, decode = 0, window = 0;
    if (std::sscanf(line.c_str(), "toolkit=%lf decode=%lf window=%lf", &toolkit, &decode, &window) == 3) {
        breakdown.toolkit.add(toolkit);
        breakdown.decode.add(decode);
        breakdown.window.add(window);
    }
}

std::string cpuModel()
{
    std::ifstream cpuinfo("/proc/cpuinfo");
    for (std::string line; std::getline(cpuinfo, line);)
        if (line.starts_with("model name"))
            return line.substr(line.find(':') + 2);
    return "unknown CPU";
}

void printMachine(int runs)
{
    char date[32];
    const std::time_t now = std::time(nullptr);
    std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
    std::printf("Kolvaro benchmarks, %s: %u cores (%s); %d runs each, the three programs in turn\n\n",
                date, std::thread::hardware_concurrency(), cpuModel().c_str(), runs);
    std::printf("  %-40s %10s %10s %10s\n", "", "min", "median", "max");
}

const char *verdict(bool met)
{
    return met ? "met" : "MISSED";
}

// Instructions of one whole life under callgrind: started, shown, its first
// complete frame, then asked to close as its close button does. The count
// does not depend on the machine's load, as times do.
std::optional<double> instructionsOfOneLife(bench::FrameWatch &watch, const Program &program)
{
    const std::string profile = errorLog + "." + program.name + ".callgrind";
    bench::ChildProcess child({"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile, program.path},
                              errorLog);
    const auto deadline = child.started() + 10 * runTimeLimit;
    const auto window = watch.waitForWindow(child.pid(), deadline);
    if (!window || !watch.waitForFrame(*window, [&](const Frame &frame) { return frame == program.complete; },
                                       deadline))
        return std::nullopt;
    watch.close(*window);
    watch.waitForGone(*window, deadline);
    child.waitForOutput();
    std::ifstream counts(profile);
    for (std::string line; std::getline(counts, line);)
        if (line.starts_with("summary:") || line.starts_with("totals:"))
            return std::stod(line.substr(line.find(':') + 1));
    return std::nullopt;
}

void printInstructions(const char *name, std::optional<double> count)
{
    if (count)
        std::printf("  %-40s %10.1f M instructions\n", name, *count / 1e6);
    else
        std::printf("  %-40s %10s\n", name, "no count");
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    const std::chrono::seconds idle(argc > 2 ? std::atoi(argv[2]) : 5);
    try {
        std::fclose(std::fopen(errorLog.c_str(), "w"));
        bench::FrameWatch watch;
        watch.parkPointer();
        Program kolvaro{"kolvaro", KOLVARO_EXECUTABLE, true};
        Program plain{"plain", PLAIN_EXECUTABLE, false};
        Program reference{"reference", REFERENCE_EXECUTABLE, false};
        const std::array<Program *, 3> programs{&kolvaro, &plain, &reference};
        for (Program *program : programs)
            learnCompleteFrame(watch, *program);

        ProgramFigures ours, plainFigures, theirs;
        Series startRatio, plainStartRatio, memoryExtra, plainMemoryExtra;
        Breakdown breakdown;
        for (int run = 0; run < runs; ++run) {
            std::fprintf(stderr, "\rrun %d of %d", run + 1, runs);
            // Who goes first turns too, so none always finds the caches warm.
            std::array<std::optional<RunFigures>, 3> figures;
            for (std::size_t turn = 0; turn < programs.size(); ++turn) {
                const std::size_t which = (turn + static_cast<std::size_t>(run)) % programs.size();
                figures[which] = measureOnce(watch, *programs[which], idle);
            }
            const auto &[game, plainRun, yardstick] = figures;
            if (game)
                ours.add(*game);
            if (plainRun)
                plainFigures.add(*plainRun);
            if (yardstick)
                theirs.add(*yardstick);
            if (game && yardstick) {
                startRatio.add(game->start / yardstick->start);
                memoryExtra.add(static_cast<double>(game->peakKib - yardstick->peakKib));
            }
            if (plainRun && yardstick) {
                plainStartRatio.add(plainRun->start / yardstick->start);
                plainMemoryExtra.add(static_cast<double>(plainRun->peakKib - yardstick->peakKib));
            }
            measureBreakdown(breakdown);
        }
        std::fprintf(stderr, "\rcounting instructions under callgrind\n");
        std::array<std::optional<double>, 3> instructions;
        for (std::size_t i = 0; i < programs.size(); ++i)
            instructions[i] = instructionsOfOneLife(watch, *programs[i]);
        const std::size_t wanted = static_cast<std::size_t>(runs);
        if (ours.start.size() < wanted || plainFigures.start.size() < wanted || theirs.start.size() < wanted
            || breakdown.decode.size() < wanted || !instructions[0] || !instructions[1] || !instructions[2])
            std::fprintf(stderr, "some runs failed; what the programs said is in %s\n", errorLog.c_str());

        printMachine(runs);
        std::printf("start: process start to the first complete frame\n");
        bench::printRow("kolvaro", ours.start, "ms");
        bench::printRow("plain build of the same window", plainFigures.start, "ms");
        bench::printRow("reference", theirs.start, "ms");
        bench::printRow("kolvaro / reference (paired runs)", startRatio, "x", 2);
        bench::printRow("plain / reference (paired runs)", plainStartRatio, "x", 2);
        std::printf("first paint of any content, for comparison\n");
        bench::printRow("kolvaro", ours.firstPaint, "ms");
        bench::printRow("plain", plainFigures.firstPaint, "ms");
        bench::printRow("reference", theirs.firstPaint, "ms");
        std::printf("memory: peak resident (VmHWM) once started and idle\n");
        bench::printRow("kolvaro", ours.peakKib, "KiB", 0);
        bench::printRow("plain", plainFigures.peakKib, "KiB", 0);
        bench::printRow("reference", theirs.peakKib, "KiB", 0);
        bench::printRow("kolvaro extra (paired runs)", memoryExtra, "KiB", 0);
        bench::printRow("plain extra (paired runs)", plainMemoryExtra, "KiB", 0);
        bench::printRow("kolvaro after the clicks (sound opened)", ours.peakAfterClicksKib, "KiB", 0);
        std::printf("instructions: one whole life under callgrind (start, first complete frame, close)\n");
        printInstructions("kolvaro", instructions[0]);
        printInstructions("plain", instructions[1]);
        printInstructions("reference", instructions[2]);
        std::printf("idle: CPU time in the %lld s after the complete frame (1 tick = 1/%ld s)\n",
                    static_cast<long long>(idle.count()), sysconf(_SC_CLK_TCK));
        bench::printRow("kolvaro", ours.idleTicks, "ticks", 0);
        bench::printRow("plain", plainFigures.idleTicks, "ticks", 0);
        bench::printRow("reference", theirs.idleTicks, "ticks", 0);
        std::printf("draw: click on \"Hra\" (button released) to the repainted number boxes\n");
        bench::printRow("first click after start", ours.firstClick, "ms");
        bench::printRow("later clicks, no seven", ours.laterClicks, "ms");
        bench::printRow("later clicks revealing a task", ours.laterRevealingClicks, "ms");
        std::printf("start-up breakdown, timed inside a separate process\n");
        bench::printRow("toolkit start (QApplication)", breakdown.toolkit, "ms");
        bench::printRow("decoding the pictures, decoders loaded", breakdown.decode, "ms");
        bench::printRow("building the window, decoding again", breakdown.window, "ms");
        if (!ours.start.empty() && !breakdown.decode.empty()) {
            const double whole = ours.start.median();
            std::printf("  of the game's median start of %.1f ms: toolkit %.0f%%, window with its pictures %.0f%%\n",
                        whole, 100 * breakdown.toolkit.median() / whole, 100 * breakdown.window.median() / whole);
        }

        std::printf("\ntargets\n");
        if (!startRatio.empty() && !plainStartRatio.empty())
            std::printf("  start faster than the plain build (median ratios %.2f and %.2f): %s\n",
                        startRatio.median(), plainStartRatio.median(),
                        verdict(startRatio.median() < plainStartRatio.median()));
        if (!ours.peakKib.empty() && !theirs.peakKib.empty())
            std::printf("  peak memory within the reference's + 5 MiB (median %.1f MiB over): %s\n",
                        (ours.peakKib.median() - theirs.peakKib.median()) / 1024,
                        verdict(ours.peakKib.median() - theirs.peakKib.median() <= 5 * 1024));
        if (!ours.peakKib.empty())
            std::printf("  peak memory at most 32 MiB (median %.1f MiB): %s\n", ours.peakKib.median() / 1024,
                        verdict(ours.peakKib.median() <= 32 * 1024));
        if (instructions[0] && instructions[1]) {
            std::printf("  fewer instructions than the plain build (%.1f M and %.1f M): %s\n", *instructions[0] / 1e6,
                        *instructions[1] / 1e6, verdict(*instructions[0] < *instructions[1]));
            const double over = 100 * (*instructions[0] / *instructions[1] - 1);
            std::printf("  instructions within 1 %% of the plain build (%+.2f %%): %s\n", over, verdict(over <= 1));
        }
        if (!ours.idleTicks.empty())
            std::printf("  idle CPU 0 ticks (most %.0f): %s\n", ours.idleTicks.max(), verdict(ours.idleTicks.max() == 0));
        if (!ours.allClicks.empty())
            std::printf("  click to repainted frame under 16 ms (median of all clicks %.1f ms): %s\n",
                        ours.allClicks.median(), verdict(ours.allClicks.median() < 16));
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "window_bench: %s\n", error.what());
        return 1;
    }
}
