#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogPriority { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogPriority, std::string_view tag, std::string_view message)>;

/// Lines below this priority are not written to standard error. It starts at Warning.
void setLogThreshold(LogPriority lowest);

/// Sends every line, whatever its priority, to `sink` in place of standard error; empty undoes that.
void setLogSink(LogSink sink);

// These take printf formats and may be called from any thread.

[[gnu::format(printf, 3, 4)]] void logMessage(LogPriority priority, const char* tag, const char* format, ...);

/// Chatter, which a normal run does not show.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);

/// A fault, such as a malformed file.
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Logs "Assert failed: ..." with the caller's place when `condition` is false, and returns `condition`.
/// It never stops the game.
bool logAssert(bool condition, const char* message, const char* file = __builtin_FILE(),
               const char* function = __builtin_FUNCTION(), int line = __builtin_LINE());

/// printf into a string of any length.
[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);

} // namespace engine
