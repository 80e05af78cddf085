#pragma once

#include "depends/component/gridview/ZRTAdapter.h"

#include <functional>
#include <string>

class CoinLayer;

/// The steps by which the screens sell a locked item or tool for pearls, or give it for a video.
namespace unlocking {

inline constexpr const char* kHintSound = "sound/ui/video_unlock.mp3";

/// A chime, and a sparkle at that point of `parent`: the answer to a tap on a badge.
void playHint(engine::Node& parent, engine::Vec2 position, const std::string& sound = kHintSound);

/// Unlocks the item, takes its price and has the counter show that at the world point. False, and nothing
/// happens, when the wallet cannot pay.
bool buy(const std::string& category, long index, CoinLayer& counter, engine::Vec2 position);

/// Runs `request` after the delay. Requests to one owner that overlap become one, the latest, so that a
/// double tap plays one video.
void scheduleVideo(engine::Node& owner, float delay, std::function<void()> request);

/// Asks for the item's video and pauses the music. The result comes to the `KWRewardAdsDelegate`s.
void requestVideo(const std::string& category, long index);

/// For `onRewardAdsPlayed`: resumes the music, apologises for a failed or skipped video, and tells whether
/// the reward is due.
bool concludeVideo(int code, bool skipped);

/// Unlocks the item that a video has earned, with a fanfare. The caller refreshes its grid.
void grant(const std::string& category, long index);

/// A screen's share in a tap on its grid.
struct Screen {
    ZRTAdapter& adapter;
    CoinLayer& counter;
    engine::Node& uiLayer;
    float videoDelay;
    std::function<void(const std::string& category, long index)> requestVideo = unlocking::requestVideo;
};

/// Handles a tap on a cell as its badge demands, and tells whether the screen may now apply the item.
/// A lock does nothing, a video badge asks for the video, and a price is paid at the second tap in a row.
///
///     if (!unlocking::tapCell({*adapter, *coinLayer, *_uiLayer, 0.5f}, index)) {
///         return;
///     }
bool tapCell(const Screen& screen, long index);

} // namespace unlocking
