/*
 * Decides whether a prize may be doubled for a video, starts that video, and switches the card's
 * buttons to match. A successful findButtons has to come before showButtons, which follows the
 * handles without a check.
 */
#include "ui/DoubleOffer.h"

#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQAdsManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "framework/FindView.h"

using namespace engine;

bool DoubleOffer::isVideoReady() {
    return LQAdsManager::getInstance()->isRewardAvailable(kPlacement);
}

bool DoubleOffer::stands() {
    const bool hasAds = LQAdsManager::getInstance()->isAdsVersionPack();
    const bool isReady = isVideoReady();
    const bool isAllowed = ZRTManager::getInstance()->getSwitchState("incentive_ad_2");
    return hasAds && isReady && isAllowed;
}

bool DoubleOffer::startVideo() {
    const bool started = LQAdsManager::getInstance()->showRewardAds(kPlacement);
    // The music is paused only for a video that really started; GotVLBLayer resumes it when the
    // video reports back.
    if (started) {
        LQAudioUtil::getInstance()->pauseBackgroundMusic();
    }
    return started;
}

bool DoubleOffer::findButtons(Node* root) {
    _take = findView<ui::Button>(root, "btn_get");
    _takeAlone = findView<ui::Button>(root, "btn_get_0");
    _video = findView<ui::Button>(root, "btn_getfree");
    return _take && _takeAlone && _video;
}

void DoubleOffer::showButtons(bool offered) const {
    _take->setVisible(offered);
    _video->setVisible(offered);
    _takeAlone->setVisible(!offered);
}
