#pragma once

#include "engine/scene/Scene.h"

/// The splash: the logo fades in on white, and then the delegate is called.
class DefaultScene : public engine::Layer {
public:
    using Delegate = std::function<void()>;

    static engine::Scene* sceneWithDelegate(Delegate delegate);
    static DefaultScene* createWithDelegate(Delegate delegate);

    ~DefaultScene() override;

    bool initWithDelegate(Delegate delegate);

    /// The ending for a splash that shows an animated picture: the maker's logo, then the delegate.
    void gifLastFrameCallBack(Node* animatedPicture);

    virtual Delegate getDelegate() const { return _delegate; }
    virtual void setDelegate(Delegate delegate) { _delegate = std::move(delegate); }

private:
    Node* addHiddenLogo(const char* path, engine::Vec2 offsetFromCentre);

    Delegate _delegate;
};
