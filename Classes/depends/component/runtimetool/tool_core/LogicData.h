#pragma once

#include <string>

class Tool;

/// What the logics' custom events carry: `event.getData<LogicData>()`.
struct LogicData {
    Tool* object = nullptr;
    /// The tool's bone, or the part of the model that was reached.
    std::string name;
};

inline constexpr const char* kLogicBeginEvent = "logic_begin";
inline constexpr const char* kLogicMoveEvent = "logic_move";
inline constexpr const char* kLogicClickEvent = "logic_click";
inline constexpr const char* kLogicDoneEvent = "logic_done";
