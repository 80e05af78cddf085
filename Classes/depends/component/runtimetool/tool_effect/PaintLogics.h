#pragma once

// The logics that paint on, or erase from, the canvases of the model's bones.

#include "depends/component/runtimetool/tool_core/Logic_MakeUp.h"
#include "depends/component/smearnode/SmearBone.h"

/// Reveals the picture that the bean's `targetPath` names.
class Logic_1 : public PlugIn<Logic_1, OperateLogic> {
public:
    void dataRefresh() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void clearResults() override;

private:
    static const ClassBootLoader<Logic_1> Logic_1gd;

    engine::Weak<SmearBone> _canvas;
};

/// Its stroke fades away as soon as the finger lifts.
class Logic_9 : public PlugIn<Logic_9, Logic_1> {
public:
    void touchEnd(Vec2 point) override;

private:
    static const ClassBootLoader<Logic_9> Logic_9gd;
};

/// Starts with the whole picture on the bone, and wears it away for as long as the finger rests on it.
class Logic_2 : public PlugIn<Logic_2, OperateLogic> {
public:
    void dataRefresh() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;

    /// Erases along the last segment once more.
    void schdulePaint(float seconds);

protected:
    engine::Weak<SmearBone> _canvas;

private:
    static const ClassBootLoader<Logic_2> Logic_2gd;

    void fillCanvas();

    Vec2 _prevPoint;
    Vec2 _curPoint;
};

/// Reveals the picture of the chosen item, from the folder that the bean's `targetPath` names.
class Logic_10 : public PlugIn<Logic_10, Logic_MakeUp> {
public:
    void dataRefresh() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void clearResults() override;
    /// The canvas takes the new picture at the next touch.
    void updateIndex(long index) override;

    engine::Weak<SmearBone> canvas;
    std::string targetPicture;

protected:
    virtual std::string pictureOfItem() const;
    /// Readies the canvas, which another tool may have used meanwhile, for a stroke.
    virtual void prepareBrush(SmearBone& smear) const;
    /// Hands `targetPicture` to the canvas, if there is one.
    void retarget();

private:
    static const ClassBootLoader<Logic_10> Logic_10gd;
};

class Logic_12 : public PlugIn<Logic_12, Logic_10> {
    static const ClassBootLoader<Logic_12> Logic_12gd;
};

/// Erases what other tools have painted on the bones that the bean lists as "{a,b,c}".
class Logic_11 : public PlugIn<Logic_11, OperateLogic> {
public:
    void dataRefresh() override;
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;

    /// Collects the canvases of the pending bones that have one by now.
    void addScibbleNodeByName();
    void addScibbleNode(SmearBone* canvas);

    std::vector<engine::Handle<SmearBone>> canvases;
    std::vector<std::string> pendingNames;

protected:
    virtual SmearNode::PaintType getPaintType() const { return SmearNode::ERASE; }
    void setBrushes(SmearNode::PaintType type);

private:
    static const ClassBootLoader<Logic_11> Logic_11gd;
};

/// Darkens and fades what is painted, then clears it. Null is passed over.
void fadeAndClear(SmearBone* canvas);
