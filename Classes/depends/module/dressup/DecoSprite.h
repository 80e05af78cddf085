#pragma once

#include "depends/module/PinchSprite.h"
#include "engine/core/CallIfSet.h"

/// A sticker that the player places, and that tells its owner when it is picked up.
class DecoSprite : public PinchSprite {
public:
    /// Null when the picture does not load.
    [[nodiscard]] static DecoSprite* create(const std::string& path) {
        return engine::create<DecoSprite>(path);
    }

    DecoSprite() : PinchSprite(isHasDecoSelect) {}

    /// True while some sticker is held.
    static inline bool isHasDecoSelect = false;

    Callback pickCallback;

protected:
    void onPickedUp() override { engine::callIfSet(pickCallback, this); }
};
