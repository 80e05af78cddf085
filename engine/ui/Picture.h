#pragma once

#include "engine/ui/Face.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A widget that shows one picture, stretched to its content size.
class Picture : public Widget {
public:
    static Picture* create(std::string_view path = {});

    void setImage(std::string_view path);
    void setSlice(Margin borders) { _face.setSlice(borders); }
    std::string getImageName() const override { return _face.getImageName(); }

protected:
    Size getNaturalSize() const override { return _face.getNaturalSize(); }
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    Face _face;
};

} // namespace engine::ui
