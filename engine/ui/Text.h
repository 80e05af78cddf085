#pragma once

#include "engine/scene/Label.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that shows text in a TrueType font. It is as large as its text until it is given a size; then the
/// text wraps inside that size. The text is white and centred at first.
class Text : public Widget {
public:
    /// An empty font path, or a font that does not load, means the default font.
    static Text* create(std::string text = {}, std::string_view fontPath = {},
                        float fontSize = TextStyle::kDefaultFontSize);

    Text();

    virtual void setText(std::string text);
    virtual const std::string& getText() const { return _label->getText(); }

    void setFont(std::string_view path);
    void setFontSize(float size);
    void setTextColor(Color4 color) { _label->setTextColor(color); }
    void setOutline(Color4 color, float width) { _label->setOutline(color, width); }
    void setAlignment(HorizontalAlignment alignment);

    void setContentSize(Size size) override;
    void setAdaptsToContent(bool adapts) override;

protected:
    Size getNaturalSize() const override { return _label->getContentSize(); }
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    Handle<Label> _label;
};

} // namespace engine::ui
