/*
 * Turns PNG or JPEG bytes into premultiplied RGBA pixels, and such pixels back into PNG files. On
 * the way in, findFault inspects the raw bytes before SDL_image decodes them; the surface is then
 * copied either as opaque RGB or through fromStraightAlpha, which multiplies by alpha. On the way
 * out, encodePng divides by alpha again and encodes into memory, and writeFile stores the result
 * under a temporary name before renaming it. An image with an invalid side has zero sizes and no
 * bytes, so loops over its own rows do nothing.
 */
#include "engine/files/Image.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"

#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>

namespace engine {

namespace {

using namespace std::string_view_literals;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kAlpha = 3;
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr std::string_view kPngEnd = "IEND"sv;
// Eight signature bytes, then the length and type of the header chunk, which PNG puts first: 8 + 4
// + 4 = 16. The height follows the four bytes of the width.
constexpr std::size_t kPngWidthOffset = 16;
constexpr std::size_t kPngHeightOffset = 20;
constexpr std::string_view kJpegSignature = "\xff\xd8\xff"sv;
constexpr std::string_view kJpegScanStart = "\xff\xda"sv;
constexpr std::string_view kJpegEnd = "\xff\xd9"sv;

Surface own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

bool isValidSide(std::int64_t side) {
    return side >= 1 && side <= Image::kMaxSide;
}

// Each byte shifts the earlier ones up by eight bits, so 00 00 01 02 gives 1 * 256 + 2 = 258.
// Reading them as unsigned keeps bytes from 0x80 up from turning negative.
std::int64_t readBigEndian(std::string_view bytes) {
    std::int64_t number = 0;
    for (const unsigned char byte : bytes) {
        number = number << 8 | byte;
    }
    return number;
}

bool isCriticalPngChunk(std::string_view type) {
    constexpr char kAncillaryBit = 0x20;
    return (type[0] & kAncillaryBit) == 0;
}

// PNG takes the checksum over type and data but not over the length, hence the single view of
// both.
bool hasPngCrc(std::string_view typeAndData, std::string_view crc) {
    const auto* data = reinterpret_cast<const Bytef*>(typeAndData.data());
    return static_cast<std::int64_t>(crc32(0, data, static_cast<uInt>(typeAndData.size()))) ==
           readBigEndian(crc);
}

/// Walks the chunks up to the last. The decoder skips ancillary chunks that fail their checksum.
const char* findPngFault(std::string_view bytes) {
    // Length, type and checksum take four bytes each around the data.
    constexpr std::size_t kChunkFrame = 12;
    constexpr std::size_t kNumberSize = 4;
    if (bytes.size() < kPngHeightOffset + kNumberSize) {
        return "the PNG data is cut off";
    }
    for (std::size_t at = kPngSignature.size();;) {
        const std::size_t left = bytes.size() - at;
        const auto length = left < kChunkFrame ? left : readBigEndian(bytes.substr(at, kNumberSize));
        // A chunk must fit into what is left, so the position never passes the end and the
        // subtraction above cannot wrap. With 20 bytes left, the data may be at most 8 long.
        if (left < kChunkFrame || static_cast<std::size_t>(length) > left - kChunkFrame) {
            return "the PNG data is cut off";
        }
        const std::string_view typeAndData = bytes.substr(at + kNumberSize, kNumberSize + length);
        const std::string_view crc = bytes.substr(at + kNumberSize + typeAndData.size(), kNumberSize);
        if (isCriticalPngChunk(typeAndData) && !hasPngCrc(typeAndData, crc)) {
            return "the PNG data is damaged";
        }
        if (typeAndData.starts_with(kPngEnd)) {
            break;
        }
        // A chunk with 13 bytes of data at position 8 leads to 8 + 12 + 13 = 33.
        at += kChunkFrame + length;
    }
    const bool fits = isValidSide(readBigEndian(bytes.substr(kPngWidthOffset, kNumberSize))) &&
                      isValidSide(readBigEndian(bytes.substr(kPngHeightOffset, kNumberSize)));
    return fits ? nullptr : "the size is out of range";
}

// The JPEG decoder would fill what is missing with grey and report success.
const char* findJpegFault(std::string_view bytes) {
    // Searching from the last scan start passes over the end marker of an embedded thumbnail.
    // Without a scan start rfind gives npos, the search from there finds nothing, and the file
    // counts as cut off.
    const bool isWhole = bytes.find(kJpegEnd, bytes.rfind(kJpegScanStart)) != bytes.npos;
    return isWhole ? nullptr : "the JPEG data is cut off";
}

/// What is wrong with a file as far as can be told before decoding it, or null.
const char* findFault(std::string_view bytes) {
    // SDL takes the size as an int, and the later casts rely on this limit.
    if (bytes.size() > std::numeric_limits<int>::max()) {
        return "the file is too large";
    }
    if (bytes.starts_with(kPngSignature)) {
        return findPngFault(bytes);
    }
    return bytes.starts_with(kJpegSignature) ? findJpegFault(bytes) : "it is neither PNG nor JPEG";
}

// C4, C8 and CC lie within the range of the frame markers but do not begin a frame, so no size can
// be read behind them.
bool isJpegFrameMarker(unsigned char marker) {
    constexpr unsigned char kFirst = 0xc0;
    constexpr unsigned char kLast = 0xcf;
    constexpr unsigned char kHuffmanTables = 0xc4;
    constexpr unsigned char kExtension = 0xc8;
    constexpr unsigned char kArithmeticTables = 0xcc;
    return marker >= kFirst && marker <= kLast && marker != kHuffmanTables && marker != kExtension &&
           marker != kArithmeticTables;
}

/// Markers that stand alone, without a length: fill, the restarts and the start of the image.
bool isLoneJpegMarker(unsigned char marker) {
    constexpr unsigned char kTemporary = 0x01;
    constexpr unsigned char kFirstRestart = 0xd0;
    constexpr unsigned char kImageStart = 0xd8;
    constexpr unsigned char kFill = 0xff;
    return marker == kTemporary || marker == kFill || (marker >= kFirstRestart && marker <= kImageStart);
}

/// From the frame header, which comes before the first scan.
std::optional<PictureSize> readJpegSize(std::string_view bytes) {
    // FF and the marker, two bytes of length, one of precision, two of height and two of width
    // make nine. Height therefore starts at offset 5 and width at 7.
    constexpr std::size_t kFrameHeaderSize = 9;
    constexpr unsigned char kScanStart = 0xda;
    // Starts behind the two bytes of the image start marker. Each pass returns or moves on by at
    // least one byte, so the walk ends even when a length is damaged.
    for (std::size_t at = 2; at + kFrameHeaderSize <= bytes.size();) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (bytes[at] != '\xff' || marker == kScanStart) {
            return std::nullopt;
        }
        if (isLoneJpegMarker(marker)) {
            // After a fill byte the second FF may itself introduce the next marker, so only one
            // byte is passed.
            at += marker == 0xff ? 1 : 2;
        } else if (isJpegFrameMarker(marker)) {
            return PictureSize{.width = static_cast<int>(readBigEndian(bytes.substr(at + 7, 2))),
                               .height = static_cast<int>(readBigEndian(bytes.substr(at + 5, 2)))};
        } else {
            // The stored length counts its own two bytes but not the marker: a length of 16 at
            // position 2 leads to 2 + 2 + 16 = 20.
            at += 2 + readBigEndian(bytes.substr(at + 2, 2));
        }
    }
    return std::nullopt;
}

// Gives nullopt so that a caller can log and give up in one statement, whatever its optional
// holds.
std::nullopt_t logFault(std::string_view name, const char* fault) {
    logError("Picture %s: %s", std::string(name).c_str(), fault);
    return std::nullopt;
}

// Left to itself SDL_image starts its codecs on first use, which is not safe with two threads.
void startCodecs() {
    // A local static is initialised once, and a thread that arrives meanwhile waits until that is
    // done.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

/// Three bytes to a pixel and nothing transparent, which is what backdrops are.
bool isPlainRgb(SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface);
}

// Opaque pixels need no multiplication by alpha. The caller must have checked the sides: with an
// invalid one the image has no bytes, while the loops follow the surface and would write past the
// end.
Image fromPlainRgb(const SDL_Surface& surface) {
    constexpr int kChannels = 3;
    Image image(surface.w, surface.h);
    std::uint8_t* target = image.getBytes().data();
    for (int row = 0; row < surface.h; ++row) {
        // Source rows start at multiples of the pitch, because SDL may pad them: at a width of 5
        // the pixels take 15 bytes and the pitch may be 16. The target has no gaps and simply runs
        // on.
        const std::uint8_t* source = static_cast<const std::uint8_t*>(surface.pixels) + row * surface.pitch;
        for (int left = surface.w; left > 0; --left, source += kChannels, target += Image::kBytesPerPixel) {
            std::memcpy(target, source, kChannels);
            target[kAlpha] = kOpaque;
        }
    }
    return image;
}

// Gives null when decoding or converting fails; the reason is then in SDL_GetError. The 1 makes
// SDL_image close the stream itself.
Surface decodeToRgbOrRgba(std::string_view bytes) {
    startCodecs();
    Surface decoded = own(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!decoded || decoded->format->format == SDL_PIXELFORMAT_RGBA32 || isPlainRgb(*decoded)) {
        return decoded;
    }
    return own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

/// Replaces each colour channel of the translucent pixels by `change(channel, alpha)`. Clear ones turn black.
template <class Change>
void changeTranslucentColors(std::span<std::uint8_t> bytes, Change change) {
    // The length must be a multiple of four, or the pixel pointer would step over the end without
    // ever equalling it.
    std::uint8_t* const end = bytes.data() + bytes.size();
    for (std::uint8_t* pixel = bytes.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        if (const std::uint8_t alpha = pixel[kAlpha]; alpha == 0) {
            std::memset(pixel, 0, Image::kBytesPerPixel);
        } else if (alpha != kOpaque) {
            pixel[0] = change(pixel[0], alpha);
            pixel[1] = change(pixel[1], alpha);
            pixel[2] = change(pixel[2], alpha);
        }
    }
}

// Adding half of alpha rounds to the nearest: channel 64 at alpha 128 gives (16320 + 64) / 128 =
// 128. The cap is for a channel above its alpha: 200 at alpha 100 would give 510. Alpha must not
// be 0.
std::uint8_t divideChannel(std::uint8_t channel, std::uint8_t alpha) {
    return static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
}

/// The bytes of a PNG file; empty when encoding fails.
std::string encodePng(Image image, Image::Channels channels) {
    // The image is taken by value because its colours are rewritten in place. For Rgb they stay
    // premultiplied, which is how the picture looks on black.
    if (channels == Image::Channels::Rgba) {
        changeTranslucentColors(image.getBytes(), divideChannel);
    }
    // The surface borrows the pixels of the image and does not copy them.
    Surface surface = own(SDL_CreateRGBSurfaceWithFormatFrom(
        image.getBytes().data(), image.getWidth(), image.getHeight(), Image::kBytesPerPixel * 8,
        image.getWidth() * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (surface && channels == Image::Channels::Rgb) {
        surface = own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }

    // Into memory first, because SDL_image does not notice a full disk. Twice the pixels always suffices.
    constexpr std::size_t kRoomForHeaders = 1024;
    // At the largest size this is 8192 * 8192 * 4 * 2 + 1024 = 536871936 bytes, which still fits
    // the int below.
    std::string png(image.getBytes().size() * 2 + kRoomForHeaders, '\0');
    SDL_RWops* stream = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    startCodecs();
    // The 0 keeps the stream open, because its position is read next as the length of the PNG.
    const bool encoded = surface && IMG_SavePNG_RW(surface.get(), stream, 0) == 0;
    png.resize(encoded ? static_cast<std::size_t>(SDL_RWtell(stream)) : 0);
    SDL_RWclose(stream);
    return png;
}

/// The file gets its name only once it is whole, so neither a full disk nor a kill leaves half of it.
bool writeFile(const std::string& fullPath, std::string_view bytes) {
    std::error_code error;
    if (std::filesystem::is_other(fullPath, error)) {
        return false; // Renaming would replace a device.
    }
    // Next to the target, so that the rename stays within one file system.
    const std::string unfinished = fullPath + ".part";
    std::ofstream file(unfinished, std::ios::binary);
    file << bytes;
    // Closing writes out what is still buffered, so a full disk may show only now; the stream is
    // tested after it.
    file.close();
    if (file && std::rename(unfinished.c_str(), fullPath.c_str()) == 0) {
        return true;
    }
    std::filesystem::remove(unfinished, error);
    return false;
}

} // namespace

Image::Image(int width, int height) {
    if (isValidSide(width) && isValidSide(height)) {
        _width = width;
        _height = height;
        // offsetOf reads the width, so the sides are set first. The offset of the row behind the
        // last is the total size: 3 by 2 pixels give (2 * 3 + 0) * 4 = 24 bytes, all zero and thus
        // transparent.
        _bytes.resize(offsetOf(0, height));
    }
}

Image::Image(int width, int height, Color4 premultipliedFill) : Image(width, height) {
    for (std::size_t offset = 0; offset < _bytes.size(); offset += kBytesPerPixel) {
        // Copies raw bytes, which relies on Color4 being red, green, blue and alpha in that order.
        std::memcpy(&_bytes[offset], &premultipliedFill, kBytesPerPixel);
    }
}

Image Image::fromStraightAlpha(int width, int height, const std::uint8_t* rgba, int rowBytes) {
    Image image(width, height);
    const std::size_t packedRowBytes = image.offsetOf(0, 1);
    const std::size_t stride = rowBytes > 0 ? static_cast<std::size_t>(rowBytes) : packedRowBytes;
    for (int row = 0; row < image._height; ++row) {
        // Copies the pixels of a row but not its gap: at width 5 and 32 bytes to a row, row 2
        // takes 20 bytes from offset 64.
        std::memcpy(&image._bytes[image.offsetOf(0, row)], rgba + row * stride, packedRowBytes);
    }
    changeTranslucentColors(image._bytes, multiplyChannels);
    return image;
}

std::optional<Image> Image::load(std::string_view path) {
    const auto bytes = files().read(path);
    return bytes ? decode(*bytes, path) : std::nullopt;
}

std::optional<PictureSize> Image::readSize(std::string_view bytes, std::string_view name) {
    if (const char* fault = findFault(bytes)) {
        return logFault(name, fault);
    }
    if (bytes.starts_with(kPngSignature)) {
        // findPngFault has already held both sides to the limit, so the casts lose nothing. JPEG
        // sides are checked further down, since findJpegFault does not look at them.
        return PictureSize{.width = static_cast<int>(readBigEndian(bytes.substr(kPngWidthOffset, 4))),
                           .height = static_cast<int>(readBigEndian(bytes.substr(kPngHeightOffset, 4)))};
    }
    const auto size = readJpegSize(bytes);
    if (!size) {
        return logFault(name, "the JPEG header is damaged");
    }
    if (!isValidSide(size->width) || !isValidSide(size->height)) {
        return logFault(name, "the size is out of range");
    }
    return size;
}

std::optional<Image> Image::decode(std::string_view bytes, std::string_view name) {
    const auto fail = [name](const char* fault) { return logFault(name, fault); };
    if (const char* fault = findFault(bytes)) {
        return fail(fault);
    }
    const Surface surface = decodeToRgbOrRgba(bytes);
    if (!surface) {
        return fail(SDL_GetError());
    }
    // For a JPEG this is the first check of the sides, and fromPlainRgb depends on it.
    if (!isValidSide(surface->w) || !isValidSide(surface->h)) {
        return fail("the size is out of range");
    }
    if (isPlainRgb(*surface)) {
        return fromPlainRgb(*surface);
    }
    return fromStraightAlpha(surface->w, surface->h, static_cast<const std::uint8_t*>(surface->pixels),
                             surface->pitch);
}

bool Image::savePng(const std::string& fullPath, Channels channels) const {
    const std::string png = isEmpty() ? std::string() : encodePng(*this, channels);
    // An empty picture or a failed encoding stops before writeFile, so a file already at that path
    // stays as it was.
    if (png.empty() || !writeFile(fullPath, png)) {
        logError("Picture %s: cannot be written", fullPath.c_str());
        return false;
    }
    return true;
}

bool Image::contains(int column, int row) const {
    return column >= 0 && column < _width && row >= 0 && row < _height;
}

Color4 Image::getPixel(int column, int row) const {
    if (!contains(column, row)) {
        return kTransparent;
    }
    const std::uint8_t* pixel = &_bytes[offsetOf(column, row)];
    return {pixel[0], pixel[1], pixel[2], pixel[kAlpha]};
}

void Image::setPixel(int column, int row, Color4 premultiplied) {
    if (contains(column, row)) {
        std::memcpy(&_bytes[offsetOf(column, row)], &premultiplied, kBytesPerPixel);
    }
}

Image Image::cropped(int left, int top, int width, int height) const {
    Image part(width, height);
    // The loops follow the sides of the copy, which are 0 if the requested ones are invalid. The
    // rectangle may reach outside: with left at -1, column 0 gets a transparent pixel and column 1
    // gets column 0 of this image.
    for (int row = 0; row < part._height; ++row) {
        for (int column = 0; column < part._width; ++column) {
            part.setPixel(column, row, getPixel(left + column, top + row));
        }
    }
    return part;
}

void Image::flipVertically() {
    std::vector<std::uint8_t> spare(offsetOf(0, 1));
    // Swaps rows from the outside in. With 5 rows, 0 and 1 change places with 4 and 3, and row 2
    // stays.
    for (int row = 0; row < _height / 2; ++row) {
        std::uint8_t* upper = &_bytes[offsetOf(0, row)];
        std::uint8_t* lower = &_bytes[offsetOf(0, _height - 1 - row)];
        std::memcpy(spare.data(), upper, spare.size());
        std::memcpy(upper, lower, spare.size());
        std::memcpy(lower, spare.data(), spare.size());
    }
}

// At a width of 10, column 3 of row 2 starts at (2 * 10 + 3) * 4 = 92. A row equal to the height
// is allowed and gives the size of all pixels.
std::size_t Image::offsetOf(int column, int row) const {
    return (static_cast<std::size_t>(row) * _width + column) * kBytesPerPixel;
}

} // namespace engine
