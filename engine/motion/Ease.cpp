/*
 * Computes easing curves and looks them up by name. Each curve is written once, in its slow-start
 * form, by easeIn(). operator() turns that form around for Out and joins two halves of it for
 * InOut, so a new curve needs a case there and, to be used from data, a row in the table of
 * fromName().
 */
#include "engine/motion/Ease.h"

#include "engine/core/Geometry.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

/// Four ever lower parabolas, each landing on 1.
float bounceOut(float t) {
    // The landings lie at 1, 2, 2.5 and 2.75: half a hop of width 1, then whole hops of widths 1,
    // 0.5 and 0.25.
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    const auto hop = [x](float middle, float halfWidth) {
        // Gives 1 at middle ± halfWidth and dips to 1 - halfWidth² between, so the second hop
        // falls back to 0.75 and the third to 0.9375.
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1) {
        return hop(0, 1);
    }
    if (x < 2) {
        return hop(1.5f, 0.5f);
    }
    return x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

/// The slow-start form of each curve; the other two sides are its mirror images.
float easeIn(Ease::Curve curve, float parameter, float t) {
    constexpr float kTenPercentOvershoot = 1.70158f;
    // The ends are returned, not computed, and progress outside 0 to 1 passes unbent, so pow()
    // gets no negative base.
    if (t <= 0 || t >= 1) {
        return t;
    }
    switch (curve) {
    case Ease::Curve::Linear:
        break;
    case Ease::Curve::Power:
        return std::pow(t, parameter);
    case Ease::Curve::Sine:
        return 1 - std::cos(t * kPi / 2);
    case Ease::Curve::Exponential:
        // Starts from 0 exactly: a thousandth of a long move would show as a jump.
        return (std::exp2(10 * t) - 1) / (std::exp2(10.f) - 1);
    case Ease::Curve::Back:
        // Dips to about -0.1 near t = 0.42 before it climbs to 1.
        return t * t * ((kTenPercentOvershoot + 1) * t - kTenPercentOvershoot);
    case Ease::Curve::Elastic:
        // The swing grows from about a thousandth to 1, and the cosine is 1 at t = 1. The period
        // is a divisor, so it must not be 0.
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / parameter);
    case Ease::Curve::Bounce:
        return 1 - bounceOut(1 - t);
    }
    return t;
}

} // namespace

float Ease::operator()(float progress) const {
    const auto in = [this](float t) { return easeIn(curve, parameter, t); };
    if (side == Side::In) {
        return in(progress);
    }
    if (side == Side::Out) {
        return 1 - in(1 - progress);
    }
    // With Power 2, 0.25 gives in(0.5) / 2 = 0.125 and 0.75 gives 0.875; the halves meet at 0.5.
    return progress < 0.5f ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
}

std::optional<Ease> Ease::fromName(std::string_view name) {
    struct Family {
        std::string_view name;
        Curve curve;
        float parameter = 0;
    };
    static constexpr Family kFamilies[] = {{"quad", Curve::Power, 2}, {"cubic", Curve::Power, 3},
                                           {"sine", Curve::Sine},     {"expo", Curve::Exponential},
                                           {"back", Curve::Back},     {"elastic", Curve::Elastic, 0.3f},
                                           {"bounce", Curve::Bounce}};
    static constexpr std::pair<std::string_view, Side> kSides[] = {
        {"-in", Side::In}, {"-out", Side::Out}, {"-in-out", Side::InOut}};

    if (name == "linear") {
        return Ease{};
    }
    for (const Family& family : kFamilies) {
        for (const auto& [suffix, side] : kSides) {
            // The whole remainder must match, so "quad-in-out" is not taken for "quad-in", and
            // "quad" alone finds nothing.
            if (name.starts_with(family.name) && name.substr(family.name.size()) == suffix) {
                return Ease{family.curve, side, family.parameter};
            }
        }
    }
    return std::nullopt;
}

} // namespace engine
