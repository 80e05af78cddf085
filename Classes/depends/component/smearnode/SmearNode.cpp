/*
 * Paints by stamping a brush sprite whose shader fetches the target's pixels, so the brush gives
 * the shape and the target the colour. The settings are uniforms of the brush's program, which
 * init therefore installs before it sets the brush and the target. The draw overloads end in the
 * one that takes a list: it opens a pass, finds each point on the canvas, stamps there and closes
 * the pass. Type and hardness share one uniform, so the order of their setters matters.
 */
#include "depends/component/smearnode/SmearNode.h"

#include "depends/component/smearnode/support/GLProgramUtility.h"
#include "depends/component/smearnode/support/SmearMath.h"
#include "depends/component/smearnode/support/SmearShaders.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

/// The distance between stamps, as a share of the brush's width.
constexpr float kStampSpacing = 0.25f;
// The canvas is multiplied by the fragment's alpha and nothing is added. At hardness 0.25 the
// shader gives 0.75, so one stamp leaves three quarters of the canvas and two leave about 0.56.
constexpr Blend kBlendErase{BlendFactor::Zero, BlendFactor::SourceAlpha};

bool isFraction(float value) {
    return value >= 0 && value <= 1;
}

} // namespace

SmearNode* SmearNode::create(Sprite* target, Sprite* paint) {
    return engine::create<SmearNode>(target, paint);
}

SmearNode* SmearNode::create(const std::string& targetPath, const std::string& paintPath) {
    return create(Sprite::create(targetPath), Sprite::create(paintPath));
}

// Both sprites exist from the start, so later setters only change their textures, and the brush
// keeps the program installed on it.
SmearNode::SmearNode() : _target(Sprite::create()), _paint(Sprite::create()) {}

SmearNode::~SmearNode() {
    textures().removeUnused();
}

bool SmearNode::init(Sprite* target, Sprite* paint) {
    if (!target || !paint) {
        return false;
    }
    const Size size = target->getContentSize();
    if (!initWithSize(static_cast<int>(size.width), static_cast<int>(size.height))) {
        return false;
    }
    setCanvaSize(size);
    // This comes before the pictures, since binding a uniform does nothing while the brush has no
    // program. Being virtual, it lets a subclass install its own shader here.
    initShader();
    setPaint(paint->getTexture(), PAINT);
    setTarget(target->getTexture());
    return true;
}

// Painting

void SmearNode::draw(Vec2 point) {
    draw(std::vector{point});
}

void SmearNode::draw(Vec2 from, Vec2 to) {
    // A brush 80 wide at scale 0.5 gives a step of 10, so a segment 100 long gets ten stamps, at
    // 0, 10 and so on up to 90.
    const float step = _paint->getContentSize().width * kStampSpacing * _paint->getScaleX();
    draw(smearMath::interpolate(from, to, step));
}

// One pass serves all the stamps, since each draw keeps the uniforms that it was queued with.
void SmearNode::draw(const std::vector<Vec2>& points) {
    begin();
    for (Vec2 point : points) {
        if (const auto local = findOnCanvas(point)) {
            stampAt(*local);
        }
    }
    end();
}

// Only the centre of the brush is tested, so a stamp centred off the canvas is dropped even where
// its edge would reach in.
std::optional<Vec2> SmearNode::findOnCanvas(Vec2 point) const {
    const Vec2 local = getSprite()->convertToNodeSpace(point);
    return Rect({}, getSprite()->getContentSize()).contains(local) ? std::optional(local) : std::nullopt;
}

void SmearNode::stampAt(Vec2 local) {
    // This must come before drawNode, which queues the stamp with the uniforms as they are then.
    bindPaintPosition(local);
    _paint->setPosition(local);
    drawNode(*_paint);
}

// Uses the target's own texture as the brush for a single stamp at the target's centre, then puts
// the brush back. If a flat colour is set, the stamp has the target's shape in that colour.
void SmearNode::drawSelf() {
    SpriteFrame* brush = _paint->getSpriteFrame();
    const PaintType type = _paintType;
    const float hardness = _paintHardness;

    setPaint(_target->getTexture(), PAINT);
    setPaintHardness(1);
    begin();
    stampAt(_target->getPosition());
    end();

    _paint->setSpriteFrame(brush); // Unlike `setPaint`, this brings back the lack of a brush too.
    bindPaintTexture();
    setPaintType(type);
    setPaintHardness(hardness);
}

void SmearNode::clearSelf() {
    // A fade or tint lies on the canvas's sprite and not in its picture, so it is reset apart from
    // the clearing.
    getSprite()->setOpacity(kOpaque);
    getSprite()->setColor(kWhite);
    clear();
}

// Brush and target

void SmearNode::setPaint(const std::string& path, PaintType type) {
    setPaint(textures().load(path), type);
}

void SmearNode::setPaint(Texture* texture, PaintType type) {
    // When the texture is refused, the paint type stays as it was too.
    if (_paint->initWithTexture(texture)) {
        bindPaintTexture();
        setPaintType(type);
    }
}

void SmearNode::setTarget(const std::string& path) {
    setTarget(textures().load(path));
}

void SmearNode::setTarget(Color4 color) {
    bindTargetColor(toColor4F(color));
}

