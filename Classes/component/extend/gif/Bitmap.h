#pragma once

#include <cstdint>
#include <vector>

/// One pixel. It is stored red first, but given alpha first.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    Rgba() = default;
    Rgba(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : r(red), g(green), b(blue), a(alpha) {}

    void setColor(std::uint8_t alpha, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
        *this = Rgba(alpha, red, green, blue);
    }

    bool operator==(const Rgba&) const = default;
};

/// The canvas on which a movie's frames are composed. Rows from the top.
class Bitmap {
public:
    /// It has no pixels until `allocateBitmap`.
    explicit Bitmap(int width = 0, int height = 0) : m_width(width), m_hight(height) {}
    Bitmap(const Bitmap&) = default;
    Bitmap& operator=(const Bitmap&) = default;
    virtual ~Bitmap() = default;

    /// 64 x 64, in bands of red, green and blue.
    static Bitmap getDebugBitmap();

    void allocateBitmap();
    /// Frees the pixels and keeps the size.
    void resetBitmap() { m_data = std::vector<Rgba>(); }

    bool hasData() const { return !m_data.empty(); }
    bool isValid() const { return m_width != 0 && m_hight != 0 && hasData(); }
    int getWidth() const { return m_width; }
    int getHeight() const { return m_hight; }
    int getPixelLenth() const { return m_width * m_hight; }

    const Rgba* getRGBA() const { return m_data.data(); }
    Rgba* getAddr(int x, int y) { return &m_data[y * m_width + x]; }
    const Rgba* getAddr(int x, int y) const { return &m_data[y * m_width + x]; }

    void swap(Bitmap& other) noexcept;
    /// Fills it with the colour, premultiplied.
    void eraseColor(Rgba color);

private:
    int m_width;
    int m_hight;
    std::vector<Rgba> m_data;
};
