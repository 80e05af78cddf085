#pragma once

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "engine/input/Listeners.h"

/// Lays the tool's picture on a free eye, and takes it back when that eye is tapped. The bean lists the eyes'
/// bones as "{left,right}". An eye is free while its sprite is transparent.
///
/// All masks share the two eyes, which the first of them measures for the rest of the run.
class LogicEyeMask_1 : public PlugIn<LogicEyeMask_1, OperateLogic> {
public:
    ~LogicEyeMask_1() override;

    void dataRefresh() override;
    void touchMove(Vec2 previous, Vec2 current) override;

    /// Puts a node over the eye that hears taps, and returns its rectangle in the tool manager's space.
    static engine::Rect getBoundingBox(const engine::Bone* bone, bool left);
    static void registerEvent(engine::Node* node, const engine::Rect& rect, bool left);
    /// The bone of the eye that holds the point, or "no_rect".
    static std::string isInRect(Vec2 point);
    /// Lets the next mask measure the eyes again, as in a new run.
    static void forgetEyes();
    void maskClicked(const engine::CustomEvent& event);

private:
    static const ClassBootLoader<LogicEyeMask_1> LogicEyeMask_1gd;

    void measureEyes() const;

    static inline engine::Rect _leftBoundingBox;
    static inline engine::Rect _rightBoundingBox;
    static inline std::string _leftBoneName;
    static inline std::string _rightBoneName;
    // The tools whose pictures were laid last.
    static inline engine::Weak<Tool> _leftTool;
    static inline engine::Weak<Tool> _rightTool;

    engine::Handle<engine::CustomListener> _maskListener;
};
