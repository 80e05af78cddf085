/*
 * Runs the photo studio, where the player picks a companion, a background and an effect and then
 * takes a picture. The three choices are panels described by one table and hung on the camera
 * button, so they rise with it, and uiClick routes each click by the button's name. Priced items
 * take two taps: the first shows the price and the second buys. Taking the photo locks the screen,
 * sends the panels away, flashes and shows a print; putting the print away brings back the camera
 * and the panels.
 */
#include "scene/PhotoScene.h"

#include "component/helper/GXHelper.h"
#include "depends/component/gridview/Badges.h"
#include "depends/component/gridview/Unlocking.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/analytics/LQAnalysis.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/audio/PlaySound.h"
#include "depends/lqlibrary/social/LQSocialNetwork.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "depends/lqlibrary/utils/LeadingInt.h"
#include "engine/motion/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/ui/LayoutLoader.h"
#include "framework/SceneEnter.h"
#include "scene/Salon.h"
#include "ui/CoinLayer.h"
#include "ui/ModuleSettlementLayer.h"
#include "ui/PhotoPrint.h"
#include "ui/UIButtonLayer.h"

#include <cstdlib>
#include <utility>

using namespace engine;

namespace {

constexpr const char* kStageEvent = "PhotoStageID";
constexpr float kVoiceSeconds = 4;

// The button starts below the bottom edge, at -100, and onEnterTransitionFinished lifts it by 200
// to a height of 100.
constexpr Vec2 kCameraPlace{320, -100};
constexpr Vec2 kCameraRise{0, 200};
constexpr float kCameraRiseSeconds = 0.5f;
/// Time for the panels to leave.
constexpr float kShutterDelay = 0.5f;

/// As shares of the button's size.
constexpr Vec2 kBadgePlace{0.8f, 0.2f};
constexpr float kPriceScale = 1.5f;
constexpr Color3 kPriceColor{0, 0, 255};

// The badge is more than decoration: clickItem takes its tag as the sign that the item is still
// unpaid, and tryToBuy removes it after the purchase.
void addPriceBadge(Node& button, int price) {
    Sprite* badge = badges::create(CoinLayer::kCoinPicture, badges::kPriceTag);
    // On a button of 100 by 80 the badge sits at (80, 16).
    badge->setPosition(button.getContentSize().toVec2() * kBadgePlace);
    button.addChild(badge);
    // The sign is dropped, so a price stored as -50 reads 50. The digits are a child of the badge
    // and leave with it.
    if (Label* digits = Label::create(std::to_string(std::llabs(price)))) {
        digits->setScale(kPriceScale);
        digits->setColor(kPriceColor);
        digits->setPosition(badge->getContentSize().center());
        badge->addChild(digits);
    }
}

void continueToNails() {
    playSound("sound/ui/bt_common.mp3");
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Nail);
}

} // namespace

Scene* PhotoScene::createScene() {
    return Scene::createAround(create());
}

PhotoScene* PhotoScene::create() {
    return engine::create<PhotoScene>();
}

// The second string, the header, names the button that opens the panel and is also the start of
// its items' names, so no header may equal another one followed by an underscore. The panels stand
// 110 apart, at heights 400, 290 and 180. The last entry is the method that applies a chosen item.
PhotoScene::PhotoScene()
    : _panels{{
          {"res/button_model.vlb",
           "btn_model",
           "show_btn_delete_1",
           "model",
           3,
           {300, 400},
           0,
           &PhotoScene::chooseCompanion},
          {"res/button_bg.vlb",
           "btn_bg",
           "show_btn_delete_2",
           "bg",
           3,
           {300, 290},
           100,
           &PhotoScene::chooseBackground},
          {"res/button_ion.vlb",
           "btn_ion",
           "show_btn_delete_3",
           "particle",
           4,
           {300, 180},
           100,
           &PhotoScene::chooseEffect},
      }} {}

// The children go first, since a texture that one of them still holds would not count as unused.
PhotoScene::~PhotoScene() {
    removeAllChildren();
    textures().removeUnused();
}

bool PhotoScene::init() {
    if (!initWithVLBFile("")) {
        return false;
    }
    initPhotoSpine();
    initDressSpine();
    initUI();
    return true;
}

void PhotoScene::initUI() {
    _buttonLayer = UIButtonLayer::create("res/btn_ui.vlb", true);
    _buttonLayer->setDelegate(ownClicks(&PhotoScene::uiClick));
    addToUILayer(_buttonLayer);
    _buttonLayer->playUIAction("default", false);
    // The studio has a camera of its own, and no use for the bar's preview.
    _buttonLayer->changeButton("btn_done", "btn_next", UIButtonLayer::kNextImage);

    _coinLayer = CoinLayer::create("res/sun.vlb");
    addToUILayer(_coinLayer);

    // Has to exist before the loop below, because initPanel hangs each panel on it.
    _photoButton = ui::Button::create("content/photos/btn_photos.png");
    _photoButton->setName("btn_photo");
    _photoButton->setTouchCallback(ownClicks(&PhotoScene::uiClick));
    // The panels would give with it.
    _photoButton->setGive(1);
    LQVisibleRect::setPosition(_photoButton, onSet(kCameraPlace).x, kCameraPlace.y, BorderType::None,
                               BorderType::Bottom);
    addToUILayer(_photoButton);

    for (Panel& panel : _panels) {
        initPanel(panel);
    }
}

