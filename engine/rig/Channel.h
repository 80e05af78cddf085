#pragma once

#include "engine/rig/BoneTree.h"

#include <glm/vec4.hpp>

#include <functional>
#include <vector>

namespace engine {

/// Up to four numbers that change with time, from key to key or along a wave.
class Channel {
public:
    using Numbers = glm::vec4;
    using KeyReader = std::function<Numbers(const Value& key)>;

    /// Reads a list of keys. A null value gives an empty channel.
    static Channel readKeys(RigReader& reader, const Value& list, const KeyReader& readKey);
    /// Also takes a wave, which swings about zero.
    static Channel readKeysOrWave(RigReader& reader, const Value& value, const KeyReader& readKey);

    bool isEmpty() const { return _keys.empty() && !_wave; }
    /// The time of the last key, or the wave's period.
    float duration() const;
    /// Zeros for an empty channel.
    Numbers valueAt(float time) const;
    /// The value of the key in force, for channels whose values cannot be mixed. Needs a key.
    Numbers heldValueAt(float time) const { return keyAt(time)->value; }

private:
    /// How the way from one key to the next is travelled.
    struct Curve {
        enum class Kind { Linear, Stepped, Bezier };
        Kind kind = Kind::Linear;
        Vec2 firstHandle{};
        Vec2 secondHandle{};

        static Curve read(RigReader& reader, const Value& value);
        float progressAt(float fraction) const;
    };
    struct Key {
        float time;
        Numbers value;
        Curve curve;
    };
    struct Wave {
        Numbers amplitude;
        float period;
        float delay;
    };

    std::vector<Key>::const_iterator keyAt(float time) const;

    std::vector<Key> _keys;
    std::optional<Wave> _wave;
};

/// How one animation moves one bone, as differences from its placement at rest.
struct BoneMotion {
    std::size_t bone = 0;
    Channel translate;
    Channel rotate;
    Channel scale;

    static BoneMotion read(RigReader& reader, std::size_t bone, const Value& channels);

    float duration() const;
    /// Adds the share `weight` of the motion to the bone's entry in `pose`.
    void addTo(std::span<Placement> pose, const BoneTree& bones, float time, float weight) const;
};

/// How far an animation has been played.
struct Playhead {
    float duration = 0;
    bool loops = false;
    float time = 0;
    bool finished = false;

    /// True when this step ended a pass.
    bool advance(float seconds);
};

} // namespace engine
