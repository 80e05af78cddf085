/*
 * Pins down how long an Object lives: handles hold it, weak references watch it, and drainPool()
 * stands for the end of a frame. Link provides a chain of handles and a hook in its destructor, so
 * the tests can see when destruction happens.
 */
#include "engine/core/Object.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Link : Object {
    bool init(bool succeeds) { return succeeds; }

    Handle<Link> next;
    // Does nothing by default because the destructor calls it unconditionally, and calling an
    // empty std::function throws.
    std::function<void()> onDestroyed = [] {};
    ~Link() override { onDestroyed(); }
};

TEST(Object, LivesUntilTheEndOfTheFrameInWhichNothingHoldsIt) {
    Handle<Link> held = make<Link>();
    const Weak<Link> watched = held.get();
    Object::drainPool();
    held = nullptr;
    ASSERT_NE(watched.get(), nullptr);

    held = watched.get();
    Object::drainPool();
    ASSERT_NE(watched.get(), nullptr) << "it was taken up again in time";

    held = nullptr;
    Object::drainPool();
    EXPECT_EQ(watched.get(), nullptr);
}

TEST(Object, ALongChainAndAFailedCreationGoInOneDrain) {
    Object::drainPool();
    const std::size_t before = Object::countAlive();
    Handle<Link> head;
    for (int i = 0; i < 100'000; ++i) {
        Link* link = create<Link>(true);
        // Each link holds the one made before it, so head alone keeps the chain alive. Destroying
        // it by plain recursion would nest 100,000 destructors.
        link->next = head;
        head = link;
    }
    Object::drainPool();
    head = nullptr;
    EXPECT_EQ(create<Link>(false), nullptr);
    Object::drainPool();
    EXPECT_EQ(Object::countAlive(), before);
}

TEST(Object, AGuardedCallbackIsSilentFromTheStartOfItsOwnersDestruction) {
    int sum = 0;
    Link* owner = make<Link>();
    const std::function<void(int)> add = guarded(owner, [&](int amount) { sum += amount; });
    // Runs inside the owner's destructor, where the guard must already be closed: only add(1)
    // counts, while 10 and 100 are ignored.
    owner->onDestroyed = [&] { add(10); };
    add(1);
    Object::drainPool();
    add(100);
    EXPECT_EQ(sum, 1);
}

TEST(Object, ThePoolLeavesAloneWhatItWasNotGiven) {
    Link local;
    // The temporary handle takes and drops a hold on an object on the stack. Deleting it in the
    // drain would be undefined behaviour.
    const Weak<Link> watched = Handle<Link>(&local).get();
    Object::drainPool();
    EXPECT_EQ(watched.get(), &local);
}

} // namespace
