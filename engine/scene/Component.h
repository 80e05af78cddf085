#pragma once

#include "engine/core/Object.h"

#include <string>

namespace engine {

/// Named data that rides on a node, such as the sound that a layout gives a button.
class Component : public Object {
public:
    explicit Component(std::string name) : _name(std::move(name)) {}

    const std::string& getName() const { return _name; }

private:
    std::string _name;
};

} // namespace engine
