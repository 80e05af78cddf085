#pragma once

#include "host/Letterbox.h"

/// The yardstick for frames: a clear and three blended full-screen textured layers, drawn with bare GL calls.
/// It uses the game's own context and window, and so the same threads.
class Floor {
public:
    explicit Floor(host::PixelSize size);
    Floor(const Floor&) = delete;
    Floor& operator=(const Floor&) = delete;
    ~Floor();

    /// Returns when GL has finished.
    void draw() const;

private:
    host::PixelSize _size;
    unsigned _program;
    unsigned _texture;
};
