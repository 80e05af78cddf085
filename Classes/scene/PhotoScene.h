#pragma once

#include "engine/rig/SkeletonNode.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "framework/StudioLayer.h"

#include <array>
#include <cstdint>

class CoinLayer;
class PhotoPrint;
class UIButtonLayer;

/// The photo studio. The dressed doll poses with a companion, a background and an effect, which are chosen
/// from three folding panels, and the camera turns the stage into a print.
class PhotoScene : public StudioLayer {
public:
    static engine::Scene* createScene();
    static PhotoScene* create();

    PhotoScene();
    ~PhotoScene() override;
    bool init() override;

    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;
    bool onBackKeyDown() override;

    /// Hears the bar, the camera, the panels and the print.
    void uiClick(Object* sender, engine::TouchPhase phase);

    // Each gives a companion's slots that alpha. One that is not hidden starts to move, and stills the
    // others.
    void isHideBoy(bool hide, float alpha);
    void isHideGirl(bool hide, float alpha);
    void isHideFish(bool hide, float alpha);

    // The effects: rising bubbles, bubbles from the top corners, a heart and a star. The last two are drawn
    // by a procession of emitters, of which each call launches one.
    void initParticle1();
    void initParticle2();
    void initParticle3(float);
    void initParticle4(float);

    // What has been emitted lives out its life.
    void removeParticel1();
    void removeParticel2();
    void removeParticle3();
    void removeParticle4();

    void startCapture();
    void showPhotoFrame();
    void hidePhotoFrame();
    void onSocialNeworkResult(int result);

private:
    /// A header button, and the row of items that it unfolds.
    struct Panel {
        const char* layout;
        /// The items' buttons are named like it, followed by "_" and their number or "delete".
        std::string header;
        const char* removeButton;
        const char* category;
        int itemCount;
        engine::Vec2 place;
        int zOrder;
        /// Takes the item's number, or `kNoItem` from the remove button.
        void (PhotoScene::*choose)(int item);

        engine::Handle<engine::ui::Timeline> timeline = {};
        bool isOpen = false;

        void play(std::string_view animation) const;
        void fold();
    };

    static constexpr int kNoItem = 0;

    /// Carries a point of the design area to the middle of the screen, which is the part that a photo shows.
    static engine::Vec2 onSet(engine::Vec2 point);

    void initPhotoSpine();
    void initDressSpine();
    void initUI();
    void initPanel(Panel& panel);

    void playPanels(std::string_view animation) const;
    void togglePanel(Panel& panel);
    void clickItem(const Panel& panel, Node& button);
    /// The first tap names the price, and the second in a row pays it. True when the item is hers now.
    bool tryToBuy(Node& button, const std::string& category, int item);

    void chooseCompanion(int item);
    void moveDoll(float x);
    void chooseBackground(int item);
    void chooseEffect(int item);
    void stopEmitter(std::string_view name);

    void takePhoto();
    void putPrintAway();

    UIButtonLayer* _buttonLayer = nullptr;
    CoinLayer* _coinLayer = nullptr;
    engine::SkeletonNode* _photoSkeleton = nullptr;
    /// Borrowed from GameData.
    engine::Handle<engine::SkeletonNode> _dollSkeleton;
    /// The camera, which carries the panels.
    engine::ui::Button* _photoButton = nullptr;
    std::array<Panel, 3> _panels;
    engine::Weak<PhotoPrint> _print;

    int _pendingItemIndex = -1;
    std::string _pendingItemCategory;
    std::int64_t _enterTime = 0;
    bool _isBubbleShown = false;
    bool _isCornerBubbleShown = false;
};
