#include "engine/scene/View.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

ContextAttributes& View::contextAttributes() {
    static ContextAttributes attributes;
    return attributes;
}

Size View::getFrameSize() const {
    return director().getViewport().size;
}

void View::setDesignResolution(Size points) {
    const Size frame = getFrameSize();
    const float scale = std::max(frame.width / points.width, frame.height / points.height);
    const Size visible = frame / scale;

    // A design area of the frame's own shape must come back exactly, not with a rounding error.
    constexpr float kRoundingError = 0.01f;
    const bool fits = glm::distance(visible.toVec2(), points.toVec2()) < kRoundingError;
    director().setVisibleSize(fits ? points : visible);
}

} // namespace engine
