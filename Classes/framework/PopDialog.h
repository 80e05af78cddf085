#pragma once

#include "framework/StudioLayer.h"

/// A yes-or-no question. Only one is open at a time, and it takes one answer. Its layout holds the panel
/// "rate_abs" and the buttons "btn_rateit" (yes), "btn_rateit_0" (no) and "btn_cloes".
class PopDialog : public StudioLayer {
public:
    using Callback = std::function<void()>;

    /// On closing, the panel flies into `fromNode`. An empty `layout` is the plain question whether to leave.
    static void showInNode(Node* host, const std::string& animation, Callback onYes, Node* fromNode,
                           Callback onNo, const std::string& layout);

    /// Null when the layout has no panel.
    static PopDialog* create(const std::string& layout, Node* fromNode);

    /// Removes the open dialog, if any, without calling back.
    static void clearDialog();

    using StudioLayer::init;
    virtual bool init(const std::string& layout, Node* fromNode);

    void setYesBtnCall(Callback callback) { _onYes = std::move(callback); }
    void setNoBtnCall(Callback callback) { _onNo = std::move(callback); }

    void dialogShow(const std::string& animation);
    void dialogClose(bool yes);

    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    bool onBackKeyDown() override { return false; }

    static engine::Weak<PopDialog> m_pPopDialog;

private:
    engine::Vec2 _closeTarget;
    Node* _panel = nullptr;
    Callback _onYes;
    Callback _onNo;
    bool _isClosing = false;
};
