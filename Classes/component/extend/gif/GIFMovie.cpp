/*
 * Decodes a GIF with giflib and composes its frames on a canvas. `init` reads the whole file;
 * choosing a frame by index or time sets `_currentIndex`, and `onGetBitmap` then draws up to it.
 * Frames may build on earlier ones, so going back means starting again from frame 0. The canvas,
 * `_backup` and `_lastDrawnIndex` describe one state and have to change together.
 */
#include "component/extend/gif/GIFMovie.h"

#include "engine/files/Files.h"
#include "engine/files/Image.h"

#include <gif_lib.h>

#include <algorithm>
#include <limits>
#include <span>

using namespace engine;

namespace {

// In milliseconds. Shorter delays are raised to this, and frames without a usable control block
// get it too.
constexpr int kShortestDelay = 50;
constexpr int kMillisecondsPerDelayUnit = 10;
constexpr int kControlBlockBytes = 4;

// The read callback for giflib. `UserData` points to a view of the unread bytes, which shrinks by
// what was copied. Near the end it returns fewer bytes than asked for, which giflib treats as a
// failed read.
int readBytes(GifFileType* file, GifByteType* out, int count) {
    std::string_view& unread = *static_cast<std::string_view*>(file->UserData);
    const std::size_t copied = unread.copy(reinterpret_cast<char*>(out), count);
    unread.remove_prefix(copied);
    return static_cast<int>(copied);
}

std::span<const SavedImage> framesOf(const GifFileType& file) {
    return {file.SavedImages, static_cast<std::size_t>(file.ImageCount)};
}

std::span<const ExtensionBlock> extensionsOf(const SavedImage& frame) {
    return {frame.ExtensionBlocks, static_cast<std::size_t>(frame.ExtensionBlockCount)};
}

int delayOf(const SavedImage& frame) {
    const auto blocks = extensionsOf(frame);
    const auto block = std::ranges::find(blocks, GRAPHICS_EXT_FUNC_CODE, &ExtensionBlock::Function);
    if (block == blocks.end() || block->ByteCount < kControlBlockBytes) {
        return kShortestDelay;
    }
    // The delay is stored low byte first: bytes 44 and 1 make 300 units, or 3000 ms. Bytes 2 and 0
    // make 20 ms, which is raised to 50. The length check above keeps these reads inside the
    // block.
    const int units = block->Bytes[1] | block->Bytes[2] << 8;
    return std::max(units * kMillisecondsPerDelayUnit, kShortestDelay);
}

GraphicsControlBlock controlOf(const SavedImage& frame) {
    // These values stand when the frame has no control block. If it has several, the last one
    // wins.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    for (const ExtensionBlock& block : extensionsOf(frame)) {
        if (block.Function == GRAPHICS_EXT_FUNC_CODE && block.ByteCount == kControlBlockBytes) {
            DGifExtensionToGCB(kControlBlockBytes, block.Bytes, &control);
        }
    }
    return control;
}

bool isTransparent(const SavedImage& frame) {
    return controlOf(frame).TransparentColor != NO_TRANSPARENT_COLOR;
}

// The next frame does not build on such a frame, so `onGetBitmap` draws it only when it is the one
// asked for.
bool isUndoneAfterwards(const SavedImage& frame) {
    const int disposal = controlOf(frame).DisposalMode;
    return disposal == DISPOSE_BACKGROUND || disposal == DISPOSE_PREVIOUS;
}

bool covers(const GifImageDesc& outer, const GifImageDesc& inner) {
    return outer.Left <= inner.Left && outer.Left + outer.Width >= inner.Left + inner.Width &&
           outer.Top <= inner.Top && outer.Top + outer.Height >= inner.Top + inner.Height;
}

std::optional<Rgba> lookUp(const ColorMapObject* table, int index) {
    if (!table || index < 0 || index >= table->ColorCount) {
        return std::nullopt;
    }
    const GifColorType& color = table->Colors[index];
    return Rgba(kOpaque, color.Red, color.Green, color.Blue);
}

// The colour under the first frame: clear if that frame has a transparent index or the background
// colour cannot be looked up. It needs at least one frame, which `onGetBitmap` checks.
Rgba paintingColorOf(const GifFileType& file) {
    const bool showsThrough = isTransparent(framesOf(file).front());
    return showsThrough ? Rgba() : lookUp(file.SColorMap, file.SBackGroundColor).value_or(Rgba());
}

/// Visits the pixels of a frame that lie on the canvas, each with its place in the frame's raster.
template <class Visitor>
void forEachPixel(const GifImageDesc& area, Bitmap& canvas, Visitor visit) {
    // Cuts the frame off at the canvas's right and bottom edges: 50 columns from left 80 on a
    // canvas 100 wide leave 20. A frame that starts beyond the edge gives a count below zero, and
    // the loops do not run.
    const int columns = std::min(area.Width, canvas.getWidth() - area.Left);
    const int rows = std::min(area.Height, canvas.getHeight() - area.Top);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The raster keeps its full width even when columns are cut off, so the place counts
            // in `area.Width`, not in `columns`.
            visit(*canvas.getAddr(area.Left + column, area.Top + row), row * area.Width + column);
        }
    }
}

void drawFrame(const SavedImage& frame, const ColorMapObject* globalTable, Bitmap& canvas) {
    const ColorMapObject* table = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : globalTable;
    // A frame's own table goes before the global one. Its size has to match its bit depth, such as
    // 8 colours for 3 bits, or the frame is not drawn.
    if (!table || table->ColorCount != 1 << table->BitsPerPixel) {
        return;
    }
    const int transparentIndex = controlOf(frame).TransparentColor;
    forEachPixel(frame.ImageDesc, canvas, [&](Rgba& pixel, int place) {
        // Transparent pixels keep what is already on the canvas, and so do indexes outside the
        // table.
        if (const int index = frame.RasterBits[place]; index != transparentIndex) {
            pixel = lookUp(table, index).value_or(pixel);
        }
    });
}

