/*
 * Kills a process in the middle of saving, over and over, and checks what the store holds
 * afterwards. A forked writer saves numbered states and reports each flushed one through a pipe,
 * until a timer kills it. The parent keeps the last report, opens the same folder and compares.
 * The folder outlives the rounds, so each writer goes on from the state that the last one left.
 */
#include "engine/core/RandomSource.h"
#include "engine/files/UserDefaults.h"
#include "stress/Stress.h"
#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>

using namespace engine;

namespace {

// Stays below a second, as it has to fit the nanoseconds field of the timer. The shortest life is
// 1, because 0 would disarm the timer.
constexpr int kLongestLifeNanoseconds = 30'000'000;

/// Differs from state to state, in length too.
std::string fillingOf(int state) {
    // State 99 gives 199 letters 'v' and state 100 gives 100 letters 'w', so remains of a longer
    // save would show.
    return std::string(100 + state % 100, static_cast<char>('a' + state % 26));
}

/// By the process's own clock, so that the kill finds it at work however busy the machine is.
void getKilledAfter(long nanoseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    timer_t timer{};
    const itimerspec delay{{}, {0, nanoseconds}};
    if (timer_create(CLOCK_PROCESS_CPUTIME_ID, &event, &timer) != 0 ||
        timer_settime(timer, 0, &delay, nullptr) != 0) {
        _exit(EXIT_FAILURE);
    }
}

/// Saves ever later states, and reports the one it found and then each that is flushed.
[[noreturn]] void saveUntilKilled(const std::string& folder, int reports, long nanoseconds) {
    UserDefaults store;
    store.open(folder);
    int state = store.getInt("state");
    const auto report = [&] { return write(reports, &state, sizeof state) == sizeof state; };
    // Reported before the timer starts, so the parent has a number even if no save is completed.
    report();
    getKilledAfter(nanoseconds);
    do {
        store.setInt("state", ++state);
        // Both values belong to one flush, so a number with another state's filling reveals a
        // mixed save.
        store.setString("filling", fillingOf(state));
    } while (store.flush() && report());
    _exit(EXIT_FAILURE);
}

/// Gives the last state that the writer knew to be flushed.
int runWriterFor(long nanoseconds, const std::string& folder) {
    int reports[2];
    const pid_t writer = pipe(reports) == 0 ? fork() : -1;
    if (writer < 0) {
        std::abort();
    }
    if (writer == 0) {
        saveUntilKilled(folder, reports[1], nanoseconds);
    }
    // While the parent held this end open, the read below would never see the end of the pipe.
    close(reports[1]);
    int flushed = 0;
    // Reads until the writer is gone and keeps the last number. Emptying the pipe also keeps the
    // writer from blocking on it, where it would use no processor time and never be killed.
    while (read(reports[0], &flushed, sizeof flushed) == sizeof flushed) {
    }
    close(reports[0]);

    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";
    return flushed;
}

TEST(StressStore, AKillLeavesTheLastFlushedStateOrTheOneBeingWritten) {
    keepTemporaryFilesInMemory();
    const TemporaryFolder folder;
    LoggedErrors errors;
    RandomSource random(1);
    const int kills = stressSize(20, 200);
    int state = 0;
    for (int round = 0; round < kills && !HasFailure(); ++round) {
        const int flushed = runWriterFor(random.intBetween(1, kLongestLifeNanoseconds), folder.path());

        UserDefaults store;
        store.open(folder.path());
        state = store.getInt("state");
        // A kill between the flush and its report leaves the store one ahead: after a report of 41
        // it may hold 42.
        EXPECT_THAT(state, testing::AnyOf(flushed, flushed + 1));
        // The default stands in for state 0, which no writer ever saves.
        EXPECT_EQ(store.getString("filling", fillingOf(0)), fillingOf(state));
        EXPECT_THAT(errors.take(), testing::IsEmpty());
    }
    EXPECT_GT(state, 0);
    std::cout << kills << " kills in the course of " << state << " saves" << std::endl;
}

} // namespace
