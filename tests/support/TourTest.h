#pragma once

#include "support/GameTest.h"

#include <span>

/// A GameTest that finds its way about the whole game as a player does: by touch alone, from wherever it is.
class TourTest : public GameTest {
public:
    /// Somewhere to go from the map.
    struct Place {
        /// The class of its layer.
        std::string screen;
        /// The nodes to tap on the way there.
        std::vector<std::string> way;

        bool isSalon() const { return !way.empty() && way.front().ends_with("Scene"); }
    };

    /// Tours are long, so the frame is small and seldom drawn.
    TourTest();

    /// Every screen of the game, and the map's pop-ups that are screens in their own right.
    static std::span<const Place> places();

    /// By way of the map.
    void goTo(const std::string& screen);

    /// Answers and leaves whatever is open until the bare map is shown. A dead end ends the test.
    void returnToMap();

    /// Runs until neither a transition nor the splash or the loading screen is up.
    void waitForLoading();

    /// Goes through the four salons in a row and does a little in each. It ends on the hand, with one photo
    /// saved.
    void giveMakeOver();

    /// In the photo studio. Gives the game's word on how it went.
    std::string savePhoto();

    /// Waits for the node to come to rest, taps it, and gives the game a moment.
    void press(const std::string& name);

    static bool isOn(std::string_view screen) { return host::findNodeOfClass(screen) != nullptr; }

private:
    void makeUp();
    void dressUp();
    void paintNail();
    void rubWithFirstTool(Vec2 place);
    void pageOnAndFinish(const std::string& nextButton);
    void goOnTo(const std::string& next);

    bool tryToFollow(const Place& place);
    bool bringIntoView(const std::string& name);
    std::vector<Vec2> waysOut();
    std::string describeStage();
};
