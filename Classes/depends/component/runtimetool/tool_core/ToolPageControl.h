#pragma once

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "engine/scene/ColorLayer.h"

/// The tool bar: pages of evenly spread tools, as wide as the screen. A finger that lands on it either pulls
/// a tool out, through the ToolManager, or turns the pages. Pages and positions count from 1 unless said.
class ToolPageControl : public engine::ColorLayer {
public:
    using PageCallback = std::function<void(int page)>;

    /// Where a tool stands; both are 0 for a tool that is not on the bar.
    struct Place {
        int page = 0;
        int position = 0;

        bool operator==(const Place&) const = default;
    };

    [[nodiscard]] static ToolPageControl* create(float height);
    [[nodiscard]] bool initWithHeight(float height);

    /// Set it before adding tools.
    void setMarginBottom(float margin) { _marginBottom = margin; }
    void setPageChaneCallback(PageCallback callback) { _pageChangeCallback = std::move(callback); }
    /// Turns the page dots on.
    void setIndicate(const std::string& dotImage, const std::string& selectedDotImage);

    /// Here the pages count from 0. One beyond the last is a new page.
    void addTool(Tool* tool, int pageIndex);
    /// On a new page.
    void addTool(Tool* tool);

    // These give null when there is no such tool.
    Tool* getTool(int page, int position) const;
    Tool* getTool(int page, const std::string& tag) const;
    Tool* getTool(const std::string& tag) const;
    const std::vector<engine::Handle<Tool>>& getTools() const { return _tools; }
    /// Empty when there is no such page.
    std::span<const engine::Handle<Tool>> getToolsOnPage(int page) const;
    Place getPageIndexByTool(const Tool* tool) const;

    const std::vector<engine::Handle<engine::Layer>>& getPages() const { return _pages; }
    int getPageCount() const { return static_cast<int>(_pages.size()); }
    int getCurPageIndex() const { return _currentIndex + 1; }
    /// Here the pages count from 0.
    float getPositionXByIndex(int index) const;

    /// Takes effect at the next draw or touch, clamped to the pages that there are by then.
    void setPage(int page);
    /// With `notify`, the page-change callback hears of it at once.
    void scrollToPage(int page, bool notify);
    /// The page-change callback does not hear of this.
    void scrollToPage(int page, float duration, PageCallback completion);

    /// False when the pages have come to their limit.
    virtual bool scrollPages(float distance);
    virtual void handleMoveLogic(const engine::Touch& touch);
    /// Snaps to a page: the current one, or with `judge` the one that the finger has pulled in.
    virtual void handleReleaseLogic(const engine::Touch& touch, bool judge);
    virtual void doLayout();

    /// Whether a move in this direction pulls a tool out rather than turning the page.
    bool canDragTool(engine::Vec2 delta) const;

    void onEnterStage() override;
    void update(float seconds) override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    bool hasPage(int page) const { return page >= 1 && page <= getPageCount(); }
    bool isScrollEnabled() const { return getPageCount() > 1; }
    void layOutIfDirty();
    void addPage();
    void addToolToPage(Tool* tool, int pageIndex);
    void addDot();
    void layOutDots();
    void selectCurrentDot();
    void startAutoScroll(int page, float duration);
    void autoScroll(float seconds);

    bool beginTouch(engine::Touch& touch);
    void moveTouch(engine::Touch& touch);
    void moveUndecided(engine::Touch& touch);
    void moveDecided(engine::Touch& touch);
    void takeTool();
    void endTouch(engine::Touch& touch);

    std::vector<engine::Handle<engine::Sprite>> _dots;
    std::string _dotImage; ///< Empty while the dots are off.
    std::string _selectedDotImage;
    float _marginBottom = 0;

    std::vector<engine::Handle<engine::Layer>> _pages;
    std::vector<engine::Handle<Tool>> _tools;
    std::vector<std::vector<engine::Handle<Tool>>> _toolsByPage;
    PageCallback _pageChangeCallback;
    int _currentIndex = 0;
    bool _layoutDirty = false;

    engine::Weak<engine::Touch> _touch;
    float _moveDistance = 0;
    float _upwardDistance = 0;
    bool _toolHit = false;
    bool _toolTaken = false;
    bool _pagesPulled = false;

    bool _autoScrolling = false;
    float _remainingDistance = 0;
    float _scrollSpeed = 0;
};
