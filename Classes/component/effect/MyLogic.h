#pragma once

// The make-up salon's logics that its screen speaks to. The others are known by their names alone.

#include "depends/component/runtimetool/tool_effect/PaintLogics.h"

/// A `Logic_10` that takes up its own brush for every stroke, since it shares its canvas with other tools.
class OwnBrushLogic : public Logic_10 {
protected:
    void prepareBrush(SmearBone& smear) const override;
};

/// Paints an item of one of several types, such as a colour of one shape of lashes.
class Logic_10_Type : public PlugIn<Logic_10_Type, OwnBrushLogic> {
public:
    /// Applies at once, even to a stroke under way.
    void updateIndex(long index) override;

    virtual int getType() const { return _type; }
    /// Applies from the next `updateIndex`.
    virtual void setType(int type) { _type = type; }

protected:
    std::string pictureOfItem() const override;

private:
    static const ClassBootLoader<Logic_10_Type> Logic_10_Typegd;

    int _type = 1;
};

/// The sponge. It can be told to paint instead of erasing.
class Logic_11_Remover : public PlugIn<Logic_11_Remover, Logic_11> {
public:
    SmearNode::PaintType getPaintType() const override { return _paintType; }
    virtual void setPaintType(SmearNode::PaintType type) { _paintType = type; }

private:
    static const ClassBootLoader<Logic_11_Remover> Logic_11_Removergd;

    SmearNode::PaintType _paintType = SmearNode::ERASE;
};
