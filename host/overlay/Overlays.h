#pragma once

#include "host/overlay/Overlay.h"

#include <deque>

namespace host {

/// Shows the host's overlays over the game, one at a time, in the order in which they were asked for.
class Overlays {
public:
    void show(Overlay* overlay, Overlay::Answer answer);

    /// Closes the open overlay, answering no. False when none is open.
    bool dismiss();

    /// Whether an overlay that is open or waits asks the player a question.
    bool isAsking() const;

    /// Forgets them all, unanswered.
    void clear() { _queue.clear(); }

private:
    void showNext();

    std::deque<engine::Handle<Overlay>> _queue; ///< The first is the open one.
};

} // namespace host
