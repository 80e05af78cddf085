#include "depends/lqlibrary/SingleTon.h"

#include <gmock/gmock.h>

#include <string>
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

} // namespace
