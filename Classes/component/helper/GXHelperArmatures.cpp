/*
 * Works on the bones of an Armature: finds one by name, swaps, hides or shows its display, lays a
 * touch area over it, and plays movements one after another. The bone functions look the bone up
 * first and stop if there is none. The movement functions share one queue for the whole program:
 * startMovementChain fills it and sets the listener, and each completion then starts the next
 * name. Starting a second chain replaces whatever the first still had pending, even on another
 * armature.
 */
#include "component/helper/GXHelper.h"
#include "engine/core/Log.h"
#include "engine/rig/Armature.h"
#include "engine/rig/BoneSprite.h"

using namespace engine;

namespace {

// The names in pending are still to be played, in order. The one in current was started last and
// has already left pending.
struct MovementChain {
    std::vector<std::string> pending;
    std::string current;
};

MovementChain& movementChain() {
    static MovementChain chain;
    return chain;
}

// Needs a non-empty queue, because front() on an empty vector is undefined. The name is copied out
// before the erase, which would destroy or overwrite the element.
void playNextMovement(Armature& armature) {
    MovementChain& chain = movementChain();
    const std::string next = chain.pending.front();
    chain.pending.erase(chain.pending.begin());
    chain.current = next;
    armature.play(next);
}

// With "a" playing and "b" pending, the Complete of "a" starts "b" and empties the queue. The next
// event, of whatever kind, then finds nothing pending and takes the listener off.
void followMovementChain(Armature* armature, MovementEvent event, const std::string& movement) {
    MovementChain& chain = movementChain();
    logDebug("%s = %s, t = %d, size = %d", movement.c_str(), chain.current.c_str(), static_cast<int>(event),
             static_cast<int>(chain.pending.size()));
    if (chain.pending.empty()) {
        armature->setMovementListener({});
        chain.current.clear();
    } else if (event == MovementEvent::Complete && movement == chain.current) {
        // Other event kinds, and completions of a movement that the chain did not start last, do
        // not use up a name.
        playNextMovement(*armature);
    }
}

Bone* findBone(const Armature* armature, std::string_view name) {
    if (!armature) {
        logError("Armature can not be nullptr!");
        return nullptr;
    }
    return armature->getBone(name);
}

void setDisplayOpacity(const Bone& bone, std::uint8_t opacity) {
    if (Node* display = bone.getDisplayNode()) {
        display->setOpacity(opacity);
    }
}

void replaceFirstDisplay(Bone& bone, Node* display) {
    bone.addDisplay(display, 0);
    bone.showDisplay(0);
}

} // namespace

void GXHelper::addBoneEvent(Node* parent, Armature* armature, const std::string& boneName,
                            NodeCallback callback) {
    const Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!logAssert(bone, "The Bone is nullptr")) {
        return;
    }
    const Node* display = bone->getDisplayNode();
    if (!parent || !display) {
        return;
    }
    Node* proxy = Node::create();
    proxy->setName(boneName);
    proxy->setAnchorPoint({0.5f, 0.5f});
    proxy->setContentSize(display->getContentSize());
    // The centre in world space fits the proxy's middle anchor, but setPosition counts in the
    // parent's space, so the two must coincide. It is taken once: the proxy does not follow the
    // bone afterwards.
    proxy->setPosition(display->convertToWorldSpace(display->getContentSize().center()));
    proxy->setScale(bone->getData().scale.x, bone->getData().scale.y);
    parent->addChild(proxy);
    addNodeEvent(proxy, std::move(callback), true);
}

void GXHelper::setBonesBlendFuncAlpha(Armature* armature) {
    if (!armature) {
        return;
    }
    for (Bone* bone : armature->getBones()) {
        bone->setBlend(kBlendPremultiplied);
    }
}

void GXHelper::changeBoneSkin(Armature* armature, std::string_view boneName, std::string_view picture) {
    changeBoneSkin(armature, boneName, Sprite::create(picture));
}

void GXHelper::changeBoneSkin(Armature* armature, std::string_view boneName, Sprite* sprite) {
    Bone* bone = logAssert(armature, "The Armature is nullptr") ? armature->getBone(boneName) : nullptr;
    if (!bone) {
        return;
    }
    // Selected first, so that getDisplayNode below finds display 0 and not whatever was showing.
    // With a null sprite this is all that happens.
    bone->showDisplay(0);
    if (!sprite) {
        return;
    }
    // A BoneSprite stays in place and takes over only the frame; any other display is replaced by
    // the sprite itself.
    if (auto* skin = bone->getDisplayNode<BoneSprite>()) {
        skin->setSpriteFrame(sprite->getSpriteFrame());
    } else {
        replaceFirstDisplay(*bone, sprite);
    }
}

void GXHelper::hideBone(Armature* armature, std::string_view boneName) {
    if (Bone* bone = findBone(armature, boneName)) {
        // Must come before the display is switched off, since the opacity is set through the node
        // on display.
        setDisplayOpacity(*bone, 0);
        bone->showDisplay(Bone::kNoDisplay);
    }
}

void GXHelper::showBone(Armature* armature, std::string_view boneName) {
    if (Bone* bone = findBone(armature, boneName)) {
        // A negative index becomes display 0, while a bone that shows a later display keeps it.
        // The opacity follows, once there is a node to set it on.
        bone->showDisplay(std::max(bone->getDisplayIndex(), 0));
        setDisplayOpacity(*bone, kOpaque);
    }
}

void GXHelper::changeSkinWithScale(Armature* armature, std::string_view boneName, Node* node, float scale) {
    if (Bone* bone = findBone(armature, boneName); bone && node) {
        // For a bone at (100, 40) and a scale of 0.75 the node goes to (25, 10); at scale 1 it
        // goes to (0, 0). The scale serves this offset alone and is not applied to the node.
        node->setPosition(bone->getData().position * (1 - scale));
        replaceFirstDisplay(*bone, node);
    }
}

void GXHelper::startMovementChain(Armature* armature, const std::string& first,
                                  std::initializer_list<const char*> further) {
    if (!armature) {
        return;
    }
    std::vector<std::string>& pending = movementChain().pending;
    pending = {first};
    // Names after kSequenceEnd are ignored. Without the marker, find gives the end of the list and
    // all names are taken.
    pending.insert(pending.end(), further.begin(), std::ranges::find(further, +kSequenceEnd));
    // Set before the first movement starts, so that none of its events is missed.
    armature->setMovementListener(followMovementChain);
    playNextMovement(*armature);
}
