/*
 * Starts each mini-game from the chooser over the real map and checks that its track plays at the
 * start, after a restart, and that the map's own music returns on leaving. One parameterised test
 * runs once for each tune in the list at the bottom. Every check ends by forgetting the recorded
 * calls, so the order of the steps matters: each check sees only what was started since the one
 * before.
 */
#include "MiniGameTest.h"
#include "engine/audio/Audio.h"
#include "scene/MapScene.h"

using namespace engine;
using namespace testing;

namespace {

constexpr char kMapMusic[] = "sound/bg/home&map.mp3";

struct Tune {
    const char* game;
    GameType type;
    const char* path;
};

/// Over the real map, which has its own say in the music as it leaves and returns.
class MiniGameMusicTest : public MiniGameTest, public WithParamInterface<Tune> {
protected:
    static constexpr double kCountDown = 4.5;

    /// Only a track that plays can be paused.
    static bool isMusicPlaying() {
        // Music already paused would also look paused after the probe below, so it has to be ruled
        // out first.
        if (audio().isMusicPaused()) {
            return false;
        }
        // The probe pauses, looks and resumes, which leaves a playing track playing.
        audio().pauseMusic();
        const bool wasPlaying = audio().isMusicPaused();
        audio().resumeMusic();
        return wasPlaying;
    }

    /// The memory game takes no touch until its preview is over.
    void pauseAndAnswer(const std::string& button) {
        // The tap is repeated until the pause appears, because earlier ones may go unheard.
        waitUntil([&] {
            tap("btn_suspend");
            return isShown(button);
        });
        answer(button);
    }

    void expectMusic(const char* path, const char* when) {
        EXPECT_THAT(sounds(), Contains(path)) << when;
        EXPECT_TRUE(isMusicPlaying()) << when;
        forgetCalls();
    }
};

TEST_P(MiniGameMusicTest, PlaysInTheGameAfterARestartAndBackOnTheMap) {
    store("SHOW_GUIDE_KEY", false);
    showScene(MapScene::createScene());
    GameChooseLayer::show();
    // The chooser's buttons are numbered by the enum value of their game.
    answer("btn_game" + std::to_string(static_cast<int>(GetParam().type)));
    wait(kCountDown);
    expectMusic(GetParam().path, "at the start");

    pauseAndAnswer("btn_replay");
    wait(kCountDown);
    expectMusic(GetParam().path, "after a restart");

    pauseAndAnswer("btn_back");
    screen<GameChooseLayer>();
    expectMusic(kMapMusic, "back on the map");
}

INSTANTIATE_TEST_SUITE_P(Games, MiniGameMusicTest,
                         Values(Tune{"Candy", GameType::Candy, "elimination_bg.mp3"},
                                Tune{"Fruit", GameType::Fruit, "sounds/bg/Mountain View.mp3"},
                                Tune{"Cards", GameType::MemoryCard, "sounds/bg/HAPPY_CATCHY.mp3"},
                                Tune{"Cake", GameType::CakeTower, "sounds/bg/HAPPY_CATCHY.mp3"}),
                         [](const auto& test) { return test.param.game; });

} // namespace
