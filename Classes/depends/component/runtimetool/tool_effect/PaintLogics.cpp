/*
 * Strokes paint on or erase from `SmearBone` canvases that hang on a model's bones. A logic finds
 * its canvas by bone name, in `dataRefresh` or at a touch, and some make one where the bone has
 * none. `touchDown` sets up the brush before any segment is drawn, because tools can share a
 * canvas. Segments are drawn straight from `touchMove`, except in `Logic_2`, which draws from a
 * repeated task. Results are cleared through `fadeAndClear`, which empties the canvas but leaves
 * it on its bone.
 */
#include "depends/component/runtimetool/tool_effect/PaintLogics.h"

#include "depends/lqlibrary/utils/StringHelper.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.3f;

constexpr int kWipingParticleZ = 150;
constexpr float kWipingHardness = 0.08f;
constexpr float kWipingInterval = 0.05f;

} // namespace

const ClassBootLoader<Logic_1> Logic_1::Logic_1gd{"Logic_1"};
const ClassBootLoader<Logic_9> Logic_9::Logic_9gd{"Logic_9"};
const ClassBootLoader<Logic_2> Logic_2::Logic_2gd{"Logic_2"};
const ClassBootLoader<Logic_10> Logic_10::Logic_10gd{"Logic_10"};
const ClassBootLoader<Logic_12> Logic_12::Logic_12gd{"Logic_12"};
const ClassBootLoader<Logic_11> Logic_11::Logic_11gd{"Logic_11"};

void fadeAndClear(SmearBone* canvas) {
    if (!canvas) {
        return;
    }
    // A canvas is on stage with its armature. Otherwise it must step on for its actions to run.
    const bool stepsOnStage = !canvas->isOnStage();
    if (stepsOnStage) {
        canvas->onEnterStage();
    }
    // Runs after this function has returned, hence the captures by value. A canvas that stepped on
    // stage for the fade steps off again, unless its armature has come on stage meanwhile and the
    // canvas now belongs there with it.
    const auto clear = [canvas, stepsOnStage] {
        canvas->clearSelf();
        const Bone* bone = canvas->getBone();
        const Armature* armature = bone ? bone->getArmature() : nullptr;
        if (stepsOnStage && !(armature && armature->isOnStage())) {
            canvas->onExitStage();
        }
    };
    // Clearing waits until both actions are over; done sooner, it would leave nothing to fade.
    canvas->getSprite()->runAction(act::sequence(
        act::together(act::fadeOut(kFadeSeconds), act::tintTo(kFadeSeconds, kBlack)), act::call(clear)));
}

// Logic_1 and Logic_9

void Logic_1::dataRefresh() {
    OperateLogic::dataRefresh();
    checkArmature();
}

void Logic_1::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (!_canvas) {
        _canvas = displayOf<SmearBone>(bean().boneName);
    }
    // A canvas made in the other branch gets its picture and brush on creation, and passes through
    // here from the next touch on. With no such bone `_canvas` stays null and moves draw nothing.
    if (_canvas) {
        _canvas->setTarget(bean().targetPath);
        _canvas->setPaint(bean().brushPath, SmearNode::PAINT);
        addResult(_canvas);
    } else if (Bone* bone = findBone(bean().boneName)) {
        _canvas = SmearBone::createWithBone(bone, bean().targetPath, bean().brushPath);
    }
}

void Logic_1::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    if (_canvas) {
        _canvas->draw(previous, current);
    }
}

void Logic_1::clearResults() {
    _results.clear();
    fadeAndClear(_canvas);
}

void Logic_9::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    clearResults();
}

// Logic_2

void Logic_2::dataRefresh() {
    // The base's `dataRefresh` is not called, so a step added there does not reach this logic. The
    // particle is renewed even if the armature check then fails.
    renewParticle(kWipingParticleZ);
    if (!checkArmature()) {
        return;
    }
    _canvas = displayOf<SmearBone>(bean().boneName);
    if (textures().load(bean().targetPath)) {
        fillCanvas();
    }
}

void Logic_2::fillCanvas() {
    if (_canvas) {
        _canvas->setTarget(bean().targetPath);
        // The picture must be set before `drawSelf` puts it on the canvas. The paint set after
        // that holds until `touchDown` chooses the brush for a stroke.
        _canvas->drawSelf();
        _canvas->setPaint(bean().targetPath, SmearNode::ERASE);
    } else if (Bone* bone = findBone(bean().boneName)) {
        _canvas = SmearBone::createWithBone(bone, bean().targetPath, bean().brushPath);
        if (_canvas) {
            _canvas->drawSelf();
        }
    }
}

