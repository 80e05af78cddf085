#pragma once

enum class DisplayMode : int {
    Normal = 0,
    Horizontal = 1, ///< Striped: clears its row.
    Vertical = 2,   ///< Striped: clears its column.
    Five = 3,       ///< The colour bomb.
};

/// A candy as the rules see it: a cell, a colour, a kind, and the marks of the chain pass under way.
class Candy {
public:
    static constexpr int kColours = 6;
    /// The colour of a five, which matches no plain candy.
    static constexpr int kFiveIndex = 10;

    Candy(int row, int col, int imgIndex) : _row(row), _col(col), _imgIndex(imgIndex) {}
    virtual ~Candy() = default;

    /// 0 is the bottom row.
    int getRow() const { return _row; }
    void setRow(int row) { _row = row; }
    int getCol() const { return _col; }
    void setCol(int col) { _col = col; }

    /// The colour, from 0.
    int getImgIndex() const { return _imgIndex; }
    void setImgIndex(int imgIndex) { _imgIndex = imgIndex; }

    bool getIsNeedRemove() const { return _isNeedRemove; }
    void setIsNeedRemove(bool isNeedRemove) { _isNeedRemove = isNeedRemove; }

    /// Set on a special candy for the rest of the pass that made it, which it must survive.
    bool getIgnoreCheck() const { return _ignoreCheck; }
    void setIgnoreCheck(bool ignoreCheck) { _ignoreCheck = ignoreCheck; }

    DisplayMode getDisplayMode() const { return _displayMode; }
    virtual void setDisplayMode(DisplayMode mode) {
        _displayMode = mode;
        if (isFive()) {
            setImgIndex(kFiveIndex);
        }
    }

    /// The kind that it had before it became another special, until that effect has been shown.
    DisplayMode getDisplayModeDoubleCheck() const { return _displayModeDoubleCheck; }
    void setDisplayModeDoubleCheck(DisplayMode mode) { _displayModeDoubleCheck = mode; }

    bool isSpecial() const { return _displayMode != DisplayMode::Normal; }
    bool isFive() const { return _displayMode == DisplayMode::Five; }
    /// Whether the pass under way has neither marked nor made it.
    bool isUntouched() const { return !_isNeedRemove && !_ignoreCheck; }

private:
    int _row;
    int _col;
    int _imgIndex;
    bool _isNeedRemove = false;
    bool _ignoreCheck = false;
    DisplayMode _displayMode = DisplayMode::Normal;
    DisplayMode _displayModeDoubleCheck = DisplayMode::Normal;
};

constexpr bool isStriped(DisplayMode mode) {
    return mode == DisplayMode::Horizontal || mode == DisplayMode::Vertical;
}
