/*
 * Plays a skeleton's animations on numbered tracks and draws the result as a scene node. Changes
 * to the tracks and the passing of time both end in poseBones, which rebuilds the pose from rest,
 * lets the tracks apply themselves and solves the bone transforms. Drawing and bone lookups read
 * those stored transforms, so they must be refreshed after any change to a track.
 */
#include "engine/rig/SkeletonNode.h"

#include "engine/core/Log.h"

namespace engine {

SkeletonNode* SkeletonNode::create(std::string_view jsonPath, std::string_view atlasPath, float scale) {
    return engine::create<SkeletonNode>(jsonPath, atlasPath, scale);
}

bool SkeletonNode::init(std::string_view jsonPath, std::string_view atlasPath, float scale) {
    _atlas = Atlas::load(atlasPath);
    // The atlas has to be loaded first, since reading the skins needs it.
    _skeleton = _atlas ? Skeleton::load(jsonPath, *_atlas) : nullptr;
    if (!_skeleton) {
        return false;
    }
    _skeletonToNode = Affine::scaling(Vec2(scale));
    // Fills the transforms, so that bones can be found and drawn before the first update.
    poseBones();
    return true;
}

bool SkeletonNode::setSkin(std::string_view name) {
    const Skin* skin = findSkin(name);
    if (skin) {
        // An unknown name leaves the present skin on.
        _skeleton->wear(skin);
    }
    return skin != nullptr;
}

std::optional<Vec2> SkeletonNode::findBonePosition(std::string_view name) const {
    const auto bone = _skeleton->bones.find(name);
    // This is the bone's origin in the node's space: at a scale of 0.5, a bone at (100, 40) in the
    // skeleton is found at (50, 20).
    return bone ? std::optional((_skeletonToNode * _transforms[*bone]).apply(Vec2())) : std::nullopt;
}

bool SkeletonNode::playAnimation(int track, std::string_view name, bool loop) {
    const SkeletonAnimation* animation = requireAnimation(name);
    if (animation) {
        trackAt(track).play(*animation, loop);
        // Poses at once, so a bone looked up right after the call is already where the new
        // animation puts it.
        poseBones();
    }
    return animation != nullptr;
}

bool SkeletonNode::queueAnimation(int track, std::string_view name, bool loop, float delay) {
    const SkeletonAnimation* animation = requireAnimation(name);
    if (animation) {
        trackAt(track).queue(*animation, loop, delay);
        poseBones();
    }
    return animation != nullptr;
}

bool SkeletonNode::setMix(std::string_view from, std::string_view to, float seconds) {
    const SkeletonAnimation* first = requireAnimation(from);
    // Both names are looked up before either result is tested, so two wrong names are both logged.
    const SkeletonAnimation* second = requireAnimation(to);
    if (first && second) {
        _mixes[{first, second}] = seconds;
    }
    return first && second;
}

void SkeletonNode::clearTrack(int track) {
    trackAt(track).clear();
    poseBones();
}

std::string_view SkeletonNode::getCurrentAnimation(int track) const {
    // Looks the track up without trackAt, which would create it. The returned name belongs to the
    // skeleton and must not outlive it.
    const auto found = _tracks.find(track);
    const SkeletonAnimation* animation = found == _tracks.end() ? nullptr : found->second.current();
    return animation ? animation->name : std::string_view();
}

void SkeletonNode::update(float seconds) {
    for (auto& [index, track] : _tracks) {
        track.advance(seconds);
    }
    poseBones();
}

void SkeletonNode::onEnterStage() {
    Node::onEnterStage();
    scheduleUpdate();
}

void SkeletonNode::render(Renderer& renderer, const Affine& toWorld) {
    const Affine skeletonToWorld = toWorld * _skeletonToNode;
    for (const Slot& slot : _skeleton->slots) {
        const Color4 color = vertexColor(slot);
        // A slot whose combined color is fully transparent is not drawn.
        if (slot.attachment && color.a > 0) {
            slot.attachment->draw(
                {renderer, _transforms, slot.bone, skeletonToWorld, slot.blend, color, getGlobalZOrder()});
        }
    }
}

const SkeletonAnimation* SkeletonNode::requireAnimation(std::string_view name) const {
    const SkeletonAnimation* animation = _skeleton->findAnimation(name);
    if (!animation) {
        logError("The skeleton has no animation \"%s\"", std::string(name).c_str());
    }
    return animation;
}

AnimationTrack& SkeletonNode::trackAt(int track) {
    // The track is built only if the number is new; otherwise the existing one is returned
    // untouched.
    return _tracks.try_emplace(track, *_skeleton, _mixes).first->second;
}

void SkeletonNode::poseBones() {
    // Bone motions are added to the pose, so without this reset they would pile up from frame to
    // frame.
    _skeleton->bones.rest(_pose);
    for (const auto& [index, track] : _tracks) {
        track.apply(_pose);
    }
    _skeleton->bones.solve(_pose, _transforms);
}

Color4 SkeletonNode::vertexColor(const Slot& slot) const {
    const Color4F node = toColor4F(withAlpha(getDisplayedColor(), getDisplayedOpacity()));
    const Color4F& own = slot.color;
    const Color4 tint = toColor4({own.r * node.r, own.g * node.g, own.b * node.b, own.a * node.a});
    // Premultiplied last, with the combined alpha: a slot and a node at half opacity give 0.25,
    // and the color is scaled by that.
    return premultiplied(tint.rgb(), tint.a);
}

} // namespace engine
