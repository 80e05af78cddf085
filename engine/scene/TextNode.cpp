/*
 * Stores a changed text before calling layOut(); an equal one does nothing.
 */
#include "engine/scene/TextNode.h"

namespace engine {

void TextNode::setText(std::string text) {
    if (text != _text) {
        _text = std::move(text);
        layOut();
    }
}

} // namespace engine
