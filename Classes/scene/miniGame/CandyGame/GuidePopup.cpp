/*
 * Walks a new player through the rules page by page. init finds the widgets, and layoutPage fills
 * the page view and starts the first page. When a page's animation ends it scrolls to the next
 * page, and the turn event stops the old animations and plays the new page, so the pages drive
 * themselves until the last. The arrows scroll the same page view and so end in the same event.
 */
#include "scene/miniGame/CandyGame/GuidePopup.h"

#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutLoader.h"
#include "scene/miniGame/CandyGame/CandyStagecraft.h"

using namespace engine;

namespace {
// Above the praise (999), the result (1000) and the pause (10001), which showOverScene also adds
// to the running scene.
constexpr int kZOrder = 999999;
constexpr float kTurnThreshold = 0.35f;
} // namespace

void GuidePopup::show() {
    if (GXHelper::getInstance()->isFirstTimeToDo("SHOW_GUIDE_KEY")) {
        candy::showOverScene(engine::create<GuidePopup>(), kZOrder);
    }
}

bool GuidePopup::init() {
    if (!Layer::init()) {
        return false;
    }
    LQAudioUtil::getInstance()->playEffect(candy::kOpeningSound);
    const candy::Layout layout = candy::addLayout(*this, "eliminate_guide.vlb");
    _rootNode = layout.root;
    _timeline = layout.timeline;
    _pageView = findView<ui::PageView>(_rootNode, "PageView");
    _rightButton = findView<ui::Button>(_rootNode, "btn_right");
    _leftButton = findView<ui::Button>(_rootNode, "btn_left");
    // The handlers for pages and arrows use these three without checking them, so nothing is bound
    // or played unless they were found.
    if (_pageView && _rightButton && _leftButton) {
        // "close" is the animation that brings the close button in.
        candy::playOnce(_timeline, "in", [this] { candy::playOnce(_timeline, "close"); });
        _pageView->setEventCallback(std::bind_front(&GuidePopup::onPageViewTurned, this));
        _pageView->setTurnThreshold(kTurnThreshold);
        _pageView->setClipping(true);
        bindButtons();
        layoutPage();
    }
    return true;
}

void GuidePopup::bindButtons() {
    for (const char* name : {"btn_right", "btn_left", "btn_close"}) {
        if (auto* button = findView<ui::Button>(_rootNode, name)) {
            button->setClickCallback(std::bind_front(&GuidePopup::onButtonClick, this));
        }
    }
}

void GuidePopup::layoutPage() {
    const Size size = _pageView->getContentSize();
    for (int page = 0; page < kPages; ++page) {
        const std::string path = formatText("eliminate_guide_%d.vlb", page + 1);
        auto* panel = make<ui::Panel>();
        // The panel is added even if its content fails to load, so that page numbers keep matching
        // the entries of _pageTimelines.
        _pageView->addPage(panel);
        if (Node* content = ui::loadLayout(path)) {
            content->setContentSize(size);
            content->setPosition(size.center());
            panel->addChild(content);
            _pageTimelines[page] = GXHelper::getInstance()->getActionTimeLine(path, content);
        }
    }
    // Played only after the loop, because a page without a timeline scrolls on at once and needs
    // the next one to be there.
    playPage(0);
}

void GuidePopup::onPageViewTurned(Object*, ui::PageView::Event) {
    const int current = _pageView->getCurrentPage();
    // With four pages, page 3 has no right arrow and page 0 no left one.
    _rightButton->setVisible(current != kPages - 1);
    _leftButton->setVisible(current != 0);
    for (ui::Timeline* timeline : _pageTimelines) {
        if (timeline) {
            // A page that was left early must not play to its end: its callback would pull the
            // player away to the page after it.
            timeline->pause();
            timeline->clearLastFrameCallback();
        }
    }
    playPage(current);
}

void GuidePopup::playPage(int page) {
    candy::playOnce(_pageTimelines[page], "standby", [this, page] {
        // Pages 0 to 2 move on to the next one; page 3 stays until the player acts.
        if (page < kPages - 1) {
            _pageView->scrollToPage(page + 1);
        }
    });
}

void GuidePopup::onButtonClick(Object* sender) {
    const std::string name = nameOf(dynamic_cast<ui::Button*>(sender));
    if (name == "btn_left") {
        _pageView->scrollToPage(_pageView->getCurrentPage() - 1);
    } else if (name == "btn_right") {
        _pageView->scrollToPage(_pageView->getCurrentPage() + 1);
    } else if (name == "btn_close") {
        dismiss();
    }
}

void GuidePopup::dismiss() {
    LQAudioUtil::getInstance()->playEffect("sound/ui/close.mp3");
    // The pop-up is removed when "out" has ended, or at once if there is no timeline.
    candy::playOnce(_timeline, "out", [this] { removeFromParent(); });
}
