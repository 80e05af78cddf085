#pragma once

#include "depends/module/PinchSprite.h"

/// A sticker or a decoration on a nail.
class NailDecoSprite : public PinchSprite {
public:
    /// Null when the picture does not load.
    [[nodiscard]] static NailDecoSprite* create(const std::string& path) {
        return engine::create<NailDecoSprite>(path);
    }

    NailDecoSprite() : PinchSprite(isHasDecoSelect) {}

    /// True while one of them, on whichever nail, is held.
    static inline bool isHasDecoSelect = false;

protected:
    /// The bounce with which it landed must not fight the fingers.
    void onPickedUp() override { stopAllActions(); }
};
