#pragma once

#include "engine/input/Listeners.h"
#include "engine/ui/Widget.h"
#include "framework/FindView.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace engine {
class Armature;
class Bone;
class ColorLayer;
class RenderTexture;
class Sprite;
class TimedAction;
namespace ui {
class Timeline;
}
} // namespace engine

/// The odd jobs that every screen shares: looking up widgets, locking the screen, binding touches, layouts,
/// delayed calls, chance, dates and captures. Main thread only.
class GXHelper {
public:
    /// What a node's touch callback is told.
    struct _EventParams {
        engine::Object* ref = nullptr; ///< The node that the callback is bound to.
        engine::TouchPhase type = engine::TouchPhase::Began;
        engine::Touch* touch = nullptr;
        const engine::TouchEvent* event = nullptr;

        template <class T>
        T* getRef() const {
            return dynamic_cast<T*>(ref);
        }
        bool isTouchEnded() const { return type == engine::TouchPhase::Ended; }
        bool isTouchInSide() const;
        bool isTouchEndedInSide() const { return isTouchEnded() && isTouchInSide(); }
    };

    struct kDate {
        int year = 0;
        int month = 0; ///< From 1.
        int day = 0;   ///< From 1.
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::int64_t millis = 0; ///< Since the epoch, whatever the zone.
    };

    using NodeCallback = std::function<void(_EventParams)>;
    using WidgetCallback = engine::ui::Widget::TouchCallback;
    using LayoutCallback = std::function<void(engine::Node* root, engine::ui::Timeline*)>;

    static constexpr int kLockTag = 34817;
    static constexpr int kLockZOrder = 65534;
    /// As a margin argument, leaves that side as it is.
    static constexpr float kKeepMargin = -32768;
    /// Ends the names given to `sequenceAniamtions`. It is known by its address, not by its text.
    static constexpr char kSequenceEnd[] = "SequenceEnd";

    static GXHelper* getInstance();

    // Looking up. The first node of the name wins, and gives null if it is of another kind. A widget is also
    // given the callback, if there is one.

    engine::ui::Widget* findViewByName(engine::Node* root, std::string_view name,
                                       const WidgetCallback& callback = {});
    template <class T>
    T* findViewByName(engine::Node* root, std::string_view name, const WidgetCallback& callback = {}) {
        return findView<T>(root, name, callback);
    }

    // Touches

    /// Covers the node, or the running scene, with a layer that swallows new touches. Locks are not counted.
    void lockScreen(engine::Node* node = nullptr);
    void unlockScreen(engine::Node* node = nullptr);

    /// Claims the touches that begin on the node while it is visible. With `moves` it follows the finger.
    engine::TouchListener* setNodeEvent(engine::Node* node, bool moves, NodeCallback callback, bool swallows);
    engine::TouchListener* addNodeEvent(engine::Node* node, NodeCallback callback, bool swallows = true);
    void addNodeMoveEvent(engine::Node* node, NodeCallback callback);
    engine::TouchListener* addVLBEvent(engine::Node* root, std::string_view widgetName,
                                       NodeCallback callback);
    void addWidgetEvent(engine::Node* root, std::string_view widgetName, WidgetCallback callback);
    /// Binds a stand-in node, named like the bone, where the bone's display is now. It does not follow the
    /// bone, and `parent`'s space is taken to be the world's.
    void addBoneEvent(engine::Node* parent, engine::Armature* armature, const std::string& boneName,
                      NodeCallback callback);
    bool isAncestorsVisible(const engine::Node* node);

    // Layers and geometry

    /// The layer is centred on the rectangle's origin.
    engine::ColorLayer* createLayerColor(const engine::Rect& rect, engine::Color4 color);
    void setLayerColorCenterOfScreen(engine::ColorLayer* layer);
    void setPositionBy(engine::Node* node, float dx, float dy);
    /// The node's origin in the world, with its content size: neither scaled nor turned.
    engine::Rect getNodeRect(const engine::Node* node);
    bool isPointInNode(engine::Vec2 point, const engine::Node* node);

    // Armatures. A bone that is missing changes nothing.

    void setBonesBlendFuncAlpha(engine::Armature* armature);
    void changeBoneSkin(engine::Armature* armature, std::string_view boneName, std::string_view picture);
    void changeBoneSkin(engine::Armature* armature, std::string_view boneName, engine::Sprite* sprite);
    void hideBone(engine::Armature* armature, std::string_view boneName);
    void showBone(engine::Armature* armature, std::string_view boneName);
    bool isTouchInBone(const engine::Bone*, engine::Vec2) { return false; }
    /// Makes `node` the bone's display, placed for being drawn at `scale`; scaling it is up to the caller.
    void changeSkinWithScale(engine::Armature* armature, std::string_view boneName, engine::Node* node,
                             float scale);
    /// Plays the movements one after another, up to `kSequenceEnd`. There is one chain for all armatures, so
    /// a second call takes over from the first.
    template <std::convertible_to<const char*>... Names>
    void sequenceAniamtions(engine::Armature* armature, const std::string& first, Names... further) {
        startMovementChain(armature, first, {further...});
    }

