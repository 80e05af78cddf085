/*
 * Turns a property list into ParticleSettings. Each entry's name is looked up in a table that ties
 * it to a member, to the reader chosen by that member's type and to a phrase for the error
 * message; afterwards the texture is located. The first fault ends the load and the half-filled
 * settings are dropped, which is why readers may overwrite their target even when they fail.
 * Members without an entry keep their defaults.
 */
#include "engine/scene/ParticleSettings.h"

#include "engine/core/Log.h"
#include "engine/files/Files.h"
#include "engine/files/PropertyList.h"
#include "engine/files/TextParsing.h"

#include <functional>
#include <map>

namespace engine {
namespace {

// Each `read` answers whether the value is of the kind that its target needs.

bool read(const Value& value, bool& target) {
    target = value.asBool();
    return value.type() == Value::Type::Bool;
}

bool read(const Value& value, std::string& target) {
    target = value.asString();
    return value.isString();
}

bool read(const Value& value, float& target) {
    const auto number = parseNumber(value.asString());
    target = static_cast<float>(number.value_or(0));
    return number.has_value();
}

// The range is that of the particle count, the one int among the keys. Another int setting would
// get the same limits.
bool read(const Value& value, int& count) {
    count = value.asInt();
    return count >= 1 && count <= ParticleSettings::kMaxCount;
}

bool read(const Value& value, Vec2& target) {
    const auto point = parsePoint(value.asString());
    target = point.value_or(Vec2());
    return point.has_value();
}

bool read(const Value& value, Color4F& target) {
    const auto color = parseColor(value.asString());
    target = toColor4F(color.value_or(Color4{}));
    return color.has_value();
}

bool read(const Value& value, Spread& target) {
    const std::string text = value.asString();
    const std::size_t tilde = text.find('~');
    // A plain number means no variance, even where the default has one: an angle of "90" is
    // exactly 90, not 90 give or take 180. "90 ~ 30" gives 60 to 120.
    target.variance = 0;
    return read(text.substr(0, tilde), target.middle) &&
           (tilde == std::string::npos || read(text.substr(tilde + 1), target.variance));
}

bool read(const Value& value, std::vector<Color4F>& target) {
    // Drops the default colour, which would otherwise stay in the palette beside those from the
    // file.
    target.clear();
    // A single colour is treated as a list of one.
    for (const Value& color : value.isList() ? value.asList() : Value::List{value}) {
        if (!read(color, target.emplace_back())) {
            return false;
        }
    }
    return !target.empty();
}

template <class Target>
bool read(const Value& value, std::optional<Target>& target) {
    // The optional is filled before reading, so it holds a value even after a failure.
    return read(value, target.emplace());
}

struct Key {
    // The member's type selects the `read` overload at compile time, and std::function hides that
    // type, so that keys for different kinds of members fit in one map. An optional member goes
    // through the template above to the reader of its inner type.
    template <class Member>
    Key(Member ParticleSettings::*member, const char* kind)
        : readInto(
              [member](const Value& value, ParticleSettings& into) { return read(value, into.*member); }),
          expected(kind) {}

