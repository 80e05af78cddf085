/*
 * Strokes over a model either add bubble sprites to a list, `_results`, or shrink them away. To
 * blow, `dataRefresh` must have stored the world rectangle and the pixels of the bone's picture; a
 * move then calls `createBubbles` where `isInRect` finds an opaque pixel. That stored shape does
 * not follow the bone if it moves later. To wash, a move just records the finger's place, and a
 * task that repeats during the stroke runs `checkBubbles`, which asks the concrete logic's
 * `isCrossRect` about the results in turn.
 */
#include "depends/component/runtimetool/tool_effect/BubbleLogics.h"

#include "depends/lqlibrary/ImageColorHelper.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/motion/Actions.h"
#include "engine/motion/Scheduler.h"
#include "engine/rig/BoneSprite.h"

using namespace engine;

namespace {

/// The scale that a bubble grows from and pops to.
constexpr float kTinyScale = 0.1f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kRestSeconds = 0.02f;
constexpr float kFadeSeconds = 0.3f;

constexpr int kFoamZ = -1;
constexpr float kFoamGrowSeconds = 0.1f;
constexpr std::size_t kFoamLimit = 150;

constexpr int kMostPopsPerCheck = 10;
constexpr int kDiagonalSamples = 20;
constexpr float kJetDegrees[] = {-135, -80};
constexpr int kJetSamples = 40;
constexpr float kJetSampleSpacing = 8;

/// From the node's anchor in the world, at its unscaled size.
Rect washedRect(const Node& node) {
    const Size size = node.getContentSize();
    return {node.convertToWorldSpace(node.getAnchorPoint() * size.toVec2()), size};
}

} // namespace

const ClassBootLoader<Logic_3> Logic_3::Logic_3gd{"Logic_3"};
const ClassBootLoader<Logic_4> Logic_4::Logic_4gd{"Logic_4"};
const ClassBootLoader<Logic_1_ext> Logic_1_ext::Logic_1_extgd{"Logic_1_ext"};
const ClassBootLoader<Logic_2_ext> Logic_2_ext::Logic_2_extgd{"Logic_2_ext"};
const ClassBootLoader<Logic_5_ext> Logic_5_ext::Logic_5_extgd{"Logic_5_ext"};

void fadeAway(std::vector<Handle<Node>>& bubbles, float seconds) {
    // The exchange empties the caller's list before the fades start, so nodes on their way out no
    // longer count as results and are not popped or faded a second time.
    for (Node* bubble : std::exchange(bubbles, {})) {
        bubble->runAction(act::sequence(act::fadeOut(seconds), act::removeSelf()));
    }
}

// Blowing

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    const Bone* bone = findBone(bean().boneName);
    if (!armature() || !logAssert(bone != nullptr, "操作逻辑的中的骨骼名称有误")) {
        return;
    }
    if (const Sprite* sprite = shapeSprite(*bone)) {
        const Vec2 scale = shapeScale(*bone);
        const Size size = sprite->getContentSize();
        _shapeRect = {sprite->convertToWorldSpace({0, 0}), {size.width * scale.x, size.height * scale.y}};
        readSpritePixels(sprite, scale.x, scale.y);
    }
}

Sprite* Logic_3::shapeSprite(const Bone& bone) const {
    return bone.getDisplayNode<BoneSprite>();
}

void Logic_3::readSpritePixels(const Sprite* sprite, float scaleX, float scaleY) {
    _shapeImage = {};
    const Size size = sprite->getContentSize();
    RenderTexture* sheet = RenderTexture::create({size.width * scaleX, size.height * scaleY});
    if (!sheet) {
        return;
    }
    // A copy is drawn so that the sprite on the bone keeps its own anchor and scale.
    Sprite* copy = Sprite::createWithSpriteFrame(sprite->getSpriteFrame());
    copy->setAnchorPoint({0, 0});
    copy->setScale(scaleX, scaleY);
    sheet->begin();
    sheet->drawNode(*copy);
    sheet->end();
    _shapeImage = sheet->readImage();
}

bool Logic_3::isInRect(Vec2 point) const {
    const Vec2 inShape = point - _shapeRect.origin;
    // Image rows count from the top, the point from the bottom: in an image 80 high, a point 10
    // above the lower edge is read at 70. The rectangle is tested first, so no pixel is read for a
    // point outside it.
    const Vec2 fromTopLeft(inShape.x, static_cast<float>(_shapeImage.getHeight()) - inShape.y);
    return _shapeRect.contains(point) && ImageColorHelper::readImageRGBA(&_shapeImage, fromTopLeft).a != 0;
}

void Logic_3::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    if (isInRect(previous)) {
        createBubbles(previous);
    }
}

void Logic_3::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    post(kLogicDoneEvent);
}

void Logic_3::clearResults() {
    fadeAway(_results, kFadeSeconds);
}

