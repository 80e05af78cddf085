#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/ColorLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"

#include <functional>
#include <string>
#include <vector>

/// The tutorial: darkens the screen but for one target, steps through some tips, then points at the target
/// until it is tapped. The parent's space is taken to be the world's.
class GuideLayer : public engine::ColorLayer {
public:
    using Words = std::vector<std::string>;
    using FinishCallback = std::function<void()>;

    // The hole has the target's own outline. A tip table holds one tip a row, in the column "value".
    static void showGuideOnNodeWithTipConfig(Node* parent, Node* target, const std::string& tablePath);
    static void showGuideOnNodeWithTipWords(Node* parent, Node* target, Words words);

    // The mask is a node without a parent, placed in the world. It is never seen: it only cuts the hole.
    static void showGuideWithMaskNodeWithTipConfig(Node* parent, Node* mask, const std::string& tablePath);
    static void showGuideWithMaskNodeWithTipWords(Node* parent, Node* mask, Words words);

    /// Does nothing: a guide has one target.
    static void showGuideOnNodes(Node*, const std::vector<Node*>&, const std::string&) {}

    /// Null without a parent or a target. The tips and the hand go into the parent; the overlay is for the
    /// caller to add.
    static GuideLayer* createWithGuideNode(Node* parent, Node* target, FinishCallback onFinished,
                                           Words words);
    virtual bool initWithGuideNode(Node* parent, Node* target, FinishCallback onFinished, Words words);

    virtual bool touchBegin(engine::Touch& touch);
    virtual void touchMove(engine::Touch&) {}
    virtual void touchEnd(engine::Touch& touch);
    virtual void touchCancel(engine::Touch&) {}

    bool tipTouchBegin(engine::Touch& touch) const { return !isOnSkipButton(touch); }
    void tipTouchMove(engine::Touch&) {}
    void tipTouchEnd(engine::Touch& touch);
    void tipTouchCancel(engine::Touch&) {}

    /// Without a usable layout it goes straight to the hand.
    void loadTipModelAndWords();
    void loadNextTipWords();
    void showHandClickAnimation();
    void onSkipButtonClicked(Object* sender, engine::TouchPhase phase);

    void onEnterTransitionFinished() override;

private:
    void listenOnTipPanel();
    bool isOnSkipButton(const engine::Touch& touch) const;
    void finishTips();

    engine::Rect _targetRect;
    engine::Handle<Node> _target;
    engine::Weak<Node> _host;
    FinishCallback _onFinished;
    engine::Handle<Node> _tipPanel;
    engine::Handle<engine::ui::Timeline> _tipTimeline;
    engine::Handle<engine::ui::Text> _tipText;
    engine::Handle<Node> _skipButton;
    std::size_t _shownTips = 0;
    Words _tipWords;
    engine::Handle<engine::TouchListener> _touchListener;
    engine::Handle<Node> _hand;
};
