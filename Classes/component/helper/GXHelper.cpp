#include "component/helper/GXHelper.h"

#include "depends/lqlibrary/utils/StringHelper.h"
#include "engine/core/CallIfSet.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Color4 kLockColor{255, 0, 0, 0};

bool isUnderFinger(const Node& node, const Touch& touch) {
    const Node* parent = node.getParent();
    const Vec2 point = parent ? parent->convertToNodeSpace(touch.getLocation()) : touch.getLocation();
    return node.getBoundingBox().contains(point);
}

void placeByCentre(Node& node, Vec2 centre, Size size) {
    node.setIgnoresAnchor(false);
    node.setAnchorPoint({0.5f, 0.5f});
    node.setPosition(centre);
    node.setContentSize(size);
}

} // namespace

bool GXHelper::_EventParams::isTouchInSide() const {
    const Node* node = getRef<Node>();
    return node && touch && isUnderFinger(*node, *touch);
}

GXHelper* GXHelper::getInstance() {
    static GXHelper instance;
    return &instance;
}

Node* GXHelper::orRunningScene(Node* node) {
    return node ? node : director().getRunningScene();
}

ui::Widget* GXHelper::findViewByName(Node* root, std::string_view name, const WidgetCallback& callback) {
    return findView<ui::Widget>(root, name, callback);
}

void GXHelper::lockScreen(Node* node) {
    Node* target = orRunningScene(node);
    if (!target || target->getChildByTag(kLockTag)) {
        return;
    }
    ColorLayer* lock = createLayerColor({{}, director().getVisibleSize()}, kLockColor);
    lock->setAnchorPoint({0, 0});
    target->addChild(lock, kLockZOrder, kLockTag);
    addNodeEvent(lock, {}, true);
}

void GXHelper::unlockScreen(Node* node) {
    if (Node* target = orRunningScene(node)) {
        target->removeChildByTag(kLockTag);
    }
}

TouchListener* GXHelper::setNodeEvent(Node* node, bool moves, NodeCallback callback, bool swallows) {
    if (!node) {
        return nullptr;
    }
    const auto report = [node, callback = std::move(callback)](Touch& touch) {
        callIfSet(callback, _EventParams{node, touch.getEvent().phase, &touch, &touch.getEvent()});
    };
    auto* listener = make<TouchListener>(swallows);
    listener->onBegan = [node, report](Touch& touch) {
        const bool claims = node->isVisibleInTree() && isUnderFinger(*node, touch);
        if (claims) {
            report(touch);
        }
        return claims;
    };
    listener->onMoved = [node, moves, report](Touch& touch) {
        if (moves) {
            node->setPosition(node->getPosition() + touch.getDelta());
        }
        report(touch);
    };
    listener->onEnded = report;
    listener->onCancelled = report;
    node->addListener(listener);
    return listener;
}

TouchListener* GXHelper::addNodeEvent(Node* node, NodeCallback callback, bool swallows) {
    return setNodeEvent(node, false, std::move(callback), swallows);
}

void GXHelper::addNodeMoveEvent(Node* node, NodeCallback callback) {
    setNodeEvent(node, true, std::move(callback), true);
}

TouchListener* GXHelper::addVLBEvent(Node* root, std::string_view widgetName, NodeCallback callback) {
    return addNodeEvent(findViewByName(root, widgetName), std::move(callback), true);
}

void GXHelper::addWidgetEvent(Node* root, std::string_view widgetName, WidgetCallback callback) {
    if (ui::Widget* widget = findViewByName(root, widgetName)) {
        widget->setTouchCallback(std::move(callback));
    }
}

bool GXHelper::isAncestorsVisible(const Node* node) {
    return !node || node->isVisibleInTree();
}

ColorLayer* GXHelper::createLayerColor(const Rect& rect, Color4 color) {
    ColorLayer* layer = ColorLayer::create(color);
    placeByCentre(*layer, rect.origin, rect.size);
    return layer;
}

void GXHelper::setLayerColorCenterOfScreen(ColorLayer* layer) {
    const Size screen = director().getVisibleSize();
    placeByCentre(*layer, screen.center(), screen);
}

void GXHelper::setPositionBy(Node* node, float dx, float dy) {
    node->setPosition(node->getPosition() + Vec2(dx, dy));
}

Rect GXHelper::getNodeRect(const Node* node) {
    return {node->convertToWorldSpace({0, 0}), node->getContentSize()};
}

bool GXHelper::isPointInNode(Vec2 point, const Node* node) {
    return getNodeRect(node).contains(point);
}

std::vector<std::string> GXHelper::split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    StringHelper::split(text, separator, &pieces);
    return pieces;
}

std::string GXHelper::splitEdges(const std::string& text, const std::string& left, const std::string& right) {
    const std::size_t opening = text.find_last_of(left);
    if (opening == std::string::npos) {
        return {};
    }
    const std::size_t closing = text.find(right, opening + 1);
    if (closing == std::string::npos || closing - opening < right.size()) {
        return {};
    }
    return text.substr(opening + 1, closing - opening - right.size());
}
