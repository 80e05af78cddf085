#include "engine/scene/Camera.h"

#include "engine/scene/Component.h"

namespace engine {

namespace {

constexpr const char* kMaskComponent = "cameraMask";

/// So few nodes have a mask of their own that it is not worth a member of Node.
struct CameraMask : Component {
    CameraMask() : Component(kMaskComponent) {}

    Camera::Mask bits = Camera::kDefaultFlag;
};

CameraMask* findMask(const Node& node) {
    return dynamic_cast<CameraMask*>(node.getComponent(kMaskComponent));
}

} // namespace

void Camera::setMaskOf(Node& node, Mask mask) {
    if (!findMask(node)) {
        node.addComponent(make<CameraMask>());
    }
    findMask(node)->bits = mask;
}

Camera::Mask Camera::getMaskOf(const Node& node) {
    const CameraMask* mask = findMask(node);
    return mask ? mask->bits : kDefaultFlag;
}

} // namespace engine
