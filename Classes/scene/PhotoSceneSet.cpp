/*
 * Sets the photo stage and changes it to suit what is chosen from the panels. The companions and
 * the background are slots of one skeleton, shown through their alpha or a new picture, while the
 * doll is a separate, borrowed skeleton. Effects are emitters on the content layer: bubbles are
 * found again by name and stopped, hearts and stars are launched by a schedule that is cancelled
 * by its key. A companion or effect choice runs through all its alternatives, so picking one also
 * ends the one before. Without its skeleton, a choice of companion or background changes nothing
 * in it.
 */
#include "scene/PhotoScene.h"

#include "depends/lqlibrary/spine/SpineUtils.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/motion/Actions.h"
#include "engine/scene/ParticleEmitter.h"
#include "framework/ScreenGlobals.h"
#include "scene/Salon.h"

#include <span>

using namespace engine;

namespace {

constexpr int kFigureZ = 50;
constexpr int kEffectZ = 250;

constexpr Vec2 kSkeletonPlace{330, 480};
constexpr Vec2 kDollPlace{320, 0};
constexpr float kDollAsideX = 250;
constexpr float kDollScale = 0.95f;
constexpr float kStepSeconds = 0.5f;

/// By item number; the first is the studio's own.
constexpr std::array kBackgrounds{"bg/photo/3.png", "bg/photo/1.png", "bg/photo/2.png", "bg/photo/4.png"};
constexpr const char* kBackgroundSlot = "model/bg";

// Numbering starts at 1 because 0 is kNoItem, which matches none of these and so hides every
// companion or stops every effect. In kBackgrounds, 0 is an ordinary index.
enum CompanionItem { kBoyItem = 1, kGirlItem, kFishItem };
enum EffectItem { kBubblesItem = 1, kCornerBubblesItem, kHeartItem, kStarItem };

// The tracks must differ, since animateAlone tells the companions apart by track number when it
// clears the others. Slots are listed without the "model/" that showCompanion puts in front.
struct Companion {
    std::span<const char* const> slots;
    int track;
    /// May be null.
    const char* intro;
    const char* idle;
};

constexpr std::array kBoySlots{"boy_body", "boy_hair", "boy_hand", "boy_head", "boy_weiba"};
constexpr std::array kGirlSlots{"eye",        "eye1",       "eyeclose1", "eyeclose2",  "eyeline1",
                                "eyeline2",   "girl_body",  "hair1",     "girl_hair2", "girl_hand1",
                                "girl_hand2", "girl_hand3", "girl_head", "girl_weiba", "yanbai"};
constexpr std::array kFishSlots{"yu", "yu2", "yu3"};

constexpr Companion kBoy{kBoySlots, 0, "boy2", "boy1"};
constexpr Companion kGirl{kGirlSlots, 1, "girl2", "girl1"};
constexpr Companion kFish{kFishSlots, 2, nullptr, "fish"};
constexpr float kIntroMix = 0.35f;

// Degrees run counter-clockwise from the right: 270 would be straight down, and these lie 45 to
// either side of it.
constexpr float kDownRight = 315;
constexpr float kDownLeft = 225;

// A heart emitter travels for 2 x 3 = 6 seconds and a star emitter for 10 x 0.5 = 5, so with a
// launch every 0.1 seconds about 60 or 50 of them are under way at once.
constexpr float kLaunchInterval = 0.1f;
constexpr const char* kHeartKey = "launch_heart";
constexpr const char* kStarKey = "launch_star";

constexpr Vec2 kHeartCleft{326.49f, 702.05f};
constexpr Vec2 kHeartTip{326.49f, 239.5f};
// Control points only pull the curve towards them, so they may lie far outside the heart, even at
// a negative x.
constexpr std::array<Vec2, 2> kHeartLeftControls{{{95.27f, 910.19f}, {-135.95f, 432.23f}}};
constexpr std::array<Vec2, 2> kHeartRightControls{{{807, 424.52f}, {532.42f, 910.19f}}};
constexpr float kHeartSideSeconds = 3;

/// Clockwise, ending at the top, where the trail also starts.
constexpr std::array<Vec2, 10> kStarCorners{{
    {407.93f, 606.03f},
    {570.69f, 558.05f},
    {467.21f, 423.57f},
    {471.88f, 253.95f},
    {312, 310.8f},
    {152.12f, 253.95f},
    {156.79f, 423.57f},
    {53.31f, 558.05f},
    {216.07f, 606.03f},
    {312, 746},
}};
constexpr float kStarEdgeSeconds = 0.5f;

void setSlotAlpha(SkeletonNode& skeleton, const std::string& name, float alpha) {
    if (Slot* slot = skeleton.findSlot(name)) {
        slot->color.a = alpha;
    }
}

// The companion's own track is not cleared. When the same one is chosen again, its idle loop is
// still there, and the mix from idle to intro smooths that change.
void animateAlone(SkeletonNode& skeleton, const Companion& companion) {
    for (const int track : {kBoy.track, kGirl.track, kFish.track}) {
        if (track != companion.track) {
            skeleton.clearTrack(track);
        }
    }
    if (companion.intro) {
        skeleton.queueAnimation(companion.track, companion.intro, false);
        skeleton.setMix(companion.intro, companion.idle, kIntroMix);
        skeleton.setMix(companion.idle, companion.intro, kIntroMix);
    }
    skeleton.queueAnimation(companion.track, companion.idle, true);
}

// Hiding only changes the alpha. The animation of a hidden companion is cleared when another one
// is shown, so after kNoItem the last one goes on moving unseen.
void showCompanion(SkeletonNode* skeleton, const Companion& companion, bool hide, float alpha) {
    if (!skeleton) {
        return;
    }
    for (const char* slot : companion.slots) {
        setSlotAlpha(*skeleton, std::string("model/") + slot, alpha);
    }
    if (!hide) {
        animateAlone(*skeleton, companion);
    }
}

/// Null when the file does not load.
ParticleEmitter* addEmitter(Node& layer, const char* file, const char* name, Vec2 position) {
    ParticleEmitter* emitter = ParticleEmitter::create(file);
    if (emitter) {
        emitter->setPosition(position);
        emitter->setRemoveWhenFinished(true);
        layer.addChild(emitter, kEffectZ, name);
    }
    return emitter;
}

// Both corners use the same particle file, so the angle from the file is replaced to turn each
// stream inwards.
void addCornerBubbles(Node& layer, const char* name, BorderType side, float angle) {
    const Vec2 corner = LQVisibleRect::getPosition(0, 0, side, BorderType::Top);
    if (ParticleEmitter* bubbles = addEmitter(layer, "particle/bubble_2.plist", name, corner)) {
        bubbles->settings().angle.middle = angle;
    }
}

} // namespace

