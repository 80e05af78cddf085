#pragma once

#include "depends/component/runtimetool/tool_core/Tool.h"

/// Carries the `Tool` that an earlier touch had left in the hand.
inline constexpr const char* kCancelCurrentToolEvent = "cancel_current_tool";

/// Turns touches into tool use. The one manager moves from screen to screen, and follows the newest finger.
///
/// A touch picks a tool; a short hold or drag starts its use; a release before that is a tap. Each phase
/// runs the tool's effect and tells the screen through a hook.
class ToolManager : public engine::Node {
public:
    using Hook = std::function<void(Tool*)>;
    using TouchToolHook = std::function<bool(Tool*)>;
    using Names = std::vector<std::string>;

    /// How far a finger moves before it drags.
    static constexpr float kDragDistance = 10;

    static ToolManager* getInstance();
    static void releaseManager();

    // Attachment

    /// Attach it below the tool bar, which must see touches first.
    void registerManager(Node* parent, int zOrder);
    void unregisterManager();
    /// Detaches the manager and lets go of the current and the active tool.
    void clear(bool forgetTools);

    // Tools, and the class names of their effects and logics

    /// Gives the tool its logic and runs its default effect. The manager must be attached.
    void registerTool(Tool* tool);
    void unregisterTool(Tool* tool);

    // Each gives the name's index in its list, which never changes.
    int addDefaultEffect(const std::string& name) { return indexIn(_defaultNames, name); }
    int addBeforeEffect(const std::string& name) { return indexIn(_beforeNames, name); }
    int addUsingEffect(const std::string& name) { return indexIn(_usingNames, name); }
    int addAfterEffect(const std::string& name) { return indexIn(_afterNames, name); }
    int addClickEffect(const std::string& name) { return indexIn(_clickNames, name); }
    int addLogic(const std::string& name) { return indexIn(_logicNames, name); }
    const Names& getAfterNames() const { return _afterNames; }
    const Names& getClickNames() const { return _clickNames; }

    /// A new logic, or null.
    [[nodiscard]] OperateLogic* getLogic(int index) const;
    void executeEffect(Tool* tool, int index, const Names& names, bool touchContinuesActiveTool);

    // Hooks. They lapse with the node that the manager is attached to when they are set, so set them after
    // `registerManager`.

    void setToolBeginCallback(Hook hook) { hooksToSet().begin = std::move(hook); }
    void setToolMoveCallback(Hook hook) { hooksToSet().move = std::move(hook); }
    void setToolEndCallback(Hook hook) { hooksToSet().end = std::move(hook); }
    void setToolClickCallback(Hook hook) { hooksToSet().click = std::move(hook); }
    void setToolNotUseCallback(Hook hook) { hooksToSet().notUsable = std::move(hook); }
    /// Answers whether the tool may be used now.
    void setTouchToolCallback(TouchToolHook hook) { hooksToSet().touchTool = std::move(hook); }
    void clearToolfnCall() { _hooks = {}; }

    // Which tool a touch drives when it hits none

    /// While set, it is the tool that was touched last.
    void setShouldSavedTool(bool should) { _shouldSave = should; }
    void clearSavedTool() { _savedTool = nullptr; }
    /// Otherwise it is the active tool, which an effect has left in a lasting state of use.
    void enterActive(Tool* tool) { _activeTool = tool; }
    void exitActive();
    bool isActive(const Tool* tool) const { return tool && tool == _activeTool; }
    using Node::isActive;

    // The touch under way. The tool bar passes on those that begin on it.

    bool toolTouchBegin(engine::Touch& touch);
    void toolTouchMove(engine::Touch& touch);
    void toolTouchEnd(engine::Touch& touch);
    void toolTouchCancel(engine::Touch& touch);

    bool isToolCanUse() { return mayUse(_currentTool); }
    /// While the touch may yet turn out to scroll the bar, a refused tool is not reported.
    void setToolInScroll(bool inScroll) { _inScroll = inScroll; }
    /// Whether use has started.
    bool isExecuteMove() const { return _useStarted; }
    void toolEnterUse() { _inUse = true; }
    /// Puts the tool back early. It stays the current one, so that `toolEnterUse` can take it up again.
    void toolExitUse();
    void toolExit(bool withAfterEffect);

    void delayToExecuteMoveEffect();
    void stopExecuteMoveEffect(bool markStarted);
    /// Starts the use of a tool that was held still.
    void executeMoveEffect();

    void onExitStage() override;
    /// The screen is gone, and its tools go with it.
    void cleanUp() override;

private:
    struct Hooks {
        Hook begin;
        Hook move;
        Hook end;
        Hook click;
        Hook notUsable;
        TouchToolHook touchTool;
        std::optional<engine::Weak<Node>> host;
    };

    static int indexIn(Names& names, const std::string& name);
    Hooks& hooks();
    Hooks& hooksToSet();
    bool checkAttached() const;
    void forget(bool forgetTools);

    void cancelStaleTool();
    void chooseTool(engine::Touch& touch);
    bool mayUse(Tool* tool);
    bool refuseIfUnusable();
    bool drives(const engine::Touch& touch) const;
    void startStroke(Tool& tool);
    void startUseByDrag(Tool& tool);
    void finishStroke(Tool& tool);
    void abandonStroke();
    void tap(Tool& tool);
    void runUsingEffect(Tool& tool);
    void runAfterEffect(Tool& tool);
    void putBackEarly(Tool& tool);

    float _moveDistance = 0;
    bool _inScroll = false;
    Hooks _hooks;
    bool _continuesActive = false;
    bool _useStarted = false;
    bool _inUse = true;
    bool _shouldSave = false;

    std::vector<engine::Handle<Tool>> _tools;
    engine::Weak<Tool> _activeTool;
    engine::Weak<Tool> _currentTool;
    engine::Weak<Tool> _savedTool;

    Names _defaultNames;
    Names _beforeNames;
    Names _afterNames;
    Names _usingNames;
    Names _clickNames;
    Names _logicNames;

    int _topZ = 0;
    int _savedZ = 0;
};
