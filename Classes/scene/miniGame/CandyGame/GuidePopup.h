#pragma once

#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Timeline.h"

#include <array>

/// Shows how the candy game is played, on four animated pages that turn by themselves.
class GuidePopup : public engine::Layer {
public:
    /// Only once for each installation.
    static void show();

    bool init() override;
    virtual void onButtonClick(Object* sender);
    void dismiss();

private:
    static constexpr int kPages = 4;

    void bindButtons();
    void layoutPage();
    void onPageViewTurned(Object* sender, engine::ui::PageView::Event event);
    void playPage(int page);

    engine::Handle<Node> _rootNode;
    engine::Handle<engine::ui::Timeline> _timeline;
    engine::Handle<engine::ui::PageView> _pageView;
    engine::Handle<engine::ui::Button> _rightButton;
    engine::Handle<engine::ui::Button> _leftButton;
    std::array<engine::Handle<engine::ui::Timeline>, kPages> _pageTimelines;
};
