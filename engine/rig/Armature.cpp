/*
 * Builds a node from shared armature data and poses its bones as a movement plays. `init` finds
 * the data, makes each bone with its displays and puts them at rest. After that `update` moves the
 * playhead, and `poseBones` works out the whole pose anew and hands each bone its transform. The
 * bones are listed twice, in drawing order for rendering and in data order for posing. Since the
 * displays are not children, stage changes, clean-up and drawing are passed on to them here.
 */
#include "engine/rig/Armature.h"

#include "engine/core/Log.h"
#include "engine/rig/ArmatureLibrary.h"
#include "engine/rig/BoneSprite.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {

// Null only when a picture is named but does not load. A display without a picture still gets a
// sprite, so that the display indices keep matching the data.
BoneSprite* createSkin(const ArmatureData::Display& display) {
    auto* skin = make<BoneSprite>();
    if (!display.picture.empty() && !skin->setImage(display.picture)) {
        return nullptr;
    }
    skin->setAnchorPoint(display.anchor);
    skin->setOpacity(display.opacity);
    skin->setPlacementOnBone(display.placement);
    return skin;
}

std::vector<std::size_t> drawingOrder(const ArmatureData& data) {
    std::vector<std::size_t> order(data.looks.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, so that each bone still finds its data. Equal z keeps the order of the data:
    // z values of 0, -1, 0 give the order 1, 0, 2.
    std::ranges::stable_sort(order, {}, [&data](std::size_t index) { return data.looks[index].z; });
    return order;
}

} // namespace

Armature* Armature::create(std::string_view name) {
    return engine::create<Armature>(name);
}

bool Armature::init(std::string_view name) {
    // Holding the data keeps it alive when the library drops its file. `_movement` points into it.
    _data = armatureLibrary().find(name);
    if (!_data) {
        return false;
    }
    setName(std::string(name));
    // Sized beforehand, because the bones arrive in drawing order and each is written at its data
    // index.
    _bonesByIndex.resize(_data->bones.size());
    for (const std::size_t index : drawingOrder(*_data)) {
        if (!addBone(index)) {
            return false;
        }
    }
    poseBones();
    // An autoplay that fails makes the whole armature fail. Through `create`, its start is
    // reported before a listener can be set.
    return _data->autoplay.empty() || play(_data->autoplay);
}

bool Armature::addBone(std::size_t index) {
    auto* bone = make<Bone>(this, _data->bones[index]);
    const ArmatureData::Look& look = _data->looks[index];
    int displayIndex = 0;
    for (const ArmatureData::Display& display : look.displays) {
        BoneSprite* skin = createSkin(display);
        if (!skin) {
            return false;
        }
        bone->addDisplay(skin, displayIndex++);
    }
    bone->showDisplay(look.firstDisplay);
    _bones.emplace_back(bone);
    // A plain pointer will do, as the handle in `_bones` keeps the bone alive.
    _bonesByIndex[index] = bone;
    return true;
}

Bone* Armature::getBone(std::string_view name) const {
    const auto index = _data->bones.find(name);
    return index ? _bonesByIndex[*index] : nullptr;
}

bool Armature::play(std::string_view movement, std::optional<bool> loop) {
    const auto found = _data->movements.find(movement);
    // Checked before anything changes, so an unknown name leaves the present movement running.
    if (found == _data->movements.end()) {
        logError("Armature \"%s\" has no movement \"%s\"", getName().c_str(), std::string(movement).c_str());
        return false;
    }
    _movement = &found->second;
    _playhead = {_movement->duration, loop.value_or(_movement->loops)};
    // Posed before the report, so that the listener finds the bones in the first pose of the
    // movement.
    poseBones();
    report(MovementEvent::Start);
    return true;
}

void Armature::stop() {
    _movement = nullptr;
    poseBones();
}

void Armature::update(float seconds) {
    // A finished movement stays set, so its last pose holds until `play` or `stop`.
    if (!_movement || _playhead.finished) {
        return;
    }
    const bool passEnded = _playhead.advance(seconds);
    poseBones();
    // Comes last, because the listener may call `play` or `stop` and so replace the movement and
    // the playhead.
    if (passEnded) {
        report(_playhead.loops ? MovementEvent::LoopComplete : MovementEvent::Complete);
    }
}

void Armature::poseBones() {
    // Starting from rest each time keeps the motions from piling up from frame to frame.
    _data->bones.rest(_pose);
    if (_movement) {
        for (const ArmatureData::Part& part : _movement->parts) {
            part.motion.addTo(_pose, _data->bones, _playhead.time, 1);
            applyLook(part);
        }
    }
    _data->bones.solve(_pose, _transforms);
    for (std::size_t index = 0; index < _transforms.size(); ++index) {
        _bonesByIndex[index]->moveTo(_transforms[index]);
    }
}

void Armature::applyLook(const ArmatureData::Part& part) {
    Bone* bone = _bonesByIndex[part.motion.bone];
    // The display is switched first, so that the opacity goes to the one now shown.
    if (!part.display.isEmpty()) {
        bone->showDisplay(static_cast<int>(part.display.heldValueAt(_playhead.time).x));
    }
    if (Node* display = bone->getDisplayNode(); display && !part.opacity.isEmpty()) {
        display->setOpacity(toChannel(part.opacity.valueAt(_playhead.time).x));
    }
}

void Armature::report(MovementEvent event) {
    // A copy, because the listener may replace itself.
    if (const MovementListener listener = _listener) {
        // Needs a movement, which both callers make sure of. The name lives in the shared data, so
        // it stays valid even if the listener starts another movement.
        listener(this, event, _movement->name);
    }
}

void Armature::onEnterStage() {
    // The armature enters the stage before its displays and leaves it after them.
    Node::onEnterStage();
    scheduleUpdate();
    for (Bone* bone : _bones) {
        bone->setOnStage(true);
    }
}

void Armature::onExitStage() {
    for (Bone* bone : _bones) {
        bone->setOnStage(false);
    }
    Node::onExitStage();
}

void Armature::cleanUp() {
    for (Bone* bone : _bones) {
        bone->cleanUpDisplays();
    }
    Node::cleanUp();
}

void Armature::render(Renderer& renderer, const Affine& toWorld) {
    // Lowest z first, so later bones cover earlier ones.
    for (Bone* bone : _bones) {
        if (Node* display = bone->getDisplayNode()) {
            display->visit(renderer, toWorld);
        }
    }
}

} // namespace engine
