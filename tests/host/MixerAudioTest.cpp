/*
 * Plays a generated MP3 through a real mixer and judges the result by the samples that come out.
 * listen() hooks into the end of the mix and blocks until it has enough, and loudness() turns a
 * short recording into a number that the tests compare.
 */
#include "host/window/MixerAudio.h"
#include "support/ChildProcess.h"
#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <future>

using namespace engine;

namespace {

/// A real mixer on a device that plays as fast as it can, and half a second of a tone that joins up with
/// itself.
class MixerAudioTest : public testing::Test {
protected:
    // Half a second at 44100 samples a second, for one speaker.
    static constexpr std::size_t kToneSamples = 22050;
    // Half of the 16-bit full scale of 32768, as the tone is made with a volume of 0.5.
    static constexpr int kToneLoudness = 16384;

    void SetUp() override {
        // At 100 waves a second, half a second holds 50 whole waves, so the end meets the start.
        // The path comes in as $0 and needs no quoting of its own.
        const std::string makeTone = "sox -n -r 44100 -c 2 -b 16 \"$0.wav\" synth 0.5 sine 100 vol 0.5 && "
                                     "lame --quiet \"$0.wav\" \"$0\"";
        ASSERT_EQ(ChildProcess({"sh", "-c", makeTone, tone.fullPath}).finish(), 0);
        // SDL reads these when the device is opened, so they have to come before open().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        mixer = host::MixerAudio::open();
        ASSERT_TRUE(mixer) << SDL_GetError();
    }

    /// The next samples of the left speaker.
    static std::vector<int> listen(std::size_t count) {
        // Filled on the audio thread while this one waits. The count must be above 0, or the
        // promise is never kept.
        struct Recording {
            std::size_t wanted;
            std::vector<int> samples;
            std::promise<void> done;
        } recording{count, {}, {}};
        const auto record = [](void* target, Uint8* bytes, int length) {
            auto& [wanted, samples, done] = *static_cast<Recording*>(target);
            const std::span stereo(reinterpret_cast<const Sint16*>(bytes), length / sizeof(Sint16));
            // Left and right samples alternate, hence the step of 2. The check of the size also
            // keeps a further call from setting the promise twice, which would throw.
            for (std::size_t index = 0; index < stereo.size() && samples.size() < wanted; index += 2) {
                samples.push_back(stereo[index]);
                if (samples.size() == wanted) {
                    done.set_value();
                }
            }
        };
        Mix_SetPostMix(record, &recording);
        recording.done.get_future().wait();
        // Must come before the recording goes out of scope, since the mixer holds a pointer to it.
        Mix_SetPostMix(nullptr, nullptr);
        return recording.samples;
    }

    /// From 0 for silence to 1 for the tone as it is.
    static double loudness() { return std::ranges::max(listen(1000)) / double{kToneLoudness}; }

    TemporaryFolder folder;
    SoundFile tone{"tone.mp3", folder.pathOf("tone.mp3")};
    // Declared last, so that it is destroyed before the folder with the file it plays.
    std::unique_ptr<host::MixerAudio> mixer;
};

TEST_F(MixerAudioTest, MusicLoopsWithoutAGap) {
    mixer->playMusic(tone, true);
    // Three lengths of the tone take in the places where it starts over.
    const std::vector<int> samples = listen(3 * kToneSamples);

    // A gap would shift the tone, so that it no longer matched itself one wave later.
    constexpr std::size_t kWave = 441;
    int worstMismatch = 0;
    // One wave is 44100 / 100 = 441 samples, so each sample is compared with the one at the same
    // point of the wave before.
    for (std::size_t index = kWave; index < samples.size(); ++index) {
        worstMismatch = std::max(worstMismatch, std::abs(samples[index] - samples[index - kWave]));
    }
    EXPECT_LT(worstMismatch, kToneLoudness / 10);
    EXPECT_NEAR(loudness(), 1, 0.1);

    mixer->setMusicPaused(true);
    EXPECT_EQ(loudness(), 0);
    // Stopped while paused: the pause must not carry over to the music played next.
    mixer->stopMusic(true);
    mixer->playMusic(tone, true);
    EXPECT_NEAR(loudness(), 1, 0.1);
}

TEST_F(MixerAudioTest, EffectsFollowVolumePauseAndTheirOwnId) {
    ASSERT_TRUE(mixer->playEffect(1, tone, {}));
    mixer->stopEffect(1);
    ASSERT_TRUE(mixer->playEffect(2, tone, {.loop = true, .pitch = 2, .gain = 0.5f}));
    // Effect 1 is already gone, and stopping it again must not silence effect 2.
    mixer->stopEffect(1);
    mixer->setEffectsVolume(0.5f);
    // The effect's own gain and the common volume multiply: 0.5 * 0.5 = 0.25.
    EXPECT_NEAR(loudness(), 0.25, 0.05);

    mixer->setEffectsPaused(true);
    EXPECT_EQ(loudness(), 0);
    mixer->setEffectsPaused(false);
    EXPECT_GT(loudness(), 0.2);
    mixer->stopEffect(2);
    EXPECT_EQ(loudness(), 0);
}

TEST_F(MixerAudioTest, DamagedFileIsReportedOnceAndAMissingOneNever) {
    LoggedErrors log;
    const SoundFile damaged{"damaged.mp3", folder.write("damaged.mp3", "This is not a sound at all.")};
    EXPECT_FALSE(mixer->playEffect(1, damaged, {}));
    EXPECT_FALSE(mixer->playEffect(2, damaged, {}));
    EXPECT_FALSE(mixer->playEffect(3, {"missing.mp3", ""}, {}));
    mixer->playMusic({"missing.mp3", ""}, true);
    // Exactly one entry: the second try fails as well, but adds nothing to the log.
    EXPECT_THAT(log.take(), testing::ElementsAre(testing::HasSubstr("damaged.mp3")));
}

} // namespace
