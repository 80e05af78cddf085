#pragma once

#include "depends/lqlibrary/audio/LQAudioUtil.h"

/// Plays an effect once, if the player's settings allow it.
inline void playSound(const std::string& path) {
    LQAudioUtil::getInstance()->playEffect(path);
}
