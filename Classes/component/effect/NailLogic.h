#pragma once

// The nail designer's logics. It hands each of them the canvas of the nail that it shows.

#include "depends/component/runtimetool/tool_core/Logic_MakeUp.h"
#include "depends/component/smearnode/SmearClipping.h"

/// Paints polish, or scatters the glitter ("powder") of the chosen item.
class NailLogic_1 : public PlugIn<NailLogic_1, Logic_MakeUp> {
public:
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void updateIndex(long index) override;

    virtual SmearClipping* getSmearClipping() const { return _smearClipping; }
    virtual void setSmearClipping(SmearClipping* canvas) { _smearClipping = canvas; }
    virtual engine::Sprite* getPowder() const { return _powder; }
    virtual void setPowder(engine::Sprite* powder) { _powder = powder; }
    virtual bool getPowderEnable() const { return _powderEnable; }
    virtual void setPowderEnable(bool enabled) { _powderEnable = enabled; }

    /// Glitter ignores the canvas's stencil: the finger that shows the canvas clips it.
    void powderDraw(Vec2 from, Vec2 to);

private:
    static const ClassBootLoader<NailLogic_1> NailLogic_1gd;

    engine::Weak<SmearClipping> _smearClipping;
    engine::Handle<engine::Sprite> _powder;
    bool _powderEnable = false;
};

/// Wipes the nail, without sound or particle.
class NailRemoverLogic_1 : public PlugIn<NailRemoverLogic_1, OperateLogic> {
public:
    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;

    virtual SmearClipping* getSmearClipping() const { return _smearClipping; }
    virtual void setSmearClipping(SmearClipping* canvas) { _smearClipping = canvas; }

private:
    static const ClassBootLoader<NailRemoverLogic_1> NailRemoverLogic_1gd;

    engine::Weak<SmearClipping> _smearClipping;
};
