/*
 * Mixes thin calls to the shared GXHelper with work done here: trimming text, keeping the launch
 * time, marking nodes and mapping points. Whatever starts from a screen point goes through
 * screenToWorld, which looks up the camera of the node concerned, so hit tests and captures agree
 * on where a node is seen. The captures collect nodes in a Capture, in drawing order from back to
 * front, and draw it last.
 */
#include "component/Utils/GameUtils.h"

#include "component/helper/Capture.h"
#include "component/helper/GXHelper.h"
#include "component/helper/Guidance.h"
#include "component/helper/ItemParts.h"
#include "engine/core/Log.h"
#include "engine/files/UserDefaults.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Camera.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kLaunchTimeKey = "key_launch_time";
constexpr const char* kWhiteSpace = " \t\n\v\f\r";

GXHelper& helper() {
    return *GXHelper::getInstance();
}

guidance::Corner topCorner(bool right) {
    return right ? guidance::Corner::TopRight : guidance::Corner::TopLeft;
}

void addNumberDot(Node& node, guidance::Corner corner) {
    if (Node* dot = helper().loadVLB("dot.vlb")) {
        // The mark is placed by the size of its icon, not of the whole layout; without an icon the
        // size counts as zero.
        const Node* icon = dot->findByName("dot_icon");
        guidance::attach(node, *dot, icon ? icon->getContentSize() : Size{}, corner);
    }
}

// When no camera looks at the node, the screen point is taken as a world point unchanged.
Vec2 screenToWorld(const Node* seenNode, Vec2 screenPoint) {
    const Camera* camera = GameUtils::getCameraOfNode(seenNode);
    return camera ? camera->convertToWorldSpace(screenPoint) : screenPoint;
}

} // namespace

// The delimiter is appended after the split, so it adds nothing to the pieces. From " a,b " and
// "," the pieces come from "a,b", and the caller is left with "a,b,", which a second call would
// split with that last comma in it.
std::vector<std::string> GameUtils::split(std::string& text, const std::string& delimiter) {
    std::vector<std::string> pieces = helper().split(trim(text), delimiter);
    text += delimiter;
    return pieces;
}

std::string GameUtils::trim(std::string& text) {
    // For text that is all white space the search gives npos, and the erase empties the string.
    text.erase(0, text.find_first_not_of(kWhiteSpace));
    // In "ab " the last other character is at 1, so the erase starts at 2. For an empty string
    // npos + 1 wraps to 0, which is a valid place to erase from.
    text.erase(text.find_last_not_of(kWhiteSpace) + 1);
    return text;
}

int GameUtils::randomI(int min, int max) {
    return helper().randomI(min, max);
}

float GameUtils::randomF(float min, float max, float decimals) {
    return helper().randomF(min, max, decimals);
}

std::int64_t GameUtils::currentTimeMillis() {
    return helper().currentTimeMillis();
}

std::int64_t GameUtils::getLaunchTime() {
    // The time is stored as a double, which holds whole milliseconds of this size exactly.
    return std::llround(std::trunc(userDefaults().getDouble(kLaunchTimeKey)));
}

void GameUtils::setLaunchTime() {
    userDefaults().setDouble(kLaunchTimeKey, static_cast<double>(currentTimeMillis()));
    userDefaults().flush();
}

void GameUtils::addGuidanceToNode(Node* node, bool rightCorner) {
    if (node && !node->getChildByTag(guidance::kTag)) {
        guidance::attachPulsing(*node, "content/public/guidance.png", topCorner(rightCorner));
    }
}

void GameUtils::addNumberGuidanceToNode(Node* node, int number, bool rightCorner) {
    if (node && !node->getChildByTag(guidance::kTag)) {
        addNumberDot(*node, topCorner(rightCorner));
    }
    // Outside the check above, so a mark that is already there gets the new number: a second call
    // with 7 turns a 3 into a 7, in the corner of the first call.
    if (auto* text = findView<ui::Text>(node, "dot_number")) {
        text->setText(std::to_string(number));
    }
}

void GameUtils::removeGuidance(Node* node) {
    helper().removeGuidance(node);
}

void GameUtils::hideBone(Armature* armature, const std::string& boneName) {
    helper().hideBone(armature, boneName);
}

void GameUtils::changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& picture) {
    helper().changeBoneSkin(armature, boneName, picture);
}

void GameUtils::changeMultiBoneSkin(Armature* armature, const std::string& bonePrefix,
                                    const std::string& picturePrefix) {
    if (logAssert(armature, "The Armature is nullptr")) {
        showItemParts(*armature, bonePrefix, picturePrefix, true);
    }
}

Vec2 GameUtils::getBoneWorldPosition(const Armature* armature, const std::string& boneName) {
    const Bone* bone = armature ? armature->getBone(boneName) : nullptr;
    if (!bone) {
        return {0, 0};
    }
    // Both the display's position and the bone's transformed origin are points in the armature's
    // space, which is why one conversion serves for either.
    const Node* display = bone->getDisplayNode();
    return armature->convertToWorldSpace(display ? display->getPosition()
                                                 : bone->getNodeToArmatureTransform().apply(Vec2(0, 0)));
}

RenderTexture* GameUtils::captureScreenWithSize(const std::vector<Node*>& nodes, Size size, Sprite* overlay) {
    const Rect part = Capture::centreOfScreen(size);
    Capture capture;
    for (Node* node : nodes) {
        // Shifts the world so that the part's corner falls on the picture's. If the part starts at
        // x = 300 and the camera shows world x = 50 at the screen's edge, the node goes to -350,
        // and what stands at world x = 350 is drawn at 0.
        capture.addByCorner(node, -part.origin - screenToWorld(node, {0, 0}));
    }
    capture.add(overlay);
    return capture.draw(part.size);
}

RenderTexture* GameUtils::captureNodeImage(Node* node) {
    return helper().captureNodeImage(node);
}

RenderTexture* GameUtils::captureNodeInScreenWithBackgroundColor(Node* node, Color4 color) {
    const Size screen = director().getVisibleSize();
    Capture capture;
    // The background goes in first, so that the node is drawn over it.
    capture.add(ColorLayer::create(color));
    capture.addByCentre(node, screen.center());
    return capture.draw(screen);
}

Camera* GameUtils::getCameraOfNode(const Node* node) {
    const Scene* scene = director().getRunningScene();
    if (!scene || !node) {
        return nullptr;
    }
    // Looks at the scene's direct children alone; a camera deeper in the tree is not found.
    for (Node* child : scene->getChildren()) {
        if (auto* camera = dynamic_cast<Camera*>(child); camera && camera->looksAt(*node)) {
            return camera;
        }
    }
    return nullptr;
}

bool GameUtils::hitTest(const Node* node, Vec2 screenPoint) {
    if (!node) {
        return false;
    }
    const Rect content({0, 0}, node->getContentSize());
    // The point is brought into the node's own space, so the node's rotation and scale are allowed
    // for. Children that stick out of the content size do not count.
    return content.contains(node->convertToNodeSpace(screenToWorld(node, screenPoint)));
}

Color4 GameUtils::getPixelColor(const Image& image, Vec2 point) {
    // Image rows count from the top: in an image 100 high, y = 1 reads row 99 and y = 100 reads
    // row 0.
    return image.getPixel(static_cast<int>(point.x), static_cast<int>(image.getHeight() - point.y));
}
