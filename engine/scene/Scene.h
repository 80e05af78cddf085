#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// The root of one screen's nodes: what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return make<Scene>(); }

    /// A new scene around one layer.
    static Scene* createAround(Node* layer) {
        Scene* scene = create();
        scene->addChild(layer);
        return scene;
    }
};

} // namespace engine