    std::function<bool(const Value&, ParticleSettings&)> readInto;
    // Kept as a bare pointer, so it must outlive the key; the table passes string literals.
    const char* expected;
};

const Key* findKey(const std::string& name) {
    using Settings = ParticleSettings;
    constexpr auto kNumber = "a number";
    constexpr auto kSpread = "a number or \"middle ~ variance\"";
    constexpr auto kPoint = "\"{x, y}\"";
    constexpr auto kColor = "\"#RRGGBB\" or \"#RRGGBBAA\"";
    constexpr auto kTruth = "<true/> or <false/>";
    // Built on the first call and kept, so the pointers handed out stay valid. A new setting needs
    // a line here, or its key is refused as unknown. The limits in the text for "count" must
    // follow kMaxCount. There is no key for `burst`, which is derived from the duration.
    static const std::map<std::string, Key> kKeys{
        {"texture", {&Settings::texture, "a path"}},
        {"duration", {&Settings::duration, kNumber}},
        {"count", {&Settings::count, "a number from 1 to 10000"}},
        {"rate", {&Settings::rate, kNumber}},
        {"life", {&Settings::life, kSpread}},
        {"area", {&Settings::area, kPoint}},
        {"angle", {&Settings::angle, kSpread}},
        {"speed", {&Settings::speed, kSpread}},
        {"gravity", {&Settings::gravity, kPoint}},
        {"drag", {&Settings::drag, kNumber}},
        {"radialAcceleration", {&Settings::radialAcceleration, kSpread}},
        {"tangentialAcceleration", {&Settings::tangentialAcceleration, kSpread}},
        {"sway", {&Settings::sway, kSpread}},
        {"swayPeriod", {&Settings::swayPeriod, kNumber}},
        {"attached", {&Settings::attached, kTruth}},
        {"startSize", {&Settings::startSize, kSpread}},
        {"endSize", {&Settings::endSize, kSpread}},
        {"rotation", {&Settings::rotation, kSpread}},
        {"spin", {&Settings::spin, kSpread}},
        {"startColor", {&Settings::startColors, kColor}},
        {"startColorVariance", {&Settings::startColorVariance, kColor}},
        {"endColor", {&Settings::endColor, kColor}},
        {"endColorVariance", {&Settings::endColorVariance, kColor}},
        {"fadeIn", {&Settings::fadeIn, kNumber}},
        {"fadeOut", {&Settings::fadeOut, kNumber}},
        {"additive", {&Settings::additive, kTruth}},
    };
    const auto entry = kKeys.find(name);
    return entry == kKeys.end() ? nullptr : &entry->second;
}

/// The fault, or nothing.
std::optional<std::string> readKeys(const Value& list, ParticleSettings& settings) {
    for (const auto& [name, value] : list.asDictionary()) {
        const Key* key = findKey(name);
        if (!key) {
            return "unknown key \"" + name + '"';
        }
        if (!key->readInto(value, settings)) {
            return "expected " + std::string(key->expected) + " for \"" + name + '"';
        }
    }
    return std::nullopt;
}

/// The fault, or nothing.
std::optional<std::string> locateTexture(std::string_view plistPath, std::string& texture) {
    if (texture.empty()) {
        return std::nullopt;
    }
    // A texture beside the property list wins over one of the same name found elsewhere, and its
    // full path replaces the name. Otherwise the name stays as written, provided that it resolves.
    const std::string beside = folderOf(files().resolve(plistPath)) + texture;
    if (files().exists(beside)) {
        texture = beside;
    } else if (files().resolve(texture).empty()) {
        return "there is no texture \"" + texture + '"';
    }
    return std::nullopt;
}

} // namespace

std::optional<ParticleSettings> ParticleSettings::load(std::string_view plistPath) {
    const auto list = readPropertyList(plistPath);
    if (!list) {
        return std::nullopt;
    }
    ParticleSettings settings;
    auto fault = readKeys(*list, settings);
    if (!fault) {
        fault = locateTexture(plistPath, settings.texture);
    }
    if (fault) {
        logError("%s: %s", std::string(plistPath).c_str(), fault->c_str());
        return std::nullopt;
    }
    // A duration of 0 leaves no time to emit in, since the emitter needs elapsed time below it, so
    // it stands for a burst instead.
    settings.burst = settings.duration == 0;
    return settings;
}

ParticleSettings ParticleSettings::explosion() {
    ParticleSettings settings;
    // Set by hand, as the duration stays at its endless default here and only `load` derives the
    // flag.
    settings.burst = true;
    settings.count = 160;
    settings.life = {0.8f, 0.3f};
    // Speeds run from 150 to 650. The default angle, 90 give or take 180, already covers the full
    // circle.
    settings.speed = {400, 250};
    // Brakes hard: after half a second about 14% of the speed is left.
    settings.drag = 4;
    settings.startSize = {26, 12};
    settings.startColors = {{1, 0.7f, 0.3f, 1}};
    settings.fadeOut = 0.5f;
    return settings;
}

} // namespace engine
