#pragma once

#include "engine/core/RandomSource.h"
#include "engine/files/Image.h"
#include "engine/files/ScratchFolder.h"
#include "host/Session.h"
#include "host/drive/FrameTimes.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>

namespace host {

/// Plays the game without a window and on a clock of its own. Points are the scene's.
/// Several can run one after another in a process, as Session says.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    struct Options {
        PixelSize frame = kDesignSize;
        std::filesystem::path data;   ///< Empty: a temporary folder.
        std::filesystem::path assets; ///< Empty: the program's own.
        std::uint64_t seed = 1;
        std::optional<std::int64_t> clock; ///< Seconds since the epoch; the present when not given.
        /// Off: of the frames of a wait, only the last is drawn.
        bool drawsEveryFrame = true;
        /// Above 1: of the frames that would be drawn, only one in so many is.
        int drawsOneFrameIn = 1;
        bool checkJni = false;
        /// Leaves the Java VM running at the end, for the next driver of the process, until
        /// `JavaServices::endKeptVm`.
        bool keepsVm = false;
    };

    /// On failure gives null, and in `error` one line for the user.
    [[nodiscard]] static std::unique_ptr<Driver> start(const Options& options, std::string& error);

    Session& session() { return *_session; }
    const std::filesystem::path& dataFolder() const { return _options.data; }

    /// Starts the game and runs its first frame, unless that has been done.
    void launch(Session::FirstScene scene = Session::FirstScene::Game);

    // Time

    void runFrames(int count);
    void wait(double seconds);
    /// Runs frames until the condition holds, and none if it does already. False when time ran out.
    [[nodiscard]] bool runUntil(const std::function<bool()>& condition, double seconds);
    /// These two also wait for the end of a transition.
    [[nodiscard]] bool awaitScreen(std::string_view className, double seconds);
    [[nodiscard]] bool awaitNode(std::string_view name, double seconds);

    // Input

    /// One event and one frame. False, and nothing happens, for a finger that is down already.
    bool press(int finger, engine::Vec2 point);
    /// These three likewise, for a finger that is not down.
    bool move(int finger, engine::Vec2 point);
    bool lift(int finger);
    bool cancel(int finger);

    /// These two use a finger that is not down.
    void tap(engine::Vec2 point);
    void drag(std::span<const engine::Vec2> points);
    /// Takes a finger that is down to `target`, at the pace of a drag.
    void slide(int finger, engine::Vec2 target);
    int unusedFinger() const;

    void back();
    void background();
    void foreground();

    // Services

    [[nodiscard]] bool setService(const std::string& name, const std::string& value);
    const std::map<std::string, std::string>& serviceSettings() const { return _serviceSettings; }

    // What happened

    std::vector<std::string> takeSounds();
    FrameTimes::Summary takeFrameTimes() { return _frameTimes.takeSummary(); }
    engine::Image readFrame();

    /// Chance that is apart from the game's, so that using it does not change what the game draws.
    engine::RandomSource& chance() { return _chance; }

private:
    explicit Driver(const Options& options);

    void runFrame(bool endsWait);
    bool isDrawn(bool endsWait);
    void send(engine::TouchPhase phase, int finger, engine::Vec2 point);
    bool release(engine::TouchPhase phase, int finger);

    Options _options;
    std::optional<engine::ScratchFolder> _temporaryData;
    std::vector<std::string> _sounds;
    std::unique_ptr<Session> _session;
    engine::RandomSource _chance;
    std::map<int, engine::Vec2> _fingers;
    std::map<std::string, std::string> _serviceSettings;
    FrameTimes _frameTimes;
    std::int64_t _frameCount = 0;
    std::int64_t _framesWorthDrawing = 0;
    bool _launched = false;
};

} // namespace host
