#pragma once

// Fonts of the system, for tests that run without the game's assets.

/// The typeface that the game's own fonts are cut from.
inline constexpr auto kChineseFont = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
inline constexpr auto kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
