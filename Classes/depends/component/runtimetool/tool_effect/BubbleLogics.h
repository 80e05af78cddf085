#pragma once

// The logics that blow bubbles and those that wash them off. The bubbles are their results.

#include "depends/component/runtimetool/tool_effect/PaintLogics.h"

/// Lets the nodes fade and leave their parents, and empties the list.
void fadeAway(std::vector<engine::Handle<engine::Node>>& bubbles, float seconds);

/// Blows bubbles, of the picture that the bean's `targetPath` names, where the finger rubs over the opaque
/// pixels of a bone's picture.
class Logic_3 : public PlugIn<Logic_3, OperateLogic> {
public:
    void dataRefresh() override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void touchEnd(Vec2 point) override;
    void clearResults() override;

    virtual void createBubbles(Vec2 point);
    /// Ends the rest between two bubbles.
    void canCreateBubbles() { _canCreate = true; }
    bool isInRect(Vec2 point) const;
    /// Takes the sprite's picture, at that scale, as the shape.
    void readSpritePixels(const engine::Sprite* sprite, float scaleX = 1, float scaleY = 1);

protected:
    /// What gives the shape, and at which scale; null when the bone shows nothing suitable.
    virtual engine::Sprite* shapeSprite(const engine::Bone& bone) const;
    virtual Vec2 shapeScale(const engine::Bone&) const { return {1, 1}; }

    /// False while resting, and when the picture does not load.
    bool blowBubble(Vec2 point, int zOrder, float seconds, float finalScale);
    void rest();

private:
    static const ClassBootLoader<Logic_3> Logic_3gd;

    bool _canCreate = true;
    engine::Rect _shapeRect;
    engine::Image _shapeImage;
};

/// Foam: a bubble of random size for every move, behind the model.
class Logic_5_ext : public PlugIn<Logic_5_ext, Logic_3> {
public:
    void createBubbles(Vec2 point) override { blowFoam(point); }

protected:
    engine::Sprite* shapeSprite(const engine::Bone& bone) const override;
    bool blowFoam(Vec2 point);

private:
    static const ClassBootLoader<Logic_5_ext> Logic_5_extgd;
};

/// A limited amount of foam, on a shape that has its bone's scale.
class Logic_1_ext : public PlugIn<Logic_1_ext, Logic_5_ext> {
public:
    void createBubbles(Vec2 point) override;

protected:
    Vec2 shapeScale(const engine::Bone& bone) const override { return bone.getData().scale; }

private:
    static const ClassBootLoader<Logic_1_ext> Logic_1_extgd;
};

/// How a washing logic takes its time, in seconds.
struct WashTiming {
    float checkInterval;
    float pop;
    float fade;
};

/// Adds washing to the logic `Base`: during a stroke it pops those of its results that the water reaches.
template <class Base>
class Washing : public Base {
public:
    using Vec2 = engine::Vec2;

    void touchDown(Vec2 point) override;
    void touchMove(Vec2 previous, Vec2 current) override;
    void clearResults() override { fadeAway(this->_results, timing().fade); }

    void checkBubbles(float seconds);
    /// Whether water from the point reaches the node.
    virtual bool isCrossRect(const engine::Node* node, Vec2 point) const = 0;
    /// Takes nodes to wash off.
    void addNode(const std::vector<engine::Handle<engine::Node>>& nodes);

protected:
    virtual WashTiming timing() const = 0;

    /// Tries evenly spread points of the diagonal from the screen's left edge up to `point`.
    static bool crossesDiagonal(const engine::Node& node, Vec2 point, int samples);

private:
    Vec2 _touchPoint;
};

extern template class Washing<OperateLogic>;
extern template class Washing<Logic_2>;

/// Washes along a diagonal, down and to the left.
class Logic_4 : public PlugIn<Logic_4, Washing<OperateLogic>> {
public:
    bool isCrossRect(const engine::Node* node, Vec2 point) const override;

protected:
    WashTiming timing() const override { return {.checkInterval = 0.3f, .pop = 0.3f, .fade = 0.3f}; }

private:
    static const ClassBootLoader<Logic_4> Logic_4gd;
};

/// Washes along two jets while it wipes the canvas.
class Logic_2_ext : public PlugIn<Logic_2_ext, Washing<Logic_2>> {
public:
    bool isCrossRect(const engine::Node* node, Vec2 point) const override;
    void clearResults() override;

protected:
    WashTiming timing() const override { return {.checkInterval = 0.1f, .pop = 0.2f, .fade = 0.5f}; }

private:
    static const ClassBootLoader<Logic_2_ext> Logic_2_extgd;
};
