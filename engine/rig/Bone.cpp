/*
 * Keeps a bone's displays and makes the one being shown follow the bone. Moving the bone, adding a
 * display and choosing another all end in `placeDisplay`, which lets a `BoneSprite` follow by
 * itself and gives other nodes an additional transform. Stage changes go to the whole list, shown
 * or not.
 */
#include "engine/rig/Bone.h"

#include "engine/rig/Armature.h"
#include "engine/rig/BoneSprite.h"

namespace engine {

namespace {

/// A display is no child, so its bone tells it of the stage, which its actions need in order to run.
void moveOnOrOffStage(Node& display, bool onStage) {
    // A display that has a parent is left alone, and so is one that is already in the wanted
    // state, so repeated calls do not enter or leave twice.
    if (display.getParent() || display.isOnStage() == onStage) {
        return;
    }
    if (onStage) {
        display.onEnterStage();
    } else {
        display.onExitStage();
    }
}

} // namespace

Bone::Bone(Armature* armature, BoneData data) : _armature(armature), _data(std::move(data)) {}

Armature* Bone::getArmature() const {
    return _armature;
}

void Bone::addDisplay(Node* display, int index) {
    if (!display) {
        return;
    }
    // The size is signed here, so a negative index compares correctly and appends.
    Handle<Node>& place =
        index >= 0 && index < std::ssize(_displays) ? _displays[index] : _displays.emplace_back();
    Node* replaced = std::exchange(place, display);
    if (auto* skin = dynamic_cast<BoneSprite*>(display)) {
        const auto* replacedSkin = dynamic_cast<BoneSprite*>(replaced);
        skin->_bone = this;
        skin->setPlacementOnBone((replacedSkin ? replacedSkin : skin)->getPlacementOnBone());
    }
    if (replaced && replaced != display) {
        moveOnOrOffStage(*replaced, false);
    }
    moveOnOrOffStage(*display, _onStage);
    placeDisplay();
}

void Bone::showDisplay(int index) {
    // Keeps `_displayIndex` either at `kNoDisplay` or inside the list, which `getDisplayNode`
    // relies on when it indexes without a check.
    if (index >= kNoDisplay && index < std::ssize(_displays)) {
        _displayIndex = index;
        // `moveTo` places just the display being shown, so one that was hidden may have missed
        // moves and must catch up now.
        placeDisplay();
    }
}

Node* Bone::getDisplayNode() const {
    return _displayIndex == kNoDisplay ? nullptr : _displays[_displayIndex].get();
}

void Bone::setBlend(Blend blend) {
    for (Node* display : _displays) {
        if (auto* sprite = dynamic_cast<Sprite*>(display)) {
            sprite->setBlend(blend);
        }
    }
}

void Bone::moveTo(const Affine& toArmature) {
    if (toArmature != _toArmature) {
        _toArmature = toArmature;
        placeDisplay();
    }
}

void Bone::placeDisplay() {
    if (auto* skin = getDisplayNode<BoneSprite>()) {
        skin->followBone();
    } else if (Node* display = getDisplayNode()) {
        display->setAdditionalTransform(aboutAnchor(*display, _toArmature));
    }
}

Affine Bone::aboutAnchor(const Node& display, const Affine& transform) {
    const Vec2 anchor = display.getAnchorPoint() * display.getContentSize().toVec2();
    // Read from right to left: the anchor goes to the origin, is transformed, and is shifted back.
    // An anchor of (10, 5) on a bone at (100, 0) ends up at (110, 5).
    return Affine::translation(anchor) * transform * Affine::translation(-anchor);
}

void Bone::setOnStage(bool onStage) {
    // Set before the loop, so that a display added while the others hear the news is given the new
    // state by `addDisplay`.
    _onStage = onStage;
    // By index, because a display may change the list when it hears the news.
    for (std::size_t index = 0; index < _displays.size(); ++index) {
        moveOnOrOffStage(*_displays[index], onStage);
    }
}

void Bone::cleanUpDisplays() {
    for (Node* display : _displays) {
        display->cleanUp();
    }
}

} // namespace engine
