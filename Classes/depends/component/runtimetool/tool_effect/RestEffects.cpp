// The effects that lay a tool's pictures out when it is registered.

#include "depends/component/runtimetool/tool_effect/ToolMotions.h"

using namespace engine;
using namespace toolMotion;

namespace {

/// Keeps the layout that the tool came with.
struct Default_1 : PlugIn<Default_1, Effect> {
    static inline const ClassBootLoader<Default_1> Default_1gd{"Default_1"};

    // The origins are where the put-back effects steer for. This is why the other effects here
    // place their pictures first and save last.
    void execute(Tool* tool, bool) override { tool->saveOriginPos(); }
};

/// The use picture stands on the right edge.
struct Default_2 : PlugIn<Default_2, Effect> {
    static inline const ClassBootLoader<Default_2> Default_2gd{"Default_2"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kHidden, kShown);
        // It is the anchor that lands on the edge, so with an anchor in the middle half of the
        // picture lies over the tool.
        standUseAt(tool, tool->getContentSize().width);
        tool->saveOriginPos();
    }
};

/// The use picture stands clear of the right edge.
struct Default_3 : PlugIn<Default_3, Effect> {
    static inline const ClassBootLoader<Default_3> Default_3gd{"Default_3"};

    void execute(Tool* tool, bool) override {
        constexpr float kGap = 5;
        const Sprite* use = tool->getUseSprite();
        setShown(tool, kShown, kHidden, kShown);
        // Adding the part of the picture left of its anchor puts its left edge, not its anchor, at
        // the gap. For a tool 100 wide and a picture 40 wide with its anchor at 0.5, `x` is 100 +
        // 5 + 20 = 125, and the left edge is at 105.
        standUseAt(tool, tool->getContentSize().width + kGap +
                             use->getContentSize().width * use->getAnchorPoint().x);
        tool->saveOriginPos();
    }
};

// The use picture lies centred over the normal one, wherever its anchor is.
struct Default_4 : PlugIn<Default_4, Effect> {
    static inline const ClassBootLoader<Default_4> Default_4gd{"Default_4"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kHidden, kShown);
        alignAt(tool, tool->getUseSprite(), kMiddle);
        tool->saveOriginPos();
    }
};

// Leaves positions and the visibility of the use picture as the tool came with them.
struct DefaultShadow_1 : PlugIn<DefaultShadow_1, Effect> {
    static inline const ClassBootLoader<DefaultShadow_1> DefaultShadow_1gd{"DefaultShadow_1"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kShown, kUnchanged);
        tool->saveOriginPos();
    }
};

// Shows all three pictures, with the select and the use picture centred on the tool.
struct DefaultShadow_3 : PlugIn<DefaultShadow_3, Effect> {
    static inline const ClassBootLoader<DefaultShadow_3> DefaultShadow_3gd{"DefaultShadow_3"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kShown, kShown);
        alignAt(tool, tool->getSelectSprite(), kMiddle);
        alignAt(tool, tool->getUseSprite(), kMiddle);
        tool->saveOriginPos();
    }
};

struct DefaultShadow_4 : PlugIn<DefaultShadow_4, Effect> {
    static inline const ClassBootLoader<DefaultShadow_4> DefaultShadow_4gd{"DefaultShadow_4"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kShown, kUnchanged);
        // Copies the position but not the anchor, so the pictures cover each other only if their
        // anchors agree. `laySelectUnderUse` copies both.
        tool->getUseSprite()->setPosition(tool->getSelectSprite()->getPosition());
        tool->saveOriginPos();
    }
};

/// The use picture hangs from the top edge.
struct DefaultShadow_6 : PlugIn<DefaultShadow_6, Effect> {
    static inline const ClassBootLoader<DefaultShadow_6> DefaultShadow_6gd{"DefaultShadow_6"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kShown, kShown);
        alignAt(tool, tool->getUseSprite(), {0.5f, 1});
        // Has to follow the line above, since it copies the position that the use picture was
        // given there.
        laySelectUnderUse(tool);
        tool->saveOriginPos();
    }
};

// The select picture hangs from the top edge and the use picture stands on the bottom edge, both
// centred across the tool.
struct DefaultShadow_7 : PlugIn<DefaultShadow_7, Effect> {
    static inline const ClassBootLoader<DefaultShadow_7> DefaultShadow_7gd{"DefaultShadow_7"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kShown, kShown);
        alignAt(tool, tool->getSelectSprite(), {0.5f, 1});
        alignAt(tool, tool->getUseSprite(), {0.5f, 0});
        tool->saveOriginPos();
    }
};

/// A pulsing "next" sign.
struct DefaultNext : PlugIn<DefaultNext, Effect> {
    static inline const ClassBootLoader<DefaultNext> DefaultNextgd{"DefaultNext"};

    void execute(Tool* tool, bool) override {
        setShown(tool, kShown, kHidden, kUnchanged);
        // The pulse changes opacity only, so the positions saved after it are not affected.
        pulse(tool->getNormalSprite());
        tool->saveOriginPos();
    }
};

} // namespace
