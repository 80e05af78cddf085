#pragma once

#include "depends/component/gridview/Adapter.h"

#include <map>
#include <string>

/// A grid adapter that shows one category of items at a time, marks the chosen cell and remembers the choice
/// of every category. With an empty choose picture it does neither. Indices count from 1.
class IAPAdapter : public Adapter {
public:
    static IAPAdapter* create(GridView* grid, std::string lockPath, std::string choosePath);

    IAPAdapter(GridView* grid, std::string lockPath, std::string choosePath);

    /// A new category's choice is its first item. No mark moves until `defaultChoose`.
    void setData(NodeList cells, std::string category);
    const std::string& getType() const { return _category; }

    void setChoose(long index);
    /// Marks the remembered choice of the category.
    void defaultChoose();
    /// -1 when the category has none.
    long getChooseIndex() const;

    void itemView(Node* cell, long index) override;
    void itemRefresh(Node* cell, long index) override;

protected:
    /// `place` is in fractions of the cell's size.
    static void pinBadge(Node& cell, Node* badge, engine::Vec2 place, int zOrder);
    /// Hidden, and only if the cell has none yet.
    void addChosenBadge(Node& cell, engine::Vec2 place, int zOrder) const;

    std::string _choosePath;
    std::string _lockPath;

private:
    std::string _category;
    std::map<std::string, long> _choices;
};
