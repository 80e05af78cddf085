#pragma once

#include "engine/ui/Widget.h"

/// The first node of that name under `root`, if it is a T. A widget is also given the callback, if there is
/// one.
template <class T>
T* findView(engine::Node* root, std::string_view name,
            const engine::ui::Widget::TouchCallback& callback = {}) {
    T* found = root ? root->findByName<T>(name) : nullptr;
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(found); widget && callback) {
        widget->setTouchCallback(callback);
    }
    return found;
}

/// The name of the widget that a callback reports; empty when the sender is no node.
inline std::string nameOf(const engine::Object* sender) {
    const auto* node = dynamic_cast<const engine::Node*>(sender);
    return node ? node->getName() : std::string();
}
