#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// A fade from the running scene through a colour to another. Hand it to the director in that scene's
/// place. While it plays it is the running scene, both scenes are on stage, and touches are off.
class Transition : public Scene {
public:
    /// Null without a scene to fade to.
    static Transition* createFade(float duration, Scene* incoming, Color3 through = kBlack);

    Transition(float duration, Scene* incoming, Color3 through);

    Scene* getIncomingScene() const { return _incoming; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    friend class Director;

    void advance(float seconds) { _elapsed += seconds; }
    bool hasRunOut() const;

    Handle<Scene> _incoming;
    Handle<Scene> _outgoing; ///< Null when the game starts with a fade.
    Node* _veil;
    float _duration;
    float _elapsed = 0;
};

} // namespace engine
