#pragma once

#include "engine/audio/AudioBackend.h"

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace host {

/// Sound through SDL_mixer. Effects are decoded once and kept. Music is streamed, and loops without a gap
/// because the decoder leaves out the padding that an MP3 file declares.
class MixerAudio final : public engine::AudioBackend {
public:
    /// Null when there is no sound device.
    [[nodiscard]] static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;

    void preloadMusic(const engine::SoundFile& file) override { loadMusic(file); }
    void playMusic(const engine::SoundFile& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;

    void preloadEffect(const engine::SoundFile& file) override { loadEffect(file, 1); }
    bool playEffect(engine::SoundId id, const engine::SoundFile& file,
                    const engine::EffectSettings& settings) override;
    void stopEffect(engine::SoundId id) override;
    void stopAllEffects() override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

private:
    static constexpr int kChannelCount = 32;

    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };

    struct Channel {
        engine::SoundId sound = engine::kNoSound;
        float gain = 1;
    };

    MixerAudio() = default;

    Mix_Music* loadMusic(const engine::SoundFile& file);
    Mix_Chunk* loadEffect(const engine::SoundFile& file, float pitch);
    void applyVolume(int channel);

    /// A file that cannot be decoded stays in these as null, so that it is reported once.
    std::map<std::string, std::unique_ptr<Mix_Music, Free>> _tracks;
    std::map<std::pair<std::string, float>, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::array<Channel, kChannelCount> _channels;
    float _effectsVolume = 1;
};

} // namespace host
