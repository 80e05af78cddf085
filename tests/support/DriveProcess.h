#pragma once

#include "support/ChildProcess.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <initializer_list>

/// salon-drive as a program of its own. A test of what survives a restart in a new process runs these, one
/// after another, on the same data folder:
///
///     const TemporaryFolder data;
///     DriveProcess(data.path()).play({"screen HomeScene", "tap btn_play"});
///     EXPECT_EQ(DriveProcess(data.path()).stored("isFirstInstall"), false);
class DriveProcess : public ChildProcess {
public:
    explicit DriveProcess(const std::filesystem::path& data, const std::vector<std::string>& options = {});

    /// Ends the input, unless the test has done so, and expects a clean exit.
    ~DriveProcess();

    /// The answer, whatever it says.
    nlohmann::json trySend(const std::string& command);

    /// The answer; one that is not ok fails the test.
    nlohmann::json send(const std::string& command);
    void play(std::initializer_list<std::string> commands);

    nlohmann::json stored(const std::string& key) { return send("get " + key)["value"]; }

private:
    bool _everyAnswerWasOk = true;
};
