/*
 * Darkens the scene except for a hole over one target, steps through tips, then shows a pointing
 * hand until the target is tapped. Each static show function ends in
 * showGuideWithMaskNodeWithTipWords, which puts the overlay into an inverted clipping node and
 * hangs that on the parent. The tip panel and the hand go into the parent itself, so the hole does
 * not cut them, but removing the overlay does not remove them either. Control runs from
 * initWithGuideNode through the tips, if there are any, to showHandClickAnimation, and ends in
 * touchEnd, which runs the finish callback once.
 */
#include "scene/map/GuideLayer.h"

#include "component/helper/GXHelper.h"
#include "depends/itemstore/CSVParse.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

#include <limits>
#include <utility>

using namespace engine;

namespace {

constexpr Color4 kShade{0, 0, 0, 160};
constexpr int kOverlayZ = 32767;
// The tip panel and the hand are siblings of the cut-out, so they need a higher order than
// kOverlayZ to be drawn above the shade.
constexpr int kTopmostZ = std::numeric_limits<int>::max();
constexpr const char* kTipLayout = "res/map_guide.vlb";
// Holds true once the tips were finished or skipped, whatever the key says. A missing entry reads
// as false, and the voice then plays.
constexpr const char* kTipsHeardKey = "isFirstGuideword";

// Null when the target's picture cannot be captured. initWithGuideNode then refuses, and nothing
// is added to the parent.
Node* maskOf(Node* target) {
    const RenderTexture* picture = GXHelper::getInstance()->captureNodeImage(target);
    Sprite* mask = picture ? Sprite::createWithTexture(picture->getTexture()) : nullptr;
    if (mask) {
        // The captured picture is upside down, so without the flip the hole would be the target's
        // mirror image.
        mask->setFlippedY(true);
        mask->setPosition(target->convertToWorldSpace(target->getContentSize().center()));
    }
    return mask;
}

// An empty path or an unreadable table gives no words, and the guide then starts with the hand.
// Row 0 is not read as a tip, so a table of 4 rows gives 3 tips.
GuideLayer::Words readTipWords(const std::string& tablePath) {
    GuideLayer::Words words;
    if (const CSVParse* table = tablePath.empty() ? nullptr : CSVParse::create(tablePath)) {
        for (unsigned row = 1; row < table->getRows(); ++row) {
            words.emplace_back(table->getDatas(row, "value"));
        }
    }
    return words;
}

} // namespace

void GuideLayer::showGuideOnNodeWithTipConfig(Node* parent, Node* target, const std::string& tablePath) {
    showGuideWithMaskNodeWithTipConfig(parent, maskOf(target), tablePath);
}

void GuideLayer::showGuideOnNodeWithTipWords(Node* parent, Node* target, Words words) {
    showGuideWithMaskNodeWithTipWords(parent, maskOf(target), std::move(words));
}

void GuideLayer::showGuideWithMaskNodeWithTipConfig(Node* parent, Node* mask, const std::string& tablePath) {
    showGuideWithMaskNodeWithTipWords(parent, mask, readTipWords(tablePath));
}

void GuideLayer::showGuideWithMaskNodeWithTipWords(Node* parent, Node* mask, Words words) {
    ClippingNode* cutOut = ClippingNode::create(mask);
    // Inverted, the shade is drawn where the mask is not. With the threshold at 0, the mask's
    // fully transparent pixels cut nothing, so the hole follows the outline and not the bounding
    // box.
    cutOut->setInverted(true);
    cutOut->setAlphaThreshold(0);
    // Removing the cut-out takes the overlay along, since the overlay is its child.
    const auto removeOverlay = guarded(cutOut, [cutOut] { cutOut->removeFromParent(); });
    if (GuideLayer* overlay = createWithGuideNode(parent, mask, removeOverlay, std::move(words))) {
        cutOut->addChild(overlay);
        parent->addChild(cutOut, kOverlayZ);
    }
}

GuideLayer* GuideLayer::createWithGuideNode(Node* parent, Node* target, FinishCallback onFinished,
                                            Words words) {
    return createWith<GuideLayer>(&GuideLayer::initWithGuideNode, parent, target, std::move(onFinished),
                                  std::move(words));
}

bool GuideLayer::initWithGuideNode(Node* parent, Node* target, FinishCallback onFinished, Words words) {
    if (!initWithColor(kShade) || !target || !parent) {
        return false;
    }
    _tipWords = std::move(words);
    _onFinished = std::move(onFinished);
    _host = parent;
    _target = target;
    // Measured once and used for each later touch, so the target has to stay where it is while the
    // guide is up.
    _targetRect = GXHelper::getInstance()->getNodeRect(target);

    _touchListener = make<TouchListener>(true);
    _touchListener->onBegan = std::bind_front(&GuideLayer::touchBegin, this);
    _touchListener->onMoved = std::bind_front(&GuideLayer::touchMove, this);
    _touchListener->onEnded = std::bind_front(&GuideLayer::touchEnd, this);
    _touchListener->onCancelled = std::bind_front(&GuideLayer::touchCancel, this);
    addListener(_touchListener);

    if (_tipWords.empty()) {
        showHandClickAnimation();
    } else {
        loadTipModelAndWords();
    }
    return true;
}

