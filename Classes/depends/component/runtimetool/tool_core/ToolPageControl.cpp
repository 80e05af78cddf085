/*
 * Shows tools on pages that lie side by side, with optional dots, and decides whether a touch
 * pulls the pages or takes out a tool. Page changes set a dirty flag, and the layout catches up
 * before the next frame, draw or touch. The `ToolManager` sees a press at once; when the finger
 * has gone far enough, its direction gives it to the tool or to the pages. On release the pages
 * glide into place, step by step from `update`. `_currentIndex` counts from 0, while the scrolling
 * and lookup calls count pages from 1.
 */
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"

#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/input/Listeners.h"
#include "engine/motion/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Color4 kBarColor{255, 255, 0, 0};
constexpr float kDotGap = 20;
constexpr int kDotZ = 100;
constexpr int kSelectedDotTag = 1001;
constexpr float kSnapSeconds = 0.2f;
/// The share of the bar's width that a page must be pulled by to turn.
constexpr float kTurningShare = 0.1f;
/// How far a finger that is turning pages must rise to pull its tool out after all.
constexpr float kPullOutDistance = 30;

Sprite* loadDotPicture(const std::string& path) {
    Sprite* sprite = Sprite::create(path);
    if (!sprite) {
        logError("not found img:%s", path.c_str());
    }
    return sprite;
}

Tool* findByToolTag(std::span<const Handle<Tool>> tools, const std::string& tag) {
    const auto found = std::ranges::find(tools, tag, &Tool::getToolTag);
    return found == tools.end() ? nullptr : found->get();
}

// Goes by the phase, so a finished touch that `_touch` still points to does not block the next
// one.
bool isDown(const Touch* touch) {
    return touch &&
           (touch->getEvent().phase == TouchPhase::Began || touch->getEvent().phase == TouchPhase::Moved);
}

ToolManager& manager() {
    return *ToolManager::getInstance();
}

} // namespace

ToolPageControl* ToolPageControl::create(float height) {
    return createWith<ToolPageControl>(&ToolPageControl::initWithHeight, height);
}

bool ToolPageControl::initWithHeight(float height) {
    if (!initWithColor(kBarColor)) {
        return false;
    }
    setContentSize({director().getVisibleSize().width, height});
    setIgnoresAnchor(false);

    auto* listener = make<TouchListener>(/*swallows=*/true);
    listener->onBegan = [this](Touch& touch) { return beginTouch(touch); };
    listener->onMoved = [this](Touch& touch) { moveTouch(touch); };
    listener->onEnded = listener->onCancelled = [this](Touch& touch) { endTouch(touch); };
    addListener(listener);
    return true;
}

void ToolPageControl::onEnterStage() {
    ColorLayer::onEnterStage();
    scheduleUpdate();
}

void ToolPageControl::update(float seconds) {
    layOutIfDirty();
    if (_autoScrolling) {
        autoScroll(seconds);
    }
}

void ToolPageControl::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (isVisible()) {
        layOutIfDirty();
    }
    ColorLayer::visit(renderer, parentToWorld);
}

// Tools and pages

void ToolPageControl::addTool(Tool* tool, int pageIndex) {
    if (!tool) {
        return;
    }
    // Adds one page at most and then clamps the index, which counts from 0 here. With 2 pages,
    // index 7 makes a third page and lands on it; a negative index means the first page.
    if (_pages.empty() || pageIndex >= getPageCount()) {
        addPage();
    }
    addToolToPage(tool, std::clamp(pageIndex, 0, getPageCount() - 1));
}

void ToolPageControl::addTool(Tool* tool) {
    addTool(tool, getPageCount());
}

void ToolPageControl::addPage() {
    Layer* page = Layer::create();
    page->setContentSize(getContentSize());
    addChild(page);
    _pages.emplace_back(page);
    _toolsByPage.emplace_back();
    if (!_dotImage.empty()) {
        addDot();
    }
}

