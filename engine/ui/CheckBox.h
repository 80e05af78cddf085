#pragma once

#include "engine/ui/Face.h"
#include "engine/ui/Pressable.h"

namespace engine::ui {

/// A switch that every tap turns over.
class CheckBox : public Pressable {
public:
    enum class Event { Selected = 0, Unselected = 1 };
    using EventCallback = std::function<void(Object* sender, Event event)>;

    static CheckBox* create(std::string_view normal = {}, std::string_view selected = {},
                            std::string_view mark = {});

    /// While it is selected, `selected` is shown instead of `normal`, and `mark` on top. Each is optional.
    void setImages(std::string_view normal, std::string_view selected = {}, std::string_view mark = {});
    std::string getImageName() const override { return getShownFace().getImageName(); }

    /// Does not call the callback.
    void setSelected(bool selected) { _isSelected = selected; }
    bool isSelected() const { return _isSelected; }

    /// Told after a tap has changed the state. Replaces the previous callback.
    void setEventCallback(EventCallback callback) { _eventCallback = std::move(callback); }

protected:
    Size getNaturalSize() const override;
    void onTouch(TouchPhase phase, Vec2 worldPoint) override;
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    const Face& getShownFace() const { return _isSelected && _selected.exists() ? _selected : _normal; }

    Face _normal;
    Face _selected;
    Face _mark;
    EventCallback _eventCallback;
    bool _isSelected = false;
};

} // namespace engine::ui
