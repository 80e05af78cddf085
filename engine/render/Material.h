#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Blend.h"

namespace engine {

class Program;
class Texture;

/// What triangles are drawn with. Neighbours in drawing order that have the same cost one draw call.
struct Material {
    /// Null draws the vertex colours alone.
    const Texture* texture = nullptr;
    Blend blend{};
    /// Null multiplies the texture by the vertex colours.
    const Program* program = nullptr;
    /// Lower is drawn first, whatever the order of queueing. Pass the node's global z-order.
    float globalZ = 0;
};

struct Vertex {
    Vec2 position;
    /// 0 to 1, from the top left of a picture.
    Vec2 texCoord;
    /// Premultiplied: see `premultiplied`.
    Color4 color;
};

/// A rectangle of a texture, shown on a rectangle of a node.
struct Patch {
    /// In the node's space.
    Rect area;
    /// In texels, from the top left of the picture. Without a texture it is not used.
    Rect texels{};
    /// Premultiplied; opaque white leaves the picture as it is.
    Color4 color{};
    bool flippedX = false;
    bool flippedY = false;
};

/// The vertex colour for a tint at an opacity.
constexpr Color4 premultiplied(Color3 color, std::uint8_t opacity) {
    return {multiplyChannels(color.r, opacity), multiplyChannels(color.g, opacity),
            multiplyChannels(color.b, opacity), opacity};
}

} // namespace engine
