#pragma once

#include "engine/render/Blend.h"
#include "engine/rig/BoneTree.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature;

/// One bone of an armature, with its list of displays, of which it shows one or none.
///
/// A display is a `BoneSprite`, or any other node: a custom display. A custom display has no parent, so its
/// world is the armature's space. Its anchor lies on the bone, and its own position, scale and rotation act
/// on the result, about the armature's origin. The bone calls its `setAdditionalTransform` on every move.
class Bone : public Object {
public:
    static constexpr int kNoDisplay = -1;

    Bone(Armature* armature, BoneData data);

    const std::string& getName() const { return _data.name; }
    /// The bone at rest, in its parent's space.
    const BoneData& getData() const { return _data; }
    /// Null once the armature is gone.
    Armature* getArmature() const;
    const Affine& getNodeToArmatureTransform() const { return _toArmature; }

    /// Puts a node in the list, in place of the display at `index`; an index outside the list appends it. A
    /// `BoneSprite` takes over the placement of the one it replaces. The display index does not change.
    void addDisplay(Node* display, int index);
    /// Takes `kNoDisplay` too. An index that the list lacks changes nothing.
    void showDisplay(int index);
    int getDisplayIndex() const { return _displayIndex; }

    /// The display being shown; null when there is none.
    Node* getDisplayNode() const;
    /// The same, giving null for a display of another kind.
    template <class T>
    T* getDisplayNode() const {
        return dynamic_cast<T*>(getDisplayNode());
    }

    /// Sets the blending of the displays that are sprites.
    void setBlend(Blend blend);

private:
    friend class Armature;
    friend class BoneSprite;

    /// The additional transform that makes `transform` act about the anchor of `display`.
    static Affine aboutAnchor(const Node& display, const Affine& transform);

    void moveTo(const Affine& toArmature);
    void placeDisplay();
    void setOnStage(bool onStage);
    void cleanUpDisplays();

    Weak<Armature> _armature;
    BoneData _data;
    Affine _toArmature;
    std::vector<Handle<Node>> _displays;
    int _displayIndex = kNoDisplay;
    bool _onStage = false;
};

} // namespace engine
