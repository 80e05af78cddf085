#include "depends/lqlibrary/SingleTon.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using testing::ElementsAre;

namespace {

std::vector<std::string> story;

/// Singletons of the test's own, which nothing else names.
struct Tally : SingleTon<Tally> {
    int count = 0;
};

struct Lamp : SingleTon<Lamp> {
    Lamp() { ++lit; }
    ~Lamp() override {
        --lit;
        story.emplace_back("lamp");
    }
    static inline int lit = 0;
};

/// Made with the lamp's light, and needs it to go.
struct Table : SingleTon<Table> {
    Table() { Lamp::getInstance(); }
    ~Table() override {
        story.emplace_back(Lamp::lit == 1 ? "table, by the lamp's light" : "table, in the dark");
        Tally::getInstance()->count = 1;
    }
};

/// Made and destroyed by hand, as some of the game's own are, and joined to the others when made.
struct Rug {
    static Rug* getInstance() {
        if (!made) {
            made = new Rug;
            SingleTons::join(&destroy);
        }
        return made;
    }
    static void destroy() {
        story.emplace_back(made ? "rug" : "no rug");
        delete std::exchange(made, nullptr);
    }
    static inline Rug* made = nullptr;
};

/// Says so on the error stream when it goes.
struct Farewell : SingleTon<Farewell> {
    ~Farewell() override { std::fputs("farewell at exit\n", stderr); }
};

class SingleTonTest : public testing::TestWithParam<int> {};

/// Run whole or shuffled, each run of this test finds a new one.
TEST_P(SingleTonTest, IsNewInEveryTest) {
    EXPECT_EQ(Tally::getInstance()->count++, 0);
}

INSTANTIATE_TEST_SUITE_P(Twice, SingleTonTest, testing::Range(0, 2));

TEST(SingleTonsTest, GoTheNewestFirstWithThoseThatTheirGoingMakes) {
    Table::getInstance();
    story.clear();
    SingleTons::renewAll();
    EXPECT_THAT(story, ElementsAre("table, by the lamp's light", "lamp"));
    EXPECT_EQ(Tally::getInstance()->count, 0) << "the tally that the table made as it went";
}

TEST(SingleTonsTest, TakeThoseMadeByHandAmongTheOthers) {
    Rug::getInstance();
    Rug::destroy();
    Rug::getInstance();
    Lamp::getInstance();
    story.clear();
    SingleTons::renewAll();
    EXPECT_THAT(story, ElementsAre("lamp", "rug"));
}

TEST(SingleTonDeathTest, GoesWhenTheProcessExits) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto useAndExit = [] {
        Farewell::getInstance();
        std::exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(useAndExit(), testing::ExitedWithCode(EXIT_SUCCESS), "farewell at exit");
}

} // namespace
