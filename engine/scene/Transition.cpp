/*
 * Draws one of two scenes under a veil of colour that is opaque at the midpoint, which hides the
 * swap between them.
 */
#include "engine/scene/Transition.h"

#include "engine/motion/Action.h"
#include "engine/scene/ColorLayer.h"

#include <cmath>

namespace engine {

Transition* Transition::createFade(float duration, Scene* incoming, Color3 through) {
    return incoming ? make<Transition>(duration, incoming, through) : nullptr;
}

Transition::Transition(float duration, Scene* incoming, Color3 through)
    : _incoming(incoming), _veil(ColorLayer::create(withAlpha(through, 0))), _duration(duration) {
    addChild(_veil);
}

void Transition::visit(Renderer& renderer, const Affine& parentToWorld) {
    // A zero duration already counts as run out, so it is never divided by.
    const float progress = hasRunOut() ? 1 : _elapsed / _duration;
    if (Scene* shown = progress < 0.5f ? _outgoing : _incoming) {
        shown->visit(renderer, parentToWorld);
    }
    // The veil is clear at progress 0, half opaque at 0.25, full at 0.5 and clear again at 1.
    _veil->setOpacity(toChannel(kOpaque * (1 - std::abs(2 * progress - 1))));
    Scene::visit(renderer, parentToWorld);
}

bool Transition::hasRunOut() const {
    return _elapsed + kTimeTolerance >= _duration;
}

} // namespace engine