Bitmap blankCanvasFor(const GifFileType& file) {
    Bitmap canvas(file.SWidth, file.SHeight);
    canvas.allocateBitmap();
    return canvas;
}

} // namespace

void GIFMovie::CloseFile::operator()(GifFileType* file) const {
    DGifCloseFile(file, nullptr);
}

std::unique_ptr<GIFMovie> GIFMovie::create(const std::string& path) {
    auto movie = std::make_unique<GIFMovie>();
    return movie->init(path) ? std::move(movie) : nullptr;
}

bool GIFMovie::init(const std::string& path) {
    const std::string bytes = files().read(path).value_or("");
    std::string_view unread = bytes;
    // giflib keeps a pointer to the local `unread`, so all reading has to be finished before this
    // method returns.
    _file.reset(DGifOpen(&unread, readBytes, nullptr));
    // Opening reads only the header, so a canvas that is too large is refused before its images
    // are decoded.
    if (_file &&
        (std::max(_file->SWidth, _file->SHeight) > Image::kMaxSide || DGifSlurp(_file.get()) != GIF_OK)) {
        _file.reset();
    }
    return _file != nullptr;
}

int GIFMovie::getGifCount() const {
    return _file ? _file->ImageCount : 0;
}

GifFrame GIFMovie::getGifFrameByIndex(int index) {
    if (index < 0 || index >= getGifCount()) {
        return {};
    }
    // Set before `redraw()`, since this is the index that `onGetBitmap` draws up to.
    _currentIndex = index;
    const auto delay = static_cast<std::uint32_t>(delayOf(framesOf(*_file)[index]));
    return {redraw(), {delay, static_cast<std::uint32_t>(index)}};
}

bool GIFMovie::onGetInfo(Info& info) {
    if (!_file) {
        return false;
    }
    // Summed in 64 bits, so that long delays cannot overflow before the total is capped.
    std::int64_t total = 0;
    for (const SavedImage& frame : framesOf(*_file)) {
        total += delayOf(frame);
    }
    // Half of the range, which leaves room for the time that is appended.
    info.duration = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max() / 2));
    info.width = _file->SWidth;
    info.height = _file->SHeight;
    info.opaque = false;
    return true;
}

bool GIFMovie::onSetTime(int milliseconds) {
    for (int index = 0; index < getGifCount(); ++index) {
        milliseconds -= delayOf(framesOf(*_file)[index]);
        // With delays of 100 and 50 ms, time 100 still picks frame 0 and 101 picks frame 1. The
        // result tells whether that frame needs drawing; times past the end pick the last frame.
        if (milliseconds <= 0) {
            _currentIndex = index;
            return _currentIndex != _lastDrawnIndex;
        }
    }
    _currentIndex = getGifCount() - 1;
    return true;
}

bool GIFMovie::onGetBitmap(Bitmap& canvas) {
    if (getGifCount() == 0 || _file->SWidth <= 0 || _file->SHeight <= 0) {
        return false;
    }
    // A canvas without pixels holds no earlier frames, so the backup and the last drawn index
    // start afresh with it.
    if (!canvas.isValid()) {
        canvas = _backup = blankCanvasFor(*_file);
        _lastDrawnIndex = kNoFrame;
    }
    const int target = std::clamp(_currentIndex, 0, getGifCount() - 1);
    // After frame 4, a request for 6 draws 5 and 6, a request for 2 starts again at 0, and a
    // request for 4 draws nothing.
    for (int index = target < _lastDrawnIndex ? 0 : _lastDrawnIndex + 1; index <= target; ++index) {
        const SavedImage& frame = framesOf(*_file)[index];
        // Needed even for frames that are not drawn, as it also clears up after the frame before
        // and saves the backup.
        prepareCanvasFor(index, canvas);
        if (index == target || !isUndoneAfterwards(frame)) {
            drawFrame(frame, _file->SColorMap, canvas);
        }
    }
    _lastDrawnIndex = target;
    return true;
}

void GIFMovie::prepareCanvasFor(int index, Bitmap& canvas) {
    if (index == 0) {
        _paintingColor = paintingColorOf(*_file);
        canvas.eraseColor(_paintingColor);
        // Frame 0 returns before the saving step below, so the backup is filled here in case frame
        // 1 has to restore it.
        _backup.eraseColor(_paintingColor);
        return;
    }
    const SavedImage& frame = framesOf(*_file)[index];
    const SavedImage& previous = framesOf(*_file)[index - 1];
    // A frame without transparency that covers the previous one hides whatever that left, so the
    // clearing up can be skipped.
    if (isTransparent(frame) || !covers(frame.ImageDesc, previous.ImageDesc)) {
        const int disposal = controlOf(previous).DisposalMode;
        if (disposal == DISPOSE_BACKGROUND) {
            forEachPixel(previous.ImageDesc, canvas, [this](Rgba& pixel, int) { pixel = _paintingColor; });
        } else if (disposal == DISPOSE_PREVIOUS) {
            // Brings back the picture saved before the previous frame was drawn. The swap leaves
            // the old canvas in `_backup`, to be overwritten at the next save.
            canvas.swap(_backup);
        }
    }
    // Saved after the previous frame is cleared up and before this one is drawn, so the next frame
    // can return to exactly this picture.
    if (controlOf(frame).DisposalMode == DISPOSE_PREVIOUS) {
        _backup = canvas;
    }
}
