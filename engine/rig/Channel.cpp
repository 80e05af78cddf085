/*
 * Holds values that change over time, as keys joined by curves or as a sine wave, and uses them to
 * move bones. Bone channels are read as differences from a neutral value, so an absent channel
 * adds nothing and the shares of several animations can be summed onto the rest pose. Playhead
 * separately keeps the time at which an animation is sampled.
 */
#include "engine/rig/Channel.h"

#include "engine/rig/RigReader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

struct NamedCurve {
    std::string_view name;
    std::array<float, 4> handles;
};

constexpr std::array kNamedCurves{
    NamedCurve{"smooth", {0.37f, 0, 0.63f, 1}},
    NamedCurve{"in", {0.4f, 0, 1, 1}},
    NamedCurve{"out", {0, 0, 0.6f, 1}},
    NamedCurve{"overshoot", {0.3f, 1.5f, 0.6f, 1}},
};

constexpr int kBisectionSteps = 16;
constexpr float kShortestPeriod = 0.001f;

/// The cubic Bézier from (0, 0) to (1, 1).
Vec2 bezierAt(Vec2 firstHandle, Vec2 secondHandle, float t) {
    const float rest = 1 - t;
    // The start point is zero and drops out; the end point leaves t cubed. For "overshoot", t =
    // 0.5 gives x = 0.4625 and y = 1.0625, already past the next key's value.
    return 3 * rest * rest * t * firstHandle + 3 * rest * t * t * secondHandle + Vec2(t * t * t);
}

} // namespace

Channel::Curve Channel::Curve::read(RigReader& reader, const Value& value) {
    const auto bezier = [](std::span<const float> handles) {
        return Curve{Kind::Bezier, {handles[0], handles[1]}, {handles[2], handles[3]}};
    };
    if (value.isList()) {
        const std::vector<float> handles = reader.numbers(value);
        return reader.expect(handles.size() == 4, "a curve needs four numbers") ? bezier(handles) : Curve{};
    }
    const std::string name = value.asString("linear");
    if (const auto named = std::ranges::find(kNamedCurves, name, &NamedCurve::name);
        named != kNamedCurves.end()) {
        return bezier(named->handles);
    }
    if (name != "linear" && name != "stepped") {
        reader.fail("unknown curve \"" + name + '"');
    }
    return {name == "stepped" ? Kind::Stepped : Kind::Linear};
}

float Channel::Curve::progressAt(float fraction) const {
    if (kind != Kind::Bezier) {
        // A stepped curve stays at 0, which holds the earlier key's value until the next key's
        // time.
        return kind == Kind::Linear ? fraction : 0;
    }
    float low = 0;
    float high = 1;
    // Halves the range of t to find where the curve's x meets the fraction; the y there is the
    // progress. Sixteen halvings narrow t to 1/65536.
    for (int step = 0; step < kBisectionSteps; ++step) {
        const float middle = (low + high) / 2;
        (bezierAt(firstHandle, secondHandle, middle).x < fraction ? low : high) = middle;
    }
    return bezierAt(firstHandle, secondHandle, low).y;
}

Channel Channel::readKeys(RigReader& reader, const Value& list, const KeyReader& readKey) {
    Channel channel;
    for (const Value& key : reader.list(list)) {
        const float time = reader.number(key, "time");
        reader.expect(key.isDictionary(), "a key must be an object");
        // The duration is 0 while there are no keys, so this also rejects a negative first time.
        // Equal times are allowed and make a jump.
        reader.expect(time >= channel.duration(), "keys must be in order of time, from 0");
        channel._keys.push_back({time, readKey(key), Curve::read(reader, key["curve"])});
    }
    return channel;
}

Channel Channel::readKeysOrWave(RigReader& reader, const Value& value, const KeyReader& readKey) {
    if (!value.isDictionary()) {
        return readKeys(reader, value, readKey);
    }
    Channel channel;
    channel._wave = Wave{readKey(value), reader.number(value, "period"), reader.number(value, "delay")};
    // valueAt divides by the period, so zero must not get through.
    reader.expect(channel._wave->period >= kShortestPeriod, "a wave needs a period");
    return channel;
}

float Channel::duration() const {
    if (_wave) {
        return _wave->period;
    }
    return _keys.empty() ? 0 : _keys.back().time;
}

Channel::Numbers Channel::valueAt(float time) const {
    if (_wave) {
        // With a period of 2 and a delay of 0.5, the value is zero at 0.5 and reaches the full
        // amplitude at 1.
        return _wave->amplitude * std::sin(2 * kPi * (time - _wave->delay) / _wave->period);
    }
    if (_keys.empty()) {
        return Numbers(0);
    }
    const auto key = keyAt(time);
    const auto next = key + 1;
    // Before the first key and after the last the value is held. Past this test the next key is
    // strictly later than this one, so the division below cannot be by zero, even when keys share
    // a time.
    if (next == _keys.end() || time <= key->time) {
        return key->value;
    }
    const float fraction = (time - key->time) / (next->time - key->time);
    return glm::mix(key->value, next->value, key->curve.progressAt(fraction));
}

std::vector<Channel::Key>::const_iterator Channel::keyAt(float time) const {
    // With keys at 0, 1, 1 and 2, time 1 gives the second of the two equal keys. A time before the
    // first key gives the first key.
    const auto later = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    return later == _keys.begin() ? later : later - 1;
}

BoneMotion BoneMotion::read(RigReader& reader, std::size_t bone, const Value& channels) {
    const auto readPair = [&](std::string_view name, float neutral) {
        return Channel::readKeysOrWave(reader, channels[name], [&](const Value& key) {
            const Vec2 pair(reader.number(key, "x", neutral), reader.number(key, "y", neutral));
            // A scale of 1.5 is stored as 0.5, and an axis that is left out as 0. A wave's
            // amplitude is read the same way.
            return Channel::Numbers(pair - neutral, 0, 0);
        });
    };
    const auto readAngle = [&](const Value& key) { return Channel::Numbers(reader.angle(key, "angle")); };
    return {bone, readPair("translate", 0), Channel::readKeysOrWave(reader, channels["rotate"], readAngle),
            readPair("scale", 1)};
}

float BoneMotion::duration() const {
    return std::max({translate.duration(), rotate.duration(), scale.duration()});
}

void BoneMotion::addTo(std::span<Placement> pose, const BoneTree& bones, float time, float weight) const {
    Placement& placement = pose[bone];
    placement.position += weight * Vec2(translate.valueAt(time));
    placement.rotation += weight * rotate.valueAt(time).x;
    // The difference is a share of the scale at rest, not of the pose so far, so animations do not
    // multiply one another. A rest scale of 2 and a key of 1.5 give 2 + 2 * 0.5 = 3 at full
    // weight.
    placement.scale += weight * bones[bone].scale * Vec2(scale.valueAt(time));
}

bool Playhead::advance(float seconds) {
    if (finished) {
        return false;
    }
    time += seconds;
    if (time < duration) {
        return false;
    }
    // A loop without length finishes at once, which also keeps zero out of fmod.
    finished = !loops || duration <= 0;
    // A loop keeps what ran over: with a duration of 1, going from 0.9 by 0.3 lands on 0.2.
    time = finished ? duration : std::fmod(time, duration);
    return true;
}

} // namespace engine
