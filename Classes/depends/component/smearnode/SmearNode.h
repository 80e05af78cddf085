#pragma once

#include "engine/scene/RenderTexture.h"

/// A canvas that make-up is painted on. A brush is stamped along the finger's path, and where the brush is
/// not transparent the canvas takes the pixels of a target picture, or a flat colour, or is erased.
///
/// Points are in world space. A picture that is null or does not load changes nothing.
class SmearNode : public engine::RenderTexture {
public:
    using Vec2 = engine::Vec2;
    using Sprite = engine::Sprite;
    using Texture = engine::Texture;

    enum PaintType : int { PAINT = 0, ERASE = 1 };

    /// The canvas has the target's size. Null when a picture is missing.
    [[nodiscard]] static SmearNode* create(Sprite* target, Sprite* paint);
    [[nodiscard]] static SmearNode* create(const std::string& targetPath, const std::string& paintPath);

    SmearNode();
    ~SmearNode() override;

    using RenderTexture::init;
    [[nodiscard]] virtual bool init(Sprite* target, Sprite* paint);

    virtual void draw(Vec2 point);
    /// Stamps every quarter of the brush's width, leaving `to` for the next segment.
    virtual void draw(Vec2 from, Vec2 to);
    /// Points outside the canvas are passed over.
    virtual void draw(const std::vector<Vec2>& points);
    /// Paints the whole target picture.
    virtual void drawSelf();
    /// Empties the picture and keeps the settings.
    virtual void clearSelf();

    virtual void setPaint(const std::string& path, PaintType type);
    virtual void setPaint(Texture* texture, PaintType type);
    virtual Sprite* getPaint() const { return _paint; }

    virtual void setTarget(const std::string& path);
    virtual void setTarget(engine::Color4 color);
    /// The texture that is the target already does not bring the canvas back from a flat colour.
    virtual void setTarget(Texture* texture);
    virtual Sprite* getTarget() const { return _target; }

    virtual void setPaintType(PaintType type);
    virtual PaintType getPaintType() const { return _paintType; }
    /// The share that one stamp erases. Exactly 1, set after `ERASE`, spares what the target covers.
    virtual void setPaintHardness(float hardness);
    virtual float getPaintHardness() const { return _paintHardness; }

    // How the canvas is filtered on the screen.
    virtual void antiAliasing();
    virtual void disAntiAliasing();
    /// Lets the brush's alpha soften its stamps. Call it before setting the paint or its type.
    virtual void setAntiAliasingPaint(bool soft);

    virtual void initShader();
    /// Lines the target up with a brush centred on `local`, in the space of the canvas's sprite.
    virtual void bindPaintPosition(Vec2 local);

    virtual engine::Size getCanvaSize() const { return _canvaSize; }
    virtual void setCanvaSize(engine::Size size) { _canvaSize = size; }

    /// Brush texels with no more alpha than this do not paint.
    void bindPaintAlphaValue(float alpha);
    /// Target texels with less alpha than this are not copied.
    void bindTargetAlphaValue(float alpha);
    void bindPaintTexture();
    void bindTargetTexture();
    /// On the node and all its descendants that are sprites.
    static void setGLProgram(Node* node, engine::Program* program);

    /// Where a world point lies in the space of the canvas's sprite; nothing when that is off the canvas.
    std::optional<Vec2> findOnCanvas(Vec2 point) const;

protected:
    /// Gives the brush a program of its own, so that canvases do not share their uniforms.
    void installShader(const char* name, std::string_view fragmentSource);
    void bindTargetColor(engine::Color4F color);
    /// Binds a picture's texture and size to the two uniforms of those names.
    void bindPicture(const char* samplerName, const char* sizeName, const Sprite& picture);

private:
    void stampAt(Vec2 local);
    void bindAlphaValue(const char* name, float alpha);

    engine::Handle<Sprite> _target;
    engine::Handle<Sprite> _paint;
    PaintType _paintType = PAINT;
    bool _antiAliasingPaint = false;
    float _paintHardness = 1;
    engine::Size _canvaSize;
};
