#pragma once

#include "depends/component/smearnode/SmearClipping.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

#include <array>
#include <string>
#include <vector>

class NailDecoSprite;

/// One nail on its finger. From the bottom up: base, paint, pattern, gloss and stickers, all cut to the
/// outline of the nail's shape, and then the decorations, which may stick out.
class FingerLayer : public engine::Layer {
public:
    /// The five nails of the hand, and the blank one that they all start from.
    enum FingerType : int { kThumb, kLittle, kRing, kMiddle, kIndex, kBlank };

    using NodeList = std::vector<engine::Handle<engine::Node>>;

    static constexpr std::array kHandFingers{kThumb, kLittle, kRing, kMiddle, kIndex};
    static constexpr int kShapeCount = 5;

    [[nodiscard]] static FingerLayer* create(FingerType type);

    ~FingerLayer() override;

    [[nodiscard]] bool initWithFingerType(FingerType type);

    /// Shapes count from 1; any other number is ignored. The design on the nail stays.
    void updateNailShape(int shape);

    /// Cuts the nail to an outline, and measures where the stickers and decorations added later may lie.
    void setClippingStencil(const std::string& path, int shape);

    void setSmearPaint(const std::string& brushPath, SmearNode::PaintType type);
    void setSmearTarget(const std::string& path);
    void setSmearTarget(engine::Color4 color);
    void setPattern(const std::string& path);
    void setBottom(const std::string& path);
    void setTop(const std::string& path);

    void addDecorate(const std::string& path);
    void addSticker(const std::string& path);

    /// Shrinks a sticker or a decoration away.
    void deleteNailDecoSprite(engine::Object* sender);

    /// Removes every decoration.
    void clearData();

    // Each replaces one part of the design with that of another finger.
    void copySmearClipping(SmearClipping* source);
    void copyPattern(engine::Sprite* source);
    void copyDecorates(const NodeList& sources);
    void copyStickers(const NodeList& sources);

    /// A new picture of the nail without the finger; null when the nail's pictures are missing.
    engine::RenderTexture* renderNail();

    virtual FingerType getFingerType() const { return _fingerType; }
    virtual void setFingerType(FingerType type) { _fingerType = type; }
    virtual engine::ColorLayer* getNailContainer() const { return _nailContainer; }
    virtual void setNailContainer(engine::ColorLayer* container) { _nailContainer = container; }
    virtual engine::Sprite* getFinger() const { return _finger; }
    virtual void setFinger(engine::Sprite* finger) { _finger = finger; }
    virtual engine::ClippingNode* getClippingNode() const { return _clippingNode; }
    virtual void setClippingNode(engine::ClippingNode* node) { _clippingNode = node; }
    virtual engine::Sprite* getBottom() const { return _bottom; }
    virtual void setBottom(engine::Sprite* bottom) { _bottom = bottom; }
    virtual SmearClipping* getSmearClipping() const { return _smearClipping; }
    virtual void setSmearClipping(SmearClipping* canvas) { _smearClipping = canvas; }
    virtual engine::Sprite* getPattern() const { return _pattern; }
    virtual void setPattern(engine::Sprite* pattern) { _pattern = pattern; }
    virtual engine::Sprite* getTop() const { return _top; }
    virtual void setTop(engine::Sprite* top) { _top = top; }
    virtual engine::ColorLayer* getStickerLayer() const { return _stickerLayer; }
    virtual void setStickerLayer(engine::ColorLayer* layer) { _stickerLayer = layer; }
    virtual engine::ColorLayer* getDecorateLayer() const { return _decorateLayer; }
    virtual void setDecorateLayer(engine::ColorLayer* layer) { _decorateLayer = layer; }
    /// In world points. A sticker or decoration that is let go outside it is thrown away.
    virtual engine::Rect getActiveRect() const { return _activeRect; }
    virtual void setActiveRect(const engine::Rect& rect) { _activeRect = rect; }

private:
    void initFinger();
    void initNail(engine::Size size);
    void initCanvas();
    NailDecoSprite* addDecoSprite(const std::string& path, engine::Node* holder);
    void dropOnNail(const std::string& path, engine::Node* holder);
    void copyDecoSprites(const NodeList& sources, engine::Node* holder);

    FingerType _fingerType = kBlank;
    // All of these are in the layer's own tree, and null when a picture that they need is missing.
    engine::ColorLayer* _nailContainer = nullptr;
    engine::Sprite* _finger = nullptr;
    engine::ClippingNode* _clippingNode = nullptr;
    engine::Sprite* _bottom = nullptr;
    SmearClipping* _smearClipping = nullptr;
    engine::Sprite* _pattern = nullptr;
    engine::Sprite* _top = nullptr;
    engine::ColorLayer* _stickerLayer = nullptr;
    engine::ColorLayer* _decorateLayer = nullptr;
    engine::Rect _activeRect;
};
