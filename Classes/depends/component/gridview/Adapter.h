#pragma once

#include "engine/scene/Node.h"

#include <vector>

class GridView;

/// Owns the cells of a `GridView`, hands them to it, and dims the one under the finger. Subclasses decorate
/// the cells in `itemView` and `itemRefresh`, whose indices count from 1.
class Adapter : public engine::Object {
public:
    using Node = engine::Node;
    using NodeList = std::vector<engine::Handle<Node>>;

    /// The grid owns the adapter from now on.
    explicit Adapter(GridView* grid);

    /// Replaces the cells. Cells that were shown before may be handed in again.
    virtual void setDatas(NodeList cells);
    virtual void addDatas(NodeList cells);
    virtual void addData(Node* cell);

    /// Has every cell's decoration brought up to date.
    virtual void refresh();

    virtual long getCount() const { return std::ssize(_cells); }
    virtual bool isEmpty() const { return _cells.empty(); }

    virtual void itemDown(Node* cell);
    virtual void itemUp(Node* cell);
    virtual void itemCancel(Node* cell);

    /// The cell is about to be added to the grid.
    virtual void itemView(Node* /*cell*/, long /*index*/) {}
    virtual void itemRefresh(Node* /*cell*/, long /*index*/) {}

    /// Null once the grid is gone.
    GridView* getGrid() const { return _grid; }

protected:
    NodeList _cells;

private:
    void handToGrid(long index);

    engine::Weak<GridView> _grid;
};
