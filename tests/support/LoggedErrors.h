#pragma once

#include "engine/core/Log.h"

#include <string>
#include <utility>
#include <vector>

/// Collects the log's warnings and errors for as long as it lives.
class LoggedErrors {
public:
    LoggedErrors() {
        engine::setLogSink([this](engine::LogPriority priority, std::string_view, std::string_view message) {
            if (priority >= engine::LogPriority::Warning) {
                _lines.emplace_back(message);
            }
        });
    }
    LoggedErrors(const LoggedErrors&) = delete;
    LoggedErrors& operator=(const LoggedErrors&) = delete;
    ~LoggedErrors() { engine::setLogSink({}); }

    /// The lines since the last call.
    std::vector<std::string> take() { return std::exchange(_lines, {}); }

private:
    std::vector<std::string> _lines;
};
