#pragma once

#include "framework/StudioLayer.h"

/// The settings pop-up: a switch each for the music and the effects, one volume for both, and the version.
/// A switch that is selected is off.
class SettingLayer : public StudioLayer {
public:
    using DismissCallback = std::function<void(const std::string&)>;

    /// Null when the layout does not load.
    static SettingLayer* create();

    /// Every call opens one more.
    static void showInNode(Node* host, DismissCallback onDismiss);

    bool init() override;

    /// Only kept: closing does not call it.
    void setDismissCallback(DismissCallback callback) { _dismissCallback = std::move(callback); }

    /// Fills the widgets from the settings.
    void updateUI();

    /// The entry for customer service, which has no page.
    SettingLayer* kefuVLB() { return this; }

    void onEnterStage() override;
    void onExitTransitionStarted() override;
    void onExitStage() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void onCheckBoxClick(Object* sender, CheckBoxEvent event) override;

private:
    void setSwitch(std::string_view name, bool on);
    void close();

    DismissCallback _dismissCallback;
    bool _isClosing = false;
};
