#include "component/effect/MyLogic.h"

#include "depends/component/runtimetool/tool_effect/BubbleLogics.h"
#include "depends/component/runtimetool/tool_effect/PartLogics.h"
#include "depends/lqlibrary/utils/StringHelper.h"
#include "engine/core/Log.h"

using namespace engine;

const ClassBootLoader<Logic_10_Type> Logic_10_Type::Logic_10_Typegd{"Logic_10_Type"};
const ClassBootLoader<Logic_11_Remover> Logic_11_Remover::Logic_11_Removergd{"Logic_11_Remover"};

void OwnBrushLogic::prepareBrush(SmearBone& smear) const {
    smear.setPaint(bean().brushPath, SmearNode::PAINT);
}

void Logic_10_Type::updateIndex(long index) {
    Logic_10::updateIndex(index);
    retarget();
}

std::string Logic_10_Type::pictureOfItem() const {
    return formatText("makeup/%s/%d/%ld.png", bean().targetPath.c_str(), _type, getIndex());
}

namespace {

// Painting and erasing

/// A new item applies at once, even to a stroke under way.
struct MyLogic_4 : PlugIn<MyLogic_4, OwnBrushLogic> {
    static inline const ClassBootLoader<MyLogic_4> MyLogic_4gd{"MyLogic_4"};

    void updateIndex(long index) override {
        Logic_10::updateIndex(index);
        retarget();
    }
};

/// A new item applies from the next stroke, unless its index is given as an `int`.
struct MyLogic_4_s : PlugIn<MyLogic_4_s, OwnBrushLogic> {
    static inline const ClassBootLoader<MyLogic_4_s> MyLogic_4_sgd{"MyLogic_4_s"};

    using Logic_10::updateIndex;
    virtual void updateIndex(int index) {
        Logic_10::updateIndex(index);
        retarget();
    }
};

struct MyLogic_4_s_alpha : PlugIn<MyLogic_4_s_alpha, MyLogic_4_s> {
    static inline const ClassBootLoader<MyLogic_4_s_alpha> MyLogic_4_s_alphagd{"MyLogic_4_s_alpha"};
};

/// Ices a cake. A new item applies from the next stroke.
struct MyLogic_6 : PlugIn<MyLogic_6, OwnBrushLogic> {
    static inline const ClassBootLoader<MyLogic_6> MyLogic_6gd{"MyLogic_6"};

    void updateIndex(long index) override {
        retarget();
        Logic_10::updateIndex(index);
    }

    std::string pictureOfItem() const override {
        return formatText("cake/%s/%ld.png", bean().targetPath.c_str(), getIndex());
    }
};

struct MyLogic_e1 : PlugIn<MyLogic_e1, Logic_9> {
    static inline const ClassBootLoader<MyLogic_e1> MyLogic_e1gd{"MyLogic_e1"};
};

/// Leaves its canvases set to erase.
struct MyLogic_11 : PlugIn<MyLogic_11, Logic_11> {
    static inline const ClassBootLoader<MyLogic_11> MyLogic_11gd{"MyLogic_11"};

    void touchEnd(Vec2 point) override {
        setBrushes(SmearNode::ERASE);
        Logic_11::touchEnd(point);
    }
};

// Parts

/// Reports every move over the bones that the bean lists as "{a,b,c}". It has no particle.
struct MyLogic_3 : PlugIn<MyLogic_3, OperateLogic_rect> {
    static inline const ClassBootLoader<MyLogic_3> MyLogic_3gd{"MyLogic_3"};

    void dataRefresh() override {
        std::vector<std::string> names;
        if (!checkArmature() || !StringHelper::splitWithForm(bean().boneName, &names)) {
            return;
        }
        for (const std::string& name : names) {
            logDebug("bone name = %s", name.c_str());
            if (const Node* display = displayOf(name)) {
                _partRects.emplace(name, rectOf(*display));
            }
        }
    }

