#pragma once

#include "engine/scene/ColorLayer.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Button.h"

/// A photo of a screen, shown as a framed print on a dark layer named "name_frame". It can be saved to the
/// album or shared, and a tap beside its two buttons turns it away like a page. While it is on stage it holds
/// a request for the banner. Its owner keeps it in a Weak, and closes it with `removeFromParent`.
///
///     PhotoPrint::flash(_uiLayer, [this] {
///         _print = PhotoPrint::showInNode(_uiLayer, {.layers = {_contentLayer}, .logo = logo, ...});
///     });
class PhotoPrint : public engine::ColorLayer {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kFrameImage = "content/photos/photos_bg.png";
    static constexpr const char* kPhotoAreaImage = "content/photos/photos.png";

    struct Setup {
        /// What is in the photo, from back to front.
        std::vector<Node*> layers;
        /// Stamped on the last of the layers for the moment of the capture. May be null.
        engine::Sprite* logo = nullptr;
        /// Hears "btn_save" and "btn_share", and is expected to call `save` and `share`.
        engine::ui::Widget::TouchCallback onButton;
        /// Called when a page turn is over and the screen unlocked. It is expected to remove the print.
        Callback onTurnedAway;
    };

    /// The camera's flash over the whole screen; `then` is called when it is over, after 0.35 s.
    static void flash(Node* host, Callback then);

    /// Takes the photo now. Null when the frame's pictures do not load.
    static PhotoPrint* showInNode(Node* host, Setup setup);

    /// The first step on hearing a share's result. A failure is shown in an alert and gives false. A success
    /// uses up the share gift for a while and gives true: close the print then, and call `showShareGift`.
    static bool acceptShareResult(int result);
    static void showShareGift(Node* host);

    using ColorLayer::init;
    bool init(Setup setup);

    /// Clicks, saves and turns the print away; `afterTurn` follows `onTurnedAway`.
    void save(Callback afterTurn = {});

    /// Shares and clicks; the print stays. `onResult` is installed as the sharing service's result callback
    /// only while the share gift is on offer. The owner clears that callback when it leaves the stage.
    void share(std::function<void(int result)> onResult);

    void onEnterStage() override;
    void onExitStage() override;

private:
    void capture(const Setup& setup, engine::Size photoSize);
    void mountPhoto(Node& frame, Node& photoArea);
    void addButtons(Node& frame, const engine::ui::Widget::TouchCallback& onButton);
    void turnAway(Callback afterTurn = {});
    void unlockScreen();

    engine::Handle<engine::RenderTexture> captureTexture;
    engine::GridNode* frameGrid = nullptr;
    Callback _onTurnedAway;
    engine::Weak<Node> _lockedScene;
    bool _isTurning = false;
};
