#pragma once

#include "engine/ui/Placement.h"

namespace engine {
class NineSliceSprite;
}

namespace engine::ui {

/// One picture of a widget, which may be absent, stretched to whatever size the widget has.
class Face {
public:
    /// An empty path, or a picture that does not load, leaves the face absent.
    void setImage(std::string_view path);
    std::string getImageName() const;

    /// The borders that keep their width. All zero stretches the picture evenly.
    void setSlice(Margin borders) { _slice = borders; }

    bool exists() const { return _sprite != nullptr; }
    Size getNaturalSize() const;

    /// The picture laid over `area`, ready to be drawn. The face must exist.
    Node& stretchedOver(const Rect& area) const;

    /// The same at its own size.
    Node& centredOn(Vec2 point) const;

    /// The same cut down to a part of it, given in shares of its size from the bottom left.
    Node& croppedTo(const Rect& shares, Size whole) const;

private:
    Handle<NineSliceSprite> _sprite;
    Margin _slice;
};

} // namespace engine::ui
