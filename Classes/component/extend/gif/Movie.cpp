#include "component/extend/gif/Movie.h"

const Movie::Info& Movie::info() {
    if (!_info) {
        Info answer;
        _info = onGetInfo(answer) ? answer : Info{};
    }
    return *_info;
}

bool Movie::setTime(int milliseconds) {
    if (duration() != 0 && milliseconds > duration()) {
        milliseconds %= duration();
    }
    if (milliseconds == _time) {
        return false;
    }
    _time = milliseconds;
    const bool changed = onSetTime(milliseconds);
    _canvasIsStale |= changed;
    return changed;
}

const Bitmap* Movie::bitmap() {
    if (_time == kNoTime) {
        setTime(0);
    }
    return _canvasIsStale ? redraw() : &_canvas;
}

const Bitmap* Movie::redraw() {
    _canvasIsStale = !onGetBitmap(_canvas);
    return _canvasIsStale ? nullptr : &_canvas;
}
