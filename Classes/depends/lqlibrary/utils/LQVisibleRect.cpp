/*
 * Fits a design area of fixed size into the screen and turns design coordinates into visible ones.
 * `setupVisibleRect` has to run first: it fills the shared `design` values and sets the director's
 * visible size, which the other functions read. The plain position functions measure a distance
 * from a named edge of the visible area. The `Adapted` ones instead shift a design point by the
 * margin around the centred design area.
 */
#include "depends/lqlibrary/utils/LQVisibleRect.h"

#include "engine/scene/Director.h"

#include <algorithm>

using namespace engine;

namespace {

// `realDesignSize` is the whole viewport in design units, and `offset` is the margin on each side
// of the centred design area. The defaults give no margin and a scale of 1.
struct DesignValues {
    Size frameSize;
    Size designSize;
    Size realDesignSize;
    Vec2 offset{0, 0};
    float realScale = 1;
};

DesignValues design;

bool has(BorderType flags, BorderType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

/// The rules that x and y share.
struct Axis {
    // 0 picks x and 1 picks y out of a `Vec2`.
    int index;
    BorderType lowEdge;
    BorderType highEdge;

    /// Where the anchor of a box goes that is `distance` from the edge that the flags name.
    float place(float distance, BorderType flags, Size size = {}, Vec2 anchor = {0, 0}) const {
        const float length = size.toVec2()[index];
        // Tested first, so this flag wins over the edges and leaves the size and the anchor out.
        if (has(flags, BorderType::Offset)) {
            return distance + design.offset[index];
        }
        if (has(flags, lowEdge)) {
            // A box 100 long with anchor 0.5 and distance 10 gets its anchor at 60, which puts its
            // low edge at 10.
            return distance + length * anchor[index];
        }
        if (has(flags, highEdge)) {
            // In a visible length of 1000, the same box gets 1000 - 10 - 50 = 940, so its high
            // edge ends at 990, 10 from the border.
            return director().getVisibleSize().toVec2()[index] - distance - length * (1 - anchor[index]);
        }
        return distance;
    }

    /// A point has no side to put at the low edge, so that flag does not hide the high edge's.
    float placePoint(float distance, BorderType flags) const {
        // With both edge flags and distance 10 in a length of 1000, the point lands at 990, while
        // `place` alone would stop at the low edge and give 10.
        return place(distance, static_cast<BorderType>(static_cast<int>(flags) & ~static_cast<int>(lowEdge)));
    }
};

constexpr Axis kHorizontal{0, BorderType::Left, BorderType::Right};
constexpr Axis kVertical{1, BorderType::Bottom, BorderType::Top};

} // namespace

void LQVisibleRect::setupVisibleRect(float designWidth, float designHeight) {
    design.designSize = {designWidth, designHeight};
    design.frameSize = director().getViewport().size;
    // The smaller ratio lets the whole design area fit. A viewport of 2000 x 1280 and a design of
    // 800 x 640 give ratios 2.5 and 2, so the scale is 2, the real design size 1000 x 640 and the
    // offset (100, 0). Both design lengths must be above zero, as they are divisors.
    const float scale =
        std::min(design.frameSize.width / designWidth, design.frameSize.height / designHeight);
    design.realScale = 1 / scale;
    design.realDesignSize = design.frameSize / scale;
    design.offset = design.realDesignSize.center() - design.designSize.center();
    // The edge placement and `getMoveRect` read the size from the director, so it has to match
    // `realDesignSize`.
    director().setVisibleSize(design.realDesignSize);
}

void LQVisibleRect::forgetVisibleRect() {
    // Resets the stored values alone; the director keeps its visible size.
    design = {};
}

void LQVisibleRect::setPosition(Node* node, float x, float y, BorderType horizontal, BorderType vertical) {
    if (!node) {
        return;
    }
    const Size size = node->getContentSize();
    const Vec2 anchor = node->getAnchorPoint();
    node->setPosition(kHorizontal.place(x, horizontal, size, anchor),
                      kVertical.place(y, vertical, size, anchor));
}

void LQVisibleRect::setPosition(Node* node, Vec2 point, BorderType horizontal, BorderType vertical) {
    setPosition(node, point.x, point.y, horizontal, vertical);
}

Vec2 LQVisibleRect::getPosition(float x, float y, BorderType horizontal, BorderType vertical) {
    return {kHorizontal.placePoint(x, horizontal), kVertical.placePoint(y, vertical)};
}

void LQVisibleRect::getPosition(std::vector<Vec2>& points, BorderType horizontal, BorderType vertical) {
    // Overwrites the points, so a second call would measure from the already converted values.
    for (Vec2& point : points) {
        point = getPosition(point.x, point.y, horizontal, vertical);
    }
}

Vec2 LQVisibleRect::getPositionAdapted(Vec2 point, BorderType horizontal, BorderType vertical) {
    // Counts the margins to add: none at the low edge, one for the centre, two at the high edge.
    // With a margin of 100, x = 50 becomes 50, 150 or 250. If both flags are set, Left wins here
    // but Top wins below.
    const float across = has(horizontal, BorderType::Left) ? 0 : has(horizontal, BorderType::Right) ? 2 : 1;
    const float up = has(vertical, BorderType::Top) ? 2 : has(vertical, BorderType::Bottom) ? 0 : 1;
    return point + design.offset * Vec2(across, up);
}

void LQVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType horizontal,
                                       BorderType vertical) {
    for (Vec2& point : points) {
        point = getPositionAdapted(point, horizontal, vertical);
    }
}

