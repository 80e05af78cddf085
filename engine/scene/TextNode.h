#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {

/// A node that shows a UTF-8 text, anchored at its centre. Its content size follows the text.
class TextNode : public Node {
public:
    TextNode() { setAnchorPoint({0.5f, 0.5f}); }

    void setText(std::string text);
    const std::string& getText() const { return _text; }

protected:
    virtual void layOut() = 0;

private:
    std::string _text;
};

} // namespace engine
