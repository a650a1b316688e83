// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// A program started by the bench, with what /proc tells of it.
class ChildProcess
{
public:
    // Starts `program` with its stderr appended to `errorLog`; started() is
    // the moment just before it was spawned.
    ChildProcess(const std::string &program, const std::string &errorLog);
    // The same for a command with arguments: its first word is the program.
    ChildProcess(const std::vector<std::string> &command, const std::string &errorLog);
    ~ChildProcess(); // ends the program where it still runs

    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_started; }

    // CPU time used so far, user and system, in clock ticks.
    long cpuTicks() const;
    // Peak resident memory so far, in KiB.
    long peakResidentKib() const;

    // Everything the program printed on stdout, once it has ended.
    std::string waitForOutput();
    void terminate();

private:
    pid_t m_pid = -1;
    int m_output = -1;
    Clock::time_point m_started;
};

} // namespace bench
