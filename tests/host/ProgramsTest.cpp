/*
 * Runs the window and drive programs as separate processes and checks their output, errors and
 * exit status. In these tests a status of 2 stands for bad options and 1 for something the program
 * needs but lacks, or for a driver command that failed. State passes between two runs only through
 * the data folder.
 */
#include "support/DriveProcess.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using nlohmann::json;
using testing::HasSubstr;

namespace {

using Words = std::vector<std::string>;

void expectRefusal(const Words& command, const Words& environment, int status, const std::string& reason) {
    // Names the case in a failure, as many cases share these lines.
    SCOPED_TRACE(reason);
    ChildProcess program(command, environment);
    EXPECT_EQ(program.finish(), status);
    // Nothing may go to the standard output; the reason belongs to the errors, in exactly one
    // line.
    EXPECT_EQ(program.readLine(), std::nullopt);
    EXPECT_THAT(program.errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
}

TEST(ProgramsTest, BadOptionsGiveOneClearLine) {
    const std::pair<Words, const char*> cases[] = {
        {{SALON_WINDOW_PROGRAM, "--seed", "1"}, "unknown option '--seed'"},
        {{SALON_WINDOW_PROGRAM, "--size"}, "--size needs a size"},
        {{SALON_WINDOW_PROGRAM, "--size", "640"}, "not '640'"},
        {{SALON_WINDOW_PROGRAM, "--size", "0x960"}, "not '0x960'"},
        {{SALON_WINDOW_PROGRAM, "--size", "640x99999999999"}, "not '640x99999999999'"},
        {{SALON_WINDOW_PROGRAM, "--data", ""}, "--data needs a folder"},
        {{SALON_DRIVE_PROGRAM, "--clock", "noon"}, "--clock needs a whole number"},
    };
    // The cases include a height of 99999999999, too large for 32 bits, which must be refused and
    // not wrapped to some other size.
    for (const auto& [command, reason] : cases) {
        expectRefusal(command, {}, 2, reason);
    }
}

TEST(ProgramsTest, WhatIsMissingGivesOneClearLine) {
    const TemporaryFolder folder;
    const Words window{SALON_WINDOW_PROGRAM, "--data", folder.path()};
    // Bare names are taken out of the environment. SDL may then try only x11 and wayland, and
    // neither finds a display.
    expectRefusal(window, {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER=x11,wayland"}, 1,
                  "no display");
    expectRefusal(window, {"SDL_VIDEODRIVER=dummy"}, 1, "OpenGL ES 2 is not available");
    // Without --data, the place for the saved state has to come from one of these two variables.
    expectRefusal({SALON_WINDOW_PROGRAM}, {"HOME", "XDG_DATA_HOME"}, 1, "no home folder");
    // A plain file stands where the folder should be.
    expectRefusal({SALON_WINDOW_PROGRAM, "--data", folder.write("file", "")}, {}, 1,
                  "cannot keep the saved state");
    expectRefusal({SALON_DRIVE_PROGRAM, "--assets", folder.path()}, {}, 1, "assets are not in");
}

TEST(ProgramsTest, HelpAndVersionNeedNoDisplay) {
    ChildProcess help({SALON_WINDOW_PROGRAM, "--help"}, {"DISPLAY"});
    ChildProcess version({SALON_WINDOW_PROGRAM, "--version"}, {"DISPLAY"});
    EXPECT_THAT(help.readLine().value_or(""), testing::StartsWith("Usage: pearl-salon"));
    EXPECT_THAT(version.readLine().value_or(""), testing::MatchesRegex("Pearl Salon [0-9.]+"));
    EXPECT_EQ(help.finish(), 0);
    EXPECT_EQ(version.finish(), 0);
}

TEST(ProgramsTest, DriverAnswersLineByLineAndExitsByItsAnswers) {
    const TemporaryFolder data;
    DriveProcess first(data.path());
    // The empty line and the comment get no answer, so the first line read back belongs to the
    // get. It is null because the folder is new.
    first.writeLine("\n# no answer to these\nget pet");
    EXPECT_EQ(first.readLine(), R"({"ok":true,"value":null})");
    first.play({R"(set pet {"name": "a fish", "fins": [1, 2.5]})", "wait 0.05"});
    // The first run has to end before the second opens the same folder.
    EXPECT_EQ(first.finish(), 0);
    EXPECT_EQ(first.errors(), "");

    DriveProcess second(data.path());
    // This byte is not valid UTF-8, which JSON text cannot hold; the driver must still answer and
    // carry on.
    EXPECT_EQ(second.trySend("tap \xFF")["ok"], false);
    EXPECT_EQ(second.stored("pet"), json({{"name", "a fish"}, {"fins", {1, 2.5}}}));
    // One refused command is enough for a status of 1, even though a later one succeeded.
    EXPECT_EQ(second.finish(), 1);
    EXPECT_EQ(second.errors(), "");
}

TEST(ProgramsTest, SameSeedAndClockGiveTheSameRun) {
    const auto play = [] {
        // A new folder for each run, so that nothing saved by the first can change the second.
        const TemporaryFolder data;
        DriveProcess game(data.path(), {"--seed", "7", "--clock", "1700000000", "--size", "160x240"});
        // A braced list is evaluated from left to right, so the tree and the calls are read after
        // the monkey has played.
        return json{game.send("monkey 30"), game.send("tree"), game.send("calls")};
    };
    EXPECT_EQ(play(), play());
}

} // namespace
