#pragma once

#include "framework/FindView.h"

#include <limits>

/// The local z-order of what lies over everything else in its parent.
inline constexpr int kTopZOrder = std::numeric_limits<int>::max();
/// That of a pop-up that is added to the running scene itself.
inline constexpr int kScenePopUpZOrder = kTopZOrder - 10;

// These do nothing when the layout lacks the node.

inline void showView(engine::Node* root, std::string_view name, bool visible) {
    if (auto* view = findView<engine::Node>(root, name)) {
        view->setVisible(visible);
    }
}

inline void enableView(engine::Node* root, std::string_view name, bool enabled) {
    if (auto* widget = findView<engine::ui::Widget>(root, name)) {
        widget->setEnabled(enabled);
    }
}

template <class Label>
void showText(engine::Node* root, std::string_view name, const std::string& text) {
    if (auto* label = findView<Label>(root, name)) {
        label->setText(text);
    }
}
