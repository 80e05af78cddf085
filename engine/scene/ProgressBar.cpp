/*
 * Draws the part of a picture that a percentage uncovers, and supplies an action that animates the
 * percentage. The action only calls setPercent; render derives the visible area afresh each time,
 * so there is no other state to keep in step.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/motion/Action.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

class ProgressTo : public TimedAction {
public:
    ProgressTo(float seconds, float percent) : TimedAction(seconds), _to(percent) {}

    void startOn(Node& target) override {
        TimedAction::startOn(target);
        _bar = dynamic_cast<ProgressBar*>(&target);
        // The start is read here, not at creation, so the action continues from whatever the bar
        // shows by then. On any other kind of node it does nothing.
        _from = _bar ? _bar->getPercent() : 0;
    }

    void applyProgress(float progress) override {
        if (_bar) {
            _bar->setPercent(glm::mix(_from, _to, progress));
        }
    }

private:
    ProgressBar* _bar = nullptr;
    float _from = 0;
    float _to;
};

} // namespace

ProgressBar* ProgressBar::create(std::string_view imagePath) {
    Texture* texture = textures().load(imagePath);
    return texture ? make<ProgressBar>(*texture) : nullptr;
}

ProgressBar::ProgressBar(Texture& texture) : _texture(&texture) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(texture.getSize());
}

void ProgressBar::render(Renderer& renderer, const Affine& toWorld) {
    const Vec2 whole = _texture->getSize().toVec2();
    // At 25 percent with a change rate of (1, 0), a 200 by 40 picture shows 50 by 40.
    const Vec2 shown = whole * (1.f - _changeRate * (1 - _percent / kFull));
    // The hidden rest is split by the midpoint: with 150 hidden, an x of 0.5 leaves 75 on each
    // side.
    const Rect area((whole - shown) * _midpoint, Size{shown.x, shown.y});
    if (area.isEmpty()) {
        return;
    }
    // The area counts from the bottom and texels from the top, hence the flipped y.
    const Rect texels({area.minX(), whole.y - area.maxY()}, area.size);
    renderer.drawPatch({.texture = _texture, .globalZ = getGlobalZOrder()},
                       {area, texels, premultiplied(getDisplayedColor(), getDisplayedOpacity())}, toWorld);
}

TimedAction* act::progressTo(float seconds, float percent) {
    return make<ProgressTo>(seconds, percent);
}

} // namespace engine
