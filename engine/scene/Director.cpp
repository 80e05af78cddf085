#include "engine/scene/Director.h"

#include "engine/core/MainQueue.h"
#include "engine/input/EventDispatcher.h"
#include "engine/motion/ActionRunner.h"
#include "engine/motion/Scheduler.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"

#include <algorithm>
#include <limits>

namespace engine {

namespace {

void freeWhatNothingHolds() {
    Object::drainPool();
    textures().finishRemovingUnused();
    Object::drainPool();
}

} // namespace

void Director::replaceScene(Scene* scene) {
    if (scene && !_stack.empty()) {
        _discarded.push_back(_stack.back());
        _stack.pop_back();
    }
    pushScene(scene);
}

void Director::pushScene(Scene* scene) {
    if (scene) {
        _pendingTransition = dynamic_cast<Transition*>(scene);
        _stack.emplace_back(_pendingTransition ? _pendingTransition->getIncomingScene() : scene);
    }
}

void Director::popScene() {
    if (_stack.size() <= 1) {
        end();
        return;
    }
    _discarded.push_back(_stack.back());
    _stack.pop_back();
    _pendingTransition = nullptr;
}

Scene* Director::getRunningScene() const {
    return _transition ? _transition.get() : _current.get();
}

bool Director::isSceneChangePending() const {
    return !_stack.empty() && _stack.back() != _current;
}

Node& Director::getOverlay() {
    if (!_overlay) {
        _overlay = Node::create();
        _overlay->setLocalZOrder(std::numeric_limits<int>::max());
        _overlay->onEnterStage();
        _overlay->onEnterTransitionFinished();
    }
    return *_overlay;
}

void Director::runFrame(float seconds) {
    if (_animating) {
        advance(seconds);
        draw();
        freeWhatNothingHolds();
    }
}

void Director::runFrameUnseen(float seconds) {
    if (_animating) {
        advance(seconds);
        freeWhatNothingHolds();
    }
}

void Director::draw() {
    renderer().beginFrame(_viewport, getVisibleSize());
    if (Scene* scene = getRunningScene()) {
        scene->visit(renderer(), {});
    }
    getOverlay().visit(renderer(), {});
    renderer().endFrame();
}

void Director::shutDown() {
    events().cancelTouches();
    if (_transition) {
        endTransition();
    }
    dismiss(std::exchange(_current, nullptr));
    _discarded.insert(_discarded.end(), _stack.rbegin(), _stack.rend());
    _stack.clear();
    cleanUpDiscardedScenes();
    if (_overlay) {
        _overlay->onExitStage();
        _overlay->cleanUp();
    }
    *this = Director();

    events().clear();
    scheduler().clear();
    spriteFrames().clear();
    Object::drainPool();
    renderer().shutDown();
    mainQueue().clear();
    Object::drainPool();
}

void Director::advance(float seconds) {
    mainQueue().runPosted();
    if (isSceneChangePending()) {
        changeScene();
    }
    actionRunner().advance(seconds);
    scheduler().advance(seconds);
    if (_transition) {
        _transition->advance(seconds);
        if (_transition->hasRunOut()) {
            endTransition();
            _current->onEnterTransitionFinished();
        }
    }
    cleanUpDiscardedScenes();
}

void Director::changeScene() {
    events().cancelTouches();
    if (_transition) {
        endTransition();
    }
    if (!isSceneChangePending()) {
        return; // Those two ran game code, which took the change back.
    }
    Scene* outgoing = _current;
    Scene* incoming = _stack.back();
    Transition* transition = std::exchange(_pendingTransition, nullptr);
    if (transition) {
        beginTransition(*transition);
        return;
    }
    dismiss(outgoing);
    _current = incoming;
    incoming->onEnterStage();
    incoming->onEnterTransitionFinished();
}

void Director::beginTransition(Transition& transition) {
    events().setTouchesEnabled(false);
    _transition = &transition;
    transition._outgoing = std::exchange(_current, transition._incoming);
    transition.onEnterStage();
    if (transition._outgoing) {
        transition._outgoing->onExitTransitionStarted();
    }
    _current->onEnterStage();
}

void Director::endTransition() {
    Transition* transition = _transition;
    if (Scene* outgoing = std::exchange(transition->_outgoing, nullptr)) {
        outgoing->onExitStage();
    }
    transition->onExitStage();
    transition->cleanUp();
    _transition = nullptr;
    events().setTouchesEnabled(true);
}

void Director::dismiss(Scene* scene) {
    if (scene) {
        scene->onExitTransitionStarted();
        scene->onExitStage();
    }
}

void Director::cleanUpDiscardedScenes() {
    for (Scene* scene : std::exchange(_discarded, {})) {
        if (std::ranges::find(_stack, scene, &Handle<Scene>::get) != _stack.end()) {
            continue;
        }
        if (scene->isOnStage()) {
            _discarded.emplace_back(scene);
        } else {
            scene->cleanUp();
        }
    }
}

Director& director() {
    static auto* const instance = new Director;
    return *instance;
}

} // namespace engine
