#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Node.h"

namespace engine {

class RenderTarget;
class TimedAction;

/// Shows its subtree as any node does until a page turn begins. From then on it shows a picture of what
/// lay inside its content size, on a grid that is peeled away from the bottom right corner.
class GridNode : public Node {
public:
    static GridNode* create(Size size);

    /// A node that is shown on the page. If it is a child too, it is still drawn only once.
    void setTarget(Node* target) { _target = target; }
    Node* getTarget() const { return _target; }

    /// The picture is taken when the node is next drawn.
    void beginPageTurn(int columns, int rows);
    /// From 0, flat, to 1, gone.
    void setPageTurn(float progress) { _progress = progress; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

protected:
    void render(Renderer& renderer, const Affine& toWorld) override;

private:
    void takePicture(Renderer& renderer);
    Vertex bend(Vec2 fractions) const;

    Handle<Node> _target;
    Handle<RenderTarget> _picture;
    /// The corners of the grid's cells as fractions of the page, four to a cell. Empty before a turn.
    std::vector<Vec2> _corners;
    std::vector<Vertex> _vertices;
    float _progress = 0;
};

namespace act {

/// Turns the page of a GridNode, which shows nothing afterwards.
TimedAction* pageTurn(float seconds, int columns, int rows);

} // namespace act

} // namespace engine
