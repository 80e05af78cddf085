#pragma once

#include "engine/ui/Face.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A thumb that slides along a groove, from 0 at the left to a maximum at the right.
class Slider : public Widget {
public:
    enum class Event { PercentChanged = 0, Pressed, Released };
    using EventCallback = std::function<void(Object* sender, Event event)>;

    static Slider* create(std::string_view groove = {}, std::string_view fill = {},
                          std::string_view thumb = {});

    Slider();

    /// The fill is uncovered up to the thumb.
    void setImages(std::string_view groove, std::string_view fill, std::string_view thumb);
    std::string getImageName() const override { return _groove.getImageName(); }

    /// Clamped to the range. Does not call the callback.
    void setPercent(int percent) { _percent = std::clamp(percent, 0, _maxPercent); }
    int getPercent() const { return _percent; }
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return _maxPercent; }

    void setEventCallback(EventCallback callback) { _eventCallback = std::move(callback); }

protected:
    Size getNaturalSize() const override { return _groove.getNaturalSize(); }
    Rect getTouchArea() const override;
    void onTouch(TouchPhase phase, Vec2 worldPoint) override;
    void render(Renderer& renderer, const Affine& toWorld) override;

    /// A drag on a slider is the slider's own.
    ScrollView* findScrollView() override { return nullptr; }

private:
    void slideTo(Vec2 worldPoint);

    Face _groove;
    Face _fill;
    Face _thumb;
    EventCallback _eventCallback;
    int _percent = 0;
    int _maxPercent = 100;
};

} // namespace engine::ui
