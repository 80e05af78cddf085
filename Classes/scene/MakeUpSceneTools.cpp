/*
 * Answers what the player does with the make-up tools: picking one up, moving it, tapping it and
 * putting it down. A tool's page and position in the tool bar decide which item index its logic
 * gets, which hint appears and whether she praises the result. When a tool of the lash page has
 * done its work, the lashes are drawn on the model and the plain mascaras are switched to match
 * them. Pearls hang on each tool's percent flag, which is cleared as the tool pays.
 */
#include "scene/MakeUpScene.h"

#include "component/effect/MyLogic.h"
#include "component/helper/GXHelper.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/Log.h"
#include "engine/motion/Actions.h"
#include "scene/Salon.h"

using namespace engine;

namespace {

using Place = ToolPageControl::Place;

constexpr const char* kPromptName = "prompt";
constexpr float kPageHintScale = 0.8f;
constexpr int kPageHintZ = 100;

/// The share of its progress rectangle that one stroke must cover for a tool to pay its pearl.
constexpr float kPayingShare = 0.3f;

/// The mascaras up to here colour the lashes that she wears. Those after them are glitter lashes 1 to 4.
constexpr int kLastPlainMascara = 5;
constexpr int kLastMascara = 9;
constexpr int kLipColours = 8;
constexpr int kRouges = 7;

const std::initializer_list<const char*> kPraises{
    "sound/voice/it_fits_me_perfectly.mp3",
    "sound/voice/splendid.mp3",
    "sound/voice/gorgeous.mp3",
    "sound/voice/you_always_choose_best_for_me.mp3",
    "sound/voice/my_favourite_color_2.mp3",
    "sound/voice/classy.mp3",
    "sound/voice/i_look_different_now.mp3",
    "sound/voice/love_it_so_much.mp3",
    "sound/voice/it_looks_perfect_on_me.mp3",
    "sound/voice/wow_stunning.mp3",
};

bool isForLips(Place place) {
    return place.page == MakeUpScene::kLipstickPage || place.page == MakeUpScene::kGlossPage;
}

// Position 1 is left out, so it gets no index in toolBegin and earns no praise in toolEnd.
// Positions 2 to 9 count, the glitter lashes among them.
bool isColouredMascara(Place place) {
    return place.page == MakeUpScene::kMascaraPage && place.position >= 2 && place.position <= kLastMascara;
}

// The first two brows, shadows and cheek colours count, so brow 2 earns praise and brow 3 does
// not. The default case takes the coloured mascaras and the lip colours: lipstick 8 passes,
// lipstick 9 fails, and other pages give false.
bool earnsPraise(Place place) {
    switch (place.page) {
    case MakeUpScene::kBrowPage:
    case MakeUpScene::kShadowPage:
    case MakeUpScene::kCheekPage:
        return place.position <= 2;
    case MakeUpScene::kLinerPage:
        return place.position == 1;
    default:
        return isColouredMascara(place) || (isForLips(place) && place.position <= kLipColours);
    }
}

// Does nothing when the tool has no logic of the asked type, so callers need not check first.
template <class Logic = Logic_MakeUp>
void giveItem(const Tool& tool, int index) {
    if (auto* logic = tool.getLogic<Logic>()) {
        logic->updateIndex(index);
    }
}

} // namespace

void MakeUpScene::toolBegin(Tool* tool) {
    SalonScreen::toolBegin(tool);
    removePrompt();
    const Place place = _toolBar->getPageIndexByTool(tool);
    if (place.page == kBrowPage) {
        showPageHint("ui/makeup/brow_indicate.png", {300, 700});
    } else if (place.page == kLinerPage) {
        showPageHint("ui/makeup/eyelash_indicate.png", {310, 630});
    } else if (isForLips(place)) {
        giveItem(*tool, place.position);
    } else if (isColouredMascara(place)) {
        // Glitter lashes count from 1 again: mascara 7 gives 7 - 5 = 2, while the plain mascara 4
        // keeps its 4.
        const bool glitters = place.position > kLastPlainMascara;
        giveItem<Logic_10_Type>(*tool, place.position - (glitters ? kLastPlainMascara : 0));
    } else if (tool == removerTool && _toolBar->getCurPageIndex() == kBrowPage) {
        loadRemoverWithBrows();
    }
}

// On the brow page the sponge paints instead of erasing, so its canvases need the picture of brow
// 1 as their target before the stroke starts.
void MakeUpScene::loadRemoverWithBrows() {
    for (SmearBone* canvas : removerTool->getLogic<Logic_11_Remover>()->canvases) {
        canvas->setTarget("makeup/brow/1.png");
    }
}

void MakeUpScene::toolMove(Tool* tool) {
    // The drawer gives way to a tool that is held over it, and toolEnd brings it back.
    if (isTouchOver(*tool, *gridFrame)) {
        hideGrid();
    }
    // The hint has served once the tool reaches it. It is looked up afresh on every move, since
    // toolEnd or a change of page may have removed it.
    Node* hint = _contentLayer->getChildByName(kPageHintName);
    if (hint && hint->getWorldBoundingBox().contains(tool->getReponsePos())) {
        hint->removeFromParent();
    }
}

