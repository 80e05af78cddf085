#pragma once

#include "depends/lqlibrary/SingleTon.h"

#include <cstdint>
#include <map>
#include <string>

/// Reports what the player does as named events.
class LQAnalysis : public SingleTon<LQAnalysis> {
public:
    void sendEvent(const std::string& name, const std::string& value);
    void sendEvent(const std::string& name, const std::string& value,
                   const std::map<std::string, std::string>& parameters);

    /// Starts the one stopwatch that all timed events share.
    void beginEvent(const std::string& name);
    /// Sends the event with the whole seconds since the last `beginEvent`.
    void endEvent(const std::string& name);
    std::int64_t currentTimeMillis() const;

    void setDebugMode(bool debug);
    bool getDebugMode();
    void endSession();

private:
    std::int64_t _startSeconds = 0;
};
