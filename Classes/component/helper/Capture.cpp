#include "component/helper/Capture.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// In double precision, so that a whole side does not come out a hair short and lose a row of pixels.
float inProportion(double side, double numerator, double denominator) {
    return denominator > 0 ? static_cast<float>(side * numerator / denominator) : 0;
}

} // namespace

Rect Capture::centreOfScreen(Size target) {
    const Size screen = director().getVisibleSize();
    const Size part{std::min(screen.width, inProportion(screen.height, target.width, target.height)),
                    std::min(screen.height, inProportion(screen.width, target.height, target.width))};
    return {screen.center() - part.center(), part};
}

Capture::~Capture() {
    // Backwards, so that a node that was added twice ends as it was at first.
    for (auto entry = _borrowed.rbegin(); entry != _borrowed.rend(); ++entry) {
        entry->node->setScale(entry->scale.x, entry->scale.y);
        entry->node->setIgnoresAnchor(entry->ignoresAnchor);
        entry->node->setPosition(entry->position);
        entry->node->setAnchorPoint(entry->anchor);
    }
}

void Capture::add(Node* node) {
    if (node) {
        const Vec2 scale(node->getScaleX(), node->getScaleY());
        _borrowed.push_back(
            {node, node->getPosition(), node->getAnchorPoint(), scale, node->ignoresAnchor()});
    }
}

void Capture::addByCorner(Node* node, Vec2 corner) {
    addByAnchor(node, {0, 0}, corner);
}

void Capture::addByCentre(Node* node, Vec2 centre) {
    addByAnchor(node, {0.5f, 0.5f}, centre);
}

void Capture::addByAnchor(Node* node, Vec2 anchor, Vec2 position) {
    if (node) {
        add(node);
        node->setIgnoresAnchor(false);
        node->setAnchorPoint(anchor);
        node->setPosition(position);
    }
}

RenderTexture* Capture::draw(Size size) const {
    RenderTexture* picture = RenderTexture::create(size);
    if (!picture) {
        return nullptr;
    }
    picture->beginWithClear();
    for (const Borrowed& entry : _borrowed) {
        picture->drawNode(*entry.node);
    }
    picture->end();
    return picture;
}
