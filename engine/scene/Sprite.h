#pragma once

#include "engine/render/Material.h"
#include "engine/render/Program.h"
#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

#include <string>
#include <string_view>

namespace engine {

/// A node that shows a rectangle of a texture, anchored at its centre. Its content size follows the
/// rectangle; setting another does not stretch the picture. Rectangles are in texels from the top left.
class Sprite : public Node {
public:
    /// An empty sprite, of no size.
    static Sprite* create();
    // These give null when the picture, texture or frame is not there.
    [[nodiscard]] static Sprite* create(std::string_view path);
    [[nodiscard]] static Sprite* create(std::string_view path, const Rect& rect);
    [[nodiscard]] static Sprite* createWithTexture(Texture* texture);
    [[nodiscard]] static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    [[nodiscard]] static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// A frame of `spriteFrames()`. An unknown name is logged.
    [[nodiscard]] static Sprite* createWithFrameName(std::string_view name);

    Sprite();

    virtual bool initWithFile(std::string_view path);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);
    virtual bool initWithFrameName(std::string_view name);

    /// Shows the whole of a picture file, at its size. False, and no change, when it does not load.
    bool setImage(std::string_view path);

    /// Swaps the texture and keeps the rectangle; an empty sprite takes the whole texture.
    void setTexture(Texture* texture);
    Texture* getTexture() const { return _texture; }

    /// Without a texture the rectangle is plain white, to be tinted.
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return _rect; }

    /// Takes the frame's texture and rectangle; the flips stay. Null changes nothing.
    void setSpriteFrame(SpriteFrame* frame);
    /// A frame of what is shown now, flips aside. Never null.
    SpriteFrame* getSpriteFrame() const;

    /// The name of the frame or of the picture file that is shown; empty for a picture made in memory.
    const std::string& getImageName() const;

    /// Mirrors the picture in place. The children are not mirrored.
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }

    void setBlend(Blend blend) { _blend = blend; }
    Blend getBlend() const { return _blend; }

    /// Null is the standard program.
    void setProgram(Program* program) { _program = program; }
    Program* getProgram() const { return _program; }

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

    Material getMaterial() const { return {_texture, _blend, _program, getGlobalZOrder()}; }
    /// The whole picture at its own size, tinted and flipped.
    Patch getPatch() const;

private:
    bool showWhole(Texture* texture);

    Handle<Texture> _texture;
    Handle<Program> _program;
    Rect _rect;
    Blend _blend;
    bool _flippedX = false;
    bool _flippedY = false;
    /// Only while the sprite shows that frame unchanged.
    Handle<SpriteFrame> _frame;
};

} // namespace engine
