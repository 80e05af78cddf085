/*
 * Decides by a cell's badges what a tap on it does: a lock stops it, a video badge leads to a
 * video request, and a price is offered on the first tap and paid on the second. The result of
 * tapCell is true when the item can be used now, either because it wears none of these badges or
 * because it was just bought. requestVideo pauses the background music and concludeVideo resumes
 * it, so the two belong together. Granting the item is a separate step.
 */
#include "depends/component/gridview/Unlocking.h"

#include "depends/component/gridview/Badges.h"
#include "depends/component/gridview/GridView.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/ads/LQRewardManager.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/scene/ParticleEmitter.h"
#include "ui/CoinLayer.h"

using namespace engine;

namespace unlocking {

namespace {

constexpr int kSparkleZOrder = 100;

void playHintOverCell(const Screen& screen, long index) {
    // The sparkle becomes a child of the layer, so the cell's world position has to be turned into
    // the layer's own space.
    playHint(screen.uiLayer, screen.uiLayer.convertToNodeSpace(screen.adapter.getItemWorldPos(index)));
}

void offerVideo(const Screen& screen, long index) {
    playHintOverCell(screen, index);
    if (LQSystemFunction().checkNetworkAvailable()) {
        // Category and index are bound now, so switching the grid to another category during the
        // delay does not change which item is requested.
        scheduleVideo(screen.uiLayer, screen.videoDelay,
                      std::bind_front(screen.requestVideo, screen.adapter.getType(), index));
    }
}

void offerPurchase(const Screen& screen, long index) {
    ZRTAdapter& adapter = screen.adapter;
    adapter.setChoose(index);
    screen.counter.showConfirmText(ZRTManager::getInstance()->getVGC(adapter.getType(), index),
                                   adapter.getItemWorldPos(index));
    playHintOverCell(screen, index);
}

bool buyCell(const Screen& screen, long index) {
    ZRTAdapter& adapter = screen.adapter;
    if (!buy(adapter.getType(), index, screen.counter, adapter.getItemWorldPos(index))) {
        return false;
    }
    if (GridView* grid = adapter.getGrid()) {
        // Brings the badges up to date after the purchase, so that the next tap does not meet the
        // old price.
        grid->refresh();
    }
    return true;
}

} // namespace

void playHint(Node& parent, Vec2 position, const std::string& sound) {
    LQAudioUtil::getInstance()->playEffect(sound);
    if (ParticleEmitter* sparkle = ParticleEmitter::create("particle/unlock.plist")) {
        sparkle->setPosition(position);
        sparkle->setRemoveWhenFinished(true);
        parent.addChild(sparkle, kSparkleZOrder);
    }
}

bool buy(const std::string& category, long index, CoinLayer& counter, Vec2 position) {
    ZRTManager* store = ZRTManager::getInstance();
    const int price = store->getVGC(category, index);
    // Prices that cost something are negative: a total of 200 with a price of -300 gives -100 and
    // is refused, while a total of 300 gives 0 and passes. The wider type keeps the sum from
    // overflowing.
    if (static_cast<long long>(store->getTotalVGC()) + price < 0) {
        return false;
    }
    store->purchase(category, index);
    // The price is read before the purchase and added with its sign, so a cost counts down.
    counter.addCoin(price);
    counter.showText(price, position);
    return true;
}

void scheduleVideo(Node& owner, float delay, std::function<void()> request) {
    owner.scheduleOnce("unlocking_video", delay, std::move(request));
}

void requestVideo(const std::string& category, long index) {
    LQRewardManager::getInstance()->showRewardAd(category, index);
    LQAudioUtil::getInstance()->pauseBackgroundMusic();
}

bool concludeVideo(int code, bool skipped) {
    LQAudioUtil::getInstance()->resumeBackgroundMusic();
    // A video that earned its reward but was skipped gets the same message as a failed one. Other
    // codes without a reward pass silently.
    if (code == RewardCode::Failed || (isRewardDue(code) && skipped)) {
        LQSystemFunction().popAlertDialog("Sorry, the video is fail to play. Please try again later.");
    }
    return isRewardDue(code) && !skipped;
}

void grant(const std::string& category, long index) {
    LQAudioUtil::getInstance()->playEffect("sound/got.mp3");
    ZRTManager::getInstance()->purchase(category, index);
}

bool tapCell(const Screen& screen, long index) {
    // Compared before the new index is stored. Taps on 3, 5 and 3 again make the last one a first
    // tap, so paying takes two taps in a row on the same cell.
    const bool isSecondTap = screen.adapter.getLastSelected() == index;
    screen.adapter.setLastSelected(index);

    // Indices here count from 1, but getItem is asked with a position that counts from 0.
    const Node* cell = screen.adapter.getItem(index - 1);
    if (!cell || cell->getChildByTag(badges::kLockTag)) {
        return false;
    }
    if (cell->getChildByTag(badges::kVideoTag)) {
        offerVideo(screen, index);
        return false;
    }
    if (!cell->getChildByTag(badges::kPriceTag)) {
        return true;
    }
    if (!isSecondTap) {
        offerPurchase(screen, index);
        return false;
    }
    return buyCell(screen, index);
}

} // namespace unlocking