    void touchMove(Vec2 previous, Vec2) override {
        if (const std::string name = isInRect(previous); name != kNoRect) {
            post(kLogicDoneEvent, name);
        }
    }
};

/// Leaves the lashes alone.
struct MyLogic_e6 : PlugIn<MyLogic_e6, Logic_6> {
    static inline const ClassBootLoader<MyLogic_e6> MyLogic_e6gd{"MyLogic_e6"};

    void touchMove(Vec2 previous, Vec2 current) override {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): this stands in for the stroke of Logic_6.
        OperateLogic::touchMove(previous, current);
        reachPart(previous, 0);
    }
};

/// Takes less rubbing, and less aim.
struct MyLogic_e8 : PlugIn<MyLogic_e8, Logic_8> {
    static inline const ClassBootLoader<MyLogic_e8> MyLogic_e8gd{"MyLogic_e8"};

    void dataRefresh() override {
        constexpr float kLeft = 60;
        constexpr float kRight = 40;
        constexpr float kBelow = 50;
        Logic_8::dataRefresh();
        for (auto& [name, rect] : _partRects) {
            rect = {rect.minX() - kLeft, rect.minY() - kBelow, rect.size.width + kLeft + kRight,
                    rect.size.height + kBelow};
        }
    }

    int movesPerStep() const override { return 17; }
};

/// Lets the logic `Base` be told to ignore moves.
template <class Base>
class Pausable : public Base {
public:
    void touchMove(Vec2 previous, Vec2 current) override {
        if (!_logicPause) {
            Base::touchMove(previous, current);
        }
    }

    virtual bool getLogicPause() const { return _logicPause; }
    virtual void setLogicPause(bool paused) { _logicPause = paused; }

private:
    bool _logicPause = false;
};

struct Logic_5_Ext : PlugIn<Logic_5_Ext, Pausable<Logic_5>> {
    static inline const ClassBootLoader<Logic_5_Ext> Logic_5_Extgd{"Logic_5_Ext"};
};

struct Logic_6_Ext : PlugIn<Logic_6_Ext, Pausable<Logic_6>> {
    static inline const ClassBootLoader<Logic_6_Ext> Logic_6_Extgd{"Logic_6_Ext"};
};

// Bubbles

/// Never runs out of foam, but slows down once there is plenty.
struct MyLogic_1 : PlugIn<MyLogic_1, Logic_1_ext> {
    static inline const ClassBootLoader<MyLogic_1> MyLogic_1gd{"MyLogic_1"};

    void createBubbles(Vec2 point) override {
        constexpr std::size_t kPlenty = 200;
        if (blowFoam(point) && _results.size() > kPlenty) {
            rest();
        }
    }
};

struct MyLogic_5 : PlugIn<MyLogic_5, Logic_5_ext> {
    static inline const ClassBootLoader<MyLogic_5> MyLogic_5gd{"MyLogic_5"};
};

/// Washes along a finely sampled diagonal while it wipes the canvas.
struct MyLogic_2 : PlugIn<MyLogic_2, Washing<Logic_2>> {
    static inline const ClassBootLoader<MyLogic_2> MyLogic_2gd{"MyLogic_2"};

    /// Takes the nodes out of the list.
    void addNode(std::vector<Handle<Node>>& nodes) { Washing::addNode(std::exchange(nodes, {})); }

    bool isCrossRect(const Node* node, Vec2 point) const override {
        constexpr int kSamples = 50;
        return crossesDiagonal(*node, point, kSamples);
    }

    WashTiming timing() const override { return {.checkInterval = 0.1f, .pop = 0.2f, .fade = 0.1f}; }
};

/// Checks three times as often.
struct MyLogic_e4 : PlugIn<MyLogic_e4, Logic_4> {
    static inline const ClassBootLoader<MyLogic_e4> MyLogic_e4gd{"MyLogic_e4"};

    WashTiming timing() const override {
        WashTiming faster = Logic_4::timing();
        faster.checkInterval = 0.1f;
        return faster;
    }
};

} // namespace
