/*
 * Turns numbers from the shared randomSource into chances, whole numbers, decimals and
 * identifiers. Each of them goes through drawBelow, which gives 0 up to one less than a count.
 */
#include "component/helper/GXHelper.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace {

constexpr int kPercent = 100;
constexpr int kLetters = 26;

bool isOrdered(double min, double max) {
    return logAssert(min <= max, "最小值大于最大值错误");
}

/// From 0 to `count` - 1, for a count of any size.
int drawBelow(double count) {
    // The count is cut to the largest int first, because converting a bigger double to int is
    // undefined.
    return randomSource().below(static_cast<int>(std::fmin(count, std::numeric_limits<int>::max())));
}

} // namespace

// The draw runs from 1 to 100, so 0.25 succeeds on 1 to 25, 0 never succeeds and 1 always does.
bool GXHelper::percentToDo(float probability) {
    // Dividing the draw, because some probabilities fall just short of their whole percent when multiplied.
    return static_cast<float>(randomI(1, kPercent)) / kPercent <= probability;
}

int GXHelper::randomI(int min, int max) {
    // Starting from 1.0 makes the sum a double, so a wide range cannot overflow int. From 3 to 5
    // the count is 3.
    return isOrdered(min, max) ? min + drawBelow(1.0 + max - min) : min;
}

float GXHelper::randomF(float min, float max, float decimals) {
    if (!isOrdered(min, max)) {
        return min;
    }
    const float stepsPerUnit = std::pow(10.f, decimals);
    const int step = drawBelow(max * stepsPerUnit - min * stepsPerUnit + stepsPerUnit);
    return (static_cast<float>(step) + min * stepsPerUnit) / stepsPerUnit;
}

std::string GXHelper::randomUUID(bool lowerCase) {
    std::string identifier = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
    for (char& character : identifier) {
        if (character != '-') {
            character = static_cast<char>((lowerCase ? 'a' : 'A') + drawBelow(kLetters));
        }
    }
    return identifier;
}
