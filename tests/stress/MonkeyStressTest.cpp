#include "depends/itemstore/ZRTManager.h"
#include "host/drive/Monkey.h"
#include "stress/Stress.h"
#include "support/TourTest.h"

#include <unistd.h>

using testing::IsEmpty;

namespace {

constexpr int kSeeds = 20;
constexpr int kLongestOuting = 600;
/// After so many events elsewhere the monkey is fetched, or the map's pop-ups would get most of them.
constexpr int kLongestStray = 60;
/// The shapes of an old phone, a new one and a tablet.
constexpr host::PixelSize kFrames[] = {{128, 192}, {108, 234}, {144, 192}};
constexpr int kRichWallet = 2'000;
constexpr double kLongestBreak = 2 * 24 * 60 * 60;
/// Of real time, after which an event counts as a hang.
constexpr unsigned kHangSeconds = 300;

/// Takes the monkey to one place after another, lets it loose there, and finds the way back.
class MonkeyTest : public TourTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        keepTemporaryFilesInMemory();
        options.seed = GetParam();
        options.frame = kFrames[GetParam() % std::size(kFrames)];
        store("data_key_vgc", GetParam() % 2 * kRichWallet);
        alarm(kHangSeconds);
    }

    void TearDown() override { alarm(0); }

    void letLooseOn(const std::string& screen, int events) {
        SCOPED_TRACE("set loose on " + screen);
        goTo(screen);
        host::Monkey monkey(driver());
        monkey.beSlowToLeave(
            {"btn_map", "btn_home", "btn_back", "btn_out", "btn_suspend", "btn_done", "btn_applyall"});
        int strayed = 0;
        monkey.play(events, [&] {
            checkEvent();
            return isOn(screen) || isOn("NailDesign") || ++strayed < kLongestStray;
        });
        EXPECT_THAT(takeLoggedErrors(), IsEmpty());
        driver().takeSounds();
        driver().session().services().takeCalls();
    }

    void checkEvent() {
        alarm(kHangSeconds);
        ++eventsPlayed;
        require(!hasQuit(), "the game has quit");
        require(ZRTManager::getInstance()->getTotalVGC() >= 0, "the wallet is negative");
        const std::vector<std::string> screens = host::screenClasses();
        ++eventsOn[screens.empty() ? "a transition" : screens.back()];
        // A loading screen gets its share of taps, but would otherwise get most of them.
        if ((screens.empty() || screens.back() == "LoadingLayer") && driver().chance().below(4) == 0) {
            waitForLoading();
        }
    }

    int eventsPlayed = 0;
    std::map<std::string, int> eventsOn;
};

TEST_P(MonkeyTest, BreaksNothingAndIsNeverStranded) {
    const int events = stressSize(100, 10'000);
    for (std::size_t turn = GetParam(); eventsPlayed < events; ++turn) {
        letLooseOn(places()[turn % places().size()].screen, std::min(events - eventsPlayed, kLongestOuting));
        // Free spins and videos come with time.
        moveClock(driver().chance().between(0, kLongestBreak));
    }
    // Leaving the map once more shows that it still takes touches.
    goTo("FortuneWheel");
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
    std::cout << eventsPlayed << " events, ending on " << json(eventsOn) << std::endl;
}

INSTANTIATE_TEST_SUITE_P(Stress, MonkeyTest, testing::Range(0, kSeeds));

} // namespace
