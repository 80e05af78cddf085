#pragma once

#include "engine/scene/Transition.h"
#include "engine/scene/View.h"

#include <optional>
#include <vector>

namespace engine {

/// Keeps the stack of scenes and runs the frames. The host owns the loop: it hands input to `events()`,
/// then calls `runFrame`.
class Director {
public:
    // The stack. A change shows at the next frame, and cancels the fingers that are down. Each scene may
    // be given as a Transition to it; a null scene is ignored.

    /// On an empty stack this runs the first scene.
    void replaceScene(Scene* scene);

    /// The covered scene leaves the stage, and keeps its actions, schedules and listeners for its return.
    void pushScene(Scene* scene);

    /// Popping the last scene ends the game.
    void popScene();

    /// The Transition while one plays; null before the first frame.
    Scene* getRunningScene() const;

    std::size_t countScenes() const { return _stack.size(); }

    /// Whether the stack has changed since the last frame.
    bool isSceneChangePending() const;

    /// The host's own nodes: always on stage, drawn over every scene and asked for touches first.
    Node& getOverlay();

    // The frame

    void setView(View* view) { _view = view; }
    View* getView() const { return _view; }

    /// The pixels of the window that the game is drawn in. The host sets this, again after each resize.
    void setViewport(Rect pixels) { _viewport = pixels; }
    Rect getViewport() const { return _viewport; }

    /// The points that the viewport shows, from (0, 0) at its lower left.
    void setVisibleSize(Size points) { _visibleSize = points; }
    Size getVisibleSize() const { return _visibleSize.value_or(_viewport.size); }

    // Running

    /// The least time from one frame to the next, which the host keeps to.
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }

    /// While the animation is stopped, frames do nothing, and work posted from other threads waits.
    void stopAnimation() { _animating = false; }
    void startAnimation() { _animating = true; }
    bool isAnimating() const { return _animating; }

    /// Posted work, the change of scene, actions, schedules, drawing, and freeing what nothing holds.
    void runFrame(float seconds);

    /// The same, leaving out the drawing of the screen.
    void runFrameUnseen(float seconds);

    /// Draws the screen once more, with no time passing.
    void draw();

    /// Asks the host to quit.
    void end() { _ended = true; }
    bool hasEnded() const { return _ended; }

    /// Takes every scene off stage, frees it and releases the renderer. The host calls this while it still
    /// has its GL context.
    void shutDown();

private:
    void advance(float seconds);
    void changeScene();
    void beginTransition(Transition& transition);
    void endTransition();
    static void dismiss(Scene* scene);
    void cleanUpDiscardedScenes();

    std::vector<Handle<Scene>> _stack;
    std::vector<Handle<Scene>> _discarded; ///< Off the stack, but not yet cleaned up.
    Handle<Scene> _current;                ///< On stage; the incoming scene during a transition.
    Handle<Transition> _transition;
    Handle<Transition> _pendingTransition;
    Handle<Node> _overlay;
    Handle<View> _view;
    Rect _viewport{0, 0, 640, 960};
    std::optional<Size> _visibleSize;
    float _animationInterval = 1.f / 60;
    bool _animating = true;
    bool _ended = false;
};

Director& director();

} // namespace engine
