/*
 * Lets a finger cut a picture in two. touchBegan accepts a touch that lands on the sprite,
 * touchEnded turns the drag into a line, and createChip clears the pixels on either side of that
 * line in two copies of the picture. leaveChip then puts each copy into the parent as a sprite of
 * its own, before the original leaves.
 */
#include "scene/miniGame/FruitGame/FruitSprite.h"

#include "framework/ShowView.h"
#include "scene/miniGame/TouchHooks.h"

using namespace engine;

namespace {

/// A drag must be longer than this to cut.
constexpr float kLongestTap = 10;
/// Stands in for the run of an upright cut, whose slope would be infinite.
constexpr double kUprightRun = 0.1;
constexpr float kChipOffset = 200;

} // namespace

FruitSprite* FruitSprite::create(std::string_view path) {
    return createWith<FruitSprite>(&FruitSprite::initWithFile, path);
}

bool FruitSprite::initWithFile(std::string_view path) {
    if (!Sprite::initWithFile(path)) {
        return false;
    }
    sourceImage = Image::load(path).value_or(Image());
    touchListener = hookTouches(this);
    return true;
}

bool FruitSprite::touchBegan(Touch& touch) {
    if (!getParent() || !getParent()->isVisibleInTree()) {
        return false;
    }
    Rect box = getBoundingBox();
    box.origin = getParent()->convertToWorldSpace(box.origin);
    if (!box.contains(touch.getLocation())) {
        return false;
    }
    // A touched picture stops moving, even if the drag turns out too short to cut it.
    stopAllActions();
    return true;
}

void FruitSprite::touchEnded(Touch& touch) {
    const Vec2 from = convertToNodeSpace(touch.getStartLocation());
    const Vec2 to = convertToNodeSpace(touch.getLocation());
    if (glm::distance(from, to) > kLongestTap) {
        // A drag from (20, 30) to (60, 110) gives k = 2 and c = -10, so createChip cuts row 50 at
        // column 30. An upright drag at x = 50 that rises by 100 gets k = 1000, and its cut drifts
        // by only 0.1 of a column over that height.
        const double run = to.x == from.x ? kUprightRun : to.x - from.x;
        const double k = (to.y - from.y) / run;
        createChip(static_cast<float>(k), static_cast<float>(from.y - from.x * k));
    }
}

void FruitSprite::createChip(float k, float c) {
    Image left = sourceImage;
    Image right = sourceImage;
    for (int row = 0; row < sourceImage.getHeight(); ++row) {
        // A level cut puts this at infinity, to one side above the line and to the other below it.
        const float cutColumn = (row - c) / k;
        for (int column = 0; column < sourceImage.getWidth(); ++column) {
            (column > cutColumn ? left : right).setPixel(column, row, kTransparent);
        }
    }
    // The removal comes last, because leaveChip takes the parent and the position from this
    // sprite.
    leaveChip(left, -kChipOffset);
    leaveChip(right, kChipOffset);
    removeFromParent();
}

void FruitSprite::leaveChip(const Image& pixels, float offsetY) {
    Sprite* chip = Sprite::createWithTexture(Texture::create(pixels));
    if (chip && getParent()) {
        chip->setPosition(getPosition() + Vec2(0, offsetY));
        chip->setFlippedY(true);
        getParent()->addChild(chip, kTopZOrder);
    }
}