void Logic_3::createBubbles(Vec2 point) {
    // A failed attempt starts no rest, so the next move may try again at once.
    if (blowBubble(point, 0, kGrowSeconds, 1)) {
        rest();
    }
}

bool Logic_3::blowBubble(Vec2 point, int zOrder, float seconds, float finalScale) {
    Sprite* bubble = _canCreate && _node ? Sprite::create(bean().targetPath) : nullptr;
    if (!bubble) {
        return false;
    }
    bubble->setPosition(point);
    bubble->setScale(kTinyScale);
    bubble->runAction(act::scaleTo(seconds, finalScale));
    _node->addChild(bubble, zOrder);
    _results.emplace_back(bubble);
    return true;
}

void Logic_3::rest() {
    _canCreate = false;
    scheduler().scheduleOnce(this, "rest", kRestSeconds, [this] { canCreateBubbles(); });
}

Sprite* Logic_5_ext::shapeSprite(const Bone& bone) const {
    return bone.getDisplayNode<Sprite>();
}

bool Logic_5_ext::blowFoam(Vec2 point) {
    // The cast comes before the division, which would otherwise drop the fraction: 7 gives 0.7,
    // not 0.
    const float scale = static_cast<float>(randomSource().intBetween(5, 14)) / 10;
    return blowBubble(point, kFoamZ, kFoamGrowSeconds, scale);
}

void Logic_1_ext::createBubbles(Vec2 point) {
    // Foam takes no rest between bubbles, so the length of the list is what holds it back. Fading
    // the results empties the list and makes room at once.
    if (_results.size() <= kFoamLimit) {
        blowFoam(point);
    }
}

// Washing

template <class Base>
void Washing<Base>::touchDown(Vec2 point) {
    Base::touchDown(point);
    _touchPoint = point;
    this->repeatDuringStroke("wash", timing().checkInterval,
                             [this](float seconds) { checkBubbles(seconds); });
}

template <class Base>
void Washing<Base>::touchMove(Vec2 previous, Vec2 current) {
    Base::touchMove(previous, current);
    _touchPoint = current;
}

template <class Base>
void Washing<Base>::checkBubbles(float) {
    auto& bubbles = this->_results;
    int popped = 0;
    // Goes from the front of the list and stops after ten: with 25 bubbles in reach, three checks
    // pop 10, 10 and 5. Erasing yields the next bubble, so the iterator is advanced just in the
    // other branch.
    for (auto bubble = bubbles.begin(); bubble != bubbles.end() && popped < kMostPopsPerCheck;) {
        if (isCrossRect(*bubble, _touchPoint)) {
            (*bubble)->runAction(act::sequence(act::scaleTo(timing().pop, kTinyScale), act::removeSelf()));
            bubble = bubbles.erase(bubble);
            ++popped;
        } else {
            ++bubble;
        }
    }
}

template <class Base>
void Washing<Base>::addNode(const std::vector<Handle<Node>>& nodes) {
    for (Node* node : nodes) {
        this->addResult(node);
    }
}

template <class Base>
bool Washing<Base>::crossesDiagonal(const Node& node, Vec2 point, int samples) {
    const Rect rect = washedRect(node);
    for (int sample = 1; sample <= samples; ++sample) {
        // x and y fall together, at 45 degrees. From (200, 300) with 20 samples the points are
        // (10, 110), (20, 120) and so on up to (200, 300). The farther right the finger, the wider
        // the gaps.
        const float x = point.x * static_cast<float>(sample) / static_cast<float>(samples);
        if (rect.contains({x, x + point.y - point.x})) {
            return true;
        }
    }
    return false;
}

// The member templates are defined in this file, so `Washing` over another base needs its own line
// here.
template class Washing<OperateLogic>;
template class Washing<Logic_2>;

bool Logic_4::isCrossRect(const Node* node, Vec2 point) const {
    return crossesDiagonal(*node, point, kDiagonalSamples);
}

bool Logic_2_ext::isCrossRect(const Node* node, Vec2 point) const {
    const Rect rect = washedRect(*node);
    for (const float degrees : kJetDegrees) {
        // Angles turn counter-clockwise from the right, so -135 points down and left and -80
        // almost straight down, with a step of about (1.4, -7.9). Samples 0 to 39 reach 312 units
        // from the finger.
        const Vec2 step =
            kJetSampleSpacing * Vec2(std::cos(toRadians(degrees)), std::sin(toRadians(degrees)));
        for (int sample = 0; sample < kJetSamples; ++sample) {
            if (rect.contains(point + step * static_cast<float>(sample))) {
                return true;
            }
        }
    }
    return false;
}

void Logic_2_ext::clearResults() {
    // `Logic_2` does not put its canvas among the results, so the canvas needs a fade of its own.
    Washing::clearResults();
    fadeAndClear(_canvas);
}
