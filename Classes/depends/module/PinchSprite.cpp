/*
 * Turns touches into dragging, scaling and turning a sprite. A finger is first claimed; the number
 * of fingers then held decides what a move does. One finger shifts the position by its delta,
 * while two are compared with the distance, angle, scale and rotation noted when the pinch began.
 * The flag shared by the sprites of a kind is raised with the first finger and dropped with the
 * last, or when touch is switched on or off.
 */
#include "depends/module/PinchSprite.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr std::uint8_t kHighlightOpacity = 60;
constexpr std::size_t kPinchFingers = 2;

float angleOf(Vec2 line) {
    return std::atan2(line.y, line.x);
}

/// A node that is given a new z goes in front of the siblings that have it already.
void bringToFront(Node& node) {
    const int z = node.getLocalZOrder();
    // The detour leaves the z as it was and changes just the order among siblings of equal z.
    node.setLocalZOrder(z + 1);
    node.setLocalZOrder(z);
}

// The default argument is evaluated where the call stands, so the log names the calling method.
void trace(const std::string& values, const char* operation = __builtin_FUNCTION()) {
    logDebug("%s : %s", operation, values.c_str());
}

} // namespace

PinchSprite::~PinchSprite() {
    // A sprite destroyed while held must drop the shared flag, or its kind could not be picked up
    // again.
    PinchSprite::setTouchEnable(false);
}

bool PinchSprite::init(const std::string& path) {
    if (!initWithFile(path)) {
        return false;
    }
    initData(path);
    return true;
}

void PinchSprite::initData(const std::string& path) {
    imagePath = path;
    _highlight = Sprite::createWithTexture(getTexture());
    _highlight->setPosition(getContentSize().center());
    _highlight->setGlobalZOrder(1);
    _highlight->setOpacity(kHighlightOpacity);
    _highlight->setVisible(false);
    addChild(_highlight);
}

void PinchSprite::setTouchEnable(bool enabled) {
    removeAllListeners();
    // The end of these touches will never be heard, and would leave the whole kind stuck.
    if (!_touches.empty()) {
        // A sprite that holds no finger leaves the flag alone, since a sibling may be the one
        // held.
        _touches.clear();
        _isKindHeld = false;
    }
    if (!enabled) {
        return;
    }
    auto* touchListener = make<TouchListener>(true);
    touchListener->onBegan = [this](Touch& touch) { return touchBegan(touch); };
    touchListener->onMoved = [this](Touch& touch) { touchMoved(touch); };
    touchListener->onEnded = [this](Touch& touch) { touchEnded(touch); };
    touchListener->onCancelled = [this](Touch& touch) { touchcancel(touch); };
    addListener(touchListener);
}

bool PinchSprite::touchBegan(Touch& touch) {
    if (!isVisibleInTree()) {
        return false;
    }
    const bool claimed = claim(touch);
    if (_touches.size() == 1) {
        // With the anchor under the first finger, a later pinch scales and turns the sprite about
        // that point.
        achorMagic(touch.getLocation());
    } else if (_touches.size() == kPinchFingers) {
        startPinch();
    }
    trace(formatText("touch point count %ld", std::ssize(_touches)));
    trace(formatText("return valeue %d", claimed));
    return claimed;
}

bool PinchSprite::claim(Touch& touch) {
    if (_touches.empty()) {
        if (_isKindHeld || !getHitRect().contains(touch.getLocation())) {
            return false;
        }
        pickUp(touch);
        return true;
    }
    if (_touches.size() == kPinchFingers) {
        return false;
    }
    // The second finger may land anywhere, even off the sprite. The test keeps one touch from
    // being counted twice.
    if (_touches.front() != &touch) {
        _touches.emplace_back(&touch);
    }
    return true;
}

void PinchSprite::pickUp(Touch& touch) {
    _isKindHeld = true;
    _touches.emplace_back(&touch);
    onPickedUp();
    bringToFront(*this);
    _highlight->setVisible(true);
}

void PinchSprite::touchMoved(Touch& touch) {
    if (_touches.size() == 1) {
        // When one finger of a pinch lifts, the other drags on from here by its delta, without a
        // jump.
        setPosition(getPosition() + touch.getDelta());
    } else if (_touches.size() == kPinchFingers) {
        pinch();
    }
}

void PinchSprite::touchEnded(Touch& touch) {
    if (!letGo(touch)) {
        return;
    }
    _highlight->setVisible(false);
    if (deleteCallback && !_activeRect.intersects(getHitRect())) {
        // This comes last, so nothing of the sprite is used after its owner has dealt with it.
        deleteCallback(this);
    }
}

void PinchSprite::touchcancel(Touch& touch) {
    letGo(touch);
}

/// True when that was the last finger on the sprite.
bool PinchSprite::letGo(Touch& touch) {
    if (std::erase(_touches, &touch) == 0 || !_touches.empty()) {
        return false;
    }
    _isKindHeld = false;
    return true;
}

void PinchSprite::startPinch() {
    _startDistance = glm::length(getFingerSpan());
    _startAngle = angleOf(getFingerSpan());
    _startScale = getScale();
    _startRotation = getRotation();
}

void PinchSprite::pinch() {
    const Vec2 span = getFingerSpan();
    // Two fingers that began on one point give no distance to compare with.
    if (_startDistance > 0) {
        const float scale = _startScale * glm::length(span) / _startDistance;
        // From scale 0.5 with fingers 100 apart, a span of 200 gives 1.0, and 300 would give 1.5
        // but is held to a maximum of 1.2.
        setScale(std::min(std::max(scale, _minScale), _maxScale));
    }
    const float degrees = toDegrees(angleOf(span));
    trace(formatText("%f,%f,%f", _startRotation, degrees, _startAngle));
    // The rotation runs against the finger angle: from rotation 10, fingers turning from 0 to 30
    // degrees give 10 - 30 + 0 = -20.
    setRotation(_startRotation - degrees + toDegrees(_startAngle));
}

Vec2 PinchSprite::getFingerSpan() const {
    return _touches.back()->getLocation() - _touches.front()->getLocation();
}

Rect PinchSprite::getHitRect() const {
    Rect box = getBoundingBox();
    if (getParent()) {
        box.origin = getParent()->convertToWorldSpace(box.origin);
    }
    return box;
}

void PinchSprite::achorMagic(Vec2 worldPoint) {
    const Vec2 local = convertToNodeSpace(worldPoint);
    trace(formatText("%f,%f", local.x, local.y));
    // The anchor is a fraction of the content size: a touch at 50 of a width of 200 gives 0.25.
    setAnchorPoint(local / getContentSize().toVec2());
    setPosition(getParent() ? getParent()->convertToNodeSpace(worldPoint) : worldPoint);
}

Rect PinchSprite::getViewRect() const {
    Vec2 extent = getContentSize().toVec2();
    for (const Node* node = this; node; node = node->getParent()) {
        extent *= Vec2(node->getScaleX(), node->getScaleY());
    }
    const Rect box = getBoundingBox();
    trace(formatText("%f,%f,%f,%f", box.minX(), box.minY(), box.size.width, box.size.height));
    // A negative scale makes the extent negative: width 100 at scale -2 gives -200, so the origin
    // moves 200 to the left and the width becomes 200.
    const Vec2 origin = convertToWorldSpace({0, 0}) + glm::min(extent, Vec2(0));
    return {origin, {std::abs(extent.x), std::abs(extent.y)}};
}
