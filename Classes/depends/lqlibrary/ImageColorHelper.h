#pragma once

#include "engine/core/Geometry.h"
#include "engine/files/Image.h"

/// Recolours a picture in place, in integer arithmetic. It tints nail polish and glitter.
class ImageColorHelper {
public:
    /// Turns the hue by degrees, and changes saturation and brightness by percent. Black stays black and
    /// alpha is kept. Returns `image`, or null when there is something to change and it has no pixels.
    static engine::Image* imageWithHSB(engine::Image* image, int hue, int saturation, int brightness);

    /// The pixel at column `point.x` and row `point.y`, from the top; transparent outside the picture.
    static engine::Color4 readImageRGBA(const engine::Image* image, engine::Vec2 point);
};