// Adds the distance between the two middles. If the screen's middle lies 80 to the right of the
// design's, {330, 480} becomes {410, 480}.
Vec2 PhotoScene::onSet(Vec2 point) {
    return point + LQVisibleRect::getCenterOfScene() - vellFramework::DESIGN_SIZE.center();
}

void PhotoScene::initPhotoSpine() {
    _photoSkeleton = SkeletonNode::create("animation/photo/skeleton.json", "animation/photo/skeleton.atlas");
    if (!_photoSkeleton) {
        return;
    }
    _photoSkeleton->setPosition(onSet(kSkeletonPlace));
    addToContentLayer(_photoSkeleton, kFigureZ);
    // The member must be set before these calls, which work through it. Passing true keeps any
    // animation from starting.
    isHideBoy(true, 0);
    isHideGirl(true, 0);
    isHideFish(true, 0);
}

void PhotoScene::initDressSpine() {
    _dollSkeleton = salon::borrowDoll();
    if (!_dollSkeleton) {
        return;
    }
    // The doll is shared with other screens, so her scale and position are set afresh here.
    _dollSkeleton->setScale(kDollScale);
    _dollSkeleton->setPosition(onSet(kDollPlace));
    addToContentLayer(_dollSkeleton, kFigureZ);
    _dollSkeleton->queueAnimation(0, "dress1", true);
}

// Companions

void PhotoScene::isHideBoy(bool hide, float alpha) {
    showCompanion(_photoSkeleton, kBoy, hide, alpha);
}

void PhotoScene::isHideGirl(bool hide, float alpha) {
    showCompanion(_photoSkeleton, kGirl, hide, alpha);
}

void PhotoScene::isHideFish(bool hide, float alpha) {
    showCompanion(_photoSkeleton, kFish, hide, alpha);
}

// For item 2 the boy and the fish get alpha 0, the girl gets alpha 1 and plays on track 1, and the
// doll steps aside to x 250. For the fish or kNoItem the doll goes back to x 320.
void PhotoScene::chooseCompanion(int item) {
    isHideBoy(item != kBoyItem, item == kBoyItem ? 1 : 0);
    isHideGirl(item != kGirlItem, item == kGirlItem ? 1 : 0);
    isHideFish(item != kFishItem, item == kFishItem ? 1 : 0);
    const bool needsRoom = item == kBoyItem || item == kGirlItem;
    moveDoll(needsRoom ? kDollAsideX : kDollPlace.x);
}

