#pragma once

#include "host/drive/Driver.h"

#include <set>
#include <string>

namespace host {

/// Plays as a toddler would, by the driver's seed. It never confirms quitting.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _chance(driver.chance()) {}

    /// Gives the classes of the screens it saw. Afterwards none of its fingers is down, the game is in the
    /// foreground, and the services behave as they did before.
    std::set<std::string> play(int events);

private:
    void act();

    void tapWidget();
    void tapAnywhere();
    void dragAnywhere();
    void dragFromNode();
    void useTwoFingers();
    void cancelTouch();
    void pressBack();
    void idle();
    void visitBackground();
    void changeService();

    int press(engine::Vec2 point);
    void tap(engine::Vec2 point);
    void dragFrom(engine::Vec2 point);
    void declineToQuit();
    engine::Vec2 anyPoint();
    engine::Vec2 pointOnNode(bool (*isWanted)(const engine::Node&));

    template <class Items>
    const auto& oneOf(const Items& items) {
        return items[_chance.below(static_cast<int>(std::size(items)))];
    }

    Driver& _driver;
    engine::RandomSource& _chance;
};

} // namespace host
