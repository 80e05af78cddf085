#pragma once

#include "engine/core/Log.h"

#include <string>

namespace jni {

inline constexpr const char* kLogTag = "from jni";

inline void logFailure(const std::string& text) {
    engine::logMessage(engine::LogPriority::Error, kLogTag, "%s", text.c_str());
}

/// For what happens in every healthy run, which must not fill the player's terminal.
inline void logTrace(const std::string& text) {
    engine::logMessage(engine::LogPriority::Debug, kLogTag, "%s", text.c_str());
}

} // namespace jni
