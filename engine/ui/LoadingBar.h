#pragma once

#include "engine/ui/Face.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A picture that is uncovered from one side as a percentage grows. It starts full.
class LoadingBar : public Widget {
public:
    enum class Side { Left, Right, Bottom, Top };

    static LoadingBar* create(std::string_view path = {});

    void setImage(std::string_view path);
    std::string getImageName() const override { return _face.getImageName(); }
    void setStartSide(Side side) { _startSide = side; }

    /// Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return _percent; }

protected:
    Size getNaturalSize() const override { return _face.getNaturalSize(); }
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    Rect getUncoveredShares() const;

    Face _face;
    Side _startSide = Side::Left;
    float _percent = 100;
};

} // namespace engine::ui
