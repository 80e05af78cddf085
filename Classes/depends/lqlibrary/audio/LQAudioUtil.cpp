/*
 * Puts the player's audio settings between the game and the audio engine. The constructor loads
 * the switches and volumes from the user defaults; the play functions then consult the switches,
 * and changes of volume go on to the engine. The last requested track is remembered separately
 * from what is playing, so music can start again when it is switched back on.
 */
#include "depends/lqlibrary/audio/LQAudioUtil.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/files/UserDefaults.h"
#include "engine/motion/Scheduler.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr const char* kAllAudioKey = "AllAudio";
constexpr const char* kVoiceKey = "VoiceAudio";
constexpr const char* kMusicKey = "BgMusic";
constexpr const char* kEffectsKey = "EffectMusic";
constexpr const char* kMusicVolumeKey = "BgVolume";
constexpr const char* kEffectsVolumeKey = "EffectVolume";

/// What is not a number becomes 0.
float clampVolume(float volume) {
    // A comparison with NaN is false, so NaN takes the 0 branch together with negative values. A
    // volume of 1.5 becomes 1.
    return volume > 0 ? std::min(volume, 1.f) : 0;
}

} // namespace

LQAudioUtil::LQAudioUtil() {
    loadAudioConfig();
}

void LQAudioUtil::preloadBackgroundMusic(const std::string& path) {
    audio().preloadMusic(path);
}

void LQAudioUtil::playBackGroundMusic(const std::string& path) {
    // Compared before the new path overwrites the old one. The path is stored even while music is
    // off, which lets `openBgMusic` start it later.
    const bool changed = path != _rememberedMusic;
    _rememberedMusic = path;
    // An empty path passes even when unchanged: it stops the music, and `playRememberedMusic` then
    // starts nothing.
    if (isMusicAllowed() && (changed || path.empty())) {
        stopBackGroundMusic();
        playRememberedMusic();
    }
}

void LQAudioUtil::playRememberedMusic() {
    if (!_rememberedMusic.empty()) {
        audio().playMusic(_rememberedMusic, true);
    }
}

void LQAudioUtil::stopBackGroundMusic() {
    audio().stopMusic();
}

void LQAudioUtil::endBackGroundMusic() {
    stopBackGroundMusic();
    // With the path forgotten, the next request for the same track counts as changed and plays.
    _rememberedMusic.clear();
}

void LQAudioUtil::pauseBackgroundMusic() {
    audio().pauseMusic();
}

void LQAudioUtil::resumeBackgroundMusic() {
    // Keeps music that was switched off during a pause from coming back.
    if (isMusicAllowed()) {
        audio().resumeMusic();
    }
}

void LQAudioUtil::preloadEffect(const std::string& path) {
    audio().preloadEffect(path);
}

SoundId LQAudioUtil::playEffect(const std::string& path, bool loop) {
    return areEffectsAllowed() ? audio().playEffect(path, loop) : kNoSound;
}

SoundId LQAudioUtil::playEffectWithStop(const std::string& path, bool loop, SoundId soundId) {
    // While effects are off, the given sound is left alone and the result is `kNoSound`.
    if (areEffectsAllowed()) {
        stopEffectBySoundId(soundId);
    }
    return playEffect(path, loop);
}

void LQAudioUtil::playRandomEffect(const std::vector<std::string>& paths) {
    // An empty list offers no index to draw.
    if (paths.empty()) {
        return;
    }
    const int index = randomSource().below(static_cast<int>(paths.size()));
    logDebug("================>index:%d", index);
    playEffect(paths[index]);
}

void LQAudioUtil::playModelEffect(const std::string& path, float seconds) {
    // A non-empty text means that the cooldown is running. The empty path is turned away below for
    // that reason: stored here, it could not mark one.
    if (!_voiceInCooldown.empty()) {
        logDebug("model effect is playing.");
        return;
    }
    if (path.empty()) {
        return;
    }
    _voiceInCooldown = path;
    playEffect(path);
    // The cooldown lasts the given seconds, whatever the length of the sound, and runs even when
    // effects are off and nothing was heard.
    scheduler().scheduleOnce(this, "YlkAudio", seconds, [this] { _voiceInCooldown.clear(); });
}

