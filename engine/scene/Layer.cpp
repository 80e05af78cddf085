/*
 * Gives a new node the director's visible size and a centred anchor that its position ignores.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer* Layer::create() {
    return make<Layer>();
}

Layer::Layer() {
    Node::setContentSize(director().getVisibleSize());
    setAnchorPoint({0.5f, 0.5f});
    setIgnoresAnchor(true);
}

} // namespace engine
