#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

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
    applyFilter();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, _width, _height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getBytes().data());
    bytesOfAllTextures += byteCount();
}

Texture::~Texture() {
    bytesOfAllTextures -= byteCount();
    glDeleteTextures(1, &_glName);
}

void Texture::setFilter(Filter filter) {
    _filter = filter;
    applyFilter();
}

bool Texture::generateMipmaps() {
    if (!std::has_single_bit<unsigned>(_width) || !std::has_single_bit<unsigned>(_height)) {
        return false;
    }
    bytesOfAllTextures -= byteCount();
    _hasMipmaps = true;
    bytesOfAllTextures += byteCount();

    // The small levels smear the ink into the margins.
    _inkBounds = getBounds();
    applyFilter();
    glGenerateMipmap(GL_TEXTURE_2D);
    return true;
}

std::size_t Texture::totalBytes() {
    return bytesOfAllTextures;
}

// Leaves the texture bound.
void Texture::applyFilter() {
    const bool linear = _filter == Filter::Linear;
    const GLint plain = linear ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glBindTexture(GL_TEXTURE_2D, _glName);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _hasMipmaps ? mipmapped : plain);
}

std::size_t Texture::byteCount() const {
    const std::size_t firstLevel = static_cast<std::size_t>(_width) * _height * Image::kBytesPerPixel;
    return _hasMipmaps ? firstLevel * 4 / 3 : firstLevel;
}

} // namespace engine
