#pragma once

#include "engine/scene/Sprite.h"

#include <string_view>

/// The marks on grid cells and tools. A screen tells how a thing is locked by the tag of its badge.
namespace badges {

inline constexpr int kChosenTag = 10;
/// Unlocked by a video, while none can be offered.
inline constexpr int kLockTag = 20;
inline constexpr int kVideoTag = 30;
inline constexpr int kPriceTag = 40;

inline constexpr const char* kChosenPicture = "ui/public/icon_select.png";
inline constexpr const char* kLockPicture = "ui/public/lock.png";
inline constexpr const char* kVideoPicture = "ui/public/lock_getfree.png";
inline constexpr const char* kPricePicture = "ui/public/lock_sun.png";

/// Whether the node wears a lock, video or price badge.
bool isLocked(const engine::Node& wearer);

/// Whether a video that unlocks an item is ready, and the network is up.
bool canOfferVideo();

/// Tells the ads service that such an offer is on the screen.
void reportVideoOffer();

/// A tagged sprite. Never null: without its picture it is unseen, and still locks.
engine::Sprite* create(std::string_view picture, int tag);

/// Likewise, with the magnitude of the price in digits named "coin_num".
engine::Sprite* createPrice(int price, std::string_view picture = kPricePicture);

/// Gives the badge the picture and the tag of the video badge, or else of the lock.
void showVideoOffer(engine::Sprite& badge, bool offered);

} // namespace badges
