/*
 * Shows a tool as three layered pictures and turns touches into work for its logic. The touch
 * methods decide whether the tool was hit and keep the use picture under the finger. The execute
 * methods then hand the response point, taken after that placement, to the logic and, if enabled,
 * to a grid that counts the cells a stroke has reached. The tool owns the bean, and the logic
 * holds a pointer to it, so refreshLogic and setLogicData must both pass it on.
 */
#include "depends/component/runtimetool/tool_core/Tool.h"

#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"

using namespace engine;

namespace {

constexpr float kGlideSeconds = 0.3f;
constexpr int kBelowHitChildrenZ = -1;
constexpr int kAboveHitChildrenZ = 1000;

} // namespace

Tool* Tool::create(const std::string& normalImage, const std::string& selectImage,
                   const std::string& useImage) {
    return createWith<Tool>(&Tool::initTool, normalImage, selectImage, useImage);
}

bool Tool::initTool(const std::string& normalImage, const std::string& selectImage,
                    const std::string& useImage) {
    // Only this picture is required, because its size becomes the tool's.
    if (normalImage.empty()) {
        logError("normal image shold not be nullptr!");
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    _normalSprite = addPicture(normalImage, kNormalZ);
    _selectSprite = addPicture(selectImage, kSelectZ);
    _useSprite = addPicture(useImage, kUseZ);
    // Must come before the loop, which centres the pictures by this size.
    setContentSize(_normalSprite->getContentSize());
    for (Node* sprite : getChildren()) {
        sprite->setPosition(getContentSize().center());
    }
    setDragPoint({0, 0});
    showPressed(false);
    return true;
}

Sprite* Tool::addPicture(const std::string& path, int zOrder) {
    // A sprite is made even for an empty path, so the other methods can use all three pictures
    // without a null check.
    Sprite* sprite = Sprite::create();
    if (!path.empty()) {
        sprite->setImage(path);
    }
    addChild(sprite, zOrder);
    return sprite;
}

void Tool::saveOriginPos() {
    _originDefault = _normalSprite->getPosition();
    _originSelect = _selectSprite->getPosition();
    _originUse = _useSprite->getPosition();
}

void Tool::stopToolAction() {
    // Actions also run on the pictures themselves, as the glide does, and stopping the tool's own
    // would leave those running.
    stopAllActions();
    _normalSprite->stopAllActions();
    _selectSprite->stopAllActions();
    _useSprite->stopAllActions();
}

void Tool::showPressed(bool pressed) {
    _normalSprite->setVisible(!pressed);
    _selectSprite->setVisible(pressed);
    _useSprite->setVisible(pressed);
}

void Tool::addSlefChild(Node* child, bool takesTouches) {
    if (!child) {
        return;
    }
    addChild(child);
    if (takesTouches && std::ranges::count(_hitChildren, child, &Handle<Node>::get) == 0) {
        _hitChildren.emplace_back(child);
    }
}

Vec2 Tool::worldPointOnUseSprite(Vec2 fractions) const {
    // Fractions of (0.5, 0.5) on a picture of 100 by 60 give the local point (50, 30), which is
    // then converted to world space.
    return _useSprite->convertToWorldSpace(fractions * _useSprite->getContentSize().toVec2());
}

void Tool::placeUseSprite(Vec2 worldPoint) {
    _useSprite->setPosition(convertToNodeSpace(worldPoint));
}

void Tool::moveUseToTouchPos(bool animated) {
    if (!_currentTouch) {
        return;
    }
    if (animated) {
        _useSprite->runAction(glideToTouch(kGlideSeconds));
    } else {
        placeUseSprite(_currentTouch->getLocation());
    }
}

// A plain move would be added to the finger's own moves, and carry the picture far past it.
TimedAction* Tool::glideToTouch(float duration) {
    if (!_currentTouch) {
        return nullptr;
    }
    // The handle keeps the touch alive for the whole glide, even if the tool turns to another
    // touch meanwhile.
    return act::tween(duration, [this, touch = Handle<Touch>(_currentTouch),
                                 done = 0.f](Node& sprite, float progress) mutable {
        // Each step covers a share of the remaining way. Progress 0.5 moves half of it, and 0.75
        // then moves 0.25 / 0.5, again half, which makes three quarters for a finger at rest. At
        // progress 1 the share is simply 1, which avoids dividing by zero and lands on the finger.
        const float shareOfWhatIsLeft = progress < 1 ? (progress - done) / (1 - done) : 1;
        const Vec2 finger = convertToNodeSpace(touch->getLocation());
        sprite.setPosition(glm::mix(sprite.getPosition(), finger, shareOfWhatIsLeft));
        done = progress;
    });
}

void Tool::setLogicData(const ToolBean& bean) {
    _bean = bean;
    if (_logic) {
        // The pointer is the same as before, but the call makes the logic refresh what it built
        // from the old values.
        _logic->setData(&_bean);
    }
}

void Tool::refreshLogic(int logicCode) {
    ToolManager* manager = ToolManager::getInstance();
    // An unknown code leaves the present logic in place.
    if (OperateLogic* logic = manager->getLogic(logicCode)) {
        _logic = logic;
        // Must precede setData, which makes the particle and adds it to this node.
        logic->setToolAndNode(this, manager->getParent());
        logic->setData(&_bean);
    }
}

std::string Tool::getConfigData(const std::string& key) const {
    const auto found = _config.find(key);
    return found == _config.end() ? "" : found->second;
}

bool Tool::toolTouchBegin(Touch& touch) {
    if (_actionLock || !isVisibleInTree()) {
        return false;
    }
    if (isTouchTool(touch)) {
        return true;
    }
    _currentTouch = nullptr;
    return false;
}

void Tool::toolTouchMove(Touch& touch) {
    _currentTouch = &touch;
    placeUseSprite(touch.getLocation());
}

void Tool::toolTouchEnd(Touch& touch) {
    _currentTouch = &touch;
    _touchedNode = nullptr;
}

bool Tool::isTouchTool(const Touch& touch) {
    Node* found = findNodeAt(touch.getLocation());
    // A miss keeps the node touched before, which toolTouchEnd clears.
    if (found) {
        _touchedNode = found;
    }
    return found != nullptr;
}

Node* Tool::findNodeAt(Vec2 point) const {
    // An active tool's use picture lies out on the model, where a touch means to go on using it.
    Sprite* useSprite = ToolManager::getInstance()->isActive(this) ? nullptr : _useSprite.get();
    const std::pair<Sprite*, int> pictures[] = {
        {_normalSprite, kNormalZ}, {_selectSprite, kSelectZ}, {useSprite, kUseZ}};

    // Each pass tries the children between the previous picture and this one, then the picture
    // itself, and the first hit wins. For an active tool the last picture is null, and its pass
    // tests children only.
    int lowerZ = kBelowHitChildrenZ;
    for (const auto& [sprite, zOrder] : pictures) {
        if (Node* child = isTouchSelfChildren(point, lowerZ, zOrder)) {
            return child;
        }
        if (sprite && sprite->isVisible() && isInNode(sprite, point)) {
            return sprite;
        }
        lowerZ = zOrder;
    }
    return isTouchSelfChildren(point, lowerZ, kAboveHitChildrenZ);
}

Node* Tool::isTouchSelfChildren(Vec2 point, int lowerZ, int upperZ) const {
    for (Node* child : _hitChildren) {
        const int zOrder = child->getLocalZOrder();
        // Both bounds are excluded, so the outermost ones, -1 and 1000, admit z orders from 0 to
        // 999 at most.
        if (zOrder > lowerZ && zOrder < upperZ && child->isVisible() && isInNode(child, point)) {
            return child;
        }
    }
    return nullptr;
}

bool Tool::isInNode(const Node* node, Vec2 point) {
    return Rect(node->convertToWorldSpace({0, 0}), node->getContentSize()).contains(point);
}

void Tool::executeLogicDown() {
    if (_logic) {
        _logic->touchDown(getReponsePos());
    }
    if (getPrecentEnable()) {
        precentDown();
    }
}

void Tool::executeLogicMove(const Touch& touch) {
    // The response point follows the use picture, so the picture goes back briefly to measure
    // where the move began. The current location must come second, or the picture would be left
    // behind the finger.
    placeUseSprite(touch.getPreviousLocation());
    const Vec2 previous = getReponsePos();
    placeUseSprite(touch.getLocation());
    if (_logic) {
        _logic->touchMove(previous, getReponsePos());
    }
    if (getPrecentEnable()) {
        precentMove();
    }
}

void Tool::executeLogicUp() {
    if (_logic) {
        _logic->touchEnd(getReponsePos());
    }
    if (getPrecentEnable()) {
        precentEnd();
    }
}

void Tool::executeLogicClick() {
    if (_logic) {
        _logic->touchClick(getReponsePos());
    }
}

// Unlike executeLogicUp, this does not call touchEnd, so whatever a logic does there is left out.
// The count is cleared even when counting is off.
void Tool::abandonStroke() {
    if (_logic) {
        _logic->stopStroke();
    }
    precentEnd();
}

void Tool::setPrecentRect(const Rect& rect) {
    _precentRect = rect;
    setPerCellSize(rect.size / kGridSide);
    _cells.reset();
}

void Tool::precentMove() {
    const Vec2 point = getReponsePos();
    const Size cellSize = getPerCellSize();
    // The size check also guards the division below, as the cell size is zero until a rectangle is
    // set or when that is empty.
    if (!_precentRect.contains(point) || cellSize.width <= 0 || cellSize.height <= 0) {
        return;
    }
    // With the origin at (100, 100) and cells of 20 by 10, the point (145.6, 131) has the whole
    // offset (45, 31). That is column 2, row 3, so the index is 2 + 3 * kGridSide.
    const Vec2 cell = glm::trunc(glm::trunc(point - _precentRect.origin) / cellSize.toVec2());
    const auto index = static_cast<std::size_t>(cell.x + kGridSide * cell.y);
    if (index >= _cells.size() || _cells[index]) {
        return;
    }
    _cells[index] = true;
    // Raised before the call, so the share includes this cell: the third new cell reports 3 /
    // _cells.size(). Cells already marked returned above, so the delegate hears only of new ones.
    setPrecentCount(getPrecentCount() + 1);
    callIfSet(getPrecentDelegate(), this,
              static_cast<float>(getPrecentCount()) / static_cast<float>(_cells.size()));
}

void Tool::precentEnd() {
    // Count and marks are cleared together, because a mark left over would keep its cell from
    // counting in the next stroke.
    setPrecentCount(0);
    _cells.reset();
}
