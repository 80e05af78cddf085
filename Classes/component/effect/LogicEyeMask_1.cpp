/*
 * Lays a tool's picture on one of two eyes and takes it off again. Refreshing measures the eyes
 * and starts to listen for a custom event; a drag that reaches a transparent eye copies the tool's
 * sprite frame and name onto it, and a tap on the node over that eye sends the event that undoes
 * this. Bone names, rectangles and the tools laid last are static, so each listening mask hears a
 * tap on either eye and acts only when the event names its own tool.
 */
#include "component/effect/LogicEyeMask_1.h"

#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/component/runtimetool/tool_effect/PartLogics.h"
#include "depends/lqlibrary/utils/StringHelper.h"
#include "engine/input/EventDispatcher.h"
#include "engine/rig/BoneSprite.h"

using namespace engine;

namespace {

constexpr const char* kMaskClickEvent = "MaskClickListener";
constexpr int kTapNodeZ = 65534;

Vec2 worldCenterOf(const Node& node) {
    return node.convertToWorldSpace(node.getContentSize().center());
}

} // namespace

const ClassBootLoader<LogicEyeMask_1> LogicEyeMask_1::LogicEyeMask_1gd{"LogicEyeMask_1"};

LogicEyeMask_1::~LogicEyeMask_1() {
    // The listener's callback captures `this`, so it has to be gone before the mask is.
    events().removeListener(_maskListener);
}

void LogicEyeMask_1::dataRefresh() {
    OperateLogic::dataRefresh();
    if (armature()) {
        measureEyes();
    }
    // The handle doubles as a flag: later refreshes find it set and add no second listener.
    if (getData() && !_maskListener) {
        _maskListener =
            make<CustomListener>(kMaskClickEvent, [this](const CustomEvent& event) { maskClicked(event); });
        events().addListener(_maskListener, 1);
    }
}

void LogicEyeMask_1::measureEyes() const {
    std::vector<std::string> names;
    StringHelper::splitWithForm(bean().boneName, &names);
    // The shared name marks an eye as measured, so later masks keep these rectangles until
    // `forgetEyes` clears the names. A list with one bone leaves the right eye unset.
    if (_leftBoneName.empty() && !names.empty()) {
        _leftBoneName = names[0];
        _leftBoundingBox = getBoundingBox(findBone(_leftBoneName), true);
    }
    if (_rightBoneName.empty() && names.size() > 1) {
        _rightBoneName = names[1];
        _rightBoundingBox = getBoundingBox(findBone(_rightBoneName), false);
    }
}

Rect LogicEyeMask_1::getBoundingBox(const Bone* bone, bool left) {
    const Node* display = bone ? bone->getDisplayNode() : nullptr;
    if (!display) {
        return {};
    }
    Node* node = Node::create();
    node->setAnchorPoint({0.5f, 0.5f});
    node->setContentSize(display->getContentSize());
    node->setPosition(worldCenterOf(*display));
    node->setScale(bone->getData().scale.x, bone->getData().scale.y);
    ToolManager::getInstance()->addChild(node, kTapNodeZ);
    registerEvent(node, node->getBoundingBox(), left);
    return node->getBoundingBox();
}

void LogicEyeMask_1::registerEvent(Node* node, const Rect& rect, bool left) {
    // The rectangle is in the space of the node's parent, so the touch is converted to that space
    // before the test.
    const auto isInside = [node, rect](const Touch& touch) {
        return rect.contains(node->getParent()->convertToNodeSpace(touch.getLocation()));
    };
    auto* listener = make<TouchListener>();
    listener->onBegan = isInside;
    listener->onEnded = [isInside, left](const Touch& touch) {
        if (isInside(touch)) {
            // The tool is read on release, not when the listener is made, so the event carries the
            // tool laid last on this eye.
            LogicData data =
                left ? LogicData{_leftTool, _leftBoneName} : LogicData{_rightTool, _rightBoneName};
            events().dispatchCustom(kMaskClickEvent, &data);
        }
    };
    node->addListener(listener);
}

std::string LogicEyeMask_1::isInRect(Vec2 point) {
    // The left eye is tested first and wins where the two rectangles overlap.
    if (_leftBoundingBox.contains(point)) {
        return _leftBoneName;
    }
    return _rightBoundingBox.contains(point) ? _rightBoneName : std::string(OperateLogic_rect::kNoRect);
}

void LogicEyeMask_1::forgetEyes() {
    _leftBoundingBox = {};
    _rightBoundingBox = {};
    _leftBoneName.clear();
    _rightBoneName.clear();
    _leftTool = nullptr;
    _rightTool = nullptr;
}

void LogicEyeMask_1::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    const std::string name = isInRect(previous);
    auto* eye = displayOf<BoneSprite>(name);
    // Needs a visible picture and a fully transparent eye. Laying the picture reverses both
    // opacities, so the later moves of the same drag end here.
    if (!_tool || !eye || eye->getOpacity() != 0 || _tool->getUseSprite()->getOpacity() == 0) {
        return;
    }
    eye->setName(_tool->getName());
    eye->setSpriteFrame(_tool->getUseSprite()->getSpriteFrame());
    eye->setOpacity(kOpaque);
    _tool->getUseSprite()->setOpacity(0);
    (name == _leftBoneName ? _leftTool : _rightTool) = _tool;
    post(kLogicDoneEvent, name);
}

void LogicEyeMask_1::maskClicked(const CustomEvent& event) {
    const auto* data = event.getData<LogicData>();
    auto* eye = data && _tool && data->object == _tool ? displayOf<BoneSprite>(data->name) : nullptr;
    if (!eye || eye->getOpacity() != kOpaque) {
        return;
    }
    eye->setOpacity(0);
    _tool->setName(eye->getName());
    // Moved before it is made opaque, so that the picture reappears over the eye it leaves.
    _tool->getUseSprite()->setPosition(_tool->convertToNodeSpace(worldCenterOf(*eye)));
    _tool->getUseSprite()->setOpacity(kOpaque);

    ToolManager* manager = ToolManager::getInstance();
    manager->executeEffect(_tool, _tool->getAfterState(), manager->getAfterNames(), manager->isActive(_tool));
    post(kLogicDoneEvent, data->name);
}