void LQVisibleRect::setPositionAdapted(Node* node, float x, float y, BorderType horizontal,
                                       BorderType vertical) {
    setPositionAdapted(node, Vec2(x, y), horizontal, vertical);
}

void LQVisibleRect::setPositionAdapted(Node* node, Vec2 point, BorderType horizontal, BorderType vertical) {
    if (node) {
        node->setPosition(getPositionAdapted(point, horizontal, vertical));
    }
}

Rect LQVisibleRect::getRectAdapted(float x, float y, float width, float height, BorderType horizontal,
                                   BorderType vertical) {
    return getRectAdapted(Rect(x, y, width, height), horizontal, vertical);
}

Rect LQVisibleRect::getRectAdapted(const Rect& rect, BorderType horizontal, BorderType vertical) {
    // Moves the origin and keeps the size, as design and visible coordinates share the same unit.
    return {getPositionAdapted(rect.origin, horizontal, vertical), rect.size};
}

void LQVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType horizontal, BorderType vertical) {
    for (Rect& rect : rects) {
        rect = getRectAdapted(rect, horizontal, vertical);
    }
}

Vec2 LQVisibleRect::getCenterOfScene() {
    return director().getVisibleSize().center();
}

// Gives the range in which the anchor may move while the node stays fully visible. The last two
// values are the highest x and y, not a width and height. In 1000 x 640, a node of 100 x 40 with
// anchor 0.5 gives 50, 20, 950, 620. The node must not be null.
Rect LQVisibleRect::getMoveRect(const Node* node) {
    const Vec2 size = node->getContentSize().toVec2();
    const Vec2 lowest = size * node->getAnchorPoint();
    const Vec2 highest = director().getVisibleSize().toVec2() - (size - lowest);
    return {lowest.x, lowest.y, highest.x, highest.y};
}

// The viewport size as it was at the last setup; a later change does not show until setup runs
// again.
Size LQVisibleRect::getFrameSize() {
    return design.frameSize;
}

Size LQVisibleRect::getDesignSize() {
    return design.designSize;
}

Vec2 LQVisibleRect::getDesignCenter() {
    return design.designSize.center();
}

Size LQVisibleRect::getRealDesignSize() {
    return design.realDesignSize;
}

// Design units per viewport unit, the inverse of the fitting scale: 0.5 when the design is drawn
// at twice its size.
float LQVisibleRect::getRealDesignScale() {
    return design.realScale;
}

Vec2 LQVisibleRect::getDesignOffset() {
    return design.offset;
}
