#pragma once

#include "component/extend/gif/Bitmap.h"

#include <optional>

/// A looping series of pictures with a clock in milliseconds. A picture is composed only when it is asked
/// for.
class Movie {
public:
    virtual ~Movie() = default;

    int duration() { return info().duration; }
    int width() { return info().width; }
    int height() { return info().height; }
    bool isOpaque() { return info().opaque; }

    /// Both tell whether the picture has changed.
    bool setTime(int milliseconds);
    bool appendTime(int milliseconds) { return setTime(_time + milliseconds); }

    /// Null when the picture cannot be composed.
    const Bitmap* bitmap();

protected:
    struct Info {
        int duration = 0;
        int width = 0;
        int height = 0;
        bool opaque = false;
    };

    virtual bool onGetInfo(Info& info) = 0;
    /// Whether the picture has changed.
    virtual bool onSetTime(int milliseconds) = 0;
    /// `canvas` holds the previous picture.
    virtual bool onGetBitmap(Bitmap& canvas) = 0;

    /// Composes the picture now, whatever the clock says.
    const Bitmap* redraw();

private:
    static constexpr int kNoTime = -1;

    const Info& info();

    std::optional<Info> _info;
    int _time = kNoTime;
    bool _canvasIsStale = true;
    Bitmap _canvas;
};
