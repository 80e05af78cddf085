/*
 * Builds what all pop-ups share: a veil that fades in, a card that springs to full size, and a
 * listener that claims touches. Derived classes fill the card with pictures and buttons, and every
 * button ends in close(). An answer has to be set first, because without one close() does nothing.
 */
#include "host/overlay/Overlay.h"

#include "engine/input/Listeners.h"
#include "engine/motion/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace host {

namespace {

constexpr float kPopSeconds = 0.3f;
/// Large enough for a button to stay under a finger that comes down while the card still grows.
constexpr float kPopStartScale = 0.85f;

} // namespace

Overlay::Overlay(Color4 veil) {
    ColorLayer* dimmer = ColorLayer::create(withAlpha(veil.rgb(), 0));
    dimmer->runAction(act::fadeTo(kPopSeconds / 2, veil.a));
    addChild(dimmer);

    _card->setPosition(getContentSize().center());
    _card->setScale(kPopStartScale);
    _card->runAction(act::eased(ease::backOut, act::scaleTo(kPopSeconds, 1)));
    addChild(_card);

    auto* shield = make<TouchListener>(true);
    shield->onBegan = [](Touch&) { return true; };
    addListener(shield);
}

void Overlay::close(bool yes) {
    // Emptying the member first makes a second call find nothing. The answer is held in a local
    // variable because removal may destroy this overlay, so no member may be used after it.
    if (const Answer answer = std::exchange(_answer, nullptr)) {
        removeFromParent();
        answer(yes);
    }
}

Sprite* Overlay::addPicture(std::string_view path, Vec2 position) {
    Sprite* picture = Sprite::create();
    picture->setImage(path);
    picture->setPosition(position);
    _card->addChild(picture);
    return picture;
}

void Overlay::addButton(std::string name, std::string_view picture, Vec2 position, bool answer) {
    ui::Button* button = ui::Button::create(picture);
    button->setName(std::move(name));
    button->setPosition(position);
    button->setClickCallback([this, answer](Object*) { close(answer); });
    _card->addChild(button);
}

} // namespace host
