/*
 * Shows one category's cells at a time and keeps the chosen index of each category in a map, so a
 * choice outlives the cells on display. Cells receive a hidden chosen badge on their way into the
 * grid, and choosing only switches which badge is visible. A refresh takes the lock off cells
 * whose items the store reports as free.
 */
#include "depends/component/gridview/IAPAdapter.h"

#include "depends/component/gridview/Badges.h"
#include "depends/itemstore/ZRTManager.h"

using namespace engine;

IAPAdapter* IAPAdapter::create(GridView* grid, std::string lockPath, std::string choosePath) {
    return make<IAPAdapter>(grid, std::move(lockPath), std::move(choosePath));
}

IAPAdapter::IAPAdapter(GridView* grid, std::string lockPath, std::string choosePath)
    : Adapter(grid), _choosePath(std::move(choosePath)), _lockPath(std::move(lockPath)) {}

void IAPAdapter::setData(NodeList cells, std::string category) {
    // Set first, because setDatas calls itemView for the new cells, and an override may ask for
    // the category.
    _category = std::move(category);
    setDatas(std::move(cells));
    if (!_choosePath.empty()) {
        // Leaves an earlier choice alone: a category left at item 4 comes back with 4, not 1.
        _choices.try_emplace(_category, 1);
    }
}

void IAPAdapter::setChoose(long index) {
    if (_choosePath.empty()) {
        return;
    }
    _choices[_category] = index;
    // Null cells are counted too, so that places keep matching indices. An index outside the list
    // hides all marks but is still remembered.
    for (long place = 1; const Node* cell : _cells) {
        if (Node* badge = cell ? cell->getChildByTag(badges::kChosenTag) : nullptr) {
            badge->setVisible(place == index);
        }
        ++place;
    }
}

void IAPAdapter::defaultChoose() {
    // Without this check the -1 for a missing choice would itself be stored as one.
    if (_choices.contains(_category)) {
        setChoose(getChooseIndex());
    }
}

long IAPAdapter::getChooseIndex() const {
    const auto found = _choices.find(_category);
    return found == _choices.end() ? -1 : found->second;
}

void IAPAdapter::itemView(Node* cell, long) {
    if (cell) {
        addChosenBadge(*cell, {0.5f, 0.5f}, 0);
    }
}

void IAPAdapter::itemRefresh(Node* cell, long index) {
    if (cell && ZRTManager::getInstance()->isFree(_category, index) == ZRTManager::kFree) {
        cell->removeChildByTag(badges::kLockTag);
    }
}

void IAPAdapter::pinBadge(Node& cell, Node* badge, Vec2 place, int zOrder) {
    // A place of {0.5, 0.5} on a cell of 100 by 80 is the point (50, 40).
    badge->setPosition(cell.getContentSize().toVec2() * place);
    cell.addChild(badge, zOrder);
}

void IAPAdapter::addChosenBadge(Node& cell, Vec2 place, int zOrder) const {
    // Cells may be handed in again with their badge still on, and a second one would escape the
    // lookup by tag in setChoose.
    if (!_choosePath.empty() && !cell.getChildByTag(badges::kChosenTag)) {
        Sprite* badge = badges::create(_choosePath, badges::kChosenTag);
        badge->setVisible(false);
        pinBadge(cell, badge, place, zOrder);
    }
}
