#pragma once

#include "host/overlay/Overlay.h"

namespace host {

/// What stands in for a rewarded video: three seconds of a little theatre, in which a clam opens and its
/// pearl dances. It answers yes at the end, and no when it is skipped.
class Interlude final : public Overlay {
public:
    Interlude();

private:
    void addClam();
    void addFish();
    void addBubbles();
    void addProgress();
};

} // namespace host
