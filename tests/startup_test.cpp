// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/program_run.h"

#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

// Starts the real game executable as a child process in environments where it can open no window,
// and checks how it ends. Each case lists variables to take out of the inherited environment and
// variables to put in; GameStart applies both, runs the program to its end, then checks the exit
// code and the error text.
struct StartFault
{
    const char *name;
    QStringList unset;
    QList<std::pair<QString, QString>> set;
    const char *saying;
};

void PrintTo(const StartFault &fault, std::ostream *out)
{
    *out << fault.name;
}

class GameStart : public ::testing::TestWithParam<StartFault>
{
};

// Without a window to open the game says why in one line and exits with 1:
// no toolkit abort, no core dump, no window.
TEST_P(GameStart, WithoutAWindowSaysWhyInOneLineAndExitsWithOne)
{
    const StartFault &fault = GetParam();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing comes before inserting, so QT_QPA_PLATFORM, which the last case has in both lists,
    // ends up with the value from `set`.
    for (const QString &name : fault.unset)
        environment.remove(name);
    for (const auto &[name, value] : fault.set)
        environment.insert(name, value);

    const auto game = kolvaro::testing::runToEnd(QStringLiteral(KOLVARO_EXECUTABLE), {}, environment);

    ASSERT_TRUE(game.finished);
    EXPECT_FALSE(game.crashed) << "killed by a signal";
    EXPECT_EQ(game.exitCode, 1);
    const QString &said = game.said;
    // The text arrives trimmed, its final newline gone, so a message of one line counts 0 here.
    EXPECT_EQ(said.count('\n'), 0) << said.toStdString();
    EXPECT_TRUE(said.startsWith("kolvaro: ")) << said.toStdString();
    EXPECT_TRUE(said.contains(fault.saying)) << said.toStdString();
}

const QStringList displays{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};

INSTANTIATE_TEST_SUITE_P(
    Faults, GameStart,
    ::testing::Values(
        StartFault{"NoDisplayNamed", displays, {}, "no display to open"},
        StartFault{"DisplayNotAnswering", displays, {{"DISPLAY", ":97"}}, "could not connect to display"},
        StartFault{"PlatformPluginMissing", displays, {{"QT_QPA_PLATFORM", "nosuchplatform"}},
                   "cannot open the game's window"}),
    [](const auto &testCase) { return std::string(testCase.param.name); });

} // namespace