void MakeUpScene::toolClick(Tool* tool) {
    SalonScreen::toolClick(tool);
    removePrompt();
    // Lip tools get their index here as well as in toolBegin, so a tap alone is enough to choose
    // the colour.
    if (const Place place = _toolBar->getPageIndexByTool(tool); isForLips(place)) {
        giveItem(*tool, place.position);
    }
}

void MakeUpScene::toolEnd(Tool* tool) {
    SalonScreen::toolEnd(tool);
    _contentLayer->removeChildByName(kPageHintName);
    // On the lash page the page itself is enough, whichever tool was put down.
    if (earnsPraise(_toolBar->getPageIndexByTool(tool)) || _toolBar->getCurPageIndex() == kLashPage) {
        sayOneOf(kPraises);
    }
    // The counterpart of hideGrid in toolMove. A drawer that is still open stays as it is.
    bringGridBack();
}

// Position 7 on the given page gets its index and returns true. Position 8, or a tool of another
// page, returns false with its logic untouched.
bool MakeUpScene::giveRougeIndex(Tool* tool, int page) {
    const Place place = _toolBar->getPageIndexByTool(tool);
    const bool isRouge = place.page == page && place.position <= kRouges;
    if (isRouge) {
        giveItem(*tool, place.position);
    }
    return isRouge;
}

// Lashes

void MakeUpScene::logicDone(const CustomEvent& event) {
    const auto* data = event.getData<LogicData>();
    Tool* tool = data ? data->object : nullptr;
    const Place place = _toolBar->getPageIndexByTool(tool);
    if (place.page != kLashPage) {
        return;
    }
    // The flag goes off with the first payment, so putting on lashes with the same tool again pays
    // nothing while it stays off.
    if (tool->getPrecentEnable()) {
        tool->setPrecentEnable(false);
        coinLayer->addCoinWithAction(1, LQVisibleRect::getCenterOfScene(), true);
    }
    tool->getUseSprite()->setVisible(false);
    wearLashes(*tool, place.position);
}

// Without a smear canvas on the bone this returns before the mascaras change, so they go on
// matching the lashes she already wears.
void MakeUpScene::wearLashes(const Tool& tool, int type) {
    const Bone* bone = _model->getBone(tool.getToolBean()->boneName);
    auto* canvas = bone ? bone->getDisplayNode<SmearBone>() : nullptr;
    if (!canvas) {
        return;
    }
    canvas->clearSelf();
    canvas->setTarget(formatText("makeup/eyelashes/%d/1.png", type));
    canvas->drawSelf();

    // Each plain mascara must know the shape of the lashes it colours. Their pictures count from
    // 1, so mascara 2 shows picture 1 and mascara 5 shows picture 4.
    for (int position = 2; position <= kLastPlainMascara; ++position) {
        Tool* mascara = _toolBar->getTool(kMascaraPage, position);
        if (auto* logic = mascara ? mascara->getLogic<Logic_10_Type>() : nullptr) {
            logic->setType(type);
            mascara->updateUseImg(formatText("makeup/eyelash/%d/%d.png", 1, position - 1));
        }
    }
}

// Pearls

void MakeUpScene::toolPrecentCallback(Tool* tool, float share) {
    // A share of exactly 0.3 pays. Clearing the flag first also keeps logicDone from paying for
    // the same tool.
    if (share >= kPayingShare) {
        tool->setPrecentEnable(false);
        coinLayer->addCoinWithAction(1, tool->getReponsePos(), true);
    }
}

// Hints

void MakeUpScene::showPrompt() {
    Tool* first = _toolBar->getTool(kHairPage, 1);
    // The exchange runs before the test for the tool, so the request is spent even when there is
    // no first tool, and one request shows the hand at most once.
    if (!std::exchange(promptPending, false) || !first) {
        return;
    }
    if (Node* hand = GXHelper::getInstance()->loadRunVLBAction("res/click.vlb", "click", true)) {
        hand->setAnchorPoint({0.5f, 0.5f});
        // The hand is a child of the tool, so this is the middle in the tool's own space.
        hand->setPosition(first->getContentSize().center());
        first->addChild(hand, Tool::kUseZ + 1, kPromptName);
    }
}

void MakeUpScene::removePrompt() {
    if (Tool* first = _toolBar->getTool(kHairPage, 1)) {
        first->removeChildByName(kPromptName);
    }
}

void MakeUpScene::showPageHint(const char* picture, Vec2 place) {
    // Both hint pictures share one name, so at most one stands at a time and the other methods can
    // find it without knowing which it is.
    _contentLayer->removeChildByName(kPageHintName);
    Sprite* hint = Sprite::create(picture);
    hint->setScale(kPageHintScale);
    hint->setPosition(salon::overTable(place));
    hint->runAction(act::forever(act::sequence(act::blink(1, 3), act::delay(3))));
    _contentLayer->addChild(hint, kPageHintZ, kPageHintName);
}
