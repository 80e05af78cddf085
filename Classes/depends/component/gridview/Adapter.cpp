/*
 * Keeps the list of cells and hands each new one to the grid after the subclass hook has decorated
 * it. Replacing the cells takes the old ones out of the grid first, then appends the new ones by
 * the same path as an addition. Without a grid the cells are still kept and decorated.
 */
#include "depends/component/gridview/Adapter.h"

#include "depends/component/gridview/GridView.h"

using namespace engine;

namespace {
constexpr std::uint8_t kPressedOpacity = 150;
} // namespace

Adapter::Adapter(GridView* grid) : _grid(grid) {
    if (grid) {
        grid->setAdapter(this);
    }
}

void Adapter::setDatas(NodeList cells) {
    if (_grid) {
        for (Node* cell : _cells) {
            _grid->removeItem(cell);
        }
    }
    _cells.clear();
    addDatas(std::move(cells));
}

void Adapter::addDatas(NodeList cells) {
    // Taken before the insert: with 3 cells held and 2 added, it is 4, and the loop hands over
    // cells 4 and 5 alone.
    const long first = getCount() + 1;
    _cells.insert(_cells.end(), cells.begin(), cells.end());
    for (long index = first; index <= getCount(); ++index) {
        handToGrid(index);
    }
}

void Adapter::addData(Node* cell) {
    addDatas({cell});
}

void Adapter::handToGrid(long index) {
    Node* cell = _cells[index - 1];
    itemView(cell, index);
    if (_grid) {
        _grid->addGridChild(cell);
    }
}

void Adapter::refresh() {
    for (long index = 1; index <= getCount(); ++index) {
        itemRefresh(_cells[index - 1], index);
    }
}

void Adapter::itemDown(Node* cell) {
    cell->setOpacity(kPressedOpacity);
}

void Adapter::itemUp(Node* cell) {
    cell->setOpacity(kOpaque);
}

void Adapter::itemCancel(Node* cell) {
    cell->setOpacity(kOpaque);
}
