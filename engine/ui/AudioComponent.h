#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine::ui {

/// A sound effect that a layout attaches to a node.
class AudioComponent : public Component {
public:
    AudioComponent(std::string name, std::string path) : Component(std::move(name)), _path(std::move(path)) {}

    const std::string& getPath() const { return _path; }
    void playEffect() const;

private:
    std::string _path;
};

} // namespace engine::ui
