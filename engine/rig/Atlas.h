#pragma once

#include "engine/render/Texture.h"

#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One texture of an atlas.
struct AtlasPage {
    /// As the file words them. Drawing is always linear and clamped.
    struct Sampling {
        std::string format = "RGBA8888";
        std::string minFilter = "Linear";
        std::string magFilter = "Linear";
        bool repeatsU = false;
        bool repeatsV = false;

        bool operator==(const Sampling&) const = default;
    };

    std::string name;
    Sampling sampling;
    Handle<Texture> texture;
    int width = 0;
    int height = 0;
};

/// A rectangle of a texture, in texture coordinates from its top left.
struct TextureArea {
    float u = 0;
    float v = 0;
    float u2 = 1;
    float v2 = 1;
    /// The picture lies in it turned a quarter anticlockwise.
    bool rotated = false;

    /// The texture coordinates of a point that is given as fractions of the picture, from its top left.
    Vec2 locate(Vec2 inPicture) const;

    bool operator==(const TextureArea&) const = default;
};

/// One picture on a page.
struct AtlasRegion {
    std::string name;
    const AtlasPage* page = nullptr;
    TextureArea area;
    /// In pixels, upright, after trimming.
    Size size;
    Size untrimmedSize;
    /// What trimming cut off at the left and the bottom.
    Vec2 offset;
};

/// The pictures of a skeleton, packed on pages: see docs/rigs.md.
class Atlas {
public:
    /// Null when the file or one of its pages is missing or faulty.
    [[nodiscard]] static std::unique_ptr<Atlas> load(std::string_view path);

    /// A loaded atlas has at least one.
    const std::deque<AtlasPage>& getPages() const { return _pages; }
    AtlasPage& addPage(std::string name);

    AtlasRegion* findRegion(std::string_view name);
    AtlasRegion& addRegion(std::string name);

private:
    // Deques, so that what is added keeps its address.
    std::deque<AtlasPage> _pages;
    std::deque<AtlasRegion> _regions;
};

} // namespace engine
