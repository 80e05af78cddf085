#pragma once

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"

#include <gmock/gmock.h>

#include <memory>

struct MockAudioBackend : engine::AudioBackend {
    MOCK_METHOD(void, preloadMusic, (const engine::SoundFile&), (override));
    MOCK_METHOD(void, playMusic, (const engine::SoundFile&, bool), (override));
    MOCK_METHOD(void, stopMusic, (bool), (override));
    MOCK_METHOD(void, setMusicPaused, (bool), (override));
    MOCK_METHOD(void, setMusicVolume, (float), (override));
    MOCK_METHOD(void, preloadEffect, (const engine::SoundFile&), (override));
    MOCK_METHOD(bool, playEffect, (engine::SoundId, const engine::SoundFile&, const engine::EffectSettings&),
                (override));
    MOCK_METHOD(void, stopEffect, (engine::SoundId), (override));
    MOCK_METHOD(void, stopAllEffects, (), (override));
    MOCK_METHOD(void, setEffectsPaused, (bool), (override));
    MOCK_METHOD(void, setEffectsVolume, (float), (override));
};

/// Lends a nice mock to the game's audio as its backend for as long as this lives. Declared after the
/// locals that the mock's actions refer to, it takes the mock away before they go, so that a test that
/// ends early leaves nothing behind that calls into them, and the mock's expectations are checked
/// within the test. Made after the game has started, as a start puts in a backend of its own.
class LentAudioBackend {
public:
    LentAudioBackend() : LentAudioBackend(std::make_unique<testing::NiceMock<MockAudioBackend>>()) {}
    LentAudioBackend(const LentAudioBackend&) = delete;
    LentAudioBackend& operator=(const LentAudioBackend&) = delete;
    ~LentAudioBackend() { engine::audio().setBackend(nullptr); }

    MockAudioBackend& mock() { return _mock; }

private:
    explicit LentAudioBackend(std::unique_ptr<MockAudioBackend> mock) : _mock(*mock) {
        engine::audio().setBackend(std::move(mock));
    }

    MockAudioBackend& _mock;
};
