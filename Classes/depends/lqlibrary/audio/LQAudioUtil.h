#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "engine/audio/AudioBackend.h"

#include <string>
#include <vector>

/// Plays all of the game's music, effects and voice lines under the player's saved audio settings.
class LQAudioUtil : public SingleTon<LQAudioUtil> {
public:
    void preloadBackgroundMusic(const std::string& path);
    /// Loops the track. The same path again changes nothing; while music is off it is only remembered.
    void playBackGroundMusic(const std::string& path);
    /// The track stays remembered, so asking for it again does not start it.
    void stopBackGroundMusic();
    /// Stops the track and forgets it: whichever is asked for next starts from its beginning.
    void endBackGroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    void preloadEffect(const std::string& path);
    /// `engine::kNoSound` while effects are off.
    engine::SoundId playEffect(const std::string& path, bool loop = false);
    engine::SoundId playEffectWithStop(const std::string& path, bool loop, engine::SoundId soundId);
    void playRandomEffect(const std::vector<std::string>& paths);
    /// Plays a voice line, and drops further ones for `seconds`.
    void playModelEffect(const std::string& path, float seconds);
    /// Does nothing: only its id tells one playing of an effect from another.
    void stopEffectByPath(const std::string& /*path*/) {}
    void stopEffectBySoundId(engine::SoundId soundId);
    void stopAllEffect();

    void loadAudioConfig();
    void saveAudioConfig();
    void exitStopAndSaveConfig();

    // Each of the switches saves the settings.
    void openBgMusic();
    void closeBgMusic();
    void openAllEffect();
    void closeAllEffect();
    void openAllAudio();
    void closeAllAudio();
    void switchAllAudio();
    void switchAllAudioByVoice();

    /// Ignored while the music is off.
    void setBgMusicVolume(float volume);
    /// Ignored while the effects are off.
    void setEffectMusicVolume(float volume);

    bool getAudioState() const { return _allAudioOn && _voiceOn; }
    bool getBgMusicState() const { return _musicOn; }
    bool getEffectState() const { return _effectsOn; }
    float getBgVolume() const { return _musicVolume; }

private:
    friend SingleTon;
    LQAudioUtil();

    bool isMusicAllowed() const { return _allAudioOn && _musicOn; }
    bool areEffectsAllowed() const { return _allAudioOn && _effectsOn; }
    void playRememberedMusic();

    std::string _voiceInCooldown;
    std::string _rememberedMusic;
    bool _allAudioOn = true;
    bool _voiceOn = true;
    bool _musicOn = true;
    bool _effectsOn = true;
    float _musicVolume = 1;
    float _effectsVolume = 1;
};