void SmearNode::setTarget(Texture* texture) {
    if (texture != _target->getTexture() && _target->initWithTexture(texture)) {
        // bindPaintPosition measures from this position, so the target has to sit at the canvas's
        // centre.
        _target->setPosition(getSprite()->getContentSize().center());
        bindTargetTexture();
        GLProgramUtility::bindUniformInt(_paint, "b_color_enable", 0);
    }
}

void SmearNode::setPaintType(PaintType type) {
    _paintType = type;
    // A soft stamp is scaled by the brush's alpha and so has to be blended over the canvas, while
    // a hard one replaces what is there.
    const Blend painting = _antiAliasingPaint ? kBlendPremultiplied : kBlendReplace;
    _paint->setBlend(type == PAINT ? painting : kBlendErase);
    GLProgramUtility::bindUniformInt(_paint, "b_solid_enable", type == PAINT);
}

void SmearNode::setPaintHardness(float hardness) {
    logAssert(isFraction(hardness), "Hard value must in [0.0,1.0]");
    _paintHardness = hardness;
    // setPaintType writes this uniform too, so the later call decides. Hardness 1 set before ERASE
    // wipes the canvas under the stamp; set after it, the fragment's alpha comes from the target,
    // and opaque parts of the target are kept.
    GLProgramUtility::bindUniformInt(_paint, "b_solid_enable", hardness == 1 || _paintType == PAINT);
    GLProgramUtility::bindUniformFloat(_paint, "f_solid_rate", 1 - hardness);
}

void SmearNode::antiAliasing() {
    getTexture()->setFilter(Texture::Filter::Linear);
}

void SmearNode::disAntiAliasing() {
    getTexture()->setFilter(Texture::Filter::Nearest);
}

void SmearNode::setAntiAliasingPaint(bool soft) {
    // The blend is chosen in setPaintType, so it does not follow this change until the type is set
    // again.
    _antiAliasingPaint = soft;
    GLProgramUtility::bindUniformInt(_paint, "b_paint_anti_aliasing", soft);
}

// The shader

void SmearNode::initShader() {
    installShader("SmearShaderName", smearPositonTextureColor_frag);
}

void SmearNode::installShader(const char* name, std::string_view fragmentSource) {
    const std::string key = GLProgramUtility::generatedUniqueGLProgramKey(name, this);
    Program* program = GLProgramUtility::loadGLProgram(kStandardVertexShader, fragmentSource, key);
    if (!program) {
        return;
    }
    setGLProgram(_paint, program);
    // The new program knows nothing of the canvas's settings, so they are written again. Hardness
    // goes back to 1, while the paint type is kept.
    bindPaintAlphaValue(0);
    bindTargetAlphaValue(0);
    setPaintHardness(1);
    setPaintType(_paintType);
    bindPaintTexture();
}

void SmearNode::setGLProgram(Node* node, Program* program) {
    node->forEachInDrawingOrder([program](Node& each) {
        if (auto* sprite = dynamic_cast<Sprite*>(&each)) {
            sprite->setProgram(program);
        }
    });
}

void SmearNode::bindPaintPosition(Vec2 local) {
    const Vec2 fromCenter = local - _target->getPosition();
    // With a target of 200 by 100 and a brush of 20 by 20, the corner of a centred brush is at
    // (90, 40). A stamp at (110, 70) is (10, 20) from the centre, which gives (100, 20). The y is
    // negated because nodes count upwards and the shader counts from the top.
    const Vec2 cornerWhenCentered = _target->getContentSize().center() - _paint->getContentSize().center();
    GLProgramUtility::bindUniformVec2(_paint, "v_texCoord_target",
                                      cornerWhenCentered + Vec2(fromCenter.x, -fromCenter.y));
}

void SmearNode::bindPaintAlphaValue(float alpha) {
    bindAlphaValue("f_alpha_value_paint", alpha);
}

void SmearNode::bindTargetAlphaValue(float alpha) {
    bindAlphaValue("f_alpha_value_target", alpha);
}

void SmearNode::bindAlphaValue(const char* name, float alpha) {
    logAssert(isFraction(alpha), "Apha value must in [0.0,1.0]");
    GLProgramUtility::bindUniformFloat(_paint, name, alpha);
}

void SmearNode::bindPaintTexture() {
    bindPicture("s_texture_paint", "v_texSize_paint", *_paint);
}

void SmearNode::bindTargetTexture() {
    bindPicture("s_texture_target", "v_texSize_target", *_target);
}

void SmearNode::bindPicture(const char* samplerName, const char* sizeName, const Sprite& picture) {
    // The uniforms go to the brush whichever picture is bound, because the brush is the sprite
    // that is drawn and the others are only sampled.
    GLProgramUtility::bindUniformTexture(_paint, samplerName, picture.getTexture());
    GLProgramUtility::bindUniformVec2(_paint, sizeName, picture.getContentSize().toVec2());
}

void SmearNode::bindTargetColor(Color4F color) {
    GLProgramUtility::bindUniformInt(_paint, "b_color_enable", 1);
    GLProgramUtility::bindUniformVec4(_paint, "v_color_target", color);
}
