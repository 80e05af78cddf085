/*
 * Paints only where a segment picture has the chosen colour. The picture is kept twice: as a
 * sprite whose texture the shader compares, and as an image in memory from which getPixelColor
 * reads. A colour read there can be passed to setSegmentColor to choose the region under a finger.
 */
#include "depends/component/smearnode/SmearSegment.h"

#include "depends/component/smearnode/support/GLProgramUtility.h"
#include "depends/component/smearnode/support/SmearShaders.h"
#include "depends/lqlibrary/ImageColorHelper.h"

using namespace engine;

SmearSegment* SmearSegment::createWithSegment(const std::string& segmentPath, const std::string& targetPath) {
    return createWith<SmearSegment>(&SmearSegment::initWithSegment, segmentPath, targetPath);
}

bool SmearSegment::initWithSegment(const std::string& segmentPath, const std::string& targetPath) {
    if (!SmearNode::init(Sprite::create(targetPath), Sprite::create())) {
        return false;
    }
    setSegment(segmentPath);
    // setSegment returns early when the picture does not load, which leaves this null and makes
    // creation fail.
    return _segment != nullptr;
}

void SmearSegment::setSegment(const std::string& path) {
    Sprite* segment = Sprite::create(path);
    if (!segment) {
        return;
    }
    segment->setPosition(getTarget()->getContentSize().center());
    // Blending across a border would give colours that belong to no region.
    segment->getTexture()->setFilter(Texture::Filter::Nearest);
    setSegment(segment);
    // This reads the stored sprite, so it has to follow setSegment.
    bindSegmentTexture();
    _segmentImage = Image::load(path).value_or(Image());
}

void SmearSegment::setTarget(Texture* texture) {
    SmearNode::setTarget(texture);
    // The base class skips a texture that is the target already. Here the flat colour is switched
    // off even then, so setting the same picture again brings it back.
    GLProgramUtility::bindUniformInt(getPaint(), "b_color_enable", 0);
}

void SmearSegment::initShader() {
    installShader("SmearSegmentShaderName", SmearSegmentPositonTextureColor_frag);
}

void SmearSegment::bindSegmentTexture() {
    if (_segment) {
        bindPicture("s_texture_segment", "v_texSize_segment", *_segment);
    }
}

void SmearSegment::bindSegmentColor(Color4F color) {
    GLProgramUtility::bindUniformVec4(getPaint(), "v_color_segment", color);
}

Color4F SmearSegment::getPixelColor(Vec2 point) const {
    const Vec2 local = getSprite()->convertToNodeSpace(point);
    // Image rows count from the top: in a picture 100 high, a local y of 30 becomes 70. The
    // segment picture should be as tall as the canvas for this to match.
    const Vec2 fromTopLeft(local.x, static_cast<float>(_segmentImage.getHeight()) - local.y);
    return toColor4F(ImageColorHelper::readImageRGBA(&_segmentImage, fromTopLeft));
}
