#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"
#include "framework/FindView.h"
#include "framework/VFLayer.h"

/// The base of every screen and pop-up. It turns one layout file into a screen of the right size, whose
/// buttons and check boxes report to `onButtonClick` and `onCheckBoxClick` and play their click sounds.
class StudioLayer : public VFLayer {
public:
    using TouchCallback = engine::ui::Widget::TouchCallback;
    using CheckBoxCallback = engine::ui::CheckBox::EventCallback;
    using CheckBoxEvent = engine::ui::CheckBox::Event;

    /// The z-order of a pop-up in its host.
    static constexpr int kPopUpZOrder = 200;

    static StudioLayer* createWithVLB(const std::string& path);
    static StudioLayer* create(const std::string& jsonPath);

    /// A file that does not load leaves the layer empty, without a root node, and is no failure.
    bool initWithVLBFile(const std::string& path);

    /// For a layout of the older JSON form, which is neither sized nor bound.
    bool initWithFile(const std::string& jsonPath);

    void setBackground(const std::string& path);

    // These two reach the whole subtree. An empty callback stands for this layer's own routing.
    void setClickForBtns(Node* node, const TouchCallback& callback = {});
    void setClickForCheckBoxs(Node* node, const CheckBoxCallback& callback = {});

    /// For the buttons among the node's own children.
    static void setBtnClickCall(Node* node, const TouchCallback& callback);

    void setCheckBoxCallback(CheckBoxCallback callback) { _checkBoxCallback = std::move(callback); }

    // Makes the check box of that name the switch for all audio; selected means off.
    void setMusicClick(const std::string& name);
    void setMusicClick(const std::string& name, const std::string& soundPath);

    Node* getRootNode() const { return _rootNode; }
    engine::ui::Timeline* getActionTimeLine() const { return _actionTimeline; }

    /// Plays one of the layout's animations; does nothing without a timeline.
    void playAnimation(std::string_view name, bool loop = false);

    /// Plays it once, and then calls `then` once, unless the layout's last-frame callback is replaced first.
    /// Without such an animation `then` is called at once, so that no pop-up can be stranded.
    void playAnimationThen(std::string_view name, std::function<void()> then);

    /// How most pop-ups open: "in", and then "standby" for as long as they stay.
    void playInThenStandby();

    /// How most pop-ups close: "out", and then they leave their parent.
    void playOutThenRemove();

    virtual void onClick(Object* sender, engine::TouchPhase phase);
    virtual void onCBClick(Object* sender, CheckBoxEvent event);
    virtual void onButtonClick(Object* sender, engine::TouchPhase phase);
    virtual void onCheckBoxClick(Object* sender, CheckBoxEvent event);

    /// Plays the sound that the layout attaches to the widget, if any.
    static void playEffectByNode(Node* node);

    template <class T = Node>
    T* findViewByName(Node* root, std::string_view name, const TouchCallback& callback = {}) const {
        return findView<T>(root, name, callback);
    }

    /// When set, it is told of the buttons in place of `onButtonClick`.
    TouchCallback _touchCallback;

protected:
    /// A button callback that calls one of this layer's handlers for as long as the layer lives.
    template <class Self = StudioLayer>
    TouchCallback ownClicks(void (Self::*handler)(Object*, engine::TouchPhase) = &Self::onButtonClick) {
        return engine::guarded(this, std::bind_front(handler, static_cast<Self*>(this)));
    }

    CheckBoxCallback _checkBoxCallback;
    engine::Handle<Node> _rootNode;
    engine::Handle<engine::Sprite> _bgSprite;
    engine::Handle<engine::ui::Timeline> _actionTimeline;

private:
    void bindMusicBox(const std::string& name, std::function<void(Node*)> playClick);
};
