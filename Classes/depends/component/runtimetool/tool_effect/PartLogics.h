#pragma once

// The logics that act on whole parts of the model, and the one that only reports the gesture.

#include "depends/component/runtimetool/tool_core/OperateLogic.h"

#include <map>

/// Knows where the parts lie: the bones whose names contain the bean's `boneName`.
class OperateLogic_rect : public PlugIn<OperateLogic_rect, OperateLogic> {
public:
    static constexpr std::string_view kNoRect = "no_rect";

    void dataRefresh() override;

    /// The first part by name that holds the point, or `kNoRect`.
    std::string isInRect(Vec2 point) const;

protected:
    /// From the node's lower left corner in the world, at its unscaled size.
    static engine::Rect rectOf(const engine::Node& display);
    /// Gives the part under the point that opacity and reports it. Returns its name, if there is one.
    std::optional<std::string> reachPart(Vec2 point, std::uint8_t opacity);

    std::map<std::string, engine::Rect> _partRects;

private:
    static const ClassBootLoader<OperateLogic_rect> OperateLogic_rectgd;
};

/// Shows each part that it reaches, and reports it once.
class Logic_5 : public PlugIn<Logic_5, OperateLogic_rect> {
public:
    void touchMove(Vec2 previous, Vec2 current) override;

private:
    static const ClassBootLoader<Logic_5> Logic_5gd;
};

/// Hides each part that it reaches, the lashes among them, and reports every move over one.
class Logic_6 : public PlugIn<Logic_6, OperateLogic_rect> {
public:
    void touchMove(Vec2 previous, Vec2 current) override;

private:
    static const ClassBootLoader<Logic_6> Logic_6gd;
};

/// Rubs parts away in five steps, each with a sparkle.
class Logic_8 : public PlugIn<Logic_8, OperateLogic_rect> {
public:
    void touchMove(Vec2 previous, Vec2 current) override;

protected:
    virtual int movesPerStep() const { return 42; }

private:
    static const ClassBootLoader<Logic_8> Logic_8gd;

    void sparkleAt(Vec2 point);

    int _rubCount = 0;
};

/// Posts an event for each phase of the touch.
class Logic_7 : public PlugIn<Logic_7, OperateLogic> {
public:
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;
    void touchClick(Vec2 point) override;

private:
    static const ClassBootLoader<Logic_7> Logic_7gd;
};
