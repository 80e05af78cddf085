#pragma once

#include "engine/audio/AudioBackend.h"

#include <memory>
#include <string_view>

namespace engine {

/// Plays one music track and any number of effects, found through the search paths.
/// Without a backend everything is accepted and nothing is heard. Main thread only.
class Audio {
public:
    /// The new backend is told the current volumes. Null means silence.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    void preloadMusic(std::string_view path);
    /// Takes the place of the current track. An empty path changes nothing.
    void playMusic(std::string_view path, bool loop = false);
    void stopMusic(bool releaseData = false);
    void pauseMusic();
    /// Only a paused track goes on; a stopped one stays stopped.
    void resumeMusic();
    bool isMusicPaused() const { return _music == MusicState::Paused; }
    /// Clamped to 0..1.
    void setMusicVolume(float volume);
    float musicVolume() const { return _musicVolume; }

    void preloadEffect(std::string_view path);
    /// `kNoSound` when nothing plays.
    SoundId playEffect(std::string_view path, bool loop = false, float pitch = 1, float pan = 0,
                       float gain = 1);
    /// Harmless for 0, `kNoSound` and an effect that is over.
    void stopEffect(SoundId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Clamped to 0..1.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return _effectsVolume; }

private:
    enum class MusicState { Stopped, Playing, Paused };

    /// Calls an operation of the backend, if there is one.
    template <typename Operation, typename... Arguments>
    void tell(Operation operation, const Arguments&... arguments) {
        if (_backend) {
            (_backend.get()->*operation)(arguments...);
        }
    }

    std::unique_ptr<AudioBackend> _backend;
    MusicState _music = MusicState::Stopped;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    SoundId _lastSound = 0;
};

Audio& audio();

} // namespace engine
