// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_run.h"

#include <QProcess>

namespace kolvaro::testing {

// Runs a program as a child process with the given arguments and environment, waits for it and
// turns its end into a ProgramRun.
ProgramRun runToEnd(const QString &program, const QStringList &arguments,
                    const QProcessEnvironment &environment, int patienceMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForFinished(patienceMs)) {
        process.kill();
        // Waits for the kill to take effect, since destroying a QProcess that still runs prints a
        // warning.
        process.waitForFinished();
        return {false, false, -1, QStringLiteral("still running: it showed a window")};
    }
    return {true, process.exitStatus() == QProcess::CrashExit, process.exitCode(),
            QString::fromLocal8Bit(process.readAllStandardError()).trimmed()};
}

} // namespace kolvaro::testing
