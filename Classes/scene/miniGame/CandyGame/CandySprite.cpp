/*
 * Picks and shows a candy's picture. A new candy gets a random colour; once it turns special,
 * setDisplayMode swaps its frame and puts a pulsing glow behind it. The image index counts from 0
 * while frame names count colours from 1, hence the + 1 wherever an index becomes a frame.
 */
#include "scene/miniGame/CandyGame/CandySprite.h"

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/motion/Actions.h"
#include "engine/scene/SpriteFrameCache.h"

#include <array>

using namespace engine;

namespace {

constexpr std::array<Color3, Candy::kColours> kGlowColours = {
    {{255, 216, 58}, {78, 255, 30}, {255, 61, 187}, {53, 200, 255}, {255, 104, 21}, {255, 54, 84}}};
constexpr const char* kGlowName = "glow";
constexpr std::uint8_t kGlowDimmest = 60;
constexpr float kGlowFadeSeconds = 0.5f;

SpriteFrame* frameOf(int colour, DisplayMode mode) {
    if (mode == DisplayMode::Five) {
        return spriteFrames().find("candy_five.png");
    }
    // Indexed by the mode's value, so the letters and the enum must keep one order: colour 2 with
    // the value 1 gives "candy_2h.png".
    constexpr std::string_view kModeLetters = "nhv";
    return spriteFrames().find(formatText("candy_%d%c.png", colour, kModeLetters[static_cast<int>(mode)]));
}

} // namespace

CandySprite* CandySprite::create(int row, int col) {
    auto* candy = make<CandySprite>(row, col, randomSource().below(kColours));
    return candy->initWithSpriteFrame(plainFrame(candy->getImgIndex() + 1)) ? candy : nullptr;
}

float CandySprite::getContentWidth() {
    static float width = 0;
    // Measured once and then kept. While the frame is missing the width stays 0, and the next call
    // tries again.
    if (const Sprite* sample = width == 0 ? Sprite::createWithSpriteFrame(plainFrame(1)) : nullptr) {
        width = sample->getContentSize().width;
    }
    return width;
}

SpriteFrame* CandySprite::plainFrame(int colour) {
    return frameOf(colour, DisplayMode::Normal);
}

void CandySprite::setDisplayMode(DisplayMode mode) {
    Candy::setDisplayMode(mode);
    if (isSpecial()) {
        runLightsAnimation();
        setSpriteFrame(frameOf(getImgIndex() + 1, mode));
    }
}

void CandySprite::runLightsAnimation() {
    // The old glow goes first, or a second change of mode would stack another one on it.
    removeChildByName(kGlowName);
    Sprite* glow = Sprite::createWithFrameName(bgLightColor);
    if (!glow) {
        return;
    }
    // An index beyond the table leaves the glow in the colour of its own picture.
    if (getImgIndex() < kColours) {
        glow->setColor(kGlowColours[getImgIndex()]);
    }
    glow->setPosition(getContentSize().center());
    glow->runAction(act::forever(
        act::sequence(act::fadeTo(kGlowFadeSeconds, kGlowDimmest), act::fadeTo(kGlowFadeSeconds, kOpaque))));
    addChild(glow, -1, kGlowName);
}