void PhotoScene::initPanel(Panel& panel) {
    // A missing layout leaves the panel without a timeline. Since Panel::play accepts that, the
    // rest of the scene works on without it.
    Node* root = ui::loadLayout(panel.layout);
    if (!root) {
        return;
    }
    root->setPosition(panel.place);
    _photoButton->addChild(root, panel.zOrder);
    panel.timeline = ui::loadTimeline(panel.layout);
    if (panel.timeline) {
        // The timeline must be running on the root before any of its animations can be played.
        root->runAction(panel.timeline);
    }
    panel.play("default");

    findView<ui::Button>(root, panel.header, ownClicks(&PhotoScene::uiClick));
    const ZRTManager* store = ZRTManager::getInstance();
    for (int item = 1; item <= panel.itemCount; ++item) {
        // Items count from 1, so the second companion is "btn_model_2". An item whose button is
        // not in the layout is passed over.
        auto* button = findView<ui::Button>(root, panel.header + "_" + std::to_string(item),
                                            ownClicks(&PhotoScene::uiClick));
        // Items that cost coins are the ones to get a badge. Without a badge, clickItem applies an
        // item straight away.
        if (button && store->isFree(panel.category, item) == ZRTManager::kCoins) {
            addPriceBadge(*button, store->getVGC(panel.category, item));
        }
    }
    if (auto* remover = findView<ui::Button>(root, panel.removeButton, ownClicks(&PhotoScene::uiClick))) {
        // Found under its layout name first, then renamed to something like "btn_model_delete", so
        // that uiClick sends it to clickItem by its prefix like the items.
        remover->setName(panel.header + "_delete");
    }
}

// Coming and going

void PhotoScene::onEnterStage() {
    StudioLayer::onEnterStage();
    LQAnalysis::getInstance()->beginEvent(kStageEvent);
    // Marks the start of the visit, from which onExitStage reckons its length.
    _enterTime = salon::secondsNow();
    LQAudioUtil::getInstance()->playBackGroundMusic("sound/bg/photo.mp3");
    LQAnalysis::getInstance()->beginEvent(kStageEvent);
}

void PhotoScene::onEnterTransitionFinished() {
    StudioLayer::onEnterTransitionFinished();
    _buttonLayer->playEnterAction();
    // The panels wait for the camera to finish its rise of half a second before they come in.
    _photoButton->runAction(
        act::sequence(act::moveBy(kCameraRiseSeconds, kCameraRise), act::call([this] { playPanels("in"); })));
    LQAudioUtil::getInstance()->playModelEffect("sound/voice/photo_leadinline.mp3", kVoiceSeconds);
}

void PhotoScene::onExitStage() {
    LQAnalysis* analysis = LQAnalysis::getInstance();
    analysis->endEvent(kStageEvent);
    // Sends the length of the visit: entering at second 1000 and leaving at 1045 gives 45. The
    // start is set back to 0 as it is read.
    analysis->sendEvent("MODULE_PHOTO", std::to_string(salon::secondsNow() - std::exchange(_enterTime, 0)));
    LQAudioUtil::getInstance()->stopAllEffect();
    LQAudioUtil::getInstance()->stopBackGroundMusic();
    analysis->endEvent(kStageEvent);
    // A share may still be waiting for its answer, which must not call into a scene that has been
    // left.
    LQSocialNetwork::getInstance()->networkResultCallback = nullptr;
    StudioLayer::onExitStage();
}

bool PhotoScene::onBackKeyDown() {
    salon::leaveForMap();
    return true;
}

// Clicks

void PhotoScene::uiClick(Object* sender, TouchPhase phase) {
    auto* button = dynamic_cast<Node*>(sender);
    if (!button || phase != TouchPhase::Ended) {
        return;
    }
    const std::string name = button->getName();
    for (Panel& panel : _panels) {
        // The bare header opens or folds the panel, while the header with an underscore is one of
        // its items: "btn_bg" against "btn_bg_2". Such names match none of the tests after the
        // loop.
        if (name == panel.header) {
            togglePanel(panel);
        } else if (name.starts_with(panel.header + "_")) {
            clickItem(panel, *button);
        }
    }
    if (name == "btn_map") {
        salon::leaveForMap();
        salon::askMapForWelcome();
    } else if (name == "btn_next") {
        ModuleSettlementLayer::showInNode(this, continueToNails);
    } else if (name == "btn_photo") {
        takePhoto();
    } else if (name == "btn_save" && _print) {
        _print->save();
    } else if (name == "btn_share" && _print) {
        _print->share(guarded(this, [this](int result) { onSocialNeworkResult(result); }));
    }
}

