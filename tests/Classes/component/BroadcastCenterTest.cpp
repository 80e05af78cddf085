/*
 * Checks whom a broadcast reaches, and in what order, by letting receivers write their names into
 * a shared list.
 */
#include "component/BroadcastCenter.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

struct Receiver : Object {
    void hear(Object* argument) { onHeard(argument); }

    std::function<void(Object*)> onHeard;
};

class BroadcastCenterTest : public testing::Test {
protected:
    Receiver* addReceiver(const std::string& who) {
        auto* receiver = make<Receiver>();
        // A receiver that is passed itself says so, which tells a post without an argument from
        // one with.
        receiver->onHeard = [this, who, receiver](Object* argument) {
            heard.push_back(argument == receiver ? who + " itself" : who);
        };
        center.registerBroadcast("tide", &Receiver::hear, receiver);
        return receiver;
    }

    BroadcastCenter center;
    std::vector<std::string> heard;
};

TEST_F(BroadcastCenterTest, CallsTheLivingInOrder) {
    // The handles keep first and last alive through drainPool; fleeting has none, so the second
    // tide passes it by.
    const Handle<Receiver> first = addReceiver("first");
    addReceiver("fleeting");
    const Handle<Receiver> last = addReceiver("last");

    center.postBroadcast("storm");
    center.postBroadcast("tide", make<Object>());
    Object::drainPool();
    center.postBroadcast("tide");

    EXPECT_THAT(heard, ElementsAre("first", "fleeting", "last", "first itself", "last itself"));
}

TEST_F(BroadcastCenterTest, AReceiverMayRegisterAnotherWhileItHears) {
    // Replaces first's recording, so it leaves no entry; late joins during the post and is not
    // called by it.
    addReceiver("first")->onHeard = [this](Object*) { addReceiver("late"); };
    addReceiver("second");

    center.postBroadcast("tide");

    EXPECT_THAT(heard, ElementsAre("second itself"));
}

} // namespace
