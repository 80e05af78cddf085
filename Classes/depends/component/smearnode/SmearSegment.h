#pragma once

#include "depends/component/smearnode/SmearNode.h"

/// A canvas for colouring by region: it paints only where a segment picture has one chosen colour. It does
/// not erase, and has no brush until `setPaint`.
class SmearSegment : public SmearNode {
public:
    /// Null when a picture is missing.
    [[nodiscard]] static SmearSegment* createWithSegment(const std::string& segmentPath,
                                                         const std::string& targetPath);

    [[nodiscard]] virtual bool initWithSegment(const std::string& segmentPath, const std::string& targetPath);
    virtual void setSegment(const std::string& path);
    /// Only keeps the sprite; `bindSegmentTexture` puts it to use.
    virtual void setSegment(Sprite* segment) { _segment = segment; }
    virtual Sprite* getSegment() const { return _segment; }
    /// Chooses the region.
    virtual void setSegmentColor(engine::Color4F color) { bindSegmentColor(color); }
    virtual void setTargetColor(engine::Color4F color) { bindTargetColor(color); }
    virtual void setTargetColor(engine::Color4 color) { setTargetColor(engine::toColor4F(color)); }

    using SmearNode::setTarget;
    void setTarget(Texture* texture) override;
    void initShader() override;

    void bindSegmentTexture();
    void bindSegmentColor(engine::Color4F color);
    /// The segment picture's colour under a world point; transparent outside it.
    engine::Color4F getPixelColor(Vec2 point) const;

private:
    engine::Image _segmentImage;
    engine::Handle<Sprite> _segment;
};
