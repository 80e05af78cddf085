#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct PictureSize {
    int width = 0;
    int height = 0;
};

/// A picture in memory: four bytes to a pixel (red, green, blue, alpha), the colours premultiplied
/// by alpha, rows from the top with no gaps. A plain value that any thread may use.
class Image {
public:
    static constexpr int kBytesPerPixel = 4;
    /// The longest side a picture may have.
    static constexpr int kMaxSide = 8192;

    /// An image without pixels.
    Image() = default;
    /// A transparent image. It has no pixels when a side is below 1 or above `kMaxSide`.
    Image(int width, int height);
    Image(int width, int height, Color4 premultipliedFill);

    /// Copies pixels that are not premultiplied yet. `rowBytes` 0 means rows without gaps.
    static Image fromStraightAlpha(int width, int height, const std::uint8_t* rgba, int rowBytes = 0);

    /// Reads a PNG or JPEG file, whatever its name says. A missing file gives nothing in silence.
    [[nodiscard]] static std::optional<Image> load(std::string_view path);
    /// `name` only serves the log line that a damaged picture gets.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes, std::string_view name);
    /// The size that `decode` would give, read from the header once every check that needs no decoding
    /// has passed. Nothing, with the log line of `decode`, when one fails.
    [[nodiscard]] static std::optional<PictureSize> readSize(std::string_view bytes, std::string_view name);

    enum class Channels { Rgba, Rgb };
    /// Writes the file at exactly this path. Without alpha the picture looks as it does on black.
    [[nodiscard]] bool savePng(const std::string& fullPath, Channels channels = Channels::Rgba) const;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool isEmpty() const { return _bytes.empty(); }
    bool contains(int column, int row) const;

    std::span<std::uint8_t> getBytes() { return _bytes; }
    std::span<const std::uint8_t> getBytes() const { return _bytes; }

    /// Transparent black outside the image.
    Color4 getPixel(int column, int row) const;
    /// Does nothing outside the image.
    void setPixel(int column, int row, Color4 premultiplied);

    /// A copy of a rectangle. What lies outside this image is transparent in the copy.
    Image cropped(int left, int top, int width, int height) const;
    void flipVertically();

private:
    std::size_t offsetOf(int column, int row) const;

    int _width = 0;
    int _height = 0;
    std::vector<std::uint8_t> _bytes;
};

} // namespace engine
