/*
 * Builds a layer from a layout file, ties its buttons, check boxes and animations to code, and
 * leaves subclasses to answer the clicks. A VLB layout is sized to the screen, has its controls
 * bound and gets a timeline, which the animation methods play if it is there. Clicks that arrive
 * at onClick or onCBClick pass to a stored callback, or else to the overridable handler, and then
 * sound the control's own effect.
 */
#include "framework/StudioLayer.h"

#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/ui/AudioComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/ScreenGlobals.h"

using namespace engine;
using vellFramework::SCREEN_SIZE;

namespace {

constexpr int kLayoutZ = 100;
constexpr float kBackgroundScale = 1.05f;

template <class Kind, class Step>
void forEachOfKind(Node* node, const Step& step) {
    if (!node) {
        return;
    }
    // A match does not end the descent, so controls nested inside other controls are found too, as
    // is the starting node itself.
    if (auto* match = dynamic_cast<Kind*>(node)) {
        step(*match);
    }
    for (Node* child : node->getChildren()) {
        forEachOfKind<Kind>(child, step);
    }
}

} // namespace

StudioLayer* StudioLayer::createWithVLB(const std::string& path) {
    return createWith<StudioLayer>(&StudioLayer::initWithVLBFile, path);
}

StudioLayer* StudioLayer::create(const std::string& jsonPath) {
    return createWith<StudioLayer>(&StudioLayer::initWithFile, jsonPath);
}

bool StudioLayer::initWithVLBFile(const std::string& path) {
    if (!VFLayer::init()) {
        return false;
    }
    _rootNode = ui::loadLayout(path);
    if (_rootNode) {
        _rootNode->setContentSize(SCREEN_SIZE);
        ui::layOut(*_rootNode);
        addToUILayer(_rootNode, kLayoutZ);
        setClickForBtns(_rootNode);
        setClickForCheckBoxs(_rootNode);
        _actionTimeline = ui::loadTimeline(path);
        _rootNode->runAction(_actionTimeline);
    }
    // Succeeds even when no layout was loaded, so a subclass must check _rootNode or the views it
    // needs.
    return true;
}

bool StudioLayer::initWithFile(const std::string& jsonPath) {
    if (!VFLayer::init()) {
        return false;
    }
    // Unlike the VLB way, this binds no clicks and loads no timeline.
    _rootNode = ui::loadJsonLayout(jsonPath);
    addToUILayer(_rootNode, kLayoutZ);
    return true;
}

void StudioLayer::setBackground(const std::string& path) {
    // Later calls change the picture and keep the sprite's scale and position. If creation failed
    // before, there is no sprite and the next call tries again.
    if (_bgSprite) {
        _bgSprite->setImage(path);
        return;
    }
    _bgSprite = Sprite::create(path);
    if (_bgSprite) {
        _bgSprite->setScale(kBackgroundScale);
        _bgSprite->setPosition(SCREEN_SIZE.center());
        addToBgLayer(_bgSprite);
    }
}

// A callback passed in replaces onClick altogether, so these buttons also lose the effect sound
// that onClick plays.
void StudioLayer::setClickForBtns(Node* node, const TouchCallback& callback) {
    const TouchCallback own = ownClicks(&StudioLayer::onClick);
    forEachOfKind<ui::Button>(
        node, [&](ui::Button& button) { button.setTouchCallback(callback ? callback : own); });
}

void StudioLayer::setClickForCheckBoxs(Node* node, const CheckBoxCallback& callback) {
    const CheckBoxCallback own = guarded(this, std::bind_front(&StudioLayer::onCBClick, this));
    forEachOfKind<ui::CheckBox>(node,
                                [&](ui::CheckBox& box) { box.setEventCallback(callback ? callback : own); });
}

void StudioLayer::setBtnClickCall(Node* node, const TouchCallback& callback) {
    if (!node) {
        return;
    }
    // Only direct children are bound, and an empty callback is passed on as it is, with no
    // fallback to onClick.
    for (Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<ui::Button*>(child)) {
            button->setTouchCallback(callback);
        }
    }
}

void StudioLayer::setMusicClick(const std::string& name) {
    bindMusicBox(name, playEffectByNode);
}

void StudioLayer::setMusicClick(const std::string& name, const std::string& soundPath) {
    bindMusicBox(name, [soundPath](Node*) { LQAudioUtil::getInstance()->playEffect(soundPath); });
}

void StudioLayer::bindMusicBox(const std::string& name, std::function<void(Node*)> playClick) {
    if (auto* box = findViewByName<ui::CheckBox>(_rootNode, name)) {
        // Takes the place of the onCBClick binding made at load. Audio is switched first, so the
        // click sound is played under the new setting.
        box->setEventCallback([box, playClick = std::move(playClick)](Object*, CheckBoxEvent) {
            LQAudioUtil::getInstance()->switchAllAudio();
            playClick(box);
        });
        box->setSelected(!LQAudioUtil::getInstance()->getAudioState());
    }
}

void StudioLayer::playAnimation(std::string_view name, bool loop) {
    if (_actionTimeline) {
        _actionTimeline->play(name, loop);
    }
}

void StudioLayer::playAnimationThen(std::string_view name, std::function<void()> then) {
    // A missing animation counts as finished, so playOutThenRemove still removes a layer that has
    // no "out".
    if (!_actionTimeline || !_actionTimeline->hasAnimation(name)) {
        callIfSet(then);
        return;
    }
    _actionTimeline->play(name, false);
    _actionTimeline->setLastFrameCallback(guarded(this, [this, then = std::move(then)] {
        // Cleared so that the follow-up runs once; the standby loop that playInThenStandby starts
        // would otherwise set it off again at its last frame.
        _actionTimeline->clearLastFrameCallback();
        callIfSet(then);
    }));
}

void StudioLayer::playOutThenRemove() {
    playAnimationThen("out", [this] { removeFromParent(); });
}

void StudioLayer::playInThenStandby() {
    playAnimationThen("in", [this] { playAnimation("standby", true); });
}

void StudioLayer::onClick(Object* sender, TouchPhase phase) {
    if (_touchCallback) {
        callIfSet(_touchCallback, sender, phase);
    } else {
        onButtonClick(sender, phase);
    }
    // The handler gets each phase, but the sound belongs to the end of the touch alone.
    if (phase == TouchPhase::Ended) {
        playEffectByNode(dynamic_cast<Node*>(sender));
    }
}

void StudioLayer::onCBClick(Object* sender, CheckBoxEvent event) {
    if (_checkBoxCallback) {
        callIfSet(_checkBoxCallback, sender, event);
    } else {
        onCheckBoxClick(sender, event);
    }
    playEffectByNode(dynamic_cast<Node*>(sender));
}

void StudioLayer::onButtonClick(Object*, TouchPhase) {
    logDebug("do something here...");
}

void StudioLayer::onCheckBoxClick(Object*, CheckBoxEvent) {
    logDebug("do something here...");
}

void StudioLayer::playEffectByNode(Node* node) {
    // The node that carries the sound and the component on it share one name: for "btn_rateit"
    // both are "btn_rateit_Audio". If either is lacking, or audio or effects are turned off,
    // nothing sounds.
    const std::string key = nameOf(node) + "_Audio";
    const Node* carrier = findView<Node>(node, key);
    const auto* sound = carrier ? dynamic_cast<ui::AudioComponent*>(carrier->getComponent(key)) : nullptr;
    const LQAudioUtil* settings = LQAudioUtil::getInstance();
    if (sound && settings->getAudioState() && settings->getEffectState()) {
        sound->playEffect();
    }
}
