#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <string>
#include <vector>

/// The base of the decorations that a player places: one finger drags it, two scale and turn it, and a
/// faint copy of its picture shines over it while it is held. Of each kind, one can be held at a time.
class PinchSprite : public engine::Sprite {
public:
    using Callback = std::function<void(engine::Object*)>;

    ~PinchSprite() override;

    using Sprite::init;
    /// False when the picture does not load. Touch starts disabled.
    [[nodiscard]] virtual bool init(const std::string& path);

    virtual float getMinScale() const { return _minScale; }
    virtual void setMinScale(float scale) { _minScale = scale; }
    virtual float getMaxScale() const { return _maxScale; }
    virtual void setMaxScale(float scale) { _maxScale = scale; }

    virtual bool touchBegan(engine::Touch& touch);
    virtual void touchMoved(engine::Touch& touch);
    virtual void touchEnded(engine::Touch& touch);
    virtual void touchcancel(engine::Touch& touch);

    /// Either way the sprite lets go of the fingers that hold it.
    virtual void setTouchEnable(bool enabled);

    /// The area, in world points, in which a released sprite stays.
    void setactiveRect(const engine::Rect& rect) { _activeRect = rect; }

    /// Moves the anchor under a world point without moving the sprite on screen.
    void achorMagic(engine::Vec2 worldPoint);

    /// The unrotated rectangle, in world points.
    engine::Rect getViewRect() const;

    /// Called with the sprite when it is released outside its active rectangle.
    Callback deleteCallback;
    std::string imagePath;

protected:
    /// `isKindHeld` is the derived class's own flag, which is true while one of its sprites is held.
    explicit PinchSprite(bool& isKindHeld) : _isKindHeld(isKindHeld) {}

    /// A first finger has taken hold of the sprite.
    virtual void onPickedUp() {}

private:
    void initData(const std::string& path);
    bool claim(engine::Touch& touch);
    void pickUp(engine::Touch& touch);
    bool letGo(engine::Touch& touch);
    void startPinch();
    void pinch();
    engine::Vec2 getFingerSpan() const;
    engine::Rect getHitRect() const;

    bool& _isKindHeld;
    float _minScale = 0.3f;
    float _maxScale = 1.2f;
    /// At most two, in the order they began.
    std::vector<engine::Handle<engine::Touch>> _touches;
    float _startDistance = 0;
    float _startScale = 1;
    float _startAngle = 0;
    float _startRotation = 0;
    engine::Sprite* _highlight = nullptr;
    engine::Rect _activeRect;
};
