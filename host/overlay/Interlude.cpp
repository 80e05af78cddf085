/*
 * Plays a short scene on the overlay's card. The constructor adds the parts from back to front,
 * each with its own actions, and starts a timer that closes with yes. The skip button closes with
 * no, and whichever comes first counts. The fish, the progress bar and the timer share one
 * duration; the clam and the bubbles have their own, which must fit into it.
 */
#include "host/overlay/Interlude.h"

#include "engine/motion/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace host {

namespace {

constexpr float kSeconds = 3;
constexpr Color4 kVeil{47, 27, 94, 215};

// Places in video_stage.svg, from its middle.
constexpr Vec2 kSkipPosition{244, 296};
constexpr Vec2 kHinge{0, -112};
constexpr Vec2 kClamPosition{0, -130};
constexpr Vec2 kPearlPosition{0, -62};
constexpr Vec2 kProgressStart{-210, -262};
constexpr Vec2 kFishStart{-105, 150};
constexpr Vec2 kFishWay{205, 10};

constexpr float kOpeningSeconds = 0.6f;
constexpr float kClosedLid = 0.25f;
constexpr int kDanceSteps = 2;
constexpr float kHopSeconds = 0.55f;
constexpr float kHopHeight = 55;
constexpr float kHopTilt = 12;
constexpr float kFishBob = 18;
constexpr int kFishStrokes = 4;
constexpr float kBubbleSeconds = 1.4f;
constexpr float kBubbleRise = 250;

struct Bubble {
    Vec2 start;
    float scale;
    float delay;
};
// The last bubble waits 1.6 seconds and rises for 1.4, so it fades out just as the 3 seconds end.
constexpr Bubble kBubbles[] = {
    {{-150, -150}, 0.9f, 0.0f}, {{140, -140}, 0.6f, 0.2f},  {{-90, -70}, 0.5f, 0.5f},
    {{110, -80}, 1.0f, 0.7f},   {{-130, -110}, 0.6f, 1.0f}, {{60, -40}, 0.5f, 1.2f},
    {{155, -160}, 0.8f, 1.4f},  {{-60, -40}, 0.8f, 1.6f},
};

// The jump covers no distance, so hops can be repeated without drifting. The tilt is absolute, so
// each hop starts from the tilt of the one before.
TimedAction* hop(float tilt) {
    return act::together(act::jumpBy(kHopSeconds, {}, kHopHeight, 1), act::rotateTo(kHopSeconds, tilt));
}

} // namespace

Interlude::Interlude() : Overlay(kVeil) {
    addPicture("host/video_stage.png", {});
    addFish();
    addClam();
    addBubbles();
    addProgress();
    addButton("host_skip", "host/skip.png", kSkipPosition, false);
    runAction(act::callAfter(kSeconds, [this] { close(true); }));
}

void Interlude::addClam() {
    Sprite* lid = addPicture("host/video_clam_lid.png", kHinge);
    // Anchored at its lower edge, the lid stays on the hinge while it stretches upwards.
    lid->setAnchorPoint({0.5f, 0});
    lid->setScaleY(kClosedLid);
    lid->runAction(act::eased(ease::backOut, act::scaleTo(kOpeningSeconds, 1)));

    addPicture("host/video_clam_base.png", kClamPosition);

    Sprite* pearl = addPicture("host/video_pearl.png", kHinge);
    pearl->setScale(0);
    TimedAction* emerge = act::together(act::eased(ease::backOut, act::scaleTo(kOpeningSeconds, 1)),
                                        act::moveTo(kOpeningSeconds, kPearlPosition));
    // Opening takes 0.6 seconds and two rounds of two hops take 2.2, so the dance is over at 2.8
    // of the 3 seconds.
    pearl->runAction(
        act::sequence(emerge, act::repeat(act::sequence(hop(kHopTilt), hop(-kHopTilt)), kDanceSteps)));
}

void Interlude::addFish() {
    addPicture("host/video_fish.png", kFishStart)
        ->runAction(act::tween(kSeconds, [](Node& fish, float progress) {
            // Four full waves from start to end. At 1/16 of the way the stroke is a quarter wave:
            // the fish is 18 above its line and level. The tilt follows the cosine, so it is
            // greatest where the fish crosses the line.
            const float stroke = 2 * kPi * kFishStrokes * progress;
            fish.setPosition(kFishStart + kFishWay * progress + Vec2(0, kFishBob * std::sin(stroke)));
            fish.setRotation(-kHopTilt * std::cos(stroke));
        }));
}

void Interlude::addBubbles() {
    for (const Bubble& plan : kBubbles) {
        Sprite* bubble = addPicture("host/video_bubble.png", plan.start);
        bubble->setScale(plan.scale);
        // Starts unseen, or the bubble would stand still in view during its delay.
        bubble->setOpacity(0);
        TimedAction* shimmer =
            act::sequence(act::fadeIn(kBubbleSeconds / 2), act::fadeOut(kBubbleSeconds / 2));
        bubble->runAction(act::sequence(
            act::delay(plan.delay), act::together(act::moveBy(kBubbleSeconds, {0, kBubbleRise}), shimmer)));
    }
}

void Interlude::addProgress() {
    Sprite* bar = addPicture("host/video_progress.png", kProgressStart);
    // Taken before the first cut, so that each length is worked out from the uncut picture.
    const Size whole = bar->getContentSize();
    bar->setAnchorPoint({0, 0.5f});
    // A pearl rides on the bar's cut end.
    Sprite* marker = addPicture("host/video_marker.png", kProgressStart);
    const auto show = [bar, marker, whole](Node&, float progress) {
        // Stays half a bar's height away from both ends: a bar of 400 by 20 would run from 10 to
        // 390.
        const float length = glm::mix(whole.height / 2, whole.width - whole.height / 2, progress);
        bar->setTextureRect({0, 0, length, whole.height});
        marker->setPositionX(kProgressStart.x + length);
    };
    // Sets the starting state at once, before the tween's first step, so that the full bar is not
    // seen.
    show(*this, 0);
    runAction(act::tween(kSeconds, show));
}

} // namespace host