// The panels

void PhotoScene::Panel::play(std::string_view animation) const {
    if (timeline) {
        timeline->play(animation, false);
    }
}

// Plays only for a panel that was open, so folding all of them moves at most one.
void PhotoScene::Panel::fold() {
    if (std::exchange(isOpen, false)) {
        play("fold");
    }
}

void PhotoScene::playPanels(std::string_view animation) const {
    for (const Panel& panel : _panels) {
        panel.play(animation);
    }
}

void PhotoScene::togglePanel(Panel& panel) {
    playSound("sound/ui/bt_folder.mp3");
    // Read before the fold, which clears the flag of this panel too. Tapping the model header
    // while the backgrounds are open folds those and unfolds the models; tapping it again just
    // folds the models.
    const bool wasOpen = panel.isOpen;
    std::ranges::for_each(_panels, &Panel::fold);
    if (!wasOpen) {
        panel.play("unfold");
        panel.isOpen = true;
    }
}

// Cuts off the header and the underscore: "btn_model_2" loses 9 + 1 characters and gives 2.
void PhotoScene::clickItem(const Panel& panel, Node& button) {
    // The remove button's "delete" reads as kNoItem.
    const int item = leadingInt(button.getName().substr(panel.header.size() + 1));
    // An unpaid item is applied only once tryToBuy succeeds, so the first tap changes nothing in
    // the picture.
    if (button.getChildByTag(badges::kPriceTag) && !tryToBuy(button, panel.category, item)) {
        return;
    }
    playSound("sound/ui/button.mp3");
    (this->*panel.choose)(item);
}

bool PhotoScene::tryToBuy(Node& button, const std::string& category, int item) {
    // The button lies deep inside a panel, so its place goes through world space to reach this
    // scene's own, where the price text and the hint are put.
    const Vec2 point = convertToNodeSpace(button.getParent()->convertToWorldSpace(button.getPosition()));
    // Item numbers repeat from panel to panel, so the category is compared too: companion 2
    // followed by background 2 counts as two first tries.
    const bool isSecondTap = item == _pendingItemIndex && category == _pendingItemCategory;
    if (isSecondTap && unlocking::buy(category, item, *_coinLayer, point)) {
        button.removeChildByTag(badges::kPriceTag);
        return true;
    }
    // Reached on a first tap and also when the purchase fails. Either way the item becomes the
    // pending one, so the next tap on it tries to buy.
    _coinLayer->showConfirmText(ZRTManager::getInstance()->getVGC(category, item), point);
    unlocking::playHint(*_uiLayer, point);
    _pendingItemIndex = item;
    _pendingItemCategory = category;
    return false;
}

// The photo

void PhotoScene::takePhoto() {
    // Stays locked through the delay and the flash until showPhotoFrame unlocks it, so no second
    // photo can start in between.
    GXHelper::getInstance()->lockScreen(getParent());
    // This also clears each isOpen, so the panels are closed when they come back and the next tap
    // on a header unfolds it.
    std::ranges::for_each(_panels, &Panel::fold);
    playPanels("out");
    runAction(act::sequence(act::delay(kShutterDelay), act::call([this] {
                                playSound("sound/ui/bt_camera.mp3");
                                startCapture();
                            })));
}

void PhotoScene::startCapture() {
    PhotoPrint::flash(_uiLayer, [this] { showPhotoFrame(); });
}

void PhotoScene::showPhotoFrame() {
    GXHelper::getInstance()->unlockScreen(getParent());
    // Clears away an earlier print, so that _print and the screen never hold two.
    hidePhotoFrame();
    // The picture takes in the content layer alone, which keeps the buttons in the UI layer out of
    // it.
    _print = PhotoPrint::showInNode(_uiLayer, {.layers = {_contentLayer},
                                               .logo = Sprite::create("content/photos/show_logo.png"),
                                               .onButton = ownClicks(&PhotoScene::uiClick),
                                               .onTurnedAway = [this] { putPrintAway(); }});
    if (_print) {
        _photoButton->setVisible(false);
    } else {
        putPrintAway();
    }
}

void PhotoScene::hidePhotoFrame() {
    // The field is cleared before the print is removed, so nothing can reach a removed print
    // through it. Without a print this does nothing.
    if (PhotoPrint* print = std::exchange(_print, nullptr)) {
        print->removeFromParent();
    }
}

// Undoes takePhoto and showPhotoFrame. It serves a print that is turned away, one that could not
// be made and one that was shared.
void PhotoScene::putPrintAway() {
    _photoButton->setVisible(true);
    playPanels("in");
    hidePhotoFrame();
}

void PhotoScene::onSocialNeworkResult(int result) {
    // A result that is not accepted leaves the print where it is, so the player can save it or try
    // to share it again.
    if (PhotoPrint::acceptShareResult(result)) {
        putPrintAway();
        PhotoPrint::showShareGift(getParent());
    }
}
