#pragma once

/// The item categories of the nail salon, as the tool tables and the item store name them.
namespace nail_categories {

inline constexpr const char* kPolish = "pure";
inline constexpr const char* kGlitter = "bling";
inline constexpr const char* kPattern = "pattern";
inline constexpr const char* kSticker = "sticker";
inline constexpr const char* kDecoration = "deco";
inline constexpr const char* kShape = "nail";
inline constexpr const char* kRing = "ring";

} // namespace nail_categories
