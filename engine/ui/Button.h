#pragma once

#include "engine/ui/Face.h"
#include "engine/ui/Pressable.h"

namespace engine::ui {

/// A picture to tap. The pressed and disabled pictures are optional; a caption or icon is a child.
class Button : public Pressable {
public:
    /// Never null: without a picture the button is an invisible hot spot, of no size until it is given one.
    static Button* create(std::string_view normal = {}, std::string_view pressed = {},
                          std::string_view disabled = {});

    /// Replaces all three pictures.
    void setImages(std::string_view normal, std::string_view pressed = {}, std::string_view disabled = {});
    void setSlice(Margin borders);
    std::string getImageName() const override { return getShownFace().getImageName(); }

protected:
    Size getNaturalSize() const override { return _normal.getNaturalSize(); }
    bool looksDimmed() const override { return !isEnabled() && !_disabled.exists(); }
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    const Face& getShownFace() const;

    Face _normal;
    Face _pressed;
    Face _disabled;
};

} // namespace engine::ui