void LQAudioUtil::stopEffectBySoundId(SoundId soundId) {
    audio().stopEffect(soundId);
}

void LQAudioUtil::stopAllEffect() {
    audio().stopAllEffects();
}

// On a first start nothing is stored, so all switches are on and both volumes are 1.
void LQAudioUtil::loadAudioConfig() {
    const UserDefaults& store = userDefaults();
    _allAudioOn = store.getBool(kAllAudioKey, true);
    _voiceOn = store.getBool(kVoiceKey, true);
    _musicOn = store.getBool(kMusicKey, true);
    _effectsOn = store.getBool(kEffectsKey, true);
    _musicVolume = clampVolume(store.getFloat(kMusicVolumeKey, 1));
    _effectsVolume = clampVolume(store.getFloat(kEffectsVolumeKey, 1));
    // Only the engine gets 0 when a switch is off. The members keep the player's volume, ready for
    // when it is switched on.
    audio().setMusicVolume(_musicOn ? _musicVolume : 0);
    audio().setEffectsVolume(_effectsOn ? _effectsVolume : 0);
}

void LQAudioUtil::saveAudioConfig() {
    UserDefaults& store = userDefaults();
    store.setBool(kAllAudioKey, _allAudioOn);
    store.setBool(kVoiceKey, _voiceOn);
    store.setBool(kMusicKey, _musicOn);
    store.setBool(kEffectsKey, _effectsOn);
    store.setFloat(kMusicVolumeKey, _musicVolume);
    store.setFloat(kEffectsVolumeKey, _effectsVolume);
    store.flush();
}

// Stopping leaves the switches as they are, so the player's own choices are what gets saved.
void LQAudioUtil::exitStopAndSaveConfig() {
    stopAllEffect();
    stopBackGroundMusic();
    saveAudioConfig();
}

void LQAudioUtil::openBgMusic() {
    _musicOn = true;
    // A game that started with the switch off has had its volume at 0 until now.
    audio().setMusicVolume(_musicVolume);
    saveAudioConfig();
    playRememberedMusic();
}

void LQAudioUtil::closeBgMusic() {
    // Stops without forgetting the track, so that `openBgMusic` can play it again.
    stopBackGroundMusic();
    _musicOn = false;
    saveAudioConfig();
}

void LQAudioUtil::openAllEffect() {
    _effectsOn = true;
    audio().setEffectsVolume(_effectsVolume);
    saveAudioConfig();
}

void LQAudioUtil::closeAllEffect() {
    stopAllEffect();
    _effectsOn = false;
    saveAudioConfig();
}

void LQAudioUtil::openAllAudio() {
    // Changed first, because both calls below save the settings and have to write the new value.
    _allAudioOn = true;
    openBgMusic();
    openAllEffect();
}

void LQAudioUtil::closeAllAudio() {
    _allAudioOn = false;
    closeBgMusic();
    closeAllEffect();
}

// Flips the main switch alone. The separate music and effects switches keep their values, unlike
// in `openAllAudio` and `closeAllAudio`.
void LQAudioUtil::switchAllAudio() {
    playEffect("sound/ui/bt_common.mp3");
    _allAudioOn = !_allAudioOn;
    if (_allAudioOn) {
        playRememberedMusic();
    } else {
        stopBackGroundMusic();
        stopAllEffect();
    }
    saveAudioConfig();
}

// Works through the engine's volumes and stops nothing. The stored volumes stay untouched, so
// switching back restores them.
void LQAudioUtil::switchAllAudioByVoice() {
    _voiceOn = !_voiceOn;
    audio().setMusicVolume(_voiceOn ? _musicVolume : 0);
    audio().setEffectsVolume(_voiceOn ? _effectsVolume : 0);
    saveAudioConfig();
}

// Does not save: the new volume is written to the user defaults by the next `saveAudioConfig`.
void LQAudioUtil::setBgMusicVolume(float volume) {
    if (_musicOn) {
        _musicVolume = clampVolume(volume);
        audio().setMusicVolume(_musicVolume);
    }
}

void LQAudioUtil::setEffectMusicVolume(float volume) {
    if (_effectsOn) {
        _effectsVolume = clampVolume(volume);
        audio().setEffectsVolume(_effectsVolume);
    }
}
