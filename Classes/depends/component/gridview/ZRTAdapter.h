#pragma once

#include "depends/component/gridview/IAPAdapter.h"

#include <functional>

/// The adapter of the salon's grids. It badges the cells as the item store locks their items (see Badges.h),
/// and keeps the last tapped index, because a purchase takes two taps in a row.
class ZRTAdapter : public IAPAdapter {
public:
    using Vec2 = engine::Vec2;

    enum class TouchEventType { Down, Up, Cancelled };
    using TouchEventCall = std::function<void(Node* cell, TouchEventType type)>;

    static ZRTAdapter* createWithFiles(GridView* grid, std::string lockPath, std::string rewardPath,
                                       std::string coinPath, std::string choosePath);

    /// As every screen wants it: with the pictures of Badges.h, and the chosen mark behind its cell.
    static ZRTAdapter* createStandard(GridView* grid);

    ZRTAdapter(GridView* grid, std::string lockPath, std::string rewardPath, std::string coinPath,
               std::string choosePath);

    /// Counts from 0, unlike the rest. Null when there is no such cell.
    Node* getItem(long position) const;
    NodeList getItems() const { return _cells; }
    /// -1 for a node that is no cell.
    long getIndexByNode(const Node* cell) const;
    /// Of the cell's centre.
    Vec2 getItemWorldPos(long index) const;

    /// Also forgets the last tap, so that a first tap among the new cells never buys.
    void setDatas(NodeList cells) override;

    void itemDown(Node* cell) override;
    void itemUp(Node* cell) override;
    void itemCancel(Node* cell) override;
    void itemView(Node* cell, long index) override;
    void itemRefresh(Node* cell, long index) override;

    /// 0 before the first tap.
    virtual long getLastSelected() const { return _lastSelected; }
    virtual void setLastSelected(long index) { _lastSelected = index; }
    virtual TouchEventCall getTouchEventCall() const { return _touchEventCall; }
    virtual void setTouchEventCall(TouchEventCall call) { _touchEventCall = std::move(call); }

    // The look of the badges that are made from now on. Positions are fractions of the cell's size.

    virtual std::string getRewardPath() const { return _rewardPath; }
    virtual void setRewardPath(std::string path) { _rewardPath = std::move(path); }
    virtual std::string getCoinPath() const { return _coinPath; }
    virtual void setCoinPath(std::string path) { _coinPath = std::move(path); }

    virtual int getLockZorder() const { return _lockZorder; }
    virtual void setLockZorder(int zOrder) { _lockZorder = zOrder; }
    virtual int getRewardZorder() const { return _rewardZorder; }
    virtual void setRewardZorder(int zOrder) { _rewardZorder = zOrder; }
    virtual int getCoinZorder() const { return _coinZorder; }
    virtual void setCoinZorder(int zOrder) { _coinZorder = zOrder; }
    virtual int getSelectedZorder() const { return _selectedZorder; }
    virtual void setSelectedZorder(int zOrder) { _selectedZorder = zOrder; }

    virtual Vec2 getLockPosition() const { return _lockPosition; }
    virtual void setLockPosition(Vec2 position) { _lockPosition = position; }
    virtual Vec2 getRewardPosition() const { return _rewardPosition; }
    virtual void setRewardPosition(Vec2 position) { _rewardPosition = position; }
    virtual Vec2 getCoinPosition() const { return _coinPosition; }
    virtual void setCoinPosition(Vec2 position) { _coinPosition = position; }
    virtual Vec2 getSelectedPosition() const { return _selectedPosition; }
    virtual void setSelectedPosition(Vec2 position) { _selectedPosition = position; }

private:
    void replaceVideoBadge(Node& cell, bool offered) const;
    void addPriceBadge(Node& cell, long index) const;

    long _lastSelected = 0;
    TouchEventCall _touchEventCall;
    std::string _rewardPath;
    std::string _coinPath;
    int _lockZorder = 10;
    int _rewardZorder = 10;
    int _coinZorder = 10;
    int _selectedZorder = 15;
    Vec2 _lockPosition{0.75f, 0.25f};
    Vec2 _rewardPosition{0.75f, 0.25f};
    Vec2 _coinPosition{0.75f, 0.2f};
    Vec2 _selectedPosition{0.5f, 0.5f};
};
