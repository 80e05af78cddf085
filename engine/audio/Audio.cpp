/*
 * Keeps the state of the music and the volumes, and passes requests on to a backend that may be
 * absent or replaced. Because the state lives here, pausing and volumes behave the same without a
 * backend, and a new one can be brought up to date.
 */
#include "engine/audio/Audio.h"

#include "engine/files/Files.h"

#include <algorithm>

namespace engine {
namespace {

SoundFile locate(std::string_view path) {
    return {std::string(path), files().resolve(path)};
}

/// Written so that a value that is not a number gives silence.
float clampVolume(float volume) {
    return volume > 0 ? std::min(volume, 1.f) : 0.f;
}

} // namespace

void Audio::setBackend(std::unique_ptr<AudioBackend> backend) {
    _backend = std::move(backend);
    // No track is carried over to the new backend, so a later resumeMusic() does nothing until
    // playMusic() is called.
    _music = MusicState::Stopped;
    tell(&AudioBackend::setMusicVolume, _musicVolume);
    tell(&AudioBackend::setEffectsVolume, _effectsVolume);
}

void Audio::preloadMusic(std::string_view path) {
    tell(&AudioBackend::preloadMusic, locate(path));
}

void Audio::playMusic(std::string_view path, bool loop) {
    if (path.empty()) {
        return;
    }
    // A paused track is stopped too, so the backend hears of the end of one track before the start
    // of the next.
    if (_music != MusicState::Stopped) {
        stopMusic();
    }
    _music = MusicState::Playing;
    tell(&AudioBackend::playMusic, locate(path), loop);
}

void Audio::stopMusic(bool releaseData) {
    _music = MusicState::Stopped;
    tell(&AudioBackend::stopMusic, releaseData);
}

void Audio::pauseMusic() {
    // Pausing twice, or with nothing playing, does not reach the backend.
    if (_music == MusicState::Playing) {
        _music = MusicState::Paused;
        tell(&AudioBackend::setMusicPaused, true);
    }
}

void Audio::resumeMusic() {
    if (_music == MusicState::Paused) {
        _music = MusicState::Playing;
        tell(&AudioBackend::setMusicPaused, false);
    }
}

void Audio::setMusicVolume(float volume) {
    // Stored even without a backend, for setBackend() to hand over later. 1.5 is kept as 1, and
    // -0.2 as 0.
    _musicVolume = clampVolume(volume);
    tell(&AudioBackend::setMusicVolume, _musicVolume);
}

void Audio::preloadEffect(std::string_view path) {
    tell(&AudioBackend::preloadEffect, locate(path));
}

SoundId Audio::playEffect(std::string_view path, bool loop, float pitch, float pan, float gain) {
    const SoundFile file = locate(path);
    if (!_backend || path.empty()) {
        return kNoSound;
    }
    // Numbers start at 1, so 0 never names a sound. One that the backend refuses is used up all
    // the same: if 5 fails, the next effect is 6.
    const SoundId id = ++_lastSound;
    const EffectSettings settings{loop, pitch, std::clamp(pan, -1.f, 1.f), clampVolume(gain)};
    return _backend->playEffect(id, file, settings) ? id : kNoSound;
}

void Audio::stopEffect(SoundId id) {
    if (id != 0 && id != kNoSound) {
        tell(&AudioBackend::stopEffect, id);
    }
}

void Audio::stopAllEffects() {
    tell(&AudioBackend::stopAllEffects);
}

void Audio::pauseAllEffects() {
    tell(&AudioBackend::setEffectsPaused, true);
}

void Audio::resumeAllEffects() {
    tell(&AudioBackend::setEffectsPaused, false);
}

void Audio::setEffectsVolume(float volume) {
    _effectsVolume = clampVolume(volume);
    tell(&AudioBackend::setEffectsVolume, _effectsVolume);
}

Audio& audio() {
    // Built on the first call, so it does not depend on the order in which other globals are set
    // up.
    static Audio instance;
    return instance;
}

} // namespace engine
