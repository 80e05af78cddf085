#pragma once

#include "engine/ui/Button.h"
#include "framework/StudioLayer.h"

class PhotoPrint;

/// The button bar that lies over every play screen. It handles the buttons that mean the same everywhere,
/// then passes every released button on to its screen. It also carries the preview, in which the finished
/// work is looked at and photographed.
class UIButtonLayer : public StudioLayer {
public:
    using PreviewCallback = std::function<void(bool entered)>;

    // The pictures of the buttons that change their role, for `changeButton`.
    static constexpr const char* kBackImage = "ui/public/button/btn_back.png";
    static constexpr const char* kNextImage = "ui/public/button/btn_next.png";
    static constexpr const char* kDoneImage = "ui/public/button/btn_done.png";
    static constexpr const char* kMapImage = "res/assets_ld/public/button/btn_map.png";

    /// With the preview, the layout's "btn_next" starts out as "btn_done". Null when the layout does not
    /// load; an empty name gives a bar without buttons.
    static UIButtonLayer* create(const std::string& layout, bool withPreview);

    UIButtonLayer();
    ~UIButtonLayer() override;

    using StudioLayer::init;
    virtual bool init(const std::string& layout, bool withPreview);

    virtual bool getPreviewEnable() const { return previewEnable; }
    virtual void setPreviewEnable(bool enable) { previewEnable = enable; }

    /// The screen's layers that are in the photo, from back to front. They must outlive the bar's use.
    virtual std::vector<Node*> getCaptureLayers() const { return captureLayers; }
    virtual void setCaptureLayers(std::vector<Node*> layers) { captureLayers = std::move(layers); }

    virtual PreviewCallback getPreviewActionCallBack() const { return previewActionCallBack; }
    virtual void setPreviewActionCallBack(PreviewCallback callback) {
        previewActionCallBack = std::move(callback);
    }

    /// Stamped on the photo.
    virtual engine::Sprite* getLogo() const { return logo; }
    virtual void setLogo(engine::Sprite* sprite) { logo = sprite; }

    /// Told of every released button, after the bar's own handling.
    void setDelegate(TouchCallback handler) { delegate = std::move(handler); }

    /// Only `init` hands it to the timeline.
    void setLastFrameDelegate(std::function<void()> callback) { lastFrameDelegate = std::move(callback); }

    /// Null when the layout has no button of that name at present.
    engine::ui::Button* findButton(std::string_view name) const;
    /// Gives the button another name and picture. Does nothing when there is no such button.
    void changeButton(std::string_view name, std::string newName, std::string_view image);
    void setButtonVisable(std::string_view name, bool visible);

    /// "default" puts the buttons out of sight until `playEnterAction`.
    void playUIAction(std::string_view animation, bool loop) { playAnimation(animation, loop); }
    void playUIAction(std::string_view nodeName, engine::Action* action);
    void stopUIAction(std::string_view nodeName);
    void playEnterAction();
    void playExitAction();
    void playRewardBtnAnimate();

    void initPreview();
    void showPreview();
    void hidePreview();
    void startCapture();
    void showPhotoFrame();
    void hidePhotoFrame();
    void onSocialNeworkResult(int result);

    void onExitStage() override;
    bool onBackKeyDown() override { return false; }
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void onCheckBoxClick(Object* sender, CheckBoxEvent event) override;

    /// Whether the partner's more-games icon comes back after the question whether to rate the game.
    bool moreIconEnable = false;

private:
    void fitButtonsToPlatform();
    void handleCommonButton(const std::string& name);
    void handlePreviewButton(engine::ui::Button& button);
    void handlePrintButton(const std::string& name);
    void askForRating();
    void restoreMoreIcon() const;
    void finishWork(engine::ui::Button& doneButton);
    void setPhotoButtonVisible(bool visible);
    void slidePhotoButton(float height, engine::TimedAction* then = nullptr);
    void putPrintAway();

    TouchCallback delegate;
    std::function<void()> lastFrameDelegate;
    engine::Handle<engine::ui::Button> photoButton;
    engine::Vec2 _photoButtonRest;
    bool previewEnable = false;
    bool _isPreviewing = false;
    std::vector<Node*> captureLayers;
    PreviewCallback previewActionCallBack;
    engine::Handle<engine::Sprite> logo;
    engine::Weak<PhotoPrint> frameLayer;
};