void GuideLayer::onEnterTransitionFinished() {
    ColorLayer::onEnterTransitionFinished();
    // There is a timeline only if the tip panel was set up. The callback clears itself before it
    // starts the looping "standby", whose own last frame would otherwise call it again.
    if (ui::Timeline* timeline = _tipTimeline) {
        timeline->setLastFrameCallback([timeline] {
            timeline->clearLastFrameCallback();
            timeline->play("standby", true);
        });
        timeline->play("in", false);
    }
}

// Claims touches outside the target too, which keeps them from what lies below. A touch that
// starts on the target must get through to it, so swallowing is switched off for that case.
bool GuideLayer::touchBegin(Touch& touch) {
    if (_targetRect.contains(touch.getLocation())) {
        _touchListener->setSwallows(false);
    }
    return true;
}

void GuideLayer::touchEnd(Touch& touch) {
    // Only the place of release counts. An empty callback means that the guide has finished
    // already.
    if (!_onFinished || !_targetRect.contains(touch.getLocation())) {
        return;
    }
    if (_hand) {
        _hand->removeFromParent();
    }
    // The callback is taken out of the member before it runs, because it can remove the overlay
    // while this method is still on the stack. Nothing may use the members after it.
    std::exchange(_onFinished, {})();
}

void GuideLayer::loadTipModelAndWords() {
    _tipPanel = GXHelper::getInstance()->loadVLB(kTipLayout);
    _tipText = findView<ui::Text>(_tipPanel, "Text_1");
    _skipButton = findView<ui::Button>(
        _tipPanel, "btn_skip", guarded(this, std::bind_front(&GuideLayer::onSkipButtonClicked, this)));
    // Checked before the panel is added, so that an incomplete layout never shows up in the
    // parent.
    if (!_host || !_tipText || !_skipButton) {
        showHandClickAnimation();
        return;
    }
    _host->addChild(_tipPanel, kTopmostZ);
    _tipTimeline = GXHelper::getInstance()->getActionTimeLine(kTipLayout, _tipPanel);
    if (Node* skipCaption = findView<Node>(_tipPanel, "skip_ScrollView")) {
        skipCaption->setVisible(false);
    }
    listenOnTipPanel();
    loadNextTipWords();
}

void GuideLayer::listenOnTipPanel() {
    // The panel is no child of the overlay, and could outlive it.
    auto* listener = make<TouchListener>(true);
    // When the guide is gone the answer is false, and the panel claims no touch.
    listener->onBegan = [self = Weak<GuideLayer>(this)](Touch& touch) {
        return self && self->tipTouchBegin(touch);
    };
    listener->onMoved = guarded(this, std::bind_front(&GuideLayer::tipTouchMove, this));
    listener->onEnded = guarded(this, std::bind_front(&GuideLayer::tipTouchEnd, this));
    listener->onCancelled = guarded(this, std::bind_front(&GuideLayer::tipTouchCancel, this));
    _tipPanel->addListener(listener);
}

// tipTouchBegin uses this to leave the button its own touches, and tipTouchEnd to keep a finger
// released over the button from turning the tip.
bool GuideLayer::isOnSkipButton(const Touch& touch) const {
    return _skipButton && GXHelper::getInstance()->getNodeRect(_skipButton).contains(touch.getLocation());
}

void GuideLayer::tipTouchEnd(Touch& touch) {
    if (!isOnSkipButton(touch)) {
        loadNextTipWords();
    }
}

// With 2 tips, the set-up shows the first, one tap shows the second, and the next tap finds
// _shownTips at 2 and finishes.
void GuideLayer::loadNextTipWords() {
    if (!_tipText || _shownTips >= _tipWords.size()) {
        finishTips();
        return;
    }
    // The count goes up here, so the sound's number below starts at 1: the first tip plays
    // map_leadinline1.mp3.
    _tipText->setText(_tipWords[_shownTips++]);
    if (!userDefaults().getBool(kTipsHeardKey, false)) {
        // Cuts off the previous tip's voice when the player taps on before it has ended.
        LQAudioUtil::getInstance()->stopAllEffect();
        LQAudioUtil::getInstance()->playEffect("sounds/voice/map_leadinline" + std::to_string(_shownTips) +
                                               ".mp3");
    }
}

void GuideLayer::onSkipButtonClicked(Object*, TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        finishTips();
        // Silences the tip's voice. It has to come before the click, which it would stop as well.
        LQAudioUtil::getInstance()->stopAllEffect();
        LQAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3");
    }
}

// Reached by the last tip or the skip button. A guide that goes straight to the hand does not come
// here and leaves the key as it was.
void GuideLayer::finishTips() {
    showHandClickAnimation();
    userDefaults().setBool(kTipsHeardKey, true);
    userDefaults().flush();
}

void GuideLayer::showHandClickAnimation() {
    if (_tipPanel) {
        _tipPanel->removeFromParent();
    }
    // Keeps a second call from adding another hand.
    if (_hand || !_host) {
        return;
    }
    _hand = GXHelper::getInstance()->loadRunVLBAction("res/click.vlb", "click", true);
    if (_hand) {
        _hand->setPosition(_target->getPosition());
        _host->addChild(_hand, kTopmostZ);
    }
}
