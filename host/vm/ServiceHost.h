#pragma once

#include <functional>
#include <string>

namespace host {

/// What the Java services need from the program around them. Every call arrives on the main thread,
/// possibly from inside a touch handler of the game.
class ServiceHost {
public:
    /// To be called once, on the main thread. It does nothing after the services have stopped.
    using Answer = std::function<void(bool)>;

    virtual ~ServiceHost() = default;

    /// Plays the interlude over the game. Answers true when it ran to its end, false when it was skipped.
    virtual void playVideo(Answer completed) = 0;

    /// Shows the text with a tick, and with a cancel button too unless `cancelText` is empty.
    /// Answers true for the tick. A second alert may be asked for while one is open.
    virtual void showAlert(const std::string& text, const std::string& cancelText, Answer confirmed) = 0;

    /// The player has confirmed that she wants to leave the game.
    virtual void quit() = 0;

    /// While off, only one finger at a time reaches the game. It is on until the first call.
    virtual void setMultiTouchEnabled(bool enabled) = 0;
};

} // namespace host