void ToolPageControl::addToolToPage(Tool* tool, int pageIndex) {
    _pages[pageIndex]->addChild(tool);
    _tools.emplace_back(tool);
    auto& row = _toolsByPage[pageIndex];
    row.emplace_back(tool);

    // Each newcomer narrows the slots, so the whole row is placed again. On a bar 600 wide, three
    // tools get slots of 200 and stand at 100, 300 and 500.
    const float slotWidth = getContentSize().width / static_cast<float>(row.size());
    for (std::size_t slot = 0; slot < row.size(); ++slot) {
        row[slot]->setAnchorPoint({0.5f, 0});
        row[slot]->setPosition((static_cast<float>(slot) + 0.5f) * slotWidth, _marginBottom);
    }
    _layoutDirty = true;
}

std::span<const Handle<Tool>> ToolPageControl::getToolsOnPage(int page) const {
    if (!hasPage(page)) {
        return {};
    }
    return _toolsByPage[page - 1];
}

Tool* ToolPageControl::getTool(int page, int position) const {
    const auto row = getToolsOnPage(page);
    return position >= 1 && position <= std::ssize(row) ? row[position - 1].get() : nullptr;
}

Tool* ToolPageControl::getTool(int page, const std::string& tag) const {
    return findByToolTag(getToolsOnPage(page), tag);
}

Tool* ToolPageControl::getTool(const std::string& tag) const {
    return findByToolTag(_tools, tag);
}

ToolPageControl::Place ToolPageControl::getPageIndexByTool(const Tool* tool) const {
    for (int page = 1; hasPage(page); ++page) {
        const auto row = getToolsOnPage(page);
        if (const auto found = std::ranges::find(row, tool, &Handle<Tool>::get); found != row.end()) {
            return {page, static_cast<int>(found - row.begin()) + 1};
        }
    }
    return {};
}

// The current page sits at 0. With a width of 600 and index 1 current, indexes 0, 1 and 2 stand at
// -600, 0 and 600.
float ToolPageControl::getPositionXByIndex(int index) const {
    return getContentSize().width * static_cast<float>(index - _currentIndex);
}

// Layout

void ToolPageControl::setPage(int page) {
    _currentIndex = page - 1;
    _autoScrolling = false;
    _layoutDirty = true;
}

void ToolPageControl::layOutIfDirty() {
    if (_layoutDirty) {
        doLayout();
    }
}

void ToolPageControl::doLayout() {
    // `setPage` stores its page unchecked, and this brings it into range. Without pages the upper
    // bound would be -1, below the lower one, which `std::clamp` does not allow.
    _currentIndex = std::clamp(_currentIndex, 0, std::max(getPageCount() - 1, 0));
    for (int index = 0; index < getPageCount(); ++index) {
        _pages[index]->setPosition(getPositionXByIndex(index), 0);
        _pages[index]->setContentSize(getContentSize());
    }
    layOutDots();
    _autoScrolling = false;
    _layoutDirty = false;
}

void ToolPageControl::setIndicate(const std::string& dotImage, const std::string& selectedDotImage) {
    if (!loadDotPicture(dotImage)) {
        return;
    }
    _dotImage = dotImage;
    _selectedDotImage = selectedDotImage;
    for (Sprite* dot : std::exchange(_dots, {})) {
        dot->removeFromParent();
    }
    for (int page = 1; hasPage(page); ++page) {
        addDot();
    }
    layOutDots();
}

void ToolPageControl::addDot() {
    // An empty sprite replaces a missing picture, because `selectCurrentDot` counts on each dot
    // having a child with the tag.
    const auto pictureOrNothing = [](const std::string& path) {
        Sprite* sprite = loadDotPicture(path);
        return sprite ? sprite : Sprite::create();
    };
    Sprite* dot = pictureOrNothing(_dotImage);
    Sprite* selected = pictureOrNothing(_selectedDotImage);
    selected->setPosition(dot->getContentSize().center());
    dot->addChild(selected, 0, kSelectedDotTag);
    addChild(dot, kDotZ);
    _dots.emplace_back(dot);
}

