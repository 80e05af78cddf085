/*
 * Decides which bones of the armature count as parts, where they lie, and what a touch that moves
 * over them does. `dataRefresh` measures the parts into `_partRects`, and the touch handlers look
 * points up there, so a part that moves later is still hit at its old place until the next
 * refresh. Changes of opacity go to the live display node instead. The moves are tested at their
 * previous point, not at the current one.
 */
#include "depends/component/runtimetool/tool_effect/PartLogics.h"

using namespace engine;

namespace {

constexpr const char* kLashesBone = "eyelash_1";
const Vec2 kLashesShift(100, 320);
constexpr Size kLashesGrowth{200, 100};

// With 255 as opaque a step is 51, and five steps lead from 255 over 204, 153, 102 and 51 to
// exactly 0.
constexpr int kOpacityPerStep = kOpaque / 5;

} // namespace

const ClassBootLoader<OperateLogic_rect> OperateLogic_rect::OperateLogic_rectgd{"OperateLogic_rect"};
const ClassBootLoader<Logic_5> Logic_5::Logic_5gd{"Logic_5"};
const ClassBootLoader<Logic_6> Logic_6::Logic_6gd{"Logic_6"};
const ClassBootLoader<Logic_7> Logic_7::Logic_7gd{"Logic_7"};
const ClassBootLoader<Logic_8> Logic_8::Logic_8gd{"Logic_8"};

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    const Armature* model = armature();
    // Without an armature the rectangles of the last refresh stay, since the return comes before
    // the clear.
    if (!model) {
        return;
    }
    _partRects.clear();
    for (const Bone* bone : model->getBones()) {
        const Node* display = bone->getDisplayNode();
        // A match anywhere in the name counts, so an empty `boneName` would take in each bone that
        // has a display node.
        if (display && bone->getName().find(bean().boneName) != std::string::npos) {
            _partRects.emplace(bone->getName(), rectOf(*display));
        }
    }
}

std::string OperateLogic_rect::isInRect(Vec2 point) const {
    // The map is sorted by name, so where parts overlap the alphabetically first one wins.
    for (const auto& part : _partRects) {
        if (part.second.contains(point)) {
            return part.first;
        }
    }
    return std::string(kNoRect);
}

Rect OperateLogic_rect::rectOf(const Node& display) {
    return {display.convertToWorldSpace({0, 0}), display.getContentSize()};
}

std::optional<std::string> OperateLogic_rect::reachPart(Vec2 point, std::uint8_t opacity) {
    std::string name = isInRect(point);
    if (name == kNoRect) {
        return std::nullopt;
    }
    // A part may have a rectangle but no display node. It is still reported and returned.
    if (Node* display = displayOf(name)) {
        display->setOpacity(opacity);
    }
    post(kLogicDoneEvent, name);
    return name;
}

void Logic_5::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    if (const auto name = reachPart(previous, kOpaque)) {
        // Without its rectangle the part can't be hit again until `dataRefresh` measures it anew.
        _partRects.erase(*name);
    }
}

void Logic_6::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    reachPart(previous, 0);
    if (const Node* lashes = displayOf(kLashesBone)) {
        const Rect rect = rectOf(*lashes);
        const Size size{rect.size.width + kLashesGrowth.width, rect.size.height + kLashesGrowth.height};
        // Lashes at (50, 60) sized 80 by 30 give an area at (150, 380) sized 280 by 130. An entry
        // that exists already is kept, so later moves don't shift the area. It is added after
        // `reachPart`, so it counts from the next move on.
        _partRects.try_emplace(kLashesBone, rect.origin + kLashesShift, size);
    }
}

void Logic_8::touchMove(Vec2 previous, Vec2) {
    const std::string name = isInRect(previous);
    // The count rises only over a part, because `||` stops at the first true test. It is shared by
    // the parts and runs on from one touch to the next. At 42 moves per step, 41 return here and
    // the 42nd fades the part.
    if (name == kNoRect || ++_rubCount < movesPerStep()) {
        return;
    }
    _rubCount = 0;
    Node* display = displayOf(name);
    const int opacity = display ? display->getOpacity() : 0;
    // A missing display counts as opacity 0 and fails this test, which is why `display` needs no
    // check inside.
    if (opacity >= kOpacityPerStep) {
        post(kLogicDoneEvent, name);
        sparkleAt(previous);
        display->setOpacity(static_cast<std::uint8_t>(opacity - kOpacityPerStep));
    }
}

void Logic_8::sparkleAt(Vec2 point) {
    ParticleEmitter* sparkle = bean().particle.empty() ? nullptr : ParticleEmitter::create(bean().particle);
    if (sparkle && _node) {
        sparkle->setRemoveWhenFinished(true);
        sparkle->setPosition(point);
        _node->addChild(sparkle);
    }
}

void Logic_7::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    post(kLogicBeginEvent);
}

void Logic_7::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    post(kLogicMoveEvent);
}

// Here the done event marks the end of the touch, not a part that was reached.
void Logic_7::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    post(kLogicDoneEvent);
}

void Logic_7::touchClick(Vec2 point) {
    OperateLogic::touchClick(point);
    post(kLogicClickEvent);
}
