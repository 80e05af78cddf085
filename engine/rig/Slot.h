#pragma once

#include "engine/core/Color.h"
#include "engine/render/Blend.h"

#include <string>

namespace engine {

class Attachment;

/// A place in a skeleton's drawing order, which shows one attachment or none. What is set here stays until an
/// animation that keys this slot sets it anew.
struct Slot {
    std::string name;
    /// Its place among the skeleton's slots.
    std::size_t index = 0;
    std::size_t bone = 0;
    /// Tints and fades the attachment; not premultiplied.
    Color4F color;
    Blend blend;
    Attachment* attachment = nullptr;
    /// The name of the attachment that it shows at rest; empty for none.
    std::string restAttachment;
};

} // namespace engine
