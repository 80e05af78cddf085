#pragma once

#include "engine/scene/Node.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Camera;
class Image;
class RenderTexture;
class Sprite;
namespace ui {
class Timeline;
}
} // namespace engine

/// The odd jobs of the mini-games: text, chance, the count-down, pops that announce a prize, and captures.
/// Main thread only.
class GameUtils {
public:
    GameUtils() = delete;

    /// Empty pieces are kept. `text` is left trimmed, with the delimiter appended.
    static std::vector<std::string> split(std::string& text, const std::string& delimiter);
    static std::string trim(std::string& text);

    /// Both ends included.
    static int randomI(int min, int max);
    /// Reaches almost one past `max`: (5, 10, 2) gives 5.00 to 10.99.
    static float randomF(float min, float max, float decimals);

    // Milliseconds since the epoch.
    static std::int64_t currentTimeMillis();
    /// 0 until it has been set.
    static std::int64_t getLaunchTime();
    static void setLaunchTime();

    /// "3, 2, 1, Go!" over `parent`, a full-screen node. There is one callback for all count-downs, and it
    /// is not called if the count-down is removed before its end.
    static void showCountDownAnimation(engine::Node* parent, std::function<void()> onEnd);

    // Pops over the running scene, one at a time. One that leaves the stage early is forgotten, with its
    // callback and the rewards that wait for it.

    /// Waits for its turn while another pop shows. It only announces the reward, and pays nothing.
    static void showRewardGetAnimation(const std::string& picture, int amount);
    /// Does nothing while another pop shows.
    static void showCelebrateAnimation(bool secondPicture, std::function<void()> onEnd);

    // A mark in one of the node's top corners; a node has one at most.
    static void addGuidanceToNode(engine::Node* node, bool rightCorner);
    static void addNumberGuidanceToNode(engine::Node* node, int number, bool rightCorner);
    static void removeGuidance(engine::Node* node);

    static void hideBone(engine::Armature* armature, const std::string& boneName);
    static void changeBoneSkin(engine::Armature* armature, const std::string& boneName,
                               const std::string& picture);
    /// See showItemParts; parts without a picture are hidden.
    static void changeMultiBoneSkin(engine::Armature* armature, const std::string& bonePrefix,
                                    const std::string& picturePrefix);
    /// Where the bone's display is, or else the bone. The origin when there is no such bone.
    static engine::Vec2 getBoneWorldPosition(const engine::Armature* armature, const std::string& boneName);

    /// Like GXHelper's, but each node is seen through its camera, and `overlay` is drawn over them all.
    static engine::RenderTexture* captureScreenWithSize(const std::vector<engine::Node*>& nodes,
                                                        engine::Size size, engine::Sprite* overlay = nullptr);
    static engine::RenderTexture* captureNodeImage(engine::Node* node);
    /// A picture of the screen's size, with the node in its middle.
    static engine::RenderTexture* captureNodeInScreenWithBackgroundColor(engine::Node* node,
                                                                         engine::Color4 color);

    /// The first camera of the running scene that looks at the node; null when none does.
    static engine::Camera* getCameraOfNode(const engine::Node* node);
    static bool hitTest(const engine::Node* node, engine::Vec2 screenPoint);
    /// `point` counts from the lower left: the bottom row has y = 1.
    static engine::Color4 getPixelColor(const engine::Image& image, engine::Vec2 point);

private:
    struct QueuedReward {
        std::string name;
        int count = 0;
    };

    static bool openPop(const char* layout, const char* sound);
    static void showNextReward();
    static void endPop();
    static void removePop();
    static void forgetStrandedPop();

    static engine::Weak<engine::Node> _tipNode;
    static engine::Weak<engine::ui::Timeline> _tipNodeAction;
    static bool isRewardAnimationShowing;
    static std::vector<QueuedReward> _rewardQueue;
    static std::function<void()> _celebrationCallback;
    static std::function<void()> _countDownCallback;
};
