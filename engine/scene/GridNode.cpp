#include "engine/scene/GridNode.h"

#include "engine/motion/Actions.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMostCellsASide = 100;
/// The page rolls around a cylinder that lies across this direction and travels against it.
const Vec2 kTowardsLiftedCorner = glm::normalize(Vec2(2, -1));
/// The cylinder's radius, as a share of the way it travels over the page.
constexpr float kRollRadius = 0.09f;
/// The brightness of the page where it stands on edge, and where it lies on its back.
constexpr float kEdgeBrightness = 0.6f;
constexpr float kBackBrightness = 0.85f;

float brightnessAt(float rolledRadians) {
    const float facing = std::cos(rolledRadians);
    return glm::mix(kEdgeBrightness, facing > 0 ? 1 : kBackBrightness, std::abs(facing));
}

} // namespace

GridNode* GridNode::create(Size size) {
    auto* grid = make<GridNode>();
    grid->setContentSize(size);
    return grid;
}

void GridNode::beginPageTurn(int columns, int rows) {
    const glm::ivec2 counts = glm::clamp(glm::ivec2(columns, rows), 1, kMostCellsASide);
    std::vector<Vec2> cells;
    cells.reserve(counts.x * counts.y);
    for (int index = 0; index < counts.x * counts.y; ++index) {
        cells.emplace_back(index % counts.x, index / counts.x);
    }
    // There is no depth buffer: what is lifted first lies on top, so it is drawn last.
    const Vec2 cellSize = getContentSize().toVec2() / Vec2(counts);
    std::ranges::stable_sort(cells, {},
                             [&](Vec2 cell) { return glm::dot(cell * cellSize, kTowardsLiftedCorner); });

    _corners.clear();
    for (const Vec2& cell : cells) {
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            _corners.push_back((cell + corner) / Vec2(counts));
        }
    }
    _picture = nullptr;
    _progress = 0;
}

void GridNode::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (_corners.empty() || !isVisible()) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    if (!_picture) {
        takePicture(renderer);
    }
    if (!_picture || _progress >= 1) {
        return;
    }
    _vertices.clear();
    for (const Vec2& corner : _corners) {
        _vertices.push_back(bend(corner));
    }
    renderer.drawQuads({.texture = _picture->getTexture(), .globalZ = getGlobalZOrder()}, _vertices,
                       parentToWorld * getNodeToParentTransform());
}

void GridNode::render(Renderer& renderer, const Affine& toWorld) {
    if (_target && _target->getParent() != this) {
        _target->visit(renderer, toWorld);
    }
}

void GridNode::takePicture(Renderer& renderer) {
    const Vec2 points = getContentSize().toVec2();
    const glm::ivec2 pixels(glm::round(points * renderer.getPixelsPerPoint()));
    _picture = RenderTarget::create(pixels.x, pixels.y);
    if (_picture) {
        renderer.beginTarget(*_picture);
        renderSubtree(renderer, Affine::scaling(Vec2(pixels) / points));
        renderer.endTarget();
    }
}

Vertex GridNode::bend(Vec2 fractions) const {
    const Size page = getContentSize();
    const float first = glm::dot(Vec2(page.width, 0), kTowardsLiftedCorner);
    const float last = glm::dot(Vec2(0, page.height), kTowardsLiftedCorner);
    const float radius = (first - last) * kRollRadius;
    const float axis = glm::mix(first, last - radius, _progress);

    const Vec2 place = fractions * page.toVec2();
    const float pastAxis = std::max(glm::dot(place, kTowardsLiftedCorner) - axis, 0.f);
    const float rolled = std::min(pastAxis / radius, kPi);
    const float lyingOnBack = pastAxis - rolled * radius;
    const float pulledBack = pastAxis - radius * std::sin(rolled) + lyingOnBack;
    const std::uint8_t light = toChannel(kOpaque * brightnessAt(rolled));
    return {place - kTowardsLiftedCorner * pulledBack, fractions, {light, light, light, kOpaque}};
}

TimedAction* act::pageTurn(float seconds, int columns, int rows) {
    const auto begin = [columns, rows](Node* node) {
        if (auto* grid = dynamic_cast<GridNode*>(node)) {
            grid->beginPageTurn(columns, rows);
        }
    };
    const auto turn = [](Node& node, float progress) {
        if (auto* grid = dynamic_cast<GridNode*>(&node)) {
            grid->setPageTurn(progress);
        }
    };
    return sequence(callWithNode(begin), tween(seconds, turn));
}

} // namespace engine
