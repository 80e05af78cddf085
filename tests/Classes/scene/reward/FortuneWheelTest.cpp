/*
 * Plays the prize wheel through its screen and checks that the sector it stops on, the prize paid
 * and the price taken agree. The fixture steers what decides a spin: the stored start of the free
 * spin, the coins in the wallet and the seed of the shared random source. A test that needs a
 * known sector calls aimAt just before it taps the start button, then takePrize to wait for the
 * prize and collect it. Other tests draw from Weight directly or check icons, the shown chances
 * and the hand on btn_raffle.
 */
#include "scene/reward/FortuneWheel.h"

#include "component/helper/Guidance.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/core/WallClock.h"
#include "engine/files/Files.h"
#include "engine/ui/Text.h"
#include "scene/reward/FortuneWheelUI.h"
#include "scene/reward/PrizeIcon.h"
#include "scene/reward/StoredTime.h"
#include "scene/reward/Weight.h"
#include "support/GameTest.h"

#include <functional>
#include <set>

using namespace engine;
using testing::Contains;
using testing::IsEmpty;

namespace {

// Has to equal the wheel's own weights, or aimAt finds seeds for the wrong sector. They add up to
// 100, so each is also the percentage that the help test expects.
const std::vector<int> kWeights{7, 12, 50, 3, 8, 20};

class FortuneWheelTest : public EmptySceneTest {
protected:
    static ZRTManager& shop() { return *ZRTManager::getInstance(); }
    static int wallet() { return shop().getTotalVGC(); }

    // A free spin that was taken just now leaves a whole day to wait, so the wheel opens asking
    // for a video or coins.
    void useUpFreeSpin() { store("key_timer", std::to_string(storedTime::now())); }
    void open() {
        FortuneWheel::show({});
        wait(0.6);
    }
    bool canStart() { return node<ui::Widget>("btn_start")->isEnabled(); }
    // Names what the next spin costs. "free" is the answer when neither the video nor the price
    // part is shown.
    std::string face() { return isShown("getfree_start") ? "video" : isShown("price") ? "coins" : "free"; }

    /// Seeds chance so that the next spin stops on that sector.
    static void aimAt(int sector) {
        // Tries the seeds 1, 2, 3 and so on until the first draw gives the sector. A sector
        // outside 0 to 5 would never be found and the loop would not end.
        std::uint64_t seed = 0;
        do {
            randomSource().seed(++seed);
        } while (Weight::GetWeightIndex(kWeights) != sector);
        // The search has used up the first draw, so the seed is set again to let the wheel repeat
        // it. Another random draw before the spin's own would spoil the aim.
        randomSource().seed(seed);
    }

    /// Judged by the eye: the prize that is drawn straight below the pointer.
    Node* prizeUnderPointer() {
        const Vec2 pointer = centerOf(node("pointer"));
        for (int number = 1; number <= 6; ++number) {
            Node* panel = node("award_" + std::to_string(number));
            const Vec2 picture = centerOf(panel->findByName("fans"));
            // A picture on the opposite side of the wheel has the same x, so it must also lie
            // above the hub.
            if (std::abs(picture.x - pointer.x) < 1 && picture.y > centerOf(node("hub")).y) {
                return panel;
            }
        }
        throw std::logic_error("the wheel rests between two prizes");
    }
    static int amountOn(Node* panel) { return std::stoi(panel->findByName<ui::Text>("quantity")->getText()); }

