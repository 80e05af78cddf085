#pragma once

#include "host/drive/Driver.h"

#include <set>
#include <string>

namespace host {

/// Plays as a toddler would, by the driver's seed. It never confirms quitting.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _chance(driver.chance()) {}

    /// Keeps it on a screen for longer: it mostly passes over the back key and the buttons of these names.
    void beSlowToLeave(std::set<std::string> exits) { _exits = std::move(exits); }

    /// Gives the classes of the screens it saw. Afterwards none of its fingers is down, the game is in the
    /// foreground, and the services behave as they did before. `goesOn` is asked after each event.
    std::set<std::string> play(int events, const std::function<bool()>& goesOn = {});

private:
    void act();

    void tapWidget();
    void tapTwice();
    void tapAnywhere();
    void dragAnywhere();
    void dragFromNode();
    void useTwoFingers();
    void slap();
    void restOrLiftThumb();
    void cancelTouch();
    void pressBack();
    void idle();
    void visitBackground();
    void changeService();

    int press(engine::Vec2 point);
    void tap(engine::Vec2 point);
    void dragFrom(engine::Vec2 point);
    void declineToQuit();
    void liftThumb();
    bool isReadyToLeave();
    engine::Vec2 anyPoint();
    engine::Vec2 pointOnNode(bool (*isWanted)(const engine::Node&));

    template <class Items>
    const auto& oneOf(const Items& items) {
        return items[_chance.below(static_cast<int>(std::size(items)))];
    }

    Driver& _driver;
    engine::RandomSource& _chance;
    std::set<std::string> _exits;
    std::optional<int> _thumb; ///< A finger that stays down while the others play.
};

} // namespace host
