#pragma once

#include "engine/ui/Text.h"

namespace engine::ui {

/// Text that can be edited. A tap gives it the focus; whoever has a keyboard types into `getFocused()`.
class TextField : public Text {
public:
    enum class Event { Focused, Unfocused, Changed };
    using EventCallback = std::function<void(Object* sender, Event event)>;

    static TextField* create(std::string placeholder = {});

    /// Null when no field on stage has the focus.
    static TextField* getFocused();

    TextField();

    /// Cut to the greatest length. Does not call the callback.
    void setText(std::string text) override;
    const std::string& getText() const override { return _value; }

    /// Shown while the text is empty.
    void setPlaceholder(std::string placeholder);

    /// In characters; 0 is no limit.
    void setMaxLength(int characters);

    void setFocused(bool focused);
    void insertText(std::string_view typed) { edit(_value + std::string(typed)); }
    void deleteBackward();

    void setEventCallback(EventCallback callback) { _eventCallback = std::move(callback); }

    void onExitStage() override;

protected:
    void onTouch(TouchPhase phase, Vec2 worldPoint) override;

private:
    void edit(std::string text);

    std::string _value;
    std::string _placeholder;
    EventCallback _eventCallback;
    int _maxLength = 0;
};

} // namespace engine::ui
