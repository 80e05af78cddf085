/*
 * Exercises Audio through a mocked backend, so the tests observe the calls that reach the backend
 * and the ids that come back. The fixture owns the mock until connect() moves it into the Audio
 * object. What is asked for before that moment is either dropped or kept for the backend.
 */
#include "engine/audio/Audio.h"

#include "engine/files/Files.h"
#include "support/MockAudioBackend.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace engine;
using namespace testing;

namespace {

struct AudioTest : Test {
    void connect() { sound.setBackend(std::move(unconnected)); }

    std::unique_ptr<MockAudioBackend> unconnected = std::make_unique<NiceMock<MockAudioBackend>>();
    // Refers to the mock itself, not to the pointer, so it still works after connect() has moved
    // the pointer away. It has to be declared after unconnected, because members are initialised
    // in that order.
    MockAudioBackend& backend = *unconnected;
    Audio sound;
};

TEST_F(AudioTest, IsSilentWithoutABackendAndKeepsTheVolumesForOne) {
    sound.playMusic("theme.mp3", true);
    EXPECT_EQ(sound.playEffect("pop.mp3"), kNoSound);
    sound.setMusicVolume(1.5f);
    sound.setEffectsVolume(NAN);

    // Set before connect(), since the handover itself delivers the stored volumes: 1.5 arrives as
    // 1 and NAN as 0.
    EXPECT_CALL(backend, setMusicVolume(1));
    EXPECT_CALL(backend, setEffectsVolume(0));
    connect();
}

TEST_F(AudioTest, EachPlayingOfAnEffectHasItsOwnId) {
    const TemporaryFolder root;
    const std::string fullPath = root.write("sound/pop.mp3", "");
    files().setAssetRoot(root.path());
    files().addSearchPath("sound");
    connect();
    EXPECT_CALL(backend, playEffect(_, FieldsAre("pop.mp3", fullPath), _)).WillRepeatedly(Return(true));
    EXPECT_CALL(backend, playEffect(_, FieldsAre("gone.mp3", ""), _)).WillOnce(Return(false));

    const SoundId first = sound.playEffect("pop.mp3");
    EXPECT_THAT(sound.playEffect("pop.mp3", true), Not(AnyOf(first, 0u, kNoSound)));
    EXPECT_EQ(sound.playEffect("gone.mp3"), kNoSound);

    // Without a count this means exactly one call, and a call with another id fails the test, so 0
    // and kNoSound must not get through.
    EXPECT_CALL(backend, stopEffect(first));
    for (const SoundId id : {SoundId{0}, kNoSound, first}) {
        sound.stopEffect(id);
    }
}

TEST_F(AudioTest, OnlyAPausedTrackResumes) {
    connect();
    // In this order a second pause in a row, or a resume after the stop, matches no expectation
    // that is due and fails.
    const InSequence inOrder;
    EXPECT_CALL(backend, setMusicPaused(true));
    EXPECT_CALL(backend, setMusicPaused(false));
    EXPECT_CALL(backend, setMusicPaused(true));
    EXPECT_CALL(backend, stopMusic(false));

    sound.playMusic("theme.mp3", true);
    sound.pauseMusic();
    sound.pauseMusic();
    sound.resumeMusic();
    sound.pauseMusic();
    sound.stopMusic();
    sound.resumeMusic();
}

} // namespace