    void takePrize() {
        until("gift_star", 12);
        wait(0.5);
        // The prize comes with one of two buttons, depending on the pop-up's state.
        tap(isShown("btn_get") ? "btn_get" : "btn_get_0");
        wait(0.6);
    }
};

TEST(Weight, PicksEachIndexByItsShare) {
    randomSource().seed(1);
    std::array<int, 3> picks{};
    for (int draw = 0; draw < 4000; ++draw) {
        // at() throws if the draw gives -1, instead of counting outside the array.
        ++picks.at(Weight::GetWeightIndex<int>({1, 0, 3}));
    }
    // The weight 1 out of 4 should get 4000 / 4 = 1000 picks. The fixed seed makes the count the
    // same on each run.
    EXPECT_NEAR(picks[0], 1000, 100);
    EXPECT_EQ(picks[1], 0);
    EXPECT_EQ(Weight::GetWeightIndex<int>({}), -1);
    EXPECT_EQ(Weight::GetWeightIndex<int>({0, 0}), -1);
}

TEST_F(FortuneWheelTest, StopsOnThePrizeThatItPays) {
    service("video", "unavailable");
    useUpFreeSpin();
    // Six spins at 30 cost 180, so 200 coins last even if no prize pays any.
    shop().addVGC(200);
    open();
    // The mixed order makes the wheel turn on from where the last spin left it, so a wrong
    // starting angle would show up.
    for (const int sector : {2, 0, 5, 1, 3, 4}) {
        SCOPED_TRACE(sector);
        // The balance once the price is taken. What the wallet holds above it after the spin is
        // the prize alone.
        const int coins = wallet() - 30;
        const std::size_t locked = shop().getAllUnpurchasedItems().size();
        aimAt(sector);
        tap("btn_start");
        takePrize();

        Node* prize = prizeUnderPointer();
        const bool showsItem = prize->findByName("Text_1");
        // Sector 0 is drawn on award_6; sectors 1 to 5 have the panel of their own number.
        EXPECT_EQ(prize->getName(), "award_" + std::to_string(sector == 0 ? 6 : sector));
        EXPECT_EQ(wallet() - coins, showsItem ? 0 : amountOn(prize));
        EXPECT_EQ(locked - shop().getAllUnpurchasedItems().size(), showsItem ? 1u : 0u);
    }
    EXPECT_THAT(missingFiles(), IsEmpty());
}

TEST_F(FortuneWheelTest, AnItemOfAnotherModeShowsItsOwnIconAndThenItsSectorsPayCoins) {
    auto* last = make<CSVItem>(nullptr, 0);
    last->setCSVRowData(
        {{"id", "50101"}, {"mode", "5"}, {"sort", "pet"}, {"type", "1"}, {"icon_path", "kit/conch.png"}});
    // With a single item in the shop, the first win empties it and the wheel has to fall back on
    // coins.
    shop().setItemCollector({last});
    // Pays for the second spin, as the first is free. The wallet ends at 30 - 30 + 50 = 50.
    shop().addVGC(30);
    service("video", "unavailable");
    open();
    aimAt(0);
    tap("btn_start");
    until("gift_star");
    EXPECT_THAT(shownImages(), Contains("kit/conch.png"));
    takePrize();
    EXPECT_TRUE(last->isPurchase());

    aimAt(3);
    tap("btn_start");
    takePrize();
    EXPECT_EQ(amountOn(prizeUnderPointer()), 50);
    EXPECT_FALSE(isShown("Text_1"));
    EXPECT_EQ(wallet(), 50);
}

// Of the game's own tables: a prize that shows another item's icon, or none, would disappoint.
TEST_F(FortuneWheelTest, EveryItemThatTheWheelOrTheBagCanGiveHasAnIconOfItsOwn) {
    const auto expectOwnIcons = [](const ZRTManager::ItemList& items, auto iconOf) {
        // Leaves just the lambda when it fails, so the second list is still checked.
        ASSERT_FALSE(items.empty());
        std::set<std::string> icons;
        for (const CSVItem* item : items) {
            // std::invoke lets one check accept both a free function and a member function of
            // CSVItem.
            const std::string icon = std::invoke(iconOf, *item);
            EXPECT_TRUE(files().exists(icon)) << item->getID() << " has no " << icon;
            EXPECT_TRUE(icons.insert(icon).second) << item->getID() << " shares " << icon;
        }
    };
    expectOwnIcons(shop().getAllUnpurchasedItems(), &prizeIcon::ofWheelPrize);
    expectOwnIcons(shop().getUnpurchasedMapVideoRewardItems(), &CSVItem::getIconPath);
}

TEST_F(FortuneWheelTest, TheFreeSpinComesBackAfterADay) {
    service("video", "unavailable");
    open();
    EXPECT_EQ(face(), "free");
    EXPECT_FALSE(isShown("hint"));
    aimAt(2);
    tap("btn_start");
    wait(0.6);
    // Two texts are allowed because a second may tick over during the wait.
    EXPECT_THAT(node<ui::Text>("time")->getText(), testing::AnyOf("24:00:00", "23:59:59"));
    takePrize();
    EXPECT_EQ(wallet(), 20);
    EXPECT_EQ(face(), "coins");
    // The 20 coins just won do not cover the price of 30, so the button is disabled.
    EXPECT_FALSE(canStart());

    // Exactly 86,400 seconds after the stored start the countdown is at zero but the spin is not
    // free yet. It takes one second more, which is why other tests move the clock by 86,401.
    wallClock().set(storedTime::read("key_timer") + 86'400);
    wait(0.6);
    EXPECT_EQ(node<ui::Text>("time")->getText(), "00:00:00");
    EXPECT_EQ(face(), "coins");
    wait(1);
    EXPECT_EQ(face(), "free");
    EXPECT_TRUE(canStart());
}

TEST_F(FortuneWheelTest, ThreeVideoSpinsFallBetweenTwoFreeOnes) {
    useUpFreeSpin();
    service("video", "skipped");
    open();
    tap("btn_start");
    wait(4);
    // A skipped video must not turn the wheel at all.
    EXPECT_EQ(node("raffle")->getRotation(), 0);

    service("video", "completes");
    for (int spin = 1; spin <= 3; ++spin) {
        ASSERT_EQ(face(), "video");
        tap("btn_start");
        takePrize();
        // The stored count goes up with each video spin, and the third one closes the video offer.
        EXPECT_EQ(stored("Num_AdsCondition").asInt(), spin);
    }
    EXPECT_EQ(face(), "coins");

    moveClock(86'401);
    wait(0.6);
    tap("btn_start");
    takePrize();
    // Taking the free spin starts the count of videos afresh.
    EXPECT_EQ(face(), "video");
}

TEST_F(FortuneWheelTest, NothingStartsOrClosesItInMidSpin) {
    service("video", "unavailable");
    useUpFreeSpin();
    shop().addVGC(100);
    open();
    aimAt(1);
    tap("btn_start");
    wait(1.2);
    tap("btn_start");
    tap("btn_close");
    // Reports a rewarded video directly, which must not start a second spin either.
    findNodeOf<FortuneWheel>()->onAdsRewarded(kAdsRewarded, "freeDial", 1, false);
    // 100 - 30 = 70 shows that one price was taken; sector 1 then adds 50 to make 120.
    EXPECT_EQ(wallet(), 70);
    takePrize();
    EXPECT_EQ(wallet(), 120);
    EXPECT_THAT(sounds(), Contains("sound/ui/roulette.mp3").Times(1));

    tap("btn_close");
    // The wheel is already closing here, so this tap must not take another 30 coins.
    tap("btn_start");
    wait(0.4);
    EXPECT_EQ(findNodeOf<FortuneWheel>(), nullptr);
    EXPECT_EQ(wallet(), 120);
}

TEST_F(FortuneWheelTest, ASpinThatIsCutShortStillPays) {
    open();
    aimAt(4);
    tap("btn_start");
    // The scene goes while the wheel still turns, so the prize has to be paid without a pop-up to
    // collect it from.
    showScene(Scene::create());
    wait(7);
    EXPECT_EQ(wallet(), 50);
}

TEST_F(FortuneWheelTest, HelpShowsTheChances) {
    open();
    tap("_percentage");
    wait(0.4);
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"7%", "12%", "50%", "3%", "8%", "20%"}));
    tap("btnclose");
    // A second tap while the help is closing must do no harm.
    tap("btnclose");
    wait(0.4);
    EXPECT_FALSE(isShown("btnclose"));
}

TEST_F(FortuneWheelTest, TheButtonCarriesOneHandWhileAFreeSpinWaits) {
    FortuneWheelUI* layer = show(FortuneWheelUI::create());
    const auto hands = [this] {
        // Counts by tag, so a second hand laid exactly over the first is noticed.
        return std::ranges::count(node("btn_raffle")->getChildren(), guidance::kTag, &Node::getTag);
    };
    wait(0.6);
    // The layer is taken out and shown again, and entering a second time must not add another
    // hand.
    layer->removeFromParent(false);
    show(layer);
    wait(0.6);
    EXPECT_EQ(hands(), 1);

    tap("btn_raffle");
    wait(0.6);
    tap("btn_start");
    wait(0.6);
    EXPECT_EQ(hands(), 0);
    moveClock(86'401);
    wait(0.6);
    EXPECT_EQ(hands(), 1);
}

} // namespace
