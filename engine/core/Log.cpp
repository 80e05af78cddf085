/*
 * Formats printf-style messages and hands them to a sink or to standard error. The variadic
 * functions that log only unpack their arguments and meet in one writer, which filters, formats
 * and delivers each line under a single lock. The threshold and the sink sit behind that same
 * lock, so they can change while other threads log.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

constexpr const char* kDefaultTag = "game";

struct LogState {
    // Recursive because the sink is called with the lock held and may log something itself.
    std::recursive_mutex mutex;
    LogPriority threshold = LogPriority::Warning;
    LogSink sink;
};

// Never destroyed: other threads and static destructors may log while the process exits.
LogState& state() {
    static auto* const instance = new LogState;
    return *instance;
}

std::string formatList(const char* format, va_list arguments) {
    // Formatting uses up a va_list, so the measuring pass works on a copy and leaves the original
    // for the second pass.
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    // A formatting error is reported as a negative length and is treated as empty text.
    std::string text(length > 0 ? length : 0, '\0');
    // The extra byte is for the terminator, which lands on the string's own null.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

void write(LogPriority priority, const char* tag, const char* format, va_list arguments) {
    const std::scoped_lock lock(state().mutex);
    // Tested before formatting, so a dropped line costs no formatting.
    if (!state().sink && priority < state().threshold) {
        return;
    }
    std::string message = formatList(format, arguments);
    // One trailing newline goes, since the standard error format adds its own.
    if (message.ends_with('\n')) {
        message.pop_back();
    }
    if (state().sink) {
        state().sink(priority, tag, message);
    } else {
        // The priority indexes the letters, so their order must match the enum: Warning is 2 and
        // prints W.
        std::fprintf(stderr, "%c/%s: %s\n", "DIWE"[static_cast<int>(priority)], tag, message.c_str());
    }
}

} // namespace

void setLogThreshold(LogPriority lowest) {
    const std::scoped_lock lock(state().mutex);
    state().threshold = lowest;
}

void setLogSink(LogSink sink) {
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

void logMessage(LogPriority priority, const char* tag, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(priority, tag, format, arguments);
    va_end(arguments);
}

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogPriority::Debug, kDefaultTag, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogPriority::Error, kDefaultTag, format, arguments);
    va_end(arguments);
}

bool logAssert(bool condition, const char* message, const char* file, const char* function, int line) {
    if (!condition) {
        logError("Assert failed: %s (%s, %s, line %d)", message, file, function, line);
    }
    return condition;
}

std::string formatText(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

} // namespace engine
