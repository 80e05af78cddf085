/*
 * Keeps the typed value apart from the text on show, so that a placeholder can stand in while the
 * value is empty. The value changes only in setText, which cuts it to the limit; typing and
 * deleting go through edit, which also reports Changed. One weak reference says which field has
 * the focus.
 */
#include "engine/ui/TextField.h"

#include "engine/core/CallIfSet.h"

#include <algorithm>

namespace engine::ui {

namespace {

Weak<TextField> focusedField;

bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

std::string firstCharacters(std::string text, int count) {
    // Counts only the bytes that start a UTF-8 character, so none is cut in half: of "aé" (3
    // bytes) with a count of 1, the "a" brings it to 0, the "é" to -1, and the last two bytes go.
    const auto isOneTooMany = [&count](char byte) { return startsCharacter(byte) && --count < 0; };
    text.erase(std::ranges::find_if(text, isOneTooMany), text.end());
    return text;
}

} // namespace

TextField* TextField::create(std::string placeholder) {
    auto* field = make<TextField>();
    field->setPlaceholder(std::move(placeholder));
    return field;
}

TextField* TextField::getFocused() {
    return focusedField;
}

TextField::TextField() {
    setTouchEnabled(true);
}

void TextField::setText(std::string text) {
    _value = _maxLength > 0 ? firstCharacters(std::move(text), _maxLength) : std::move(text);
    Text::setText(_value.empty() ? _placeholder : _value);
}

void TextField::setPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    setText(_value);
}

void TextField::setMaxLength(int characters) {
    _maxLength = characters;
    setText(_value);
}

void TextField::setFocused(bool focused) {
    if (focused == (getFocused() == this)) {
        return;
    }
    if (focused && getFocused()) {
        getFocused()->setFocused(false);
    }
    // Set before the callback, which therefore finds the new state in getFocused.
    focusedField = focused ? this : nullptr;
    callIfSet(_eventCallback, this, focused ? Event::Focused : Event::Unfocused);
}

void TextField::deleteBackward() {
    // An empty value gives a count of -1, and there is nothing to erase.
    edit(firstCharacters(_value, static_cast<int>(std::ranges::count_if(_value, startsCharacter)) - 1));
}

void TextField::onExitStage() {
    setFocused(false);
    Text::onExitStage();
}

void TextField::onTouch(TouchPhase phase, Vec2) {
    if (phase == TouchPhase::Ended) {
        setFocused(true);
    }
}

void TextField::edit(std::string text) {
    const std::string before = _value;
    setText(std::move(text));
    // Compared after the cut: a character typed into a full field reports nothing.
    if (_value != before) {
        callIfSet(_eventCallback, this, Event::Changed);
    }
}

} // namespace engine::ui