void Logic_2::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (!_canvas) {
        _canvas = displayOf<SmearBone>(bean().boneName);
    }
    if (_canvas) {
        _canvas->setPaint(bean().brushPath, SmearNode::ERASE);
        _canvas->setPaintHardness(kWipingHardness);
        // Both ends start at the finger, so that the first pass does not run from where the last
        // stroke ended.
        _prevPoint = _curPoint = point;
        repeatDuringStroke("wipe", kWipingInterval, [this](float seconds) { schdulePaint(seconds); });
    }
    post(kLogicBeginEvent);
}

void Logic_2::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    // Drawing is left to the repeated task, about 20 times a second, so a resting finger goes on
    // erasing. Of several moves within one interval, the last segment is the one drawn.
    _prevPoint = previous;
    _curPoint = current;
}

void Logic_2::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    post(kLogicDoneEvent);
}

void Logic_2::schdulePaint(float) {
    if (_canvas) {
        _canvas->draw(_prevPoint, _curPoint);
    }
}

// Logic_10

void Logic_10::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!checkArmature()) {
        return;
    }
    Bone* bone = findBone(bean().boneName);
    if (!bone) {
        logError("逻辑要操作的骨骼不存在：%s", bean().boneName.c_str());
        return;
    }
    targetPicture = pictureOfItem();
    canvas = bone->getDisplayNode<SmearBone>();
    if (!canvas) {
        canvas = SmearBone::createWithBone(bone, targetPicture, bean().brushPath);
    }
}

void Logic_10::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (canvas) {
        // `updateIndex` changes just the stored name, so a newly chosen picture reaches the canvas
        // here, before the first segment.
        retarget();
        prepareBrush(*canvas);
        addResult(canvas);
    }
}

void Logic_10::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    if (canvas) {
        canvas->draw(previous, current);
    }
}

void Logic_10::clearResults() {
    _results.clear();
    fadeAndClear(canvas);
}

void Logic_10::updateIndex(long index) {
    // The base goes first because `pictureOfItem` reads the index back through `getIndex`.
    Logic_MakeUp::updateIndex(index);
    targetPicture = pictureOfItem();
}

std::string Logic_10::pictureOfItem() const {
    // With a `targetPath` of "lips" and index 3 this gives "makeup/lips/3.png".
    return formatText("makeup/%s/%ld.png", bean().targetPath.c_str(), getIndex());
}

void Logic_10::prepareBrush(SmearBone& smear) const {
    smear.setPaintType(SmearNode::PAINT);
}

void Logic_10::retarget() {
    if (canvas) {
        canvas->setTarget(targetPicture);
    }
}

// Logic_11

void Logic_11::dataRefresh() {
    OperateLogic::dataRefresh();
    if (checkArmature() && StringHelper::splitWithForm(bean().boneName, &pendingNames)) {
        addScibbleNodeByName();
    }
}

void Logic_11::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    // Other tools may have made canvases since the last look. Bones still without one stay pending
    // for a later touch.
    addScibbleNodeByName();
    setBrushes(getPaintType());
    post(kLogicBeginEvent);
}

void Logic_11::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    for (SmearBone* canvas : canvases) {
        canvas->draw(previous, current);
    }
}

void Logic_11::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    post(kLogicDoneEvent);
}

void Logic_11::addScibbleNodeByName() {
    // Walks backwards so that erasing skips no name: when b is found in a, b, c, `erase` returns
    // the place of c, and the next step back lands on a.
    for (auto name = pendingNames.end(); name != pendingNames.begin();) {
        --name;
        logDebug("bone name = %s", name->c_str());
        if (auto* canvas = displayOf<SmearBone>(*name)) {
            addScibbleNode(canvas);
            name = pendingNames.erase(name);
        }
    }
}

void Logic_11::addScibbleNode(SmearBone* canvas) {
    // A canvas listed twice would be drawn along twice for every move.
    if (canvas && std::ranges::count(canvases, canvas, &Handle<SmearBone>::get) == 0) {
        canvases.emplace_back(canvas);
    }
}

void Logic_11::setBrushes(SmearNode::PaintType type) {
    for (SmearBone* canvas : canvases) {
        canvas->setPaint(bean().brushPath, type);
    }
}
