// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace kolvaro {

// Turns the ways the toolkit can fail to start (no display, a display that
// does not answer, a missing platform plugin) into one clear line on stderr
// and exit status 1, instead of the toolkit's abort and core dump.
class StartupGuard
{
public:
    StartupGuard();
    ~StartupGuard();

    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

    // The toolkit is up: its messages go their usual way again.
    void toolkitStarted();
};

} // namespace kolvaro
