/*
 * Builds a message card out of a panel, a text shrunk to fit it, and one or two buttons that close
 * the overlay with their answer.
 */
#include "host/overlay/Alert.h"

#include "engine/scene/Label.h"

using namespace engine;

namespace host {

namespace {

constexpr Color4 kVeil{47, 27, 94, 150};
constexpr Color4 kInk{0x43, 0x21, 0x3F};

constexpr Vec2 kPanelPosition{0, 40};
constexpr Vec2 kTextPosition{0, 26};
constexpr Size kTextArea{450, 210};
constexpr float kLargestFont = 42;
constexpr float kSmallestFont = 18;
constexpr float kFontStep = 4;
constexpr float kButtonRow = -152;
constexpr float kButtonSpread = 95;

} // namespace

Alert::Alert(const std::string& text, bool isQuestion) : Overlay(kVeil), _isQuestion(isQuestion) {
    addPicture("host/alert_panel.png", kPanelPosition);
    addText(text);
    if (isQuestion) {
        addButton("host_cancel", "host/cancel.png", {-kButtonSpread, kButtonRow}, false);
    }
    // In a question the buttons stand at -95 and 95; a lone tick stands in the middle, at 0.
    addButton("host_ok", "host/ok.png", {isQuestion ? kButtonSpread : 0, kButtonRow}, true);
}

void Alert::addText(const std::string& text) {
    Label* label = Label::create(text, {}, kLargestFont);
    if (!label) {
        // Without a label the card still gets its buttons, so it can be answered.
        return;
    }
    label->setName("host_text");
    label->setTextColor(kInk);
    label->setAlignment(HorizontalAlignment::Center);
    label->setBox({kTextArea.width, 0});
    // Tries 42, 38, 34 and so on down to 18. A text that is still too tall at 18 stays at that
    // size.
    while (label->getContentSize().height > kTextArea.height && label->getStyle().fontSize > kSmallestFont) {
        label->setFontSize(label->getStyle().fontSize - kFontStep);
    }
    label->setPosition(kTextPosition);
    card().addChild(label);
}

} // namespace host
