/*
 * Tests who hears touches, custom events and keys, and in which order. Listeners made by listen()
 * append a short note to a shared string, and send() dispatches one touch and returns the notes,
 * so each expectation reads as a transcript: name, sign, finger. Several tests change the scene,
 * its nodes or the listeners while a touch is held or being handed out.
 */
#include "engine/input/EventDispatcher.h"

#include "support/UnseenStage.h"

using namespace engine;

namespace {

class EventDispatcherTest : public UnseenStage {
protected:
    /// Claims every finger, and writes its name and what it hears to `heard`.
    TouchListener* listen(Node* node, const std::string& name, bool swallows = false) {
        auto* listener = make<TouchListener>(swallows);
        const auto noting = [this, name](const char* what) {
            // Copies name and what, because the callback is called long after listen() has
            // returned.
            return [this, name, what](Touch& touch) {
                heard += name + what + std::to_string(touch.getId()) + " ";
                return true;
            };
        };
        listener->onBegan = noting("+");
        listener->onMoved = noting("~");
        listener->onEnded = noting("-");
        listener->onCancelled = noting("x");
        node->addListener(listener);
        return listener;
    }

    std::string send(int finger, TouchPhase phase) {
        events().dispatchTouch({finger, phase, {}});
        // Takes the notes and leaves the string empty. What was noted between two sends therefore
        // appears in the later one.
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(EventDispatcherTest, ListenersAreAskedInReverseDrawingOrder) {
    Node* parent = addNode();
    listen(parent, "parent");
    listen(addNode(-1, parent), "behind");
    listen(addNode(5, parent), "high");
    listen(addNode(0, parent), "first");
    listen(addNode(0, parent), "second");
    Node* lifted = addNode(-9);
    lifted->setGlobalZOrder(1);
    listen(lifted, "global");
    // The global order outranks the local one, so "global" comes first despite its -9. Then the
    // children go from 5 down, with the later of two equals first, and the child at -1 comes after
    // its parent because it is drawn behind it.
    EXPECT_EQ(send(0, TouchPhase::Began), "global+0 high+0 second+0 first+0 parent+0 behind+0 ");
}

TEST_F(EventDispatcherTest, EachFingerStaysWithThoseWhoClaimedIt) {
    listen(addNode(), "under");
    send(0, TouchPhase::Began);
    // Arrives after finger 0 was claimed and swallows what it claims. Finger 1 is thus hidden from
    // "under", while finger 0 still belongs to "under" alone.
    listen(addNode(), "over", true);
    EXPECT_EQ(send(1, TouchPhase::Began), "over+1 ");
    EXPECT_EQ(send(0, TouchPhase::Moved), "under~0 ");
    EXPECT_EQ(send(1, TouchPhase::Ended), "over-1 ");
    EXPECT_EQ(send(1, TouchPhase::Moved), "");
    // Finger 0 goes down again without having been lifted, so its old claimant hears a cancel
    // before the new touch is offered.
    EXPECT_EQ(send(0, TouchPhase::Began), "underx0 over+0 ") << "a lost lift cancels the old touch";
}

TEST_F(EventDispatcherTest, ACallbackMayRemoveListenersAndNodesWhileAnEventIsUnderWay) {
    Node* removed = addNode();
    listen(removed, "removed");
    Node* own = addNode();
    TouchListener* listener = listen(own, "own");
    // A name of 100 characters is normally kept on the heap. Clearing onBegan during its own call
    // would free it before name.back() reads it, unless the dispatcher keeps the callback alive
    // until it returns.
    listener->onBegan = [&, listener, name = std::string(100, 'x')](Touch&) {
        listener->onBegan = nullptr;
        removed->removeFromParent();
        own->removeFromParent();
        listen(addNode(), "new");
        heard += name.back();
        return true;
    };
    // Neither the listener removed during the event nor the one added during it is asked about
    // this touch.
    EXPECT_EQ(send(0, TouchPhase::Began), "x");
    runFrames(1);
    EXPECT_EQ(send(0, TouchPhase::Ended), "");
}

TEST_F(EventDispatcherTest, AListenerThatCancelsTheFingerItClaimsIsToldSo) {
    // The cancel comes before the callback has returned true, when the finger is not yet claimed.
    // The claim must still end in onCancelled and leave nothing behind for the lift.
    listen(addNode(), "own")->onBegan = [](Touch&) {
        events().cancelTouches();
        return true;
    };
    EXPECT_EQ(send(0, TouchPhase::Began), "ownx0 ");
    EXPECT_EQ(send(0, TouchPhase::Ended), "");
}

TEST_F(EventDispatcherTest, AFadeCancelsFingersAndTakesNoNewOnes) {
    listen(addNode(), "old");
    send(0, TouchPhase::Began);
    Scene* next = Scene::create();
    listen(next, "next");
    director().replaceScene(Transition::createFade(1, next));
    runSeconds(0.9f);
    // The fade lasts 1 second and is still under way at 0.9, so finger 1 is refused. The text is
    // the cancel of finger 0, noted by now.
    EXPECT_EQ(send(1, TouchPhase::Began), "oldx0 ");
    runSeconds(0.1f);
    // Although the fade is over, finger 1 went down during it and was not claimed, so its lift is
    // heard by nobody.
    EXPECT_EQ(send(1, TouchPhase::Ended), "");
    EXPECT_EQ(send(1, TouchPhase::Began), "next+1 ");
}

TEST_F(EventDispatcherTest, CustomEventsAndKeysReachTheirOwnListenersByPriority) {
    const auto noting = [this](const char* name) {
        return make<CustomListener>("ping", [this, name](const CustomEvent& event) {
            heard += name + *event.getData<std::string>();
            // Asking for a type other than the one sent gives null, not a reinterpreted string.
            EXPECT_EQ(event.getData<int>(), nullptr);
        });
    };
    // Listeners run from the lowest priority up, and one attached to a node comes between the
    // negative and the positive ones. Hence -1, the node, then 1.
    events().addListener(noting("late"), 1);
    scene->addListener(noting("node"));
    events().addListener(noting("early"), -1);
    auto* keys = make<KeyListener>();
    keys->onReleased = [this](Key key) { heard += key == Key::Back ? "back" : "?"; };
    events().addListener(keys, 1);

    std::string data = " ";
    events().dispatchCustom("ping", &data);
    // No listener has this name. The key press that follows is silent too, as only onReleased is
    // set.
    events().dispatchCustom("pong", &data);
    events().dispatchKey(Key::Back, true);
    events().dispatchKey(Key::Back, false);
    EXPECT_EQ(heard, "early node late back");
}

} // namespace
