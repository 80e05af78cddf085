#pragma once

#include "engine/audio/AudioBackend.h"

#include <gmock/gmock.h>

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
