#pragma once

#include "engine/motion/Action.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine::ui {

struct Animation;
struct LayoutFile;
class LoadedNodes;

/// Plays the animations of a layout file, one at a time, at 60 frames a second. It is an action that never
/// runs out: run it on the layout's root (or on a node above it), which then owns it. A callback may play
/// another animation, replace or clear itself, or remove the layout.
class Timeline : public Action {
public:
    static constexpr int kFramesPerSecond = 60;

    /// `frame` counts from the start of the timeline.
    using FrameEventCallback = std::function<void(int frame, const std::string& name)>;

    explicit Timeline(const LayoutFile& file) : _file(file) {}

    /// Shows the first frame at once. An animation that is under way jumps to its end first, without
    /// callbacks. An unknown name is logged and changes nothing.
    void play(std::string_view name, bool loop);
    void play(const Animation& animation, bool loop);
    bool hasAnimation(std::string_view name) const;

    /// The one that was played last; empty before the first.
    std::string_view getAnimationName() const;

    void pause() { _playing = false; }

    /// An animation that has ended stays ended.
    void resume();
    bool isPlaying() const { return _playing; }

    /// The animations lie end to end on the timeline. Setting shows that frame, and moves on from it if
    /// playing.
    void setCurrentFrame(int frame);
    int getCurrentFrame() const;

    /// Called at the end of every pass, of a looping animation too. Empty clears it.
    void setLastFrameCallback(std::function<void()> callback) { _lastFrameCallback = std::move(callback); }
    void clearLastFrameCallback() { _lastFrameCallback = nullptr; }
    void setFrameEventCallback(FrameEventCallback callback) { _frameEventCallback = std::move(callback); }

    void startOn(Node& target) override;
    void advance(float seconds) override;

private:
    const Animation* findAnimation(std::string_view name) const;
    void seek(const Animation& animation, int frame);
    void pose(double frame) const;
    bool reportEvents();
    void endPass();

    const LayoutFile& _file;
    Handle<LoadedNodes> _nodes;
    std::function<void()> _lastFrameCallback;
    FrameEventCallback _frameEventCallback;
    const Animation* _animation = nullptr;
    double _frame = 0; ///< Within the animation.
    std::size_t _nextEvent = 0;
    int _seeks = 0; ///< Tells whether a callback has moved the timeline.
    bool _playing = false;
    bool _ended = false;
    bool _loops = false;
};

} // namespace engine::ui