void ToolPageControl::layOutDots() {
    // Centres the row. Three dots 10 wide are 30 apart, at -30, 0 and 30 from the middle; two
    // stand at -15 and 15.
    const float middleIndex = static_cast<float>(std::ssize(_dots) - 1) / 2;
    for (std::size_t index = 0; index < _dots.size(); ++index) {
        const Size size = _dots[index]->getContentSize();
        const float fromMiddle = (static_cast<float>(index) - middleIndex) * (size.width + kDotGap);
        _dots[index]->setPosition(getContentSize().width / 2 + fromMiddle, size.height / 2);
    }
    selectCurrentDot();
}

void ToolPageControl::selectCurrentDot() {
    for (int index = 0; index < std::ssize(_dots); ++index) {
        _dots[index]->getChildByTag(kSelectedDotTag)->setVisible(index == _currentIndex);
    }
}

// Scrolling

bool ToolPageControl::scrollPages(float distance) {
    if (_pages.empty()) {
        return false;
    }
    // The first and the last page can be pulled half out of view.
    const float slack = getContentSize().width / 2;
    // Limits for this one step, taken from where the pages stand now. With a width of 600 and
    // pages at 0, 600 and 1200, a step may run from -1500 to 300, so a pull of 400 moves them by
    // 300 and returns false.
    const float leftmost = -slack - _pages.back()->getPosition().x;
    const float rightmost = slack - _pages.front()->getPosition().x;
    const float allowed = std::min(std::max(distance, leftmost), rightmost);
    for (Layer* page : _pages) {
        page->setPositionX(page->getPosition().x + allowed);
    }
    return distance > leftmost && distance < rightmost;
}

void ToolPageControl::scrollToPage(int page, bool notify) {
    if (!hasPage(page)) {
        return;
    }
    startAutoScroll(page, kSnapSeconds);
    // The callback hears of the page as the glide starts, not when the page arrives.
    if (notify) {
        callIfSet(_pageChangeCallback, page);
    }
}

void ToolPageControl::scrollToPage(int page, float duration, PageCallback completion) {
    if (!hasPage(page) || duration < 0) {
        return;
    }
    const auto complete = [page, completion = std::move(completion)] { callIfSet(completion, page); };
    // Zero has to take this branch, since `startAutoScroll` divides by the duration.
    if (duration == 0) {
        setPage(page);
        complete();
    } else {
        startAutoScroll(page, duration);
        runAction(act::callAfter(duration, complete));
    }
}

void ToolPageControl::startAutoScroll(int page, float duration) {
    // A layout still pending would end the glide at the next frame and jump to the page. The
    // distance below also needs up-to-date positions.
    layOutIfDirty();
    _currentIndex = page - 1;
    _remainingDistance = -_pages[_currentIndex]->getPosition().x;
    _scrollSpeed = std::abs(_remainingDistance) / duration;
    _autoScrolling = true;
}

void ToolPageControl::autoScroll(float seconds) {
    const float reach = _scrollSpeed * seconds;
    // The last step is exactly what remains, so the subtraction gives 0 and the comparison below
    // can be exact. A page 600 away in 0.2 seconds means a speed of 3000, or steps of 60 in frames
    // of 0.02 seconds. With nothing to cover, the glide ends on its first frame.
    const float step = std::clamp(_remainingDistance, -reach, reach);
    _remainingDistance -= step;
    scrollPages(step);
    if (_remainingDistance == 0) {
        _autoScrolling = false;
        selectCurrentDot();
    }
}

void ToolPageControl::handleMoveLogic(const Touch& touch) {
    _pagesPulled = true;
    scrollPages(touch.getDelta().x);
}

void ToolPageControl::handleReleaseLogic(const Touch&, bool judge) {
    layOutIfDirty();
    if (_pages.empty()) {
        return;
    }
    const int current = getCurPageIndex();
    // The current page's offset is the pull, and a negative one leads to the next page. On a width
    // of 600 the limit is 60: at -80 the page turns if there is a next one, at -40 it glides back.
    // Without `judge` it glides back from anywhere.
    const float pull = _pages[_currentIndex]->getPosition().x;
    const int neighbour = pull < 0 ? current + 1 : current - 1;
    const bool turns =
        judge && std::abs(pull) >= getContentSize().width * kTurningShare && hasPage(neighbour);
    scrollToPage(turns ? neighbour : current, turns);
}

