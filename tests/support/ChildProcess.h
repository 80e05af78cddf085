#pragma once

#include <sys/types.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

/// Another program, with its standard streams in the test's hands. It never outlives the test.
class ChildProcess {
public:
    /// Each entry of `environment` is "NAME=value" to set a variable, or "NAME" to remove one.
    explicit ChildProcess(const std::vector<std::string>& command,
                          const std::vector<std::string>& environment = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t id() const { return _id; }

    void writeLine(const std::string& line);

    /// The next line of standard output; nothing once the program has closed it.
    std::optional<std::string> readLine();

    void signal(int number);

    /// Ends the program's input and waits for it. Gives its exit status, or 128 plus the signal that killed
    /// it.
    int finish();
    bool isFinished() const { return _status.has_value(); }

    /// What it has written to standard error so far.
    std::string errors() const;

private:
    pid_t _id = -1;
    int _channel = -1; ///< A socket, so that writing to a program that has died raises no signal.
    std::FILE* _errors = std::tmpfile();
    std::optional<int> _status;
};
