// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kolvaro::testing {

// How a program that was expected to end by itself did end.
struct ProgramRun
{
    bool finished = false; // false: still running after the patience ran out, and killed
    bool crashed = true;   // ended by a signal: an abort, a core dump
    int exitCode = -1;
    QString said;          // its standard error, trimmed
};

ProgramRun runToEnd(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &environment, int patienceMs = 30'000);

} // namespace kolvaro::testing
