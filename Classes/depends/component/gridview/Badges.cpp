/*
 * Makes the tagged sprites that mark how a node is locked, and answers from those tags alone
 * whether it is. Lock and video badges are two states of one sprite: picture and tag change
 * together, so a lookup by tag agrees with the requested state.
 */
#include "depends/component/gridview/Badges.h"

#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/scene/AtlasLabel.h"

#include <cstdlib>

using namespace engine;

namespace badges {

namespace {
constexpr const char* kDigitsPicture = "ui/public/lock_star_digit.png";
constexpr Size kDigitSize{14, 18};
} // namespace

// The chosen mark has a tag of its own and does not count here.
bool isLocked(const Node& wearer) {
    return wearer.getChildByTag(kLockTag) || wearer.getChildByTag(kVideoTag) ||
           wearer.getChildByTag(kPriceTag);
}

bool canOfferVideo() {
    return LQAdsManager::getInstance()->isRewardAvailable(LQRewardManager::kPlacement) &&
           LQSystemFunction().checkNetworkAvailable();
}

void reportVideoOffer() {
    LQAdsManager::getInstance()->rewardUiShow(LQRewardManager::kPlacement);
}

Sprite* create(std::string_view picture, int tag) {
    Sprite* badge = Sprite::create();
    badge->setImage(picture);
    badge->setTag(tag);
    return badge;
}

Sprite* createPrice(int price, std::string_view picture) {
    Sprite* badge = create(picture, kPriceTag);
    // The sign is dropped, so a price of -500 reads 500. Taking the magnitude as a long long keeps
    // even the smallest int from overflowing.
    if (auto* digits = AtlasLabel::create(std::to_string(std::llabs(price)), kDigitsPicture, kDigitSize)) {
        digits->setPosition(badge->getContentSize().center());
        badge->addChild(digits, 0, "coin_num");
    }
    return badge;
}

void showVideoOffer(Sprite& badge, bool offered) {
    badge.setImage(offered ? kVideoPicture : kLockPicture);
    badge.setTag(offered ? kVideoTag : kLockTag);
}

} // namespace badges
