/*
 * Hands named events and session calls to `AnalyticsJNI`, and adds a simple stopwatch.
 * `beginEvent` stores the current second, and `endEvent` sends the difference as the event's
 * value.
 */
#include "depends/lqlibrary/analytics/LQAnalysis.h"

#include "depends/lqlibrary/analytics/AnalyticsJNI.h"
#include "engine/core/WallClock.h"

#include <cstdio>

namespace {

constexpr std::int64_t kMillisPerSecond = 1000;

void printRule() {
    // Flushed at once, so the line does not wait in the output buffer.
    std::puts("***************************");
    std::fflush(stdout);
}

} // namespace

void LQAnalysis::sendEvent(const std::string& name, const std::string& value) {
    AnalyticsJNI::getInstance()->sendEvent(name, value);
}

void LQAnalysis::sendEvent(const std::string& name, const std::string& value,
                           const std::map<std::string, std::string>& parameters) {
    AnalyticsJNI::getInstance()->sendEvent(name, value, parameters);
}

// The name is not used: a second `beginEvent` restarts the stopwatch for whichever event ends
// next.
void LQAnalysis::beginEvent(const std::string&) {
    printRule();
    _startSeconds = currentTimeMillis() / kMillisPerSecond;
}

void LQAnalysis::endEvent(const std::string& name) {
    printRule();
    // Both times are cut to whole seconds before subtracting: from 5200 ms to 8900 ms gives 8 - 5,
    // so "3" is sent.
    sendEvent(name, std::to_string(currentTimeMillis() / kMillisPerSecond - _startSeconds));
}

std::int64_t LQAnalysis::currentTimeMillis() const {
    return engine::wallClock().epochMilliseconds();
}

void LQAnalysis::setDebugMode(bool debug) {
    AnalyticsJNI::getInstance()->setDebugMode(debug);
}

bool LQAnalysis::getDebugMode() {
    return AnalyticsJNI::getInstance()->getDebugMode();
}

void LQAnalysis::endSession() {
    AnalyticsJNI::getInstance()->endSession();
}