    // Layouts. A root is returned without a parent; it is null when the file does not load.

    /// The root takes the size of the node `sizingName`, if there is one.
    [[nodiscard]] engine::Node* loadVLB(std::string_view path, std::string_view sizingName = {});
    /// The file's timeline, already running on `node`; null when there is none.
    engine::ui::Timeline* getActionTimeLine(std::string_view path, engine::Node* node);
    /// `onEnd` is called once, at the end of the first pass.
    [[nodiscard]] engine::Node* loadRunVLBAction(std::string_view path, std::string_view animation, bool loop,
                                                 LayoutCallback onEnd = {});
    [[nodiscard]] engine::ui::Widget* loadWidgetFromJson(std::string_view path);

    /// For the outermost widgets below `node`.
    void setWidgetsEvent(engine::Node* node, const WidgetCallback& callback);
    /// For the outermost buttons below `node`.
    void setButtonsEvent(engine::Node* node, const WidgetCallback& callback);

    void widgetMarginTo(engine::ui::Widget* widget, float left, float top, float right, float bottom);
    void widgetMarginBy(engine::ui::Widget* widget, float left, float top, float right, float bottom);
    /// A move, for the caller to run on the widget, that the next layout pass will not undo.
    engine::TimedAction* widgetMoveBy(engine::ui::Widget* widget, float duration, engine::Vec2 offset);

    /// The pulsing hand, in the node's top right corner. Every call adds one.
    void addGuidanceToNode(engine::Node* node);
    void removeGuidance(engine::Node* node);

    // Time

    /// The call waits on a child of `node`, or of the running scene, and dies with it. The identifier that is
    /// returned cannot cancel it.
    std::string delayInvoked(float seconds, std::function<void()> callback, engine::Node* node = nullptr);

    std::int64_t currentTimeMillis();
    std::string currentTimeMillisString();
    kDate convertToDate(std::int64_t millis, int zoneHours);
    /// At UTC+8, whatever the device's zone.
    kDate currentTimeDate();
    /// `format` is a printf format for six ints, from the year to the second. At most 63 characters.
    std::string convertToDateFormat(const kDate& date, const std::string& format);
    std::string getCurrentTimeFormat(const std::string& format);
    /// Days since 0001-01-01.
    int absDay(const kDate& date);
    /// Whether the local date differs from that of the previous call, in this run or an earlier one.
    bool isNewDay();
    /// True once for each key, for good.
    bool isFirstTimeToDo(const std::string& key);

    // Chance

    /// `probability` runs from 0 to 1, in steps of 0.01.
    bool percentToDo(float probability);
    /// Both ends included.
    int randomI(int min, int max);
    /// Reaches almost one past `max`: (5, 10, 2) gives 5.00 to 10.99.
    float randomF(float min, float max, float decimals);
    /// Shaped like a UUID, but all letters.
    std::string randomUUID(bool lowerCase);

    // Text

    /// Empty pieces are kept.
    std::vector<std::string> split(const std::string& text, const std::string& separator);
    /// What lies between the last of the characters `left` and the next `right`. For each character of
    /// `right` beyond its first, one fewer is taken.
    std::string splitEdges(const std::string& text, const std::string& left, const std::string& right);
    template <std::integral Number>
    std::string atos(Number number) {
        return std::to_string(number);
    }

    bool isiPhoneSystem() { return false; }
    bool isAndroidSystem() { return true; }

    // Captures. The nodes are drawn in order, without their parents' transforms, and are left as they were.
    // A sprite made from the result's texture must be flipped vertically. Null for a size of nothing.

    /// The largest centred part of the screen that has the shape of `size`, at the screen's scale. The nodes
    /// are taken to be full-screen layers.
    engine::RenderTexture* captureScreenWithSize(const std::vector<engine::Node*>& nodes, engine::Size size);
    /// A picture of exactly `size` with the nodes centred: scaled to cover it, or else at full size.
    engine::RenderTexture* captureScreen(const std::vector<engine::Node*>& nodes, engine::Size size,
                                         bool keepScale);
    /// A node that is anchored at its centre fills the picture.
    engine::RenderTexture* captureNodeImage(engine::Node* node);
    /// A new sprite whose picture is `sprite`'s at that scale. `sprite` keeps the scale.
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    // Tools for placing things by hand. They do nothing until they are enabled, and log what they end up at.

    void setDebugEnable(bool enable) { debugEnable = enable; }
    /// A patch to drag, in `node` or the running scene.
    void debugRect(const engine::Rect& rect, engine::Node* node = nullptr);
    /// A patch to tap.
    void debugEnter(engine::Vec2 point, engine::Node* node, std::function<void()> callback);
    /// Makes the node draggable.
    void debugPosition(engine::Node* node, engine::Vec2 origin);
    /// Two patches that shrink and enlarge the node.
    void debugScale(engine::Node* node, float step);

private:
    GXHelper() = default;

    static engine::Node* orRunningScene(engine::Node* node);
    void startMovementChain(engine::Armature* armature, const std::string& first,
                            std::initializer_list<const char*> further);

    bool debugEnable = false;
};
