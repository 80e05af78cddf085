/*
 * Stands in for real audio output by adding the path of each requested music or effect to the
 * caller's list, which must outlive the recorder because only a reference is kept. Stops, pauses,
 * preloads and volumes leave no trace in it.
 */
#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>
#include <vector>

namespace host {

/// An audio backend that plays nothing and writes down what the game asked for.
class SoundRecorder final : public engine::AudioBackend {
public:
    explicit SoundRecorder(std::vector<std::string>& paths) : _paths(paths) {}

    void playMusic(const engine::SoundFile& file, bool) override { _paths.push_back(file.path); }

    // An effect without a full path is still written down, but reported as not played.
    bool playEffect(engine::SoundId, const engine::SoundFile& file, const engine::EffectSettings&) override {
        _paths.push_back(file.path);
        return !file.fullPath.empty();
    }

    void preloadMusic(const engine::SoundFile&) override {}
    void stopMusic(bool) override {}
    void setMusicPaused(bool) override {}
    void setMusicVolume(float) override {}
    void preloadEffect(const engine::SoundFile&) override {}
    void stopEffect(engine::SoundId) override {}
    void stopAllEffects() override {}
    void setEffectsPaused(bool) override {}
    void setEffectsVolume(float) override {}

private:
    std::vector<std::string>& _paths;
};

} // namespace host
