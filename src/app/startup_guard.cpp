// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup_guard.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace kolvaro {

namespace {

QtMessageHandler previousHandler = nullptr;
QString platformComplaint; // what the platform plugin said before it gave up

void handleStartupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool fromPlatform = context.category && qstrncmp(context.category, "qt.qpa", 6) == 0;
    if (type == QtFatalMsg) {
        const QString reason = platformComplaint.isEmpty() ? message.section(QLatin1Char('\n'), 0, 0)
                                                           : platformComplaint;
        std::fprintf(stderr, "kolvaro: cannot open the game's window: %s\n", qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (fromPlatform && type >= QtWarningMsg) {
        // The first complaint names the cause; later ones only repeat that it failed.
        if (platformComplaint.isEmpty())
            platformComplaint = message;
        return;
    }
    previousHandler(type, context, message);
}

} // namespace

StartupGuard::StartupGuard()
{
    previousHandler = qInstallMessageHandler(handleStartupMessage);
}

StartupGuard::~StartupGuard()
{
    toolkitStarted();
}

void StartupGuard::toolkitStarted()
{
    if (!previousHandler)
        return;
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    platformComplaint.clear();
}

} // namespace kolvaro
