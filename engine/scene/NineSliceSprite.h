#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// A sprite that fills its content size: the corners keep their size, the edges and the centre stretch.
/// Where the corners do not fit, they shrink. As with any sprite, a new picture resets the content size.
class NineSliceSprite : public Sprite {
public:
    /// Without a picture.
    static NineSliceSprite* create();
    /// Null when the picture does not load. An empty `rect` is the whole picture.
    [[nodiscard]] static NineSliceSprite* create(std::string_view path, const Rect& rect = {},
                                                 const Rect& capInsets = {});

    /// The centre slice, in texels from the top left of the sprite's rectangle. Empty, as at first, is
    /// the middle third.
    void setCapInsets(const Rect& centre) { _capInsets = centre; }

    /// Off, the whole picture stretches evenly. On at first.
    void setSliced(bool sliced) { _sliced = sliced; }

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    Rect getCentreSlice() const;

    Rect _capInsets;
    bool _sliced = true;
};

} // namespace engine
