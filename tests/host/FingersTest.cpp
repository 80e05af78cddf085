/*
 * Feeds hand-made SDL events to Fingers and compares the touches it reports, written as text in
 * game points. Window pixels count from the top left and game points from the bottom left, so each
 * expectation passes through the area set with setArea(). Motion is held back until reportMoves()
 * or until a finger goes up.
 */
#include "host/window/Fingers.h"
#include "engine/core/Log.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

/// The game at half size, between bars that are 40 wide.
class FingersTest : public testing::Test {
protected:
    // The scale is 480 / 960, so the game is 320 wide and (400 - 320) / 2 = 40 remains on each
    // side. A pixel (x, y) is the point ((x - 40) * 2, (480 - y) * 2).
    FingersTest() { fingers.setArea({400, 480}, {640, 960}); }

    void button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
        SDL_Event event{};
        // The state field stays 0 for presses too, so the type alone tells a press from a release.
        event.button = {type, 0, 0, mouse, button, 0, 1, 0, x, y};
        fingers.handle(event);
    }

    void motion(int x, int y) {
        SDL_Event event{};
        event.motion = {SDL_MOUSEMOTION, 0, 0, 0, 0, x, y, 0, 0};
        fingers.handle(event);
    }

    void ctrl(bool held) {
        SDL_Event event{};
        event.type = held ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.mod = held ? KMOD_LCTRL : KMOD_NONE;
        fingers.handle(event);
    }

    void touch(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        // Places are fractions of the window: (0.25, 0.75) is pixel (100, 360), which is point
        // (120, 240).
        event.tfinger = {type, 0, 1, id, x, y, 0, 0, 1, 0};
        fingers.handle(event);
    }

    std::vector<std::string> heard;
    // The names follow the order of the phase enum. The list is declared before the fingers, so it
    // outlives whatever they report.
    host::Fingers fingers{[this](const TouchEvent& event) {
        constexpr const char* kPhases[] = {"down", "move", "up", "cancel"};
        heard.push_back(formatText("%s %d at %g,%g", kPhases[static_cast<int>(event.phase)], event.finger,
                                   event.location.x, event.location.y));
    }};
};

TEST_F(FingersTest, LeftButtonIsAFingerThatStaysOnTheGame) {
    // None of these is heard: no button is down, the wrong button is pressed, the press is on a
    // bar, and the release has no press.
    motion(100, 100);
    button(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 20, 100);
    button(SDL_MOUSEBUTTONUP, 100, 100);

    button(SDL_MOUSEBUTTONDOWN, 50, 470);
    // Beyond the edge, the finger is held at the game's border, so x becomes 0.
    motion(-30, 400);
    button(SDL_MOUSEBUTTONUP, 900, -5);
    EXPECT_THAT(heard, ElementsAre("down 0 at 20,20", "move 0 at 0,160", "up 0 at 640,960"));
}

TEST_F(FingersTest, PixelStepsGatherIntoOneMoveAFrameOfAPointAtLeast) {
    fingers.setArea({1280, 1920}, {640, 960});
    button(SDL_MOUSEBUTTONDOWN, 200, 920);
    // Two pixels make a point here: 201 is half a point away and waits, 202 is reported as 101,
    // and 203 waits again.
    for (const int x : {201, 202, 203}) {
        motion(x, 920);
        fingers.reportMoves();
    }
    for (const int y : {919, 910, 900}) {
        motion(204, y);
    }
    fingers.reportMoves();
    EXPECT_THAT(heard, ElementsAre("down 0 at 100,500", "move 0 at 101,500", "move 0 at 102,510"));
}

TEST_F(FingersTest, CtrlAddsAMirroredFingerForAsLongAsItIsHeld) {
    ctrl(true);
    button(SDL_MOUSEBUTTONDOWN, 150, 240);
    motion(100, 200);
    // The second finger mirrors the first through the middle, (320, 480), so 120,560 gives
    // 520,400. Letting go of Ctrl first reports the waiting moves, then lifts finger 1 alone.
    ctrl(false);
    ctrl(true);
    button(SDL_MOUSEBUTTONUP, 100, 200);
    EXPECT_THAT(heard, ElementsAre("down 0 at 220,480", "down 1 at 420,480", "move 0 at 120,560",
                                   "move 1 at 520,400", "up 1 at 520,400", "down 1 at 520,400",
                                   "up 0 at 120,560", "up 1 at 520,400"));
}

TEST_F(FingersTest, TouchScreenGivesSeveralFingersAndNoMouse) {
    touch(SDL_FINGERDOWN, 901, 0.5f, 0.5f);
    // SDL marks mouse events that it makes from touches with this id; counting them would give one
    // touch two fingers.
    button(SDL_MOUSEBUTTONDOWN, 200, 240, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    touch(SDL_FINGERDOWN, 77, 0.25f, 0.75f);
    touch(SDL_FINGERUP, 901, 0.5f, 0.5f);
    fingers.cancelAll();
    touch(SDL_FINGERMOTION, 77, 0.5f, 0.5f);
    EXPECT_THAT(heard, ElementsAre("down 0 at 320,480", "down 1 at 120,240", "up 0 at 320,480",
                                   "cancel 1 at 120,240"));
}

} // namespace
