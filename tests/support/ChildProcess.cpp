/*
 * Starts a program through env and talks to it over a socket pair that serves as both its input
 * and its output. Its standard error goes to a temporary file, which can be read at any time.
 * finish collects the exit status once and keeps it, and signal and the destructor depend on that.
 */
#include "support/ChildProcess.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

namespace {

constexpr int kKilledBySignal = 128;
constexpr int kCouldNotStart = 127;

/// The command with `env` in front, which leaves nothing to do between fork and exec.
std::vector<const char*> argumentsOfEnv(const std::vector<std::string>& command,
                                        const std::vector<std::string>& environment) {
    // The pointers lead into the caller's strings, which must outlive the result. The environment
    // {"A=1", "B"} gives env -u B A=1 and then the command.
    std::vector<const char*> arguments{"/usr/bin/env"};
    for (const std::string& entry : environment) {
        const bool removes = entry.find('=') == std::string::npos;
        if (removes) {
            // Goes to the front because env takes its options before the assignments.
            arguments.insert(arguments.begin() + 1, {"-u", entry.c_str()});
        } else {
            arguments.push_back(entry.c_str());
        }
    }
    for (const std::string& word : command) {
        arguments.push_back(word.c_str());
    }
    arguments.push_back(nullptr);
    return arguments;
}

} // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command,
                           const std::vector<std::string>& environment) {
    const std::vector<const char*> arguments = argumentsOfEnv(command, environment);
    int ends[2];
    // Both ends close on exec, so programs started later do not hold them open. The copies that
    // dup2 makes stay open.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0 || (_id = fork()) < 0) {
        std::perror("cannot start a process");
        std::abort();
    }
    if (_id == 0) {
        // Stays in force across exec, so the program dies even if the test is killed and runs no
        // destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(ends[1], STDIN_FILENO);
        dup2(ends[1], STDOUT_FILENO);
        dup2(fileno(_errors), STDERR_FILENO);
        execv(arguments[0], const_cast<char* const*>(arguments.data()));
        _exit(kCouldNotStart);
    }
    // With this end open here, readLine would wait forever on a program that has ended.
    close(ends[1]);
    _channel = ends[0];
}

ChildProcess::~ChildProcess() {
    // Comes first, as finish would otherwise wait for a program that ignores the end of its input.
    signal(SIGKILL);
    finish();
    close(_channel);
    std::fclose(_errors);
}

void ChildProcess::writeLine(const std::string& line) {
    const std::string text = line + "\n";
    send(_channel, text.data(), text.size(), MSG_NOSIGNAL);
}

std::optional<std::string> ChildProcess::readLine() {
    std::string line;
    // Reads single bytes so that nothing beyond the line is taken from the socket. An unfinished
    // last line is dropped.
    for (char letter = 0; read(_channel, &letter, 1) == 1; line += letter) {
        if (letter == '\n') {
            return line;
        }
    }
    return std::nullopt;
}

void ChildProcess::signal(int number) {
    // Once the process has been waited for, its id may belong to another one.
    if (!_status) {
        kill(_id, number);
    }
}

int ChildProcess::finish() {
    if (!_status) {
        // Closes one direction only, so output that is still waiting can be read afterwards.
        shutdown(_channel, SHUT_WR);
        int status = 0;
        waitpid(_id, &status, 0);
        _status = WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
    }
    return *_status;
}

std::string ChildProcess::errors() const {
    std::string text;
    char block[4096];
    // The program shares this file's position, which pread leaves alone; an ordinary read would
    // move where it writes next.
    for (ssize_t count = 0; (count = pread(fileno(_errors), block, sizeof block, text.size())) > 0;) {
        text.append(block, count);
    }
    return text;
}
