#include "depends/lqlibrary/DelegateManager.h"

#include <gmock/gmock.h>

#include <optional>

using namespace testing;

namespace {

struct Listener : Delegate {
    Listener(std::string& log, char name) : log(log), name(name) {}

    void hear(const std::string& text) {
        log += name + text;
        reaction();
    }

    std::string& log;
    char name;
    std::function<void()> reaction = [] {};
};

struct DelegateManagerTest : Test {
    DelegateManagerTest() {
        for (int i = 0; i < 3; ++i) {
            slots[i].emplace(log, static_cast<char>('a' + i));
        }
    }

    Listener* listener(char name) { return &*slots[name - 'a']; }

    std::string dispatch(const std::string& text = "") {
        registry.dispatchDelegateEvent(&Listener::hear, text);
        return std::exchange(log, "");
    }

    std::string log;
    std::optional<Listener> slots[3];
    DelegateManager<Listener> registry;
};

TEST_F(DelegateManagerTest, CallsEachListenerOnceInAddressOrder) {
    registry.addDelegates({listener('c'), listener('a'), listener('c'), listener('b'), nullptr});
    EXPECT_EQ(dispatch(), "abc");
    registry.removeDelegate(listener('c'));
    EXPECT_EQ(dispatch(), "ab");
}

TEST_F(DelegateManagerTest, ADispatchKeepsTheListenersAndArgumentsItBeganWith) {
    std::string text = "1";
    registry.addDelegates({listener('a'), listener('b')});
    listener('a')->reaction = [&] {
        text = "2";
        registry.clearDelegates();
        registry.addDelegate(listener('c'));
    };
    EXPECT_EQ(dispatch(text), "a1b1");
    EXPECT_EQ(dispatch(text), "c2");
}

TEST_F(DelegateManagerTest, NeverCallsAListenerDestroyedBeforeItsTurn) {
    registry.addDelegates({listener('a'), listener('b'), listener('c')});
    listener('a')->reaction = [&] { slots[1].reset(); };
    EXPECT_EQ(dispatch(), "ac");

    slots[1].emplace(log, 'B');
    registry.addDelegate(listener('b'));
    listener('a')->reaction = [] {};
    EXPECT_EQ(dispatch(), "aBc") << "the dead entry must not block its address";
}

TEST_F(DelegateManagerTest, ASavedListForgetsItsDeadEvenWhenTheAddressIsInUseAgain) {
    registry.addDelegates({listener('a'), listener('b'), listener('c')});
    const auto saved = registry.getStoredDelegates();
    registry.clearDelegates();
    slots[0].reset();
    slots[1].emplace(log, 'B');

    registry.addDelegates(saved);
    EXPECT_EQ(dispatch(), "c");
}

} // namespace
