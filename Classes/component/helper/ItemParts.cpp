/*
 * Dresses an Armature or a skeleton by walking its numbered bones or slots from 1 and showing the
 * picture found for each. Both overloads share the picture lookup but hide differently: a bone
 * switches its display off, a slot turns transparent. Unused textures are removed once, after the
 * loop, when the new pictures have taken their places.
 */
#include "component/helper/ItemParts.h"

#include "depends/lqlibrary/spine/SpineUtils.h"
#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

std::string numbered(const std::string& prefix, int part) {
    return formatText("%s_%d", prefix.c_str(), part);
}

/// An item need not have every part, so a picture that is not there is not a missing file.
Texture* loadIfPresent(const std::string& path) {
    return files().exists(path) ? textures().load(path) : nullptr;
}

Texture* loadPicture(const std::string& prefix, int part) {
    Texture* picture = loadIfPresent(numbered(prefix, part) + ".png");
    // Only part 1 falls back to the plain name: "hat/3" tries "hat/3_1.png" and then "hat/3.png",
    // while part 2 tries "hat/3_2.png" alone.
    return !picture && part == 1 ? loadIfPresent(prefix + ".png") : picture;
}

void showOnBone(Bone& bone, Texture* picture) {
    // Brings back a bone hidden earlier and makes display 0 the one fetched below. A display that
    // is not a Sprite keeps its look.
    bone.showDisplay(0);
    if (auto* sprite = bone.getDisplayNode<Sprite>()) {
        sprite->setSpriteFrame(SpriteFrame::create(picture));
    }
}

} // namespace

void showItemParts(Armature& armature, const std::string& category, const std::string& picturePrefix,
                   bool hideMissing) {
    for (int part = 1; Bone* bone = armature.getBone(numbered(category, part)); ++part) {
        if (Texture* picture = loadPicture(picturePrefix, part)) {
            showOnBone(*bone, picture);
        } else if (hideMissing) {
            bone->showDisplay(Bone::kNoDisplay);
        }
    }
    textures().removeUnused();
}

void showItemParts(SkeletonNode& skeleton, const std::string& category, const std::string& picturePrefix,
                   bool hideMissing) {
    for (int part = 1; Slot* slot = skeleton.findSlot(numbered(category, part)); ++part) {
        if (Texture* picture = loadPicture(picturePrefix, part)) {
            // Undoes an earlier hiding, without which the new picture would stay invisible.
            slot->color.a = 1;
            SpineUtils::changeDisplay(&skeleton, slot->name, picture);
        } else if (hideMissing) {
            slot->color.a = 0;
        }
    }
    textures().removeUnused();
}
