/*
 * Tests timed calls, which are identified by an owner and a key, and work posted from another
 * thread. Simulated frames drive the clock, so the tests decide exactly when a call falls due.
 * Several callbacks change the schedule or the scene while they run.
 */
#include "engine/motion/Scheduler.h"

#include "engine/core/MainQueue.h"
#include "support/UnseenStage.h"

#include <thread>

using namespace engine;

namespace {

using SchedulerTest = UnseenStage;

TEST_F(SchedulerTest, APendingKeyIsNotDoubledAndKeepsTheTimeItHasWaited) {
    std::string calls;
    scene->scheduleOnce("key", 1, [&] { calls += "old"; });
    runSeconds(0.5f);
    // Swaps the callback but keeps the half second already waited, so "new" runs after 1 second in
    // total, and only once.
    scene->scheduleOnce("key", 1, [&] { calls += "new"; });
    runSeconds(0.5f);
    EXPECT_EQ(calls, "new");
    runSeconds(2);
    EXPECT_EQ(calls, "new");
    EXPECT_FALSE(scene->isScheduled("key"));
}

TEST_F(SchedulerTest, AnIntervalDoesNotDriftAndDoesNotBurstAfterALongFrame) {
    int calls = 0;
    float told = 0;
    scene->schedule("beat", 0.025f, [&](float seconds) {
        ++calls;
        told = seconds;
    });
    runSeconds(1 + kFrame);
    EXPECT_EQ(calls, 40);
    // The frame has room for 120 beats but brings a single call, which is told the whole time that
    // passed.
    director().runFrameUnseen(3);
    EXPECT_EQ(calls, 41);
    EXPECT_NEAR(told, 3, 2 * kFrame);
}

TEST_F(SchedulerTest, ACallbackMayReplaceItselfOrRemoveANodeWhoseCallIsDue) {
    std::string calls;
    Node* victim = addNode();
    // Long enough to be kept on the heap as a rule, so reading it after the callback has replaced
    // itself shows whether the running callback was destroyed too early.
    const std::string captured(100, 'x');
    scene->schedule("key", 0, [&, captured](float) {
        scene->schedule("key", 0, [&](float) { calls += 'b'; });
        victim->removeFromParent();
        calls += captured.back();
    });
    victim->schedule("key", 0, [&](float) { calls += '!'; });
    runFrames(3);
    // The replacement waits for the next frame, and the victim's call, due in the same frame as
    // its removal, is dropped.
    EXPECT_EQ(calls, "xbb");
}

TEST_F(SchedulerTest, CallsDieWithAnObjectButNotWithAPlainOwner) {
    std::string calls;
    // Nothing holds this object, so it is gone by the end of the frame and its call with it. The
    // plain address below is no Object and simply serves as an identity.
    scheduler().scheduleOnce(make<Object>(), "key", 0.1f, [&] { calls += '!'; });
    scheduler().scheduleOnce(&calls, "key", 0.1f, [&] { calls += 'a'; });
    runSeconds(1);
    EXPECT_EQ(calls, "a");
}

TEST_F(SchedulerTest, WorkFromAnotherThreadRunsOnThisOneAndWaitsOutTheBackground) {
    std::thread::id ranOn;
    // Joining at once means the work is queued, but not yet run, before the next line.
    std::jthread([&] { mainQueue().post([&] { ranOn = std::this_thread::get_id(); }); }).join();
    director().stopAnimation();
    runFrames(1);
    // A default id stands for no thread: while the animation is stopped, a frame leaves the queue
    // waiting.
    EXPECT_EQ(ranOn, std::thread::id());
    director().startAnimation();
    runFrames(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

} // namespace
