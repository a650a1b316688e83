// SPDX-FileCopyrightText: 2026 The Kolvaro team
// SPDX-License-Identifier: GPL-3.0-or-later
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

// Spawns a program with its stdout on a pipe and its stderr appended to a log file, and reads its
// CPU time and peak memory from /proc. The figures come from the child's live entry there, so they
// have to be taken before waitForOutput() or terminate() reaps it. Both of those set m_pid to -1,
// which keeps a later terminate(), the destructor's included, from signalling a pid the system may
// have given to another process.
extern char **environ;

namespace bench {

namespace {

std::string procFile(pid_t pid, const char *name)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

ChildProcess::ChildProcess(const std::string &program, const std::string &errorLog)
    : ChildProcess(std::vector<std::string>{program}, errorLog)
{
}

ChildProcess::ChildProcess(const std::vector<std::string> &command, const std::string &errorLog)
{
    const std::string &program = command.at(0);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the child in the order they are added, so the write end becomes stdout
    // before the original descriptors are closed.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                     0644);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);

    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    m_started = Clock::now();
    const int error = posix_spawnp(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, the read in waitForOutput() would never see the end of
    // the output.
    close(pipeEnds[1]);
    m_output = pipeEnds[0];
    if (error != 0) {
        close(m_output);
        throw std::system_error(error, std::generic_category(), "cannot start " + program);
    }
}

ChildProcess::~ChildProcess()
{
    terminate();
}

long ChildProcess::cpuTicks() const
{
    // Fields after the command name, which is in parentheses and may hold spaces.
    const std::string stat = procFile(m_pid, "stat");
    // For "12 (a b) S 1 ..." the text left starts at "S", which is field 3, hence the loop's
    // start. Fields 14 and 15 are the user and system ticks.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long user = 0, system = 0;
    for (int number = 3; fields >> field; ++number) {
        if (number == 14)
            user = std::stol(field);
        if (number == 15) {
            system = std::stol(field);
            break;
        }
    }
    return user + system;
}

long ChildProcess::peakResidentKib() const
{
    std::istringstream status(procFile(m_pid, "status"));
    // A line such as "VmHWM:  5120 kB" gives 5120: stol skips the blanks and stops at the unit.
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6));
    throw std::runtime_error("no VmHWM for process " + std::to_string(m_pid));
}

std::string ChildProcess::waitForOutput()
{
    std::string output;
    char buffer[4096];
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t count; (count = read(m_output, buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(count));
    if (m_pid > 0)
        waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    return output;
}

void ChildProcess::terminate()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    if (m_output >= 0) {
        close(m_output);
        m_output = -1;
    }
}

} // namespace bench
