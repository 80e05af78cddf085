#pragma once

#include "engine/files/Image.h"
#include "engine/input/Listeners.h"
#include "engine/scene/Sprite.h"

/// A picture that a drag cuts in two. It leaves the two pieces in its parent, and removes itself.
class FruitSprite : public engine::Sprite {
public:
    /// Null when the picture does not load.
    [[nodiscard]] static FruitSprite* create(std::string_view path);

    bool initWithFile(std::string_view path) override;

    virtual bool touchBegan(engine::Touch& touch);
    virtual void touchMoved(engine::Touch&) {}
    virtual void touchEnded(engine::Touch& touch);
    virtual void touchcancel(engine::Touch& touch) { touchEnded(touch); }

    /// Cuts along the line y = kx + c of the picture's pixels.
    void createChip(float k, float c);

private:
    void leaveChip(const engine::Image& pixels, float offsetY);

    engine::Handle<engine::TouchListener> touchListener;
    engine::Image sourceImage;
};
