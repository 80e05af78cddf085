#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/render/SoftwareCanvas.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {

namespace {

std::size_t bytesOfAllTextures = 0;

bool fitsGl(const Image& image) {
    GLint maxSide = Image::kMaxSide;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSide);
    if (std::max(image.getWidth(), image.getHeight()) > maxSide) {
        logError("A texture of %d x %d is larger than GL allows", image.getWidth(), image.getHeight());
        return false;
    }
    return !image.isEmpty();
}

bool canHaveMipmaps(unsigned width, unsigned height) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return (std::has_single_bit(width) && std::has_single_bit(height)) ||
           (extensions && std::strstr(extensions, "GL_OES_texture_npot"));
}

bool hasOnlyOpaquePixels(const Image& image) {
    const std::uint8_t* const bytes = image.getBytes().data();
    const std::size_t size = image.getBytes().size();
    for (std::size_t alpha = Image::kBytesPerPixel - 1; alpha < size; alpha += Image::kBytesPerPixel) {
        if (bytes[alpha] != kOpaque) {
            return false;
        }
    }
    return true;
}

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
        while (!isBlank(image, row, 0, left)) {
            --left;
        }
        while (!isBlank(image, row, right, width)) {
            ++right;
        }
    }
    return bottom == 0 ? Rect() : Rect(left - 1.f, top - 1.f, right - left + 2.f, bottom - top + 2.f);
}

void swapRedAndBlue(std::span<std::uint32_t> pixels) {
    constexpr auto kRedAndBlue = std::bit_cast<std::uint32_t>(Color4{0xff, 0, 0xff, 0});
    for (std::uint32_t& pixel : pixels) {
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

    glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
    for (int top = 0; top < height; top += kRowsAtOnce) {
        const int rows = std::min(kRowsAtOnce, height - top);
        std::memcpy(strip.data(), image.getBytes().data() + top * rowBytes, rows * rowBytes);
        swapRedAndBlue(strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, width, rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE, strip.data());
    }
}

/// Fills the bound texture. See `SoftwareCanvas` for why software GL gets BGRA.
void upload(const Image& image) {
    if (isSoftwareGl()) {
        uploadAsBgra(image);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, image.getBytes().data());
    }
}

} // namespace

Texture* Texture::create(const Image& image) {
    if (!fitsGl(image)) {
        return nullptr;
    }
    auto* texture = make<Texture>(image);
    texture->_opaque = hasOnlyOpaquePixels(image);
    texture->_inkBounds = findInkBounds(image);
    return texture;
}

Texture* Texture::createBlank(int width, int height) {
    const Image blank(width, height);
    return fitsGl(blank) ? make<Texture>(blank) : nullptr;
}

Texture::Texture(const Image& image)
    : _width(image.getWidth()), _height(image.getHeight()), _inkBounds(getBounds()) {
    glGenTextures(1, &_glName);
    bind(this);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    upload(image);
    bytesOfAllTextures += byteCount();
}

Texture::~Texture() {
    bytesOfAllTextures -= byteCount();
    glDeleteTextures(1, &_glName);
}

bool Texture::generateMipmaps() {
    if (!canHaveMipmaps(_width, _height)) {
        return false;
    }
    bytesOfAllTextures -= byteCount();
    _hasMipmaps = true;
    bytesOfAllTextures += byteCount();

    // The small levels smear the ink into the margins.
    _inkBounds = getBounds();
    bind(this);
    glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

std::size_t Texture::totalBytes() {
    return bytesOfAllTextures;
}

void Texture::bind(const Texture* texture, bool unfiltered) {
    glBindTexture(GL_TEXTURE_2D, texture ? texture->_glName : 0);
    if (!texture) {
        return;
    }
    const bool linear = texture->_filter == Filter::Linear && !unfiltered;
    const GLint plain = linear ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture->_hasMipmaps ? mipmapped : plain);
}

std::size_t Texture::byteCount() const {
    const std::size_t firstLevel = static_cast<std::size_t>(_width) * _height * Image::kBytesPerPixel;
    return _hasMipmaps ? firstLevel * 4 / 3 : firstLevel;
}

} // namespace engine
