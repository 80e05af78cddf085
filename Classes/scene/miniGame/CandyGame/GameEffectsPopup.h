#pragma once

#include "engine/scene/Layer.h"

/// A word of praise over the candy board for a move that cleared many candies. It removes itself.
class GameEffectsPopup : public engine::Layer {
public:
    /// Null, and nothing shows, for five candies or fewer.
    static GameEffectsPopup* show(int cleared);

    using Layer::init;
    bool init(int cleared);

private:
    engine::Handle<Node> _rootNode;
};
