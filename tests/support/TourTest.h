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
    };

    /// Every screen of the game, and the map's pop-ups that are screens in their own right.
    static std::span<const Place> places();

    /// By way of the map.
    void goTo(const std::string& screen);

    /// Answers and leaves whatever is open until the bare map is shown. A dead end ends the test.
    void returnToMap();

    /// Runs until neither a transition nor the splash or the loading screen is up.
    void waitForLoading();

    static bool isOn(std::string_view screen) { return host::findNodeOfClass(screen) != nullptr; }

private:
    bool tryToFollow(const Place& place);
    bool bringIntoView(const std::string& name);
    std::vector<Vec2> waysOut();
    std::string describeStage();
};
