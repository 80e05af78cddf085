#pragma once

#include "component/extend/gif/GifFrame.h"
#include "component/extend/gif/Movie.h"

#include <memory>
#include <string>

struct GifFileType;

/// Decodes a GIF file, and composes its frames with their delays, transparency and disposal. Going forwards
/// costs only the frames in between; going back starts over from the first.
class GIFMovie : public Movie {
public:
    /// Null when the file is missing or damaged, or larger than a picture can be.
    [[nodiscard]] static std::unique_ptr<GIFMovie> create(const std::string& path);

    [[nodiscard]] virtual bool init(const std::string& path);

    int getGifCount() const;
    int getCurrentIndex() const { return _currentIndex; }
    /// Makes that frame the current one. Empty for an index that the file lacks.
    GifFrame getGifFrameByIndex(int index);

protected:
    bool onGetInfo(Info& info) override;
    bool onSetTime(int milliseconds) override;
    bool onGetBitmap(Bitmap& canvas) override;

private:
    static constexpr int kNoFrame = -1;

    struct CloseFile {
        void operator()(GifFileType* file) const;
    };

    void prepareCanvasFor(int index, Bitmap& canvas);

    std::unique_ptr<GifFileType, CloseFile> _file;
    int _currentIndex = kNoFrame;
    int _lastDrawnIndex = kNoFrame;
    Rgba _paintingColor; ///< What shows where no frame does.
    Bitmap _backup;      ///< For frames that restore what was there before them.
};
