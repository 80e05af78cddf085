/*
 * Keeps the list of finger layers and passes design requests on to them. Requests for one nail
 * look its layer up by type, and a type that has no layer yet gets one on the spot. Requests for
 * the whole hand walk the layers that exist and make none, so they do nothing while the list is
 * empty.
 */
#include "scene/nail/NailController.h"

#include <algorithm>

using namespace engine;

namespace {

// A missing holder counts as one without children, so a nail without a sticker or decoration layer
// hands on an empty list.
FingerLayer::NodeList childrenOf(const Node* holder) {
    return holder ? holder->getChildren() : FingerLayer::NodeList();
}

} // namespace

// Call it on an empty list: it appends without looking for layers of the same type, and lookups
// return the first match only.
void NailController::loadData() {
    for (const FingerType type : FingerLayer::kHandFingers) {
        addFingerLayer(type);
    }
}

void NailController::clearData() {
    for (FingerLayer* layer : _fingerLayers) {
        layer->removeFromParent();
    }
    _fingerLayers.clear();
}

// A layer that fails to build is returned as null but not stored, which is why the loops over the
// list need no null checks.
FingerLayer* NailController::addFingerLayer(FingerType type) {
    FingerLayer* layer = FingerLayer::create(type);
    if (layer) {
        _fingerLayers.emplace_back(layer);
    }
    return layer;
}

FingerLayer* NailController::findFingerLayer(const FingerType& type) {
    const auto found = std::ranges::find_if(
        _fingerLayers, [&](FingerLayer* layer) { return layer->getFingerType() == type; });
    return found != _fingerLayers.end() ? found->get() : addFingerLayer(type);
}

// The lookup comes before the loop because it may append to the list that the loop walks. The
// source's own type is skipped, so that it is not replaced with itself. Paint, pattern,
// decorations and stickers are copied; the shape is not.
void NailController::applyToAllNail(const FingerType& type) {
    const FingerLayer* source = findFingerLayer(type);
    if (!source) {
        return;
    }
    for (FingerLayer* layer : _fingerLayers) {
        if (layer->getFingerType() != type) {
            layer->copySmearClipping(source->getSmearClipping());
            layer->copyPattern(source->getPattern());
            layer->copyDecorates(childrenOf(source->getDecorateLayer()));
            layer->copyStickers(childrenOf(source->getStickerLayer()));
        }
    }
}

void NailController::updateAllNailShape(int shape) {
    for (FingerLayer* layer : _fingerLayers) {
        layer->updateNailShape(shape);
    }
}

RenderTexture* NailController::renderNail(const FingerType& type) {
    FingerLayer* layer = findFingerLayer(type);
    return layer ? layer->renderNail() : nullptr;
}

// A nail that cannot be drawn still gets an entry, with null as its picture, so test each value
// before use.
std::map<NailController::FingerType, RenderTexture*> NailController::renderAllDesignNail() {
    std::map<FingerType, RenderTexture*> renders;
    for (FingerLayer* layer : _fingerLayers) {
        renders.emplace(layer->getFingerType(), layer->renderNail());
    }
    return renders;
}

void NailController::addFingerDecorate(const FingerType& type, const std::string& path) {
    if (FingerLayer* layer = findFingerLayer(type)) {
        layer->addDecorate(path);
    }
}

void NailController::addFingerSticker(const FingerType& type, const std::string& path) {
    if (FingerLayer* layer = findFingerLayer(type)) {
        layer->addSticker(path);
    }
}

void NailController::setFingerPattern(const FingerType& type, const std::string& path) {
    if (FingerLayer* layer = findFingerLayer(type)) {
        layer->setPattern(path);
    }
}

void NailController::setFingerPaint(const FingerType& type, const std::string& brushPath) {
    if (FingerLayer* layer = findFingerLayer(type)) {
        layer->setSmearPaint(brushPath, SmearNode::PAINT);
    }
}

void NailController::setFingerPaint(const FingerType& type, Color4 color) {
    if (FingerLayer* layer = findFingerLayer(type)) {
        layer->setSmearTarget(color);
    }
}

void NailController::setPaintEnable(const FingerType& type, bool) {
    findFingerLayer(type);
}

void NailController::setFingersStencil(const std::string& path, int shape) {
    for (FingerLayer* layer : _fingerLayers) {
        layer->setClippingStencil(path, shape);
    }
}

void NailController::setFingerTop(const std::string& path) {
    for (FingerLayer* layer : _fingerLayers) {
        layer->setTop(path);
    }
}

void NailController::setFingerBottom(const std::string& path) {
    for (FingerLayer* layer : _fingerLayers) {
        layer->setBottom(path);
    }
}
