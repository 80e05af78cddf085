#pragma once

#include "depends/lqlibrary/ads/AdsTakeover.h"
#include "framework/StudioLayer.h"

#include <cstdint>
#include <optional>

/// The fortune wheel: a pop-up whose disc of six prizes spins free once a day, then up to three times for a
/// video, and otherwise for coins.
class FortuneWheel : public StudioLayer, public KWAdsDelegate {
public:
    using Callback = std::function<void()>;

    /// Opens it over the running scene. `onSpin` is called as each spin starts.
    static void show(Callback onSpin);

    explicit FortuneWheel(Callback onSpin) : _onSpin(std::move(onSpin)) {}
    virtual bool initlize();

    void onEnterStage() override;
    void onExitStage() override;
    /// A spin that is cut short, as when the back key leaves the screen, still pays its prize.
    void cleanUp() override;
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

    void onAdsLoaded(int) override {}
    void onAdsRewarded(int type, std::string name, int amount, bool skipped) override;

    /// As "23:59:07".
    static std::string getTimeString(std::int64_t seconds);

    void dismiss();

private:
    /// What the start button asks for a spin.
    enum class Face { Free, Video, Coins };

    void addHelpButton();
    void startTicking();
    void refreshTimer(float seconds);
    void showFace(Face face);
    void enableStart(bool canPay);
    void refreshUI();
    static bool adsCondition();

    bool isBusy() const { return _isSpinning || _isClosing; }
    void payForSpin();
    void updateCountDownRecord();
    void startWheel();
    void showRewardPopup(int sector);
    void showGetAnimation(int count, const std::string& iconPath);

    void percentageVLB();
    void closePercentages();

    Callback _onSpin;
    AdsTakeover _adsTakeover;
    engine::Handle<Node> _disc;
    engine::Handle<Node> _helpButton;
    engine::Weak<StudioLayer> _probabilityPopUp;
    Face _face = Face::Free;
    std::optional<int> _unpaidSector; ///< Where the turning disc is going to stop.
    bool _isSpinning = false;         ///< Until the prize has been taken.
    bool _isClosing = false;
};
