#include "engine/core/RandomSource.h"
#include "engine/files/UserDefaults.h"
#include "stress/Stress.h"
#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

using namespace engine;

namespace {

constexpr int kLongestLifeMicroseconds = 20'000;

/// Differs from state to state, and is too long to reach the file in one write.
std::string fillingOf(int state) {
    return std::string(5'000 + state % 100, static_cast<char>('a' + state % 26));
}

/// Saves ever later states, and reports the one it found and then each that is flushed.
[[noreturn]] void saveUntilKilled(const std::string& folder, int reports) {
    UserDefaults store;
    store.open(folder);
    int state = store.getInt("state");
    while (write(reports, &state, sizeof state) == sizeof state) {
        store.setInt("state", ++state);
        store.setString("filling", fillingOf(state));
        if (!store.flush()) {
            break;
        }
    }
    _exit(EXIT_FAILURE);
}

/// Gives the last state that the writer knew to be flushed.
int killWriterAfter(int microseconds, const std::string& folder) {
    int reports[2];
    const pid_t writer = pipe(reports) == 0 ? fork() : -1;
    if (writer < 0) {
        std::abort();
    }
    if (writer == 0) {
        close(reports[0]);
        saveUntilKilled(folder, reports[1]);
    }
    close(reports[1]);

    int flushed = 0;
    const auto takeReport = [&] { return read(reports[0], &flushed, sizeof flushed) == sizeof flushed; };
    EXPECT_TRUE(takeReport()); // From here on it does nothing but save.
    usleep(microseconds);
    kill(writer, SIGKILL);
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer gave up before it was killed";
    while (takeReport()) {
    }
    close(reports[0]);
    return flushed;
}

TEST(StressStore, AKillLeavesTheLastFlushedStateOrTheOneBeingWritten) {
    keepTemporaryFilesInMemory();
    const TemporaryFolder folder;
    LoggedErrors errors;
    RandomSource random(1);
    const int kills = stressSize(20, 200);
    int state = 0;
    // Kills that come before anything is saved would prove nothing.
    for (int counted = 0; counted < kills && !HasFailure(); counted += state > 0) {
        const int flushed = killWriterAfter(random.below(kLongestLifeMicroseconds), folder.path());

        UserDefaults store;
        store.open(folder.path());
        state = store.getInt("state");
        EXPECT_THAT(state, testing::AnyOf(flushed, flushed + 1));
        EXPECT_EQ(store.getString("filling", fillingOf(0)), fillingOf(state));
        EXPECT_THAT(errors.take(), testing::IsEmpty());
    }
    std::cout << kills << " kills in the course of " << state << " saves" << std::endl;
}

} // namespace
