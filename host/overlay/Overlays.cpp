/*
 * Keeps a queue whose front is the overlay on the screen, and brings up the next one when the
 * front is answered.
 */
#include "host/overlay/Overlays.h"

#include "engine/scene/Director.h"

#include <algorithm>

namespace host {

void Overlays::show(Overlay* overlay, Overlay::Answer answer) {
    overlay->setAnswer([this, answer = std::move(answer)](bool yes) {
        // The queue moves on before the answer runs, so an overlay shown from within the answer
        // lines up behind those already waiting.
        _queue.pop_front();
        showNext();
        answer(yes);
    });
    _queue.emplace_back(overlay);
    if (_queue.size() == 1) {
        showNext();
    }
}

bool Overlays::dismiss() {
    if (_queue.empty()) {
        return false;
    }
    _queue.front()->close(false);
    return true;
}

bool Overlays::isAsking() const {
    return std::ranges::any_of(_queue, [](const Overlay* overlay) { return overlay->isQuestion(); });
}

void Overlays::showNext() {
    if (!_queue.empty()) {
        engine::director().getOverlay().addChild(_queue.front());
    }
}

} // namespace host
