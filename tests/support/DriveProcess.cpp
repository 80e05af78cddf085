/*
 * Sends salon-drive one command per line, takes its JSON answers, and remembers whether any was
 * not ok, since the expected exit status depends on that.
 */
#include "support/DriveProcess.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> commandFor(const std::filesystem::path& data, std::vector<std::string> options) {
    options.insert(options.begin(), {SALON_DRIVE_PROGRAM, "--data", data});
    return options;
}

} // namespace

DriveProcess::DriveProcess(const std::filesystem::path& data, const std::vector<std::string>& options)
    : ChildProcess(commandFor(data, options)) {}

// Runs before the base destructor, whose SIGKILL would leave no exit status of the program's own
// to check.
DriveProcess::~DriveProcess() {
    if (!isFinished()) {
        const int status = finish();
        EXPECT_EQ(status, _everyAnswerWasOk ? 0 : 1) << errors();
    }
}

nlohmann::json DriveProcess::trySend(const std::string& command) {
    writeLine(command);
    while (const auto line = readLine()) {
        // Lines that do not begin with a brace are no answers and are passed over.
        if (line->starts_with('{')) {
            nlohmann::json answer = nlohmann::json::parse(*line);
            _everyAnswerWasOk &= answer["ok"].get<bool>();
            return answer;
        }
    }
    // The output has closed without an answer, so one is made up in the same form, with the
    // program's errors as the reason.
    return {{"ok", false}, {"error", "salon-drive ended: " + errors()}};
}

nlohmann::json DriveProcess::send(const std::string& command) {
    nlohmann::json answer = trySend(command);
    EXPECT_TRUE(answer["ok"].get<bool>()) << command << ": " << answer["error"];
    return answer;
}

void DriveProcess::play(std::initializer_list<std::string> commands) {
    for (const std::string& command : commands) {
        send(command);
    }
}
