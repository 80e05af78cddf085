/*
 * Turns a card by squeezing one picture to zero width and then widening the other. The public
 * flips record the new state first and leave the animation to flipFromTo, which needs both
 * pictures to be set.
 */
#include "scene/miniGame/MemoryCard/Card.h"

#include "engine/core/CallIfSet.h"
#include "engine/motion/Actions.h"

using namespace engine;

namespace {

constexpr float kHalfTurnSeconds = 0.125f;

} // namespace

void Card::flipToBack(Done done) {
    if (std::exchange(_state, CardState::Back) != CardState::Back) {
        flipFromTo(_frontImage, _backImage, std::move(done));
    }
}

void Card::flipToFront(Done done) {
    if (std::exchange(_state, CardState::Front) != CardState::Front) {
        flipFromTo(_backImage, _frontImage, std::move(done));
    }
}

void Card::flipFromTo(Node* from, Node* to, Done done) {
    if (!from || !to) {
        return;
    }
    // A flip can interrupt another, so both pictures are first put into their starting pose.
    // Stopping their actions also drops the interrupted flip's callback, which then never runs.
    from->stopAllActions();
    from->setVisible(true);
    from->setScaleX(1);
    to->stopAllActions();
    to->setVisible(false);
    to->setScaleX(0);

    // The second picture waits out the first one's 0.125 seconds, so `done` comes after 0.25
    // seconds.
    from->runAction(act::sequence(act::scaleTo(kHalfTurnSeconds, 0, 1), act::hide()));
    to->runAction(act::sequence(act::delay(kHalfTurnSeconds), act::show(),
                                act::scaleTo(kHalfTurnSeconds, 1, 1),
                                act::call([done = std::move(done)] { callIfSet(done); })));
}

void Card::setBackImage(Node* image) {
    if (image) {
        replaceImage(_backImage, image);
        setContentSize(image->getContentSize());
    }
}

void Card::setFrontImage(Node* image) {
    if (image) {
        replaceImage(_frontImage, image);
        image->setVisible(false);
    }
}

void Card::replaceImage(Handle<Node>& side, Node* image) {
    removeChild(side);
    side = image;
    image->setCascadesOpacity(true);
    addChild(image);
}
