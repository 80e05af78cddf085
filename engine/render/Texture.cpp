/*
 * Creates GL textures from images, from pictures still being decoded, or blank, and tracks what
 * they occupy. A pending texture has a GL name and a size but no pixels until `settle` takes them
 * from its job; the getters that depend on pixels, `bind` and `generateMipmaps` all settle first.
 * Along with the pixels go two findings that drawing can use: whether all are opaque, and the box
 * that holds the ink. On software GL the pixels are uploaded with blue first, and mipmaps are
 * computed here. Each change to a texture's size in memory is booked in one shared total.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/SoftwareCanvas.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

// Each texture adds its `byteCount` when made and subtracts it when destroyed. Whatever changes
// that count in between must subtract the old value first and add the new one after.
std::size_t bytesOfAllTextures = 0;

bool fitsGl(PictureSize size) {
    // The starting value stands if GL writes no answer.
    GLint maxSide = Image::kMaxSide;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (std::max(size.width, size.height) > maxSide) {
        logError("A texture of %d x %d is larger than GL allows", size.width, size.height);
        return false;
    }
    return true;
}

bool fitsGl(const Image& image) {
    return !image.isEmpty() && fitsGl(PictureSize{image.getWidth(), image.getHeight()});
}

void clampEdges() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Sides that are powers of two always qualify, such as 256 x 64. Others, such as 100 x 64, need
// the extension.
bool canHaveMipmaps(unsigned width, unsigned height) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return (std::has_single_bit(width) && std::has_single_bit(height)) ||
           (extensions && std::strstr(extensions, "GL_OES_texture_npot"));
}

bool hasOnlyOpaquePixels(const Image& image) {
    const std::uint8_t* const bytes = image.getBytes().data();
    const std::size_t size = image.getBytes().size();
    // Starts at the first pixel's last byte, its alpha, and steps a whole pixel at a time.
    for (std::size_t alpha = Image::kBytesPerPixel - 1; alpha < size; alpha += Image::kBytesPerPixel) {
        if (bytes[alpha] != kOpaque) {
            return false;
        }
    }
    return true;
}

// Compares the columns from `firstColumn` up to but not including `endColumn` with a row of zeros,
// which is why no image may be wider than `kMaxSide`. An empty range counts as blank, and that is
// what ends the loops in `findInkBounds`.
bool isBlank(const Image& image, int row, int firstColumn, int endColumn) {
    static constexpr std::uint8_t kBlankRow[Image::kMaxSide * Image::kBytesPerPixel]{};
    const std::size_t firstPixel = static_cast<std::size_t>(row) * image.getWidth() + firstColumn;
    return std::memcmp(image.getBytes().data() + firstPixel * Image::kBytesPerPixel, kBlankRow,
                       (endColumn - firstColumn) * Image::kBytesPerPixel) == 0;
}

/// The box around the pixels that are not all zero, and one more on each side, which filtering reaches.
Rect findInkBounds(const Image& image) {
    const int width = image.getWidth();
    int left = width;
    int right = 0;
    int top = image.getHeight();
    int bottom = 0;
    for (int row = 0; row < image.getHeight(); ++row) {
        if (isBlank(image, row, 0, width)) {
            continue;
        }
        top = std::min(top, row);
        bottom = row + 1;
        // `left` only shrinks and `right` only grows, so each row tests just the columns outside
        // the box found so far. If the only ink in an 8 x 8 image is at column 3, row 2, `left`
        // falls from 8 to 3 and `right` climbs from 0 to 4. With `top` 2 and `bottom` 3, the
        // result is a box at (2, 1) of 3 x 3.
        while (!isBlank(image, row, 0, left)) {
            --left;
        }
        while (!isBlank(image, row, right, width)) {
            ++right;
        }
    }
    // The extra pixel is not cut off at the image's edge, so ink in column 0 gives a box that
    // starts at -1.
    return bottom == 0 ? Rect() : Rect(left - 1.f, top - 1.f, right - left + 2.f, bottom - top + 2.f);
}

void swapRedAndBlue(std::span<std::uint32_t> pixels) {
    // Taken from the bytes of a colour, so the mask fits either byte order.
    constexpr auto kRedAndBlue = std::bit_cast<std::uint32_t>(Color4{0xff, 0, 0xff, 0});
    for (std::uint32_t& pixel : pixels) {
        // Red and blue lie two bytes apart, so turning the masked value by 16 bits exchanges them.
        // On a little-endian machine the bytes 11 22 33 44 are 0x44332211; the masked part
        // 0x00330011 becomes 0x00110033, and the result is 33 22 11 44.
        pixel = (pixel & ~kRedAndBlue) | std::rotl(pixel & kRedAndBlue, 16);
    }
}

/// A few rows at a time, so that the reordered copy is small enough to stay in the processor's cache.
void uploadAsBgra(const Image& image) {
    constexpr int kRowsAtOnce = 32;
    const int width = image.getWidth();
    const int height = image.getHeight();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Image::kBytesPerPixel;
    std::vector<std::uint32_t> strip(static_cast<std::size_t>(width) * kRowsAtOnce);

    // Without data this only reserves the level, which the strips then fill.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    for (int top = 0; top < height; top += kRowsAtOnce) {
        // The last strip may be shorter: 70 rows go up as 32, 32 and 6.
        const int rows = std::min(kRowsAtOnce, height - top);
        std::memcpy(strip.data(), image.getBytes().data() + top * rowBytes, rows * rowBytes);
        swapRedAndBlue(strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE, strip.data());
    }
}

std::span<std::uint32_t> pixelsOf(Image& image) {
    return {reinterpret_cast<std::uint32_t*>(image.getBytes().data()),
            image.getBytes().size() / Image::kBytesPerPixel};
}

/// Fills the bound texture. See `SoftwareCanvas` for why software GL gets BGRA.
void upload(const Image& image) {
    if (Texture::prefersBlueFirst()) {
        uploadAsBgra(image);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.getBytes().data());
    }
}

void upload(const Texture::Pixels& pixels) {
    const GLenum format = pixels.blueFirst ? GL_BGRA_EXT : GL_RGBA;
    const Image& image = pixels.image;
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), image.getWidth(), image.getHeight(), 0, format,
                 GL_UNSIGNED_BYTE, image.getBytes().data());
}

/// The pixels of the first level, in the order of GL's rows.
Image readFirstLevel(const Texture& texture) {
    // The binding is remembered and put back, so that a caller in the middle of drawing into a
    // target can go on.
    GLint drawnInto = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawnInto);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.getGlName(), 0);
    Image level(texture.getWidth(), texture.getHeight());
    glReadPixels(0, 0, level.getWidth(), level.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                 level.getBytes().data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
    glDeleteFramebuffers(1, &framebuffer);
    return level;
}

/// Each pixel the average of the four beneath it, as GL's own box filter does. A side of one pixel
/// stays one pixel, and an odd one loses its last.
Image halve(const Image& level) {
    const int width = level.getWidth();
    Image half(std::max(width / 2, 1), std::max(level.getHeight() / 2, 1));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Image::kBytesPerPixel;
    // With a single row or column the step to the neighbour is 0. The same pixel is then counted
    // twice instead of reading past the end.
    const std::size_t nextRow = level.getHeight() > 1 ? rowBytes : 0;
    const std::size_t nextColumn = width > 1 ? Image::kBytesPerPixel : 0;
    std::uint8_t* target = half.getBytes().data();
    for (int row = 0; row < half.getHeight(); ++row) {
        const std::uint8_t* source = level.getBytes().data() + 2 * row * rowBytes;
        for (int column = 0; column < half.getWidth(); ++column, source += 2 * nextColumn) {
            for (int channel = 0; channel < Image::kBytesPerPixel; ++channel, ++target) {
                const std::uint8_t* above = source + channel;
                // The 2 added before dividing rounds to the nearest value: 1, 2, 2 and 2 add up to
                // 7, and 9 / 4 gives 2.
                const int sum = above[0] + above[nextColumn] + above[nextRow] + above[nextRow + nextColumn];
                *target = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

/// Software GL compiles a blit the first time that it makes mipmaps, which holds up that frame for
/// tens of milliseconds. Made here they cost about as much as its own way does afterwards.
void makeMipmapsBlueFirst(const Texture& texture) {
    // Uploads go to the bound texture, so the caller must have bound this one.
    Image level = readFirstLevel(texture);
    // GL was asked for red first. One swap is enough for all levels, as `halve` treats each
    // channel by itself.
    swapRedAndBlue(pixelsOf(level));
    // Runs until a level is a single pixel, since GL needs the chain complete. From 8 x 2 it makes
    // 4 x 1, 2 x 1 and 1 x 1 as levels 1 to 3.
    for (int index = 1; level.getWidth() > 1 || level.getHeight() > 1; ++index) {
        level = halve(level);
        glTexImage2D(GL_TEXTURE_2D, index, GL_BGRA_EXT, level.getWidth(), level.getHeight(), 0, GL_BGRA_EXT,
                     GL_UNSIGNED_BYTE, level.getBytes().data());
    }
}

} // namespace

// Does all the work on the pixels that needs no GL, so that `settle` only has to upload them. The
// caller says which order is wanted, because `prefersBlueFirst` has to ask GL.
Texture::Pixels Texture::prepare(Image image, bool blueFirst) {
    const bool opaque = hasOnlyOpaquePixels(image);
    const Rect inkBounds = findInkBounds(image);
    if (blueFirst) {
        swapRedAndBlue(pixelsOf(image));
    }
    return {.image = std::move(image), .blueFirst = blueFirst, .opaque = opaque, .inkBounds = inkBounds};
}

bool Texture::prefersBlueFirst() {
    return isSoftwareGl();
}

Texture* Texture::create(const Image& image) {
    if (!fitsGl(image)) {
        return nullptr;
    }
    auto* texture = make<Texture>(image);
    // The constructor assumes ink everywhere, and the measured values replace that here.
    texture->_opaque = hasOnlyOpaquePixels(image);
    texture->_inkBounds = findInkBounds(image);
    return texture;
}

Texture* Texture::createPending(PictureSize size, std::shared_ptr<PictureJob> job) {
    return fitsGl(size) ? make<Texture>(size, std::move(job)) : nullptr;
}

Texture* Texture::createBlank(int width, int height) {
    const Image blank(width, height);
    // The ink bounds stay at the full size, although the pixels are clear, because a render target
    // may draw anywhere in it later.
    return fitsGl(blank) ? make<Texture>(blank) : nullptr;
}

Texture::Texture(const Image& image)
    : _width(image.getWidth()), _height(image.getHeight()), _inkBounds(getBounds()) {
    glGenTextures(1, &_glName);
    bind(this);
    clampEdges();
    upload(image);
    bytesOfAllTextures += byteCount();
}

Texture::Texture(PictureSize size, std::shared_ptr<PictureJob> job)
    : _width(size.width), _height(size.height), _pending(std::move(job)) {
    glGenTextures(1, &_glName);
    // Calls GL directly, because `bind` would settle the texture and ask for the picture right
    // away.
    glBindTexture(GL_TEXTURE_2D, _glName);
    clampEdges();
    // Counted at its full size already, before any pixels are uploaded.
    bytesOfAllTextures += byteCount();
}

Texture::~Texture() {
    // Nobody will take the picture any more.
    if (_pending) {
        _pending->cancel();
    }
    bytesOfAllTextures -= byteCount();
    glDeleteTextures(1, &_glName);
}

// Turns a pending texture into a finished one, at most once. It is const because the getters call
// it, so the first question about the pixels may cause an upload. It leaves this texture bound to
// the active unit when it had something to do.
void Texture::settle() const {
    if (!_pending) {
        return;
    }
    // `_pending` is emptied before anything else happens, so calls that settle again return at
    // once.
    const Pixels pixels = std::exchange(_pending, nullptr)->take();
    glBindTexture(GL_TEXTURE_2D, _glName);
    if (pixels.image.isEmpty()) {
        // The decoder has logged why. One clear texel shows nothing at all, whatever size the header claimed.
        bytesOfAllTextures -= byteCount();
        // `_width` and `_height` keep the size from the header, so layouts do not change, while
        // `byteCount` now reports the single texel.
        _isBlank = true;
        bytesOfAllTextures += byteCount();
        upload(Image(1, 1));
        _inkBounds = Rect();
        return;
    }
    // The job's pixels state their own order, so they go up as they are.
    upload(pixels);
    _opaque = pixels.opaque;
    _inkBounds = pixels.inkBounds;
}

bool Texture::isDecoded() const {
    return !_pending || _pending->isDone();
}

bool Texture::isOpaque() const {
    settle();
    return _opaque;
}

const Rect& Texture::getInkBounds() const {
    settle();
    return _inkBounds;
}

unsigned Texture::getGlName() const {
    settle();
    return _glName;
}

bool Texture::generateMipmaps() {
    settle();
    // A failed picture is one texel in GL, whatever its width and height say, so it gets no
    // smaller levels.
    if (_isBlank || !canHaveMipmaps(_width, _height)) {
        return false;
    }
    bytesOfAllTextures -= byteCount();
    _hasMipmaps = true;
    bytesOfAllTextures += byteCount();

    // The small levels smear the ink into the margins.
    _inkBounds = getBounds();
    // Both ways below fill the levels of the bound texture.
    bind(this);
    if (prefersBlueFirst()) {
        makeMipmapsBlueFirst(*this);
    } else {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return true;
}

std::size_t Texture::totalBytes() {
    return bytesOfAllTextures;
}

// Sets the filters at every bind, because GL stores them in the texture, and the bind before may
// have asked for another `unfiltered`.
void Texture::bind(const Texture* texture, bool unfiltered) {
    if (texture) {
        texture->settle();
    }
    glBindTexture(GL_TEXTURE_2D, texture ? texture->_glName : 0);
    if (!texture) {
        return;
    }
    const bool linear = texture->_filter == Filter::Linear && !unfiltered;
    const GLint plain = linear ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    // A minifying filter that uses mipmaps would make a texture without them incomplete, and GL's
    // default is such a filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->_hasMipmaps ? mipmapped : plain);
}

std::size_t Texture::byteCount() const {
    if (_isBlank) {
        return Image::kBytesPerPixel;
    }
    const std::size_t firstLevel = static_cast<std::size_t>(_width) * _height * Image::kBytesPerPixel;
    // Each level has a quarter of the pixels of the one before, and the sum approaches 4/3 of the
    // first. For 256 x 256 that is 262144 bytes alone and 349525 with mipmaps, a close estimate.
    return _hasMipmaps ? firstLevel * 4 / 3 : firstLevel;
}

} // namespace engine
