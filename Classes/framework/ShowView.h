#pragma once

#include "framework/FindView.h"

#include <limits>

/// The local z-order of what lies over everything else in its parent.
inline constexpr int kTopZOrder = std::numeric_limits<int>::max();

// These two do nothing when the layout lacks the node.

inline void showView(engine::Node* root, std::string_view name, bool visible) {
    if (auto* view = findView<engine::Node>(root, name)) {
        view->setVisible(visible);
    }
}

template <class Label>
void showText(engine::Node* root, std::string_view name, const std::string& text) {
    if (auto* label = findView<Label>(root, name)) {
        label->setText(text);
    }
}
