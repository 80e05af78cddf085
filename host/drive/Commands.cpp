/*
 * Turns one line of text into work on a Driver and answers in JSON. The first word picks a row of
 * the command table, whose reader takes the arguments and returns a closure without touching the
 * driver. Once the arguments prove complete and the game is in a state the command allows, the
 * game is launched if need be and the closure runs. An answer carries `ok`, with an `error` text
 * when that is false.
 */
#include "host/drive/Commands.h"

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/files/Files.h"
#include "engine/files/Json.h"
#include "engine/files/UserDefaults.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "host/drive/Arguments.h"
#include "host/drive/Driver.h"
#include "host/drive/Monkey.h"
#include "host/drive/SceneTree.h"

#include <nlohmann/json.hpp>
#include <unistd.h>

#include <climits>
#include <fstream>

using namespace engine;
using nlohmann::json;

namespace host {

namespace {

constexpr double kDefaultPatience = 10;
constexpr double kLongestWait = 1e6;
constexpr double kLongestClockJump = 1e10;
constexpr double kBytesPerMegabyte = 1024 * 1024;

/// A command whose arguments have been read. Nothing is done until all of them are known to be good.
using Deed = std::function<json(Driver&)>;

json ok(json answer = json::object()) {
    answer["ok"] = true;
    return answer;
}

json failure(const std::string& error) {
    return {{"ok", false}, {"error", error}};
}

json okIf(bool succeeded, const std::string& error) {
    return succeeded ? ok() : failure(error);
}

// Wraps a driver method that takes no arguments. Since nothing is read here, a word left on the
// line makes `areComplete` fail, and the command is answered with its usage.
template <void (Driver::*operation)()>
Deed plain(Arguments&) {
    return [](Driver& driver) {
        (driver.*operation)();
        return ok();
    };
}

// Time

Deed wait(Arguments& arguments) {
    return [seconds = arguments.number(0., kLongestWait)](Driver& driver) {
        driver.wait(seconds);
        return ok();
    };
}

// The time is optional and comes last, so this must be called after the other arguments are read.
// A word that is there but is no number in range does not fall back to the default; it spoils the
// line.
double readPatience(Arguments& arguments) {
    return arguments.atEnd() ? kDefaultPatience : arguments.number(0., kLongestWait);
}

// Names the classes on screen, so that the answer shows where the game got stuck.
json timedOut(const std::string& what, double seconds) {
    return failure(formatText("no %s within %g s; the screen is %s", what.c_str(), seconds,
                              json(screenClasses()).dump().c_str()));
}

Deed screen(Arguments& arguments) {
    const std::string className = arguments.word();
    return [className, seconds = readPatience(arguments)](Driver& driver) {
        return driver.awaitScreen(className, seconds) ? ok()
                                                      : timedOut("node of class " + className, seconds);
    };
}

Deed until(Arguments& arguments) {
    const std::string name = arguments.word();
    return [name, seconds = readPatience(arguments)](Driver& driver) {
        return driver.awaitNode(name, seconds) ? ok() : timedOut("visible node named " + name, seconds);
    };
}

// Shifts the wall clock without running a frame, so the game sees the jump in its next one.
// Negative seconds turn the clock back.
Deed clock(Arguments& arguments) {
    return [seconds = arguments.number(-kLongestClockJump, kLongestClockJump)](Driver&) {
        wallClock().advance(seconds);
        return ok();
    };
}

// Input

Deed tapByName(const std::string& name) {
    return [name](Driver& driver) {
        // Looked up when the command runs, not when it is read, because the launch may come
        // between the two.
        const Node* node = findShownNode(name);
        if (node) {
            driver.tap(node->getWorldBoundingBox().center());
        }
        return okIf(node, "no visible node named " + name);
    };
}

// Tries the arguments as a point on a copy, so that a failed try leaves the original untouched.
// `tap 100 200` is a complete point, and the copy is assigned back to mark its words as used. `tap
// Play now` fails as a point, and the whole rest, space included, becomes the name. A bare `tap`
// fails both ways and gives the usage.
Deed tap(Arguments& arguments) {
    Arguments asPoint = arguments;
    const Vec2 point = asPoint.point();
    if (!asPoint.areComplete()) {
        return tapByName(arguments.rest());
    }
    arguments = asPoint;
    return [point](Driver& driver) {
        driver.tap(point);
        return ok();
    };
}

Deed drag(Arguments& arguments) {
    std::vector<Vec2> points{arguments.point(), arguments.point()};
    // Ends because each point takes at least one word while some are left. With an odd count, as
    // in `drag 1 2 3 4 5`, the last point lacks its y and the line is refused.
    while (!arguments.atEnd()) {
        points.push_back(arguments.point());
    }
    return [points](Driver& driver) {
        driver.drag(points);
        return ok();
    };
}

int readFinger(Arguments& arguments) {
    return arguments.number(0, INT_MAX);
}

json okIfDown(bool wasDown, int finger) {
    return okIf(wasDown, formatText("finger %d is not down", finger));
}

Deed down(Arguments& arguments) {
    // Read in a statement of its own, ahead of the capture below, to keep the order ID, X, Y.
    const int finger = readFinger(arguments);
    return [finger, point = arguments.point()](Driver& driver) {
        return okIf(driver.press(finger, point), formatText("finger %d is down already", finger));
    };
}

Deed move(Arguments& arguments) {
    const int finger = readFinger(arguments);
    return [finger, point = arguments.point()](Driver& driver) {
        return okIfDown(driver.move(finger, point), finger);
    };
}

Deed up(Arguments& arguments) {
    return [finger = readFinger(arguments)](Driver& driver) { return okIfDown(driver.lift(finger), finger); };
}

Deed cancel(Arguments& arguments) {
    return
        [finger = readFinger(arguments)](Driver& driver) { return okIfDown(driver.cancel(finger), finger); };
}

Deed monkey(Arguments& arguments) {
    return [events = arguments.number(0, INT_MAX - 1)](Driver& driver) {
        return ok({{"screens", Monkey(driver).play(events)}});
    };
}

// State

Deed set(Arguments& arguments) {
    // The key is one word and all the rest is the JSON, so the JSON may hold spaces but the key
    // may not.
    const std::string key = arguments.word();
    return [key, text = arguments.rest()](Driver&) {
        // Parsed only when the command runs, so bad JSON gets its own error in place of the usage.
        const std::optional<Value> value = parseJson(text);
        if (!value) {
            return failure("not JSON: " + text);
        }
        userDefaults().set(key, *value);
        // Flushed at once, so that a failure to write shows up in this answer.
        return okIf(userDefaults().flush(), "the store could not be written");
    };
}

Deed get(Arguments& arguments) {
    return [key = arguments.word()](Driver&) {
        // Goes through text to get from the engine's value type to the JSON type of the answers.
        return ok({{"value", json::parse(toJson(userDefaults().get(key)))}});
    };
}

Deed service(Arguments& arguments) {
    const std::string name = arguments.word();
    return [name, value = arguments.word()](Driver& driver) {
        return okIf(driver.setService(name, value), "no service '" + name + "' with a value '" + value + "'");
    };
}

// Reports

Deed calls(Arguments&) {
    return [](Driver& driver) {
        // The sounds are handed over once: the next `calls` lists those played since this one.
        return ok({{"java", driver.session().services().takeCalls()}, {"sounds", driver.takeSounds()}});
    };
}

Deed tree(Arguments&) {
    return [](Driver&) { return ok({{"nodes", describeTree()}}); };
}

Deed shot(Arguments& arguments) {
    return [file = arguments.rest()](Driver& driver) {
        return okIf(driver.readFrame().savePng(file, Image::Channels::Rgb), "cannot write " + file);
    };
}

// The first two fields of `statm` are the total and the resident size, counted in pages. With
// pages of 4096 bytes, 25,600 resident ones give 100. If the file cannot be read, the result is 0.
double residentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMegabyte;
}

Deed stats(Arguments&) {
    return [](Driver& driver) {
        // Taking the times empties them, so they cover the frames drawn since the last `stats`.
        // Frames run unseen are not timed.
        const FrameTimes::Summary times = driver.takeFrameTimes();
        return ok({{"frame_ms",
                    {{"p50", times.median}, {"p99", times.ninetyNinthPercentile}, {"max", times.longest}}},
                   {"draw_calls", renderer().getDrawCalls()},
                   {"objects", Object::countAlive()},
                   {"texture_mb", static_cast<double>(Texture::totalBytes()) / kBytesPerMegabyte},
                   {"rss_mb", residentMegabytes()},
                   {"missing", files().missingFiles()}});
    };
}

// What must hold before a command runs. `Nothing` leaves an unlaunched game unlaunched, so
// settings can be made before it starts. The other two launch it on first use. `RunningGame` also
// refuses once the game has quit, while `LaunchedGame` still allows reports then.
enum class Needs { Nothing, LaunchedGame, RunningGame };

// A row of the command table. `usage` is appended straight to the name, hence its leading space.
// `read` must take every word it accepts, since leftovers count as an error.
struct Command {
    std::string_view name;
    std::string_view usage;
    Needs needs;
    Deed (*read)(Arguments&);
};

constexpr Command kCommands[] = {
    {"wait", " SECONDS", Needs::LaunchedGame, wait},
    {"screen", " CLASS [SECONDS]", Needs::RunningGame, screen},
    {"until", " NAME [SECONDS]", Needs::RunningGame, until},
    {"clock", " SECONDS", Needs::LaunchedGame, clock},
    {"tap", " NAME, or tap X Y", Needs::RunningGame, tap},
    {"drag", " X1 Y1 X2 Y2 ...", Needs::RunningGame, drag},
    {"down", " ID X Y", Needs::RunningGame, down},
    {"move", " ID X Y", Needs::RunningGame, move},
    {"up", " ID", Needs::RunningGame, up},
    {"cancel", " ID", Needs::RunningGame, cancel},
    {"back", "", Needs::RunningGame, plain<&Driver::back>},
    {"background", "", Needs::RunningGame, plain<&Driver::background>},
    {"foreground", "", Needs::RunningGame, plain<&Driver::foreground>},
    {"monkey", " EVENTS", Needs::RunningGame, monkey},
    {"set", " KEY JSON", Needs::Nothing, set},
    {"get", " KEY", Needs::Nothing, get},
    {"service", " NAME VALUE", Needs::Nothing, service},
    {"calls", "", Needs::LaunchedGame, calls},
    {"tree", "", Needs::LaunchedGame, tree},
    {"shot", " FILE", Needs::LaunchedGame, shot},
    {"stats", "", Needs::LaunchedGame, stats},
};

// The order of the checks matters: a line with an unknown name or bad arguments is refused before
// the launch, so a typing mistake does not start the game. A blank line has an empty name and ends
// as an unknown command.
json carryOut(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.word();
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) {
        return failure("unknown command '" + name + "'");
    }
    const Deed deed = command->read(arguments);
    if (!arguments.areComplete()) {
        return failure("usage: " + name + std::string(command->usage));
    }
    if (command->needs == Needs::RunningGame && driver.session().hasQuit()) {
        return failure("the game has quit");
    }
    if (command->needs != Needs::Nothing) {
        // Does nothing if the game has been launched before.
        driver.launch();
    }
    return deed(driver);
}

} // namespace

json runCommand(Driver& driver, std::string_view line) {
    json answer = carryOut(driver, line);
    // Asked after the command, so the one that made the game quit already reports it. Failures
    // carry the flag too.
    if (driver.session().hasQuit()) {
        answer["quit"] = true;
    }
    return answer;
}

} // namespace host
