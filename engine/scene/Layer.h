#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node of the window's size. It scales and turns about its centre, but is placed by its lower left
/// corner until `setIgnoresAnchor(false)`.
class Layer : public Node {
public:
    static Layer* create();

    Layer();
};

} // namespace engine
