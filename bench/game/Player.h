#pragma once

#include "game/Cost.h"
#include "game/Floor.h"
#include "host/drive/Driver.h"
#include "host/drive/SceneTree.h"

#include <deque>

/// The frames of one screen, by what the player was doing.
struct ScreenCosts {
    std::string name;
    Costs floor{};
    /// On the way there: fades, the loading page, and building the screen.
    Costs opening{};
    Costs rest{};
    Costs play{};
    /// Of taps, item choices and page turns, and the frames that follow them.
    Costs taps{};
    double residentMegabytes = 0;
};

/// Ends the program when the game does not do as the script expects, since the figures would be of nothing.
void require(bool holds, const std::string& complaint);

/// Plays through the driver and times every frame, with the handling of its input. It draws the floor
/// between the frames now and then, so that both meet the same machine.
class Player {
public:
    using Script = std::function<void()>;

    /// With a folder for shots, it leaves there a picture of each screen at rest and in play.
    Player(host::Driver& driver, host::PixelSize size, std::filesystem::path shots);

    const std::deque<ScreenCosts>& screens() const { return _screens; }

    // What the frames count as. Outside these three they count as taps.

    /// Begins a new screen.
    void open(const std::string& name, const Script& way);
    void rest();
    void play(const Script& script);

    // Time

    void wait(double seconds);
    void waitUntil(const std::function<bool()>& condition, const std::string& what);
    void waitForScreen(const std::string& className);

    // One finger

    void press(engine::Vec2 point);
    void slide(engine::Vec2 target);
    void lift();
    /// These wait a moment for what the tap sets off.
    void tap(engine::Vec2 point);
    void tap(const engine::Node* node) { tap(centerOf(node)); }
    void tap(const std::string& name) { tap(node(name)); }

    // What is on the screen

    static engine::Node* node(const std::string& name);
    static engine::Vec2 centerOf(const engine::Node* node);

    template <class T>
    static std::vector<T*> all() {
        std::vector<T*> found;
        for (const host::ShownNode& shown : host::shownNodes()) {
            if (auto* node = dynamic_cast<T*>(shown.node)) {
                found.push_back(node);
            }
        }
        return found;
    }

    template <class T>
    static T& the() {
        const std::vector<T*> found = all<T>();
        require(!found.empty(), "there is no " + host::classNameOf(typeid(T)));
        return *found.back();
    }

private:
    using Activity = Costs ScreenCosts::*;

    void countAs(Activity activity, const Script& script);
    void timeFrame(const Script& frame);
    void timeFloor();
    void shoot(const std::string& activity);

    host::Driver& _driver;
    Floor _floor;
    std::filesystem::path _shots;
    std::deque<ScreenCosts> _screens;
    Activity _activity = &ScreenCosts::taps;
    engine::Vec2 _finger{};
    int _frames = 0;
};

/// The most that the process has had resident.
double peakResidentMegabytes();