void PhotoScene::moveDoll(float x) {
    if (_dollSkeleton) {
        // She may still be on her way to the other place.
        _dollSkeleton->stopAllActions();
        _dollSkeleton->runAction(act::moveTo(kStepSeconds, onSet({x, kDollPlace.y})));
    }
}

// Backgrounds

void PhotoScene::chooseBackground(int item) {
    if (_photoSkeleton) {
        setSlotAlpha(*_photoSkeleton, kBackgroundSlot, 1);
        SpineUtils::changeDisplay(_photoSkeleton, kBackgroundSlot, kBackgrounds[item]);
    }
}

// Effects

void PhotoScene::chooseEffect(int item) {
    if (item == kBubblesItem) {
        // The flag is raised after the call, because initParticle1 adds nothing once it is set.
        // Choosing the same bubbles again thus leaves the running emitter alone. The corner
        // bubbles work alike.
        initParticle1();
        _isBubbleShown = true;
    } else {
        removeParticel1();
    }
    if (item == kCornerBubblesItem) {
        initParticle2();
        _isCornerBubbleShown = true;
    } else {
        removeParticel2();
    }
    if (item == kHeartItem) {
        schedule(kHeartKey, kLaunchInterval, std::bind_front(&PhotoScene::initParticle3, this));
    } else {
        removeParticle3();
    }
    if (item == kStarItem) {
        schedule(kStarKey, kLaunchInterval, std::bind_front(&PhotoScene::initParticle4, this));
    } else {
        removeParticle4();
    }
}

void PhotoScene::initParticle1() {
    if (!_isBubbleShown) {
        // Only x follows the middle of the screen. The bubbles start at y 0 of the layer, whatever
        // the screen's height.
        addEmitter(*_contentLayer, "particle/bubble_1.plist", "particle_1",
                   {LQVisibleRect::getCenterOfScene().x, 0});
    }
}

void PhotoScene::initParticle2() {
    if (!_isCornerBubbleShown) {
        addCornerBubbles(*_contentLayer, "particle_2", BorderType::Left, kDownRight);
        addCornerBubbles(*_contentLayer, "particle_2_2", BorderType::Right, kDownLeft);
    }
}

// Each launch draws the left side from the cleft down to the tip, then the right side back up, and
// removes itself. The emitters all share one name, so they are not stopped by it.
void PhotoScene::initParticle3(float) {
    Node* hearts = addEmitter(*_contentLayer, "particle/xin.plist", "particle_3", onSet(kHeartCleft));
    if (!hearts) {
        return;
    }
    const auto side = [](const std::array<Vec2, 2>& controls, Vec2 end) {
        return act::bezierTo(kHeartSideSeconds, onSet(controls[0]), onSet(controls[1]), onSet(end));
    };
    hearts->runAction(act::sequence(side(kHeartLeftControls, kHeartTip),
                                    side(kHeartRightControls, kHeartCleft), act::removeSelf()));
}

void PhotoScene::initParticle4(float) {
    ParticleEmitter* stars =
        addEmitter(*_contentLayer, "particle/tail.plist", "particle_4", onSet(kStarCorners.back()));
    if (!stars) {
        return;
    }
    stars->settings().angle.middle = 0;
    std::vector<TimedAction*> steps;
    // One step for each corner and one for the removal.
    steps.reserve(std::size(kStarCorners) + 1);
    for (const Vec2& corner : kStarCorners) {
        steps.push_back(act::moveTo(kStarEdgeSeconds, onSet(corner)));
    }
    steps.push_back(act::removeSelf());
    stars->runAction(act::sequenceOf(steps));
}

// At rate 0 no new particles appear, and the emitter goes by itself after the last one, as
// addEmitter asked. A name that is not found is ignored, so this may be called when nothing is
// running.
void PhotoScene::stopEmitter(std::string_view name) {
    if (auto* emitter = _contentLayer->getChildByName<ParticleEmitter>(name)) {
        emitter->settings().rate = 0;
        // While its last bubbles float away, it must not be mistaken for its successor.
        emitter->setName("");
    }
}

void PhotoScene::removeParticel1() {
    stopEmitter("particle_1");
    _isBubbleShown = false;
}

void PhotoScene::removeParticel2() {
    stopEmitter("particle_2");
    stopEmitter("particle_2_2");
    _isCornerBubbleShown = false;
}

// Only the launching ends here. Emitters already on their way finish the outline and remove
// themselves.
void PhotoScene::removeParticle3() {
    unschedule(kHeartKey);
}

void PhotoScene::removeParticle4() {
    unschedule(kStarKey);
}
