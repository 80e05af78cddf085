#pragma once

#include "engine/scene/TextNode.h"
#include "engine/text/TextLayout.h"

namespace engine {

class Texture;

/// Text in a TrueType font. It is rasterised at the size it has on screen, so it stays crisp at any
/// frame scale, while its size in points stays the same. The node's colour tints text and outline alike.
class Label : public TextNode {
public:
    /// An empty path means the default font. Null when the font does not load.
    [[nodiscard]] static Label* create(std::string text, std::string_view fontPath = {},
                                       float fontSize = TextStyle::kDefaultFontSize);

    /// An empty path means the default font. False, and nothing changes, when the font does not load.
    bool setFont(std::string_view path);
    void setFontSize(float size) { change(_style.fontSize, size); }

    /// Lines wrap at the box's width and are aligned inside it. A side of 0 fits the text.
    void setBox(Size box) { change(_style.box, box); }
    /// Left and top at first.
    void setAlignment(HorizontalAlignment horizontal, VerticalAlignment vertical = VerticalAlignment::Top);

    /// White at first.
    void setTextColor(Color4 color) { change(_style.color, color); }
    /// The outline lies outside the glyphs and does not count towards the content size. 0 removes it.
    void setOutline(Color4 color, float width);

    const TextStyle& getStyle() const { return _style; }

protected:
    void layOut() override;
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    template <class Setting>
    void change(Setting& setting, const Setting& value) {
        if (setting != value) {
            setting = value;
            layOut();
        }
    }

    void rasterise(float pixelsPerPoint);

    TextStyle _style;
    TextLayout _layout;
    Handle<Texture> _texture;
    Rect _textureArea;
    /// What the texture was made for; 0 when it is out of date.
    float _pixelsPerPoint = 0;
    float _largestZoom = 1;
};

} // namespace engine
