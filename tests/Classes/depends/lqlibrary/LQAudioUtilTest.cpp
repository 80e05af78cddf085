/*
 * Checks the audio helper's switches, volumes, track changes and voice cooldown against a mock
 * backend that writes the path of each sound it is given to `played`. The fixture installs the
 * backend, opens the settings in a temporary folder and loads the audio configuration from there.
 * Calling `restart` again within a test stands for a new launch, so whatever survives it was
 * saved.
 */
#include "depends/lqlibrary/audio/LQAudioUtil.h"

#include "engine/audio/Audio.h"
#include "engine/files/UserDefaults.h"
#include "engine/motion/Scheduler.h"
#include "support/MockAudioBackend.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using namespace testing;

namespace {

struct LQAudioUtilTest : Test {
    LQAudioUtilTest() {
        auto backend = std::make_unique<NiceMock<MockAudioBackend>>();
        ON_CALL(*backend, playMusic).WillByDefault([this](const SoundFile& file, bool) {
            played.push_back(file.path);
        });
        ON_CALL(*backend, playEffect)
            .WillByDefault([this](SoundId, const SoundFile& file, const EffectSettings&) {
                played.push_back(file.path);
                return true;
            });
        audio().setBackend(std::move(backend));
        restart();
    }

    // The backend's callbacks capture this fixture, so the backend goes before `played` is
    // destroyed.
    ~LQAudioUtilTest() override { audio().setBackend(nullptr); }

    void restart() {
        userDefaults().open(folder.path());
        sound.loadAudioConfig();
    }

    TemporaryFolder folder;
    std::vector<std::string> played;
    LQAudioUtil& sound = *LQAudioUtil::getInstance();
};

TEST_F(LQAudioUtilTest, ATrackStartsOnlyWhenItChanges) {
    sound.playBackGroundMusic("home");
    sound.playBackGroundMusic("home");
    // Stopping does not make the helper forget its track: the next request for "home" starts
    // nothing.
    sound.stopBackGroundMusic();
    sound.playBackGroundMusic("home");
    sound.playBackGroundMusic("map");
    EXPECT_THAT(played, ElementsAre("home", "map"));
}

TEST_F(LQAudioUtilTest, AGameStartedWithItsSwitchesOffIsHeardOnceTheyAreOn) {
    sound.setBgMusicVolume(0.5f);
    sound.setEffectMusicVolume(0.25f);
    sound.closeBgMusic();
    sound.closeAllEffect();
    restart();
    // A volume set while the music is off is not kept: the music comes back at the saved 0.5.
    sound.setBgMusicVolume(1);
    sound.playBackGroundMusic("home");
    EXPECT_EQ(sound.playEffect("pop"), kNoSound);
    EXPECT_THAT(played, IsEmpty());
    EXPECT_EQ(audio().musicVolume(), 0);

    sound.openBgMusic();
    sound.openAllEffect();
    sound.playEffect("pop");
    // The track asked for in silence starts once music is on, but the refused "pop" is not made up
    // for; only the second request sounds.
    EXPECT_THAT(played, ElementsAre("home", "pop"));
    EXPECT_EQ(audio().musicVolume(), 0.5f);
    EXPECT_EQ(audio().effectsVolume(), 0.25f);
}

TEST_F(LQAudioUtilTest, TheMasterSwitchSilencesEverythingAndIsSaved) {
    sound.switchAllAudio();
    restart();
    EXPECT_FALSE(sound.getAudioState());
    sound.playBackGroundMusic("home");
    sound.playRandomEffect({"pop"});
    sound.switchAllAudio();
    EXPECT_THAT(played, ElementsAre("sound/ui/bt_common.mp3", "home"));
}

TEST_F(LQAudioUtilTest, VolumesAreClamped) {
    // NaN fails each comparison, so it needs a case of its own; it must end as 0.
    for (const auto& [given, kept] : {std::pair{1.5f, 1.f}, {-0.2f, 0.f}, {0.3f, 0.3f}, {NAN, 0.f}}) {
        sound.setBgMusicVolume(given);
        EXPECT_EQ(sound.getBgVolume(), kept);
    }
}

TEST_F(LQAudioUtilTest, VoiceLinesDuringTheCooldownAreDropped) {
    // An empty name plays nothing and starts no cooldown, or "first" would be dropped.
    sound.playModelEffect("", 1);
    sound.playModelEffect("first", 4);
    scheduler().advance(3.9f);
    sound.playModelEffect("second", 4);
    // Now 4.1 seconds have passed since "first". The dropped "second" must not have restarted the
    // 4 seconds, or "third" would be lost too.
    scheduler().advance(0.2f);
    sound.playModelEffect("third", 4);
    EXPECT_THAT(played, ElementsAre("first", "third"));
}

} // namespace
