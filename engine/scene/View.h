#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {

/// The bits of each buffer that the game wants in its GL context.
struct ContextAttributes {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 0;
    int depth = 0;
    int stencil = 8;
};

/// The game's side of the window: how many points the frame's pixels stand for.
class View : public Object {
public:
    static View* create(std::string name) { return make<View>(std::move(name)); }

    /// Set by the game before there is a context, and read by the host when it makes one.
    static ContextAttributes& contextAttributes();

    explicit View(std::string name) : _name(std::move(name)) {}

    const std::string& getName() const { return _name; }

    /// In pixels.
    Size getFrameSize() const;

    /// The no-border policy: the design area is scaled evenly until it covers the frame, and what sticks
    /// out is cut off. Until this is called, a point is a pixel.
    void setDesignResolution(Size points);

private:
    std::string _name;
};

} // namespace engine
