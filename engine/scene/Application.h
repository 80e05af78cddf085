#pragma once

namespace engine {

/// The game, as the host sees it. The game makes one object of a derived class when its library is loaded,
/// and the host calls its hooks on the main thread.
class Application {
public:
    enum class Platform { Phone = 3, Tablet = 5 };

    /// Null until the game has made its own.
    static Application* getInstance();

    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// Before the GL context is made: the time to set View::contextAttributes.
    virtual void onChooseContextAttributes() {}

    /// Once, when the engine is ready for the first scene. False gives up.
    virtual bool onLaunchFinished() = 0;

    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;

    /// Every host so far stands in for a phone.
    Platform getTargetPlatform() const { return Platform::Phone; }
};

} // namespace engine
