/*
 * Puts badges on a grid's cells according to how the item store locks each item, and passes
 * touches on to an optional callback. itemView dresses a cell in full: lock or video badge, price
 * and chosen mark. itemRefresh adjusts only free and video items, so a price badge stays until its
 * item becomes free. Indices given to the store count from 1, while the cell list counts from 0,
 * and the lookups here convert between the two.
 */
#include "depends/component/gridview/ZRTAdapter.h"

#include "depends/component/gridview/Badges.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"

#include <algorithm>

using namespace engine;

namespace {

// Takes off one badge at most, trying lock, then video, then price. That is enough because
// replaceVideoBadge leaves a cell with either a lock or a video badge, not both.
void removeFirstLockBadge(Node& cell) {
    constexpr std::pair<int, const char*> kLocks[] = {
        {badges::kLockTag, "TAG_LOCK"}, {badges::kVideoTag, "TAG_REWARD"}, {badges::kPriceTag, "TAG_COIN"}};
    for (const auto& [tag, name] : kLocks) {
        if (Node* badge = cell.getChildByTag(tag)) {
            logDebug("=============>%s", name);
            badge->removeFromParent();
            return;
        }
    }
}

} // namespace

ZRTAdapter* ZRTAdapter::createWithFiles(GridView* grid, std::string lockPath, std::string rewardPath,
                                        std::string coinPath, std::string choosePath) {
    return make<ZRTAdapter>(grid, std::move(lockPath), std::move(rewardPath), std::move(coinPath),
                            std::move(choosePath));
}

ZRTAdapter* ZRTAdapter::createStandard(GridView* grid) {
    ZRTAdapter* adapter = createWithFiles(grid, badges::kLockPicture, badges::kVideoPicture,
                                          badges::kPricePicture, badges::kChosenPicture);
    adapter->setSelectedZorder(-1);
    return adapter;
}

ZRTAdapter::ZRTAdapter(GridView* grid, std::string lockPath, std::string rewardPath, std::string coinPath,
                       std::string choosePath)
    : IAPAdapter(grid, std::move(lockPath), std::move(choosePath)), _rewardPath(std::move(rewardPath)),
      _coinPath(std::move(coinPath)) {}

Node* ZRTAdapter::getItem(long position) const {
    return position >= 0 && position < getCount() ? _cells[position].get() : nullptr;
}

long ZRTAdapter::getIndexByNode(const Node* cell) const {
    // The handles are compared by raw pointer, and the third cell yields 2 + 1 = 3. The test of
    // `cell` below makes null give -1 even if the list held an empty handle.
    const auto found = std::ranges::find(_cells, cell, &Handle<Node>::get);
    return cell && found != _cells.end() ? found - _cells.begin() + 1 : -1;
}

Vec2 ZRTAdapter::getItemWorldPos(long index) const {
    // Index 1 reads the first cell. Index 0 becomes position -1, which getItem turns into null, so
    // the result is the zero point.
    const Node* cell = getItem(index - 1);
    return cell ? cell->getWorldBoundingBox().center() : Vec2();
}

void ZRTAdapter::setDatas(NodeList cells) {
    // No cell has index 0, so this value matches no tap.
    setLastSelected(0);
    IAPAdapter::setDatas(std::move(cells));
}

void ZRTAdapter::itemDown(Node* cell) {
    // The base class handles the touch first, so the callback sees the state that it leaves
    // behind. The same order holds for up and cancel.
    IAPAdapter::itemDown(cell);
    callIfSet(_touchEventCall, cell, TouchEventType::Down);
}

void ZRTAdapter::itemUp(Node* cell) {
    IAPAdapter::itemUp(cell);
    callIfSet(_touchEventCall, cell, TouchEventType::Up);
}

void ZRTAdapter::itemCancel(Node* cell) {
    IAPAdapter::itemCancel(cell);
    callIfSet(_touchEventCall, cell, TouchEventType::Cancelled);
}

void ZRTAdapter::itemView(Node* cell, long index) {
    if (!cell) {
        return;
    }
    const int lock = ZRTManager::getInstance()->isFree(getType(), index);
    if (lock == ZRTManager::kVideo) {
        // Unlike itemRefresh, this does not report the offer.
        replaceVideoBadge(*cell, badges::canOfferVideo());
    } else if (lock == ZRTManager::kCoins) {
        addPriceBadge(*cell, index);
    } else if (lock == ZRTManager::kFree) {
        removeFirstLockBadge(*cell); // A video may have unlocked it while another category was on show.
    }
    addChosenBadge(*cell, _selectedPosition, _selectedZorder);
}

void ZRTAdapter::itemRefresh(Node* cell, long index) {
    if (!cell) {
        return;
    }
    const int lock = ZRTManager::getInstance()->isFree(getType(), index);
    logDebug("============>type: %d", lock);
    if (lock == ZRTManager::kFree) {
        removeFirstLockBadge(*cell);
    } else if (lock == ZRTManager::kVideo) {
        // Asked once, so that the report and the badge shown rest on the same answer.
        const bool offered = badges::canOfferVideo();
        if (offered) {
            badges::reportVideoOffer();
        }
        replaceVideoBadge(*cell, offered);
    }
}

void ZRTAdapter::replaceVideoBadge(Node& cell, bool offered) const {
    // Both go first because the offer can come and go between calls. Otherwise a lock would stay
    // beneath a new video badge, or badges would pile up with each refresh.
    cell.removeChildByTag(badges::kVideoTag);
    cell.removeChildByTag(badges::kLockTag);
    if (offered) {
        pinBadge(cell, badges::create(_rewardPath, badges::kVideoTag), _rewardPosition, _rewardZorder);
    } else {
        pinBadge(cell, badges::create(_lockPath, badges::kLockTag), _lockPosition, _lockZorder);
    }
}

void ZRTAdapter::addPriceBadge(Node& cell, long index) const {
    const int price = ZRTManager::getInstance()->getVGC(getType(), index);
    // Prices are stored as negative amounts: -50 gets a badge, while 0 or more gets none. The
    // check for an existing badge keeps repeated views from stacking them.
    if (price < 0 && !cell.getChildByTag(badges::kPriceTag)) {
        pinBadge(cell, badges::createPrice(price, _coinPath), _coinPosition, _coinZorder);
    }
}
