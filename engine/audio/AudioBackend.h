#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Names one playing of an effect. Ids start at 1 and are not reused.
using SoundId = std::uint32_t;
/// What playing answers when nothing was played.
inline constexpr SoundId kNoSound = ~SoundId{0};

struct SoundFile {
    /// As the game asked for it.
    std::string path;
    /// Where it is; empty when there is no such file, which a backend passes over in silence.
    std::string fullPath;
};

struct EffectSettings {
    bool loop = false;
    float pitch = 1;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    /// From 0 to 1, on top of the effects volume.
    float gain = 1;
};

/// What a platform supplies to make sound: one music track and any number of effects.
/// Called on the main thread. Volumes lie between 0 and 1. A backend logs a file that it cannot
/// decode, once, and ignores the id of an effect that is over.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual void preloadMusic(const SoundFile& file) = 0;
    /// Called with the music stopped.
    virtual void playMusic(const SoundFile& file, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void preloadEffect(const SoundFile& file) = 0;
    /// False when nothing plays.
    virtual bool playEffect(SoundId id, const SoundFile& file, const EffectSettings& settings) = 0;
    virtual void stopEffect(SoundId id) = 0;
    virtual void stopAllEffects() = 0;
    /// Holds or releases the effects under way. Effects started later play as usual.
    virtual void setEffectsPaused(bool paused) = 0;
    /// Applies to the effects under way too.
    virtual void setEffectsVolume(float volume) = 0;
};

} // namespace engine
