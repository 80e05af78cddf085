#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/files/Image.h"

#include <memory>
#include <string>

namespace engine {

class PictureJob;

/// A premultiplied picture that GL can draw. One texel is one point. Texture coordinate (0, 0) is the
/// first pixel of the first row: the top left of a picture, the bottom left of a render target.
class Texture : public Object {
public:
    enum class Filter { Nearest, Linear };

    /// What a texture needs of a picture, which any thread may work out: the pixels in the order of the
    /// upload, and what the renderer asks of them.
    struct Pixels {
        Image image;
        bool blueFirst = false;
        bool opaque = false;
        Rect inkBounds;
    };
    [[nodiscard]] static Pixels prepare(Image image, bool blueFirst);
    /// Whether uploads go faster with blue and red swapped. See `SoftwareCanvas`.
    static bool prefersBlueFirst();

    /// Null for an image without pixels.
    [[nodiscard]] static Texture* create(const Image& image);
    /// A texture of a known size whose pixels come from a job when they are first drawn or asked about,
    /// so that pictures decode side by side meanwhile. Null when a side is too long.
    [[nodiscard]] static Texture* createPending(PictureSize size, std::shared_ptr<PictureJob> job);
    /// A transparent texture to render into. Null when a side is below 1 or too long.
    [[nodiscard]] static Texture* createBlank(int width, int height);

    explicit Texture(const Image& image);
    Texture(PictureSize size, std::shared_ptr<PictureJob> job);
    ~Texture() override;

    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Size getSize() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }
    Rect getBounds() const { return {0, 0, static_cast<float>(_width), static_cast<float>(_height)}; }

    /// The path or key under which the texture was first cached; empty otherwise.
    const std::string& getName() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    /// Linear at first. Edges are always clamped.
    void setFilter(Filter filter) { _filter = filter; }
    Filter getFilter() const { return _filter; }
    /// Builds mipmaps from the present pixels and shrinks through them from now on. False when a side is
    /// no power of two and the driver cannot do with that, or when the picture did not decode.
    bool generateMipmaps();

    /// False until the pixels of a pending texture are decoded.
    bool isDecoded() const;
    /// Whether the pixels still wait to be uploaded.
    bool isPending() const { return _pending != nullptr; }
    /// Uploads the pixels of a pending texture now rather than at its first use, waiting for them if
    /// need be.
    void settle() const;
    /// Whether no texel lets anything show through.
    bool isOpaque() const;
    /// The texels outside this rectangle add nothing to a picture, so they need not be drawn.
    const Rect& getInkBounds() const;

    /// Puts a texture, or none, on the active unit. `unfiltered` overrides its filter for this use.
    static void bind(const Texture* texture, bool unfiltered = false);
    unsigned getGlName() const;
    /// The memory that all living textures take.
    static std::size_t totalBytes();

private:
    std::size_t byteCount() const;

    unsigned _glName = 0;
    int _width;
    int _height;
    Filter _filter = Filter::Linear;
    bool _hasMipmaps = false;
    // Known once the texture has settled.
    mutable bool _opaque = false;
    mutable Rect _inkBounds;
    mutable std::shared_ptr<PictureJob> _pending;
    /// Its picture did not decode, and one clear texel stands for it.
    mutable bool _isBlank = false;
    std::string _name;
};

} // namespace engine
