/*
 * Turns strokes into marks on a nail's canvas. `touchDown` sets the canvas to paint or erase and
 * `touchMove` draws in that mode, so each stroke has to begin with `touchDown` when both logics
 * work on one canvas. With powder enabled, a move stamps a sprite at intervals instead of drawing
 * a line.
 */
#include "component/effect/NailLogic.h"

#include "depends/component/smearnode/support/SmearMath.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"

using namespace engine;

namespace {

/// The distance between two dabs of glitter, as a share of their width.
constexpr float kPowderSpacing = 0.5f;
constexpr int kFullTurn = 360;

} // namespace

const ClassBootLoader<NailLogic_1> NailLogic_1::NailLogic_1gd{"NailLogic_1"};
const ClassBootLoader<NailRemoverLogic_1> NailRemoverLogic_1::NailRemoverLogic_1gd{"NailRemoverLogic_1"};

void NailLogic_1::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (_smearClipping) {
        _smearClipping->setPaintType(SmearNode::PAINT);
    }
}

void NailLogic_1::touchMove(Vec2 previous, Vec2 current) {
    OperateLogic::touchMove(previous, current);
    if (_powderEnable) {
        powderDraw(previous, current);
    } else if (_smearClipping) {
        _smearClipping->draw(previous, current);
    }
}

void NailLogic_1::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    setPowder(Sprite::create(formatText("nail/bling/%ld.png", index)));
}

void NailLogic_1::powderDraw(Vec2 from, Vec2 to) {
    if (!_powder || !_smearClipping) {
        return;
    }
    // A sprite 40 wide at scale 0.5 is stamped every 40 * 0.5 * 0.5 = 10 units.
    const float step = _powder->getContentSize().width * kPowderSpacing * _powder->getScaleX();
    _smearClipping->begin();
    for (Vec2 point : smearMath::interpolate(from, to, step)) {
        // Points that have no place on the canvas are skipped, and the rest of the move goes on.
        if (const auto local = _smearClipping->findOnCanvas(point)) {
            // One sprite serves for all dabs, so each gets a random turn to look different.
            _powder->setRotation(static_cast<float>(randomSource().below(kFullTurn)));
            _powder->setPosition(*local);
            _smearClipping->drawNode(*_powder);
        }
    }
    _smearClipping->end();
}

void NailRemoverLogic_1::touchDown(Vec2) {
    if (_smearClipping) {
        _smearClipping->setPaintType(SmearNode::ERASE);
    }
}

void NailRemoverLogic_1::touchMove(Vec2 previous, Vec2 current) {
    if (_smearClipping) {
        _smearClipping->draw(previous, current);
    }
}
