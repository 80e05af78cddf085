/*
 * Holds the parts that the hand screen and the designer have in common. `initGridAndAdapter` first
 * has the subclass build its interface, then hangs the grid into the drawer of the panel that this
 * created. `beginStay` and `endStay` are a pair around the time on screen: they start and pause
 * the music and measure the seconds for the analytics.
 */
#include "scene/nail/NailScreen.h"

#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "scene/Salon.h"

using namespace engine;

namespace {

constexpr int kOpeningPage = 3;
constexpr Vec2 kGridInset{25, 20};
constexpr Vec2 kGridOffset{10, 0};
/// Room on every side for the chosen mark, which is larger than its cell.
constexpr float kCellMargin = 11;

} // namespace

// Building

void NailScreen::addInterface(const std::string& logoPath) {
    addButtonBar(logoPath);
    _nailPanel = StudioLayer::createWithVLB("res/nail.vlb");
    addToUILayer(_nailPanel, kCounterZ);
    addCounter();
}

void NailScreen::initGridAndAdapter() {
    // Must come first: `initUi` calls `addInterface`, which creates the panel that the next line
    // searches.
    initUi();
    _drawer = _nailPanel->findByName("make_nail_popup_bg2");
    const Size room = _drawer->getContentSize();
    // The inset is taken off once per axis, not per side: a drawer of 400 by 300 gets a grid of
    // 375 by 280.
    createGrid({room.width - kGridInset.x, room.height - kGridInset.y});
    _grid->setMargins({.top = kCellMargin, .left = kCellMargin, .bottom = kCellMargin});
    _grid->setPosition(room.center() + kGridOffset);
    _drawer->addChild(_grid);
}

void NailScreen::furnish(const std::string& toolTablePath) {
    setBackground("bg/nail.png");
    addTable(toolTablePath, kOpeningPage);
}

// Locked tools. None is sold for pearls here.

void NailScreen::toolAdded(Tool* tool) {
    applyStoreTerms(*tool, "coin");
    applyStoreTerms(*tool, "reward");
}

void NailScreen::toolCanNotUse(Tool* tool) {
    offerToolVideo(*tool, "reward", /*pausesMusic=*/false);
}

// Music, voices and the record of a stay

void NailScreen::beginStay() {
    enterTime = salon::secondsNow();
    LQAudioUtil::getInstance()->playBackGroundMusic("sound/bg/nail&make.mp3");
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
}

void NailScreen::endStay() {
    // Resets `enterTime` as it is read, so each stay needs its own `beginStay`.
    const std::int64_t seconds = salon::secondsNow() - std::exchange(enterTime, 0);
    LQAnalysis::getInstance()->sendEvent("MODULE_PHOTO", std::to_string(seconds));
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
}

void NailScreen::praiseItem() {
    sayOneOf({"sound/voice/great_choice.mp3", "sound/voice/stunning.mp3", "sound/voice/classy.mp3",
              "sound/voice/charming.mp3", "sound/voice/love_it_so_much.mp3", "sound/voice/classy.mp3",
              "sound/voice/you're_a_genius.mp3", "sound/voice/perfect.mp3"});
}
