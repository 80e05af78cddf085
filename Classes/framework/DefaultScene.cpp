/*
 * Shows a logo on white and calls a delegate when its timed actions end. The normal splash starts
 * its sequence during initialisation; gifLastFrameCallBack is a second ending, with its own logo
 * and sound. Both put a transparent logo on the layer and run their sequence on it, so the
 * delegate waits for that node's actions.
 */
#include "framework/DefaultScene.h"

#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {
constexpr float kFadeInSeconds = 2;
constexpr float kHoldSeconds = 0.75f;
} // namespace

Scene* DefaultScene::sceneWithDelegate(Delegate delegate) {
    return Scene::createAround(createWithDelegate(std::move(delegate)));
}

DefaultScene* DefaultScene::createWithDelegate(Delegate delegate) {
    return createWith<DefaultScene>(&DefaultScene::initWithDelegate, std::move(delegate));
}

DefaultScene::~DefaultScene() {
    // The children go first, so that textures held by just this splash count as unused in the next
    // line.
    removeAllChildren();
    textures().removeUnused();
}

bool DefaultScene::initWithDelegate(Delegate delegate) {
    if (!Layer::init()) {
        return false;
    }
    setDelegate(std::move(delegate));
    addChild(ColorLayer::create(withAlpha(kWhite)));
    addHiddenLogo("bg/logo.png", {})
        ->runAction(act::sequence(act::fadeIn(kFadeInSeconds), act::delay(kHoldSeconds),
                                  act::call([this] { callIfSet(_delegate); })));
    return true;
}

void DefaultScene::gifLastFrameCallBack(Node* animatedPicture) {
    LQAudioUtil::getInstance()->stopBackGroundMusic();
    const auto playJingle = [] { LQAudioUtil::getInstance()->playEffect("sound/default/titlesound.mp3"); };
    // The picture is held weakly, because it may be gone when the sequence ends, or be removed by
    // the delegate, which is called before the check.
    const auto finish = [this, picture = Weak<Node>(animatedPicture)] {
        callIfSet(_delegate);
        if (picture) {
            picture->removeFromParent();
        }
    };
    // The jingle plays after 1 s, the fade takes 2 s, and the finish comes 2 s later: about 5 s in
    // all.
    addHiddenLogo("bg/default/telvane_logo.png", {0, -250})
        ->runAction(act::sequence(act::callAfter(1, playJingle), act::fadeIn(kFadeInSeconds),
                                  act::callAfter(2, finish)));
}

/// Without its picture the logo is an empty sprite, which still times the splash.
Node* DefaultScene::addHiddenLogo(const char* path, Vec2 offsetFromCentre) {
    Sprite* logo = Sprite::create();
    logo->setImage(path);
    logo->setPosition(getContentSize().center() + offsetFromCentre);
    // Starts invisible, so that the callers' fadeIn has something to reveal.
    logo->setOpacity(0);
    addChild(logo);
    return logo;
}
