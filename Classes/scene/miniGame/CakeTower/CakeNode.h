#pragma once

#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Timeline.h"

/// One layer of the cake tower: a rectangle of a cake picture with its corners rounded. The sliding cake
/// has wings, and a layer that has landed has a frame.
class CakeNode : public engine::Node {
public:
    /// Null when the picture does not load.
    [[nodiscard]] static CakeNode* create(const std::string& file, bool withWings);
    /// The zero rectangle stands for the whole texture. Null without a texture.
    [[nodiscard]] static CakeNode* createWithTexture(engine::Texture* texture, engine::Rect rect,
                                                     bool withWings);

    virtual bool initWithFile(const std::string& file, bool withWings);
    virtual bool initWithTexture(engine::Texture* texture, const engine::Rect& rect, bool withWings);

    void pause() override;
    void resume() override;

    /// The frame and the wings stay.
    void hideCakeContent();
    engine::Texture* getTexture() const { return _cakeSprite->getTexture(); }

private:
    static engine::Sprite* generatedStencilSprite(engine::Size size);
    void addRoundedCake();
    void initRootNode();

    engine::Handle<engine::Sprite> _cakeSprite;
    std::string _fileName;
    /// Null for a layer too narrow to have corners.
    engine::Handle<engine::ClippingNode> _clippingNode;
    engine::Handle<Node> _wingNode;
    engine::Handle<engine::ui::Timeline> _wingTimeline;
};