// Touches

bool ToolPageControl::canDragTool(Vec2 delta) const {
    // A move of (3, 8) takes the tool, while (8, 3) and (5, 5) pull the pages. With scrolling
    // disabled, any direction takes the tool.
    const bool isSteep = delta.x == 0 || std::abs(delta.y) > std::abs(delta.x);
    return isSteep || !isScrollEnabled();
}

bool ToolPageControl::beginTouch(Touch& touch) {
    if (!isVisibleInTree() || !Rect({}, getContentSize()).contains(convertToNodeSpace(touch.getLocation()))) {
        return false;
    }
    if (isDown(_touch)) {
        return true; // A second finger is swallowed, and does nothing.
    }
    layOutIfDirty();
    _touch = &touch;
    _toolTaken = false;
    _pagesPulled = false;
    _upwardDistance = 0;
    _moveDistance = 0;
    // Set before the manager sees the touch, so that a refused tool is not reported while the
    // finger may only be scrolling.
    manager().setToolInScroll(true);
    // Also true when the touch hit no tool but carries on with the saved or the active one.
    _toolHit = manager().toolTouchBegin(touch);
    return true;
}

void ToolPageControl::moveTouch(Touch& touch) {
    if (&touch != _touch) {
        return;
    }
    if (!_toolHit) {
        manager().setToolInScroll(false);
        if (isScrollEnabled()) {
            handleMoveLogic(touch);
        }
    } else if (_moveDistance <= ToolManager::kDragDistance) {
        moveUndecided(touch);
    } else {
        moveDecided(touch);
    }
}

void ToolPageControl::moveUndecided(Touch& touch) {
    // Sums the same deltas as the manager, which has had each earlier move, so both pass the limit
    // on the same one.
    _moveDistance += glm::length(touch.getDelta());
    if (_moveDistance <= ToolManager::kDragDistance) {
        manager().toolTouchMove(touch);
        return;
    }
    if (manager().isExecuteMove() || canDragTool(touch.getDelta())) {
        // Must precede the forwarded move, which takes the manager past its own limit: there it
        // starts the use, or refuses the tool and can now report it.
        takeTool();
        manager().toolTouchMove(touch);
    } else {
        // The tool goes back and the manager ignores the coming moves, unless `moveDecided` pulls
        // the tool out later.
        manager().toolExitUse();
    }
    // Once the touch is decided, the hold timer must not start a use. False leaves the started
    // mark as the calls above set it.
    manager().stopExecuteMoveEffect(false);
}

void ToolPageControl::moveDecided(Touch& touch) {
    manager().toolTouchMove(touch);
    if (_toolTaken) {
        return;
    }
    handleMoveLogic(touch);
    // Signed, so sinking takes away from the rise: 12 up, 5 down and 25 up make 32, which reaches
    // the 30.
    _upwardDistance += touch.getDelta().y;
    if (_upwardDistance >= kPullOutDistance) {
        takeTool();
        manager().toolEnterUse();
        // The finger carries a tool from here on, so the pages return to the current one however
        // far they were pulled.
        handleReleaseLogic(touch, false);
    }
}

void ToolPageControl::takeTool() {
    _toolTaken = true;
    manager().setToolInScroll(false);
}

void ToolPageControl::endTouch(Touch& touch) {
    if (&touch != _touch) {
        return;
    }
    // Cleared before the manager handles the release, so that tapping a tool that may not be used
    // is reported.
    manager().setToolInScroll(false);
    if (std::exchange(_toolHit, false)) {
        manager().toolTouchEnd(touch);
    }
    if (!_toolTaken) {
        // A tap on pages that are still gliding has not pulled them there.
        handleReleaseLogic(touch, _pagesPulled);
    }
}
