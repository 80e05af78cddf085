/*
 * Keeps one sprite and sets it up afresh for each use. The placing methods change that shared
 * sprite although they are const, and return a reference to it, so a result must be drawn before
 * the next one is asked for.
 */
#include "engine/ui/Face.h"

#include "engine/scene/NineSliceSprite.h"

namespace engine::ui {

void Face::setImage(std::string_view path) {
    _sprite = path.empty() ? nullptr : NineSliceSprite::create(path);
    if (_sprite) {
        // With the anchor in the bottom left corner, the position can be the origin of the area.
        _sprite->setAnchorPoint({0, 0});
    }
}

std::string Face::getImageName() const {
    return _sprite ? _sprite->getImageName() : std::string();
}

Size Face::getNaturalSize() const {
    // Taken from the texture, so stretching or cropping the sprite does not change it.
    return _sprite ? _sprite->getTexture()->getSize() : Size();
}

Node& Face::stretchedOver(const Rect& area) const {
    // Borders that meet, as on a circle that is stretched into a pill, still leave one texel between them.
    const Vec2 borders(_slice.left + _slice.right, _slice.top + _slice.bottom);
    // A picture 20 wide with borders of 10 and 10 gets a centre of 1 instead of 0.
    const Vec2 centre = glm::max(getNaturalSize().toVec2() - borders, 1.f);
    _sprite->setSliced(_slice != Margin());
    _sprite->setCapInsets({_slice.left, _slice.top, centre.x, centre.y});
    _sprite->setPosition(area.origin);
    _sprite->setContentSize(area.size);
    return *_sprite;
}

Node& Face::centredOn(Vec2 point) const {
    return stretchedOver({point - getNaturalSize().center(), getNaturalSize()});
}

Node& Face::croppedTo(const Rect& shares, Size whole) const {
    // Shares count from the bottom, texture rows from the top: the lowest quarter, 0 to 0.25,
    // becomes 0.75 to 1.
    const Rect fromTop(shares.minX(), 1 - shares.maxY(), shares.size.width, shares.size.height);
    _sprite->setTextureRect(Affine::scaling(getNaturalSize().toVec2()).apply(fromTop));
    return stretchedOver(Affine::scaling(whole.toVec2()).apply(shares));
}

} // namespace engine::ui
