/*
 * Prepares the view and derives the shared screen globals from the frame and the subclass's design
 * size. The launch hook ensures that a view exists before the resolution is worked out, since both
 * the frame size and the result go through it. The background and foreground hooks pause and
 * resume the sound.
 */
#include "framework/LaunchDelegate.h"

#include "engine/audio/Audio.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/ScreenGlobals.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace vellFramework {

namespace {
constexpr float kNotchedPhoneSide = 2436;
constexpr float kHighDefinitionSide = 2048;
} // namespace

void LaunchDelegate::onChooseContextAttributes() {
    View::contextAttributes() = {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool LaunchDelegate::onLaunchFinished() {
    if (!director().getView()) {
        director().setView(View::create("vellGL"));
    }
    director().setAnimationInterval(kFrameInterval);
    _initialVellResolution();
    return true;
}

void LaunchDelegate::onEnterBackground() {
    audio().pauseMusic();
    audio().pauseAllEffects();
    events().dispatchCustom(kEnterBackgroundEvent);
}

void LaunchDelegate::onEnterForeground() {
    audio().resumeAllEffects();
    audio().resumeMusic();
}

void LaunchDelegate::_initialVellResolution() {
    View* view = director().getView();
    const Size frame = view->getFrameSize();
    if (frame.width == kNotchedPhoneSide || frame.height == kNotchedPhoneSide) {
        IPHONE_X = true;
    }
    chooseResolutionType(frame);

    DESIGN_SIZE = initDesignSize();
    const Size design = VFSize(DESIGN_SIZE);
    // If the design is 640 by 960 and the frame 1280 by 2400, the ratios are 2 and 2.5.
    // DESIGN_SCALE is 2, so the whole design fits, and BAC_SCALE is 2.5. SCREEN_SIZE becomes 640
    // by 1200 and DESIGN_OFFSET (0, 120).
    const Vec2 ratios = frame.toVec2() / design.toVec2();
    DESIGN_SCALE = std::min(ratios.x, ratios.y);
    BAC_SCALE = std::max(ratios.x, ratios.y);
    SCREEN_SIZE = frame / DESIGN_SCALE;
    view->setDesignResolution(SCREEN_SIZE);
    DESIGN_OFFSET = {std::abs(SCREEN_SIZE.width - design.width) / 2,
                     std::abs(SCREEN_SIZE.height - design.height) / 2};

    // Halved last, so the view's resolution and the offset keep the full size.
    if (RESOLUTION_TYPE == kHighDefinition) {
        SCREEN_SIZE = SCREEN_SIZE / 2;
    }
}

// RESOLUTION_TYPE keeps its value when HD is disabled, or on a tablet whose longer side is below
// 2048.
void LaunchDelegate::chooseResolutionType(Size frame) {
    if (!isEnableHDDisplay()) {
        return;
    }
    if (getTargetPlatform() != Platform::Tablet) {
        RESOLUTION_TYPE = kNormalResolution;
    } else if (std::max(frame.width, frame.height) >= kHighDefinitionSide) {
        RESOLUTION_TYPE = kHighDefinition;
    }
}

} // namespace vellFramework
