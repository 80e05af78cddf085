/*
 * Drives the salon's tools by touch, turning what one finger does into strokes and taps. A press
 * chooses a tool, runs its before effect and starts a hold timer; the timer or enough movement
 * begins a stroke, which feeds the tool's logic, effects and the screen's hooks until the finger
 * lifts. `_currentTool`, `_inUse` and `_useStarted` carry this state from call to call, and
 * `_savedZ` keeps the depth to give back. Effects and logics are made by class name, from lists
 * that the tools index. Tools can be registered only while the manager is attached to a parent.
 */
#include "depends/component/runtimetool/tool_core/ToolManager.h"

#include "depends/component/runtimetool/tool_core/Effect.h"
#include "depends/lqlibrary/SingleTon.h"
#include "engine/core/CallIfSet.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.3f;
constexpr std::string_view kHoldTimer = "hold";
constexpr std::string_view kNoEffect = "none";

Handle<ToolManager>& instance() {
    static Handle<ToolManager> manager;
    return manager;
}

/// Null for a name that is unknown, or that of another kind of plug-in.
template <class T>
T* createByName(const std::string& name) {
    return dynamic_cast<T*>(RuntimeFactory::getInstance()->getRuntimeByName(name));
}

bool hasIndex(const ToolManager::Names& names, int index) {
    return index >= 0 && index < std::ssize(names);
}

} // namespace

// Attachment

ToolManager* ToolManager::getInstance() {
    if (!instance()) {
        instance() = engine::create<ToolManager>();
        instance()->setContentSize(director().getVisibleSize());
        SingleTons::join(&releaseManager);
    }
    return instance();
}

void ToolManager::releaseManager() {
    if (ToolManager* manager = std::exchange(instance(), nullptr)) {
        manager->clear(true);
        manager->clearToolfnCall();
    }
}

void ToolManager::registerManager(Node* parent, int zOrder) {
    if (!parent || !logAssert(!getParent(), "ToolManager 已注册,要重新注册请先调用clear()")) {
        return;
    }
    parent->addChild(this, zOrder);

    auto* listener = make<TouchListener>(/*swallows=*/true);
    listener->onBegan = [this](Touch& touch) { return toolTouchBegin(touch); };
    listener->onMoved = [this](Touch& touch) { toolTouchMove(touch); };
    listener->onEnded = [this](Touch& touch) { toolTouchEnd(touch); };
    listener->onCancelled = [this](Touch& touch) { toolTouchCancel(touch); };
    removeAllListeners(); // `unregisterManager` leaves the earlier one in place.
    addListener(listener);
}

void ToolManager::unregisterManager() {
    removeFromParent(/*cleanUp=*/false);
}

void ToolManager::clear(bool forgetTools) {
    unregisterManager();
    forget(forgetTools);
}

void ToolManager::onExitStage() {
    abandonStroke();
    Node::onExitStage();
}

// Not passed on: the children, like the manager itself, serve the next screen too.
void ToolManager::cleanUp() {
    forget(true);
}

// Drops the active tool without the logic and the after effect that `exitActive` would run. Hooks,
// effect names and `_shouldSave` survive.
void ToolManager::forget(bool forgetTools) {
    abandonStroke();
    removeAllListeners();
    _activeTool = nullptr;
    _currentTool = nullptr;
    _inScroll = false;
    if (forgetTools) {
        _tools.clear();
        _savedTool = nullptr;
    }
}

bool ToolManager::checkAttached() const {
    if (!getParent()) {
        logError("ToolManager 未注册...");
    }
    return getParent() != nullptr;
}

// Tools, names and hooks

void ToolManager::registerTool(Tool* tool) {
    if (!tool || !checkAttached() || std::ranges::count(_tools, tool, &Handle<Tool>::get) > 0) {
        return;
    }
    _tools.emplace_back(tool);
    tool->refreshLogic(tool->getLogicCode());
    executeEffect(tool, tool->getDefaultState(), _defaultNames, false);
    // Only ever rises, so that `toolTouchBegin` can lift a tool above the z that each one had when
    // registered. With tools at 10 and 14, the touched one goes to 15.
    _topZ = std::max(_topZ, tool->getLocalZOrder());
}

void ToolManager::unregisterTool(Tool* tool) {
    if (std::erase(_tools, tool) == 0) {
        return;
    }
    if (tool == _savedTool) {
        clearSavedTool();
    }
    exitActive();
}

// Appends a name only when it is new, so indexes already handed to tools stay valid. With `{a, b}`
// in the list, `b` gives 1 and `c` gives 2.
int ToolManager::indexIn(Names& names, const std::string& name) {
    const auto index = std::ranges::find(names, name) - names.begin();
    if (index == std::ssize(names)) {
        names.push_back(name);
    }
    return static_cast<int>(index);
}

OperateLogic* ToolManager::getLogic(int index) const {
    if (!hasIndex(_logicNames, index)) {
        logError("无效的逻辑处理下标:%d", index);
        return nullptr;
    }
    return createByName<OperateLogic>(_logicNames[index]);
}

// A bad index is logged as an error even for a null tool, `none` is a deliberate no-op, and a null
// or locked tool is passed over in silence.
void ToolManager::executeEffect(Tool* tool, int index, const Names& names, bool touchContinuesActiveTool) {
    if (!hasIndex(names, index)) {
        logError("无效的效果下标:%d", index);
        return;
    }
    const std::string& name = names[index];
    if (name == kNoEffect) {
        logDebug("无效果");
        return;
    }
    if (!tool || tool->isActionLock()) {
        return;
    }
    if (auto* effect = createByName<Effect>(name)) {
        effect->execute(tool, touchContinuesActiveTool);
    } else {
        logError("没有找到名为%s的效果", name.c_str());
    }
}

void ToolManager::runUsingEffect(Tool& tool) {
    executeEffect(&tool, tool.getUsingState(), _usingNames, _continuesActive);
}

void ToolManager::runAfterEffect(Tool& tool) {
    executeEffect(&tool, tool.getAfterState(), _afterNames, _continuesActive);
}

ToolManager::Hooks& ToolManager::hooks() {
    if (_hooks.host && !*_hooks.host) {
        clearToolfnCall();
    }
    return _hooks;
}

ToolManager::Hooks& ToolManager::hooksToSet() {
    // This comes first to clear a dead host's hooks, which the new host would otherwise bring back
    // to life.
    Hooks& living = hooks();
    if (getParent()) {
        living.host = getParent();
    }
    return living;
}

bool ToolManager::mayUse(Tool* tool) {
    // A copy, so that the callable outlives a hook that replaces or clears the hooks while it
    // runs. No hook or no tool counts as allowed.
    const TouchToolHook hook = hooks().touchTool;
    return !hook || !tool || hook(tool);
}

// The touch. A hook or an effect may let go of the current tool, so it is looked at anew after each.

bool ToolManager::toolTouchBegin(Touch& touch) {
    if (_tools.empty() || !checkAttached()) {
        return false;
    }
    // Done before the new tool is chosen, because `_savedZ` still holds the stale tool's depth and
    // is overwritten below.
    cancelStaleTool();
    chooseTool(touch);
    Tool* tool = _currentTool;
    if (!tool) {
        return false;
    }
    _moveDistance = 0;
    _inUse = true;
    _savedZ = tool->getLocalZOrder();
    tool->setLocalZOrder(_topZ + 1);
    tool->setCurrentTouch(&touch);
    if (!refuseIfUnusable()) {
        executeEffect(tool, tool->getBeforeState(), _beforeNames, _continuesActive);
        delayToExecuteMoveEffect();
    }
    return true;
}

void ToolManager::cancelStaleTool() {
    abandonStroke();
    if (Tool* stale = std::exchange(_currentTool, nullptr)) {
        events().dispatchCustom(kCancelCurrentToolEvent, stale);
        putBackEarly(*stale);
    }
}

void ToolManager::chooseTool(Touch& touch) {
    // Registration order, not z, decides between overlapping tools: the search stops at the first
    // that accepts the touch.
    const auto hit =
        std::ranges::find_if(_tools, [&touch](Tool* tool) { return tool->toolTouchBegin(touch); });
    if (hit != _tools.end()) {
        _savedTool = _currentTool = hit->get();
    } else if (_shouldSave && mayUse(_savedTool)) {
        // Not a locked one: the screen would take a touch on the model for the wish to buy it.
        _currentTool = _savedTool;
    }
    _useStarted = false;
    _continuesActive = false;

    // A touch that found no tool continues the active one, and the effects are told so. A touch on
    // the active tool itself keeps it active but leaves the flag false; a touch on another tool
    // ends the active one's use.
    if (!_activeTool) {
        return;
    }
    if (!_currentTool) {
        _continuesActive = true;
        _currentTool = _activeTool;
    } else if (!isActive(_currentTool)) {
        // The outgoing tool's own touch may be null by now, while its logic and after effect still
        // run in `exitActive`.
        _activeTool->setCurrentTouch(&touch);
        exitActive();
    }
}

bool ToolManager::refuseIfUnusable() {
    if (isToolCanUse()) {
        return false;
    }
    // While the bar may still scroll, the refusal is silent and `_inUse` stays set, so the
    // question is asked again on a later move or on release.
    if (!_inScroll) {
        callIfSet(hooks().notUsable, _currentTool.get());
        toolExitUse();
    }
    return true;
}

/// False too for a finger that a newer one has taken over from.
bool ToolManager::drives(const Touch& touch) const {
    return _currentTool && _inUse && _currentTool->getCurrentTouch() == &touch;
}

void ToolManager::toolTouchMove(Touch& touch) {
    if (!drives(touch)) {
        return;
    }
    Tool* tool = _currentTool;
    if (_useStarted) {
        tool->toolTouchMove(touch);
        tool->executeLogicMove(touch);
        callIfSet(hooks().move, tool);
        return;
    }
    // Adds up the path, not the distance from the start: 6 to the right and 6 back make 12, which
    // passes the limit of 10.
    _moveDistance += glm::length(touch.getDelta());
    if (_moveDistance > kDragDistance && !refuseIfUnusable()) {
        startUseByDrag(*tool);
    }
}

void ToolManager::startStroke(Tool& tool) {
    // Keeps the hold timer from starting the stroke a second time. The mark sends later moves to
    // the logic and makes the release finish a stroke instead of a tap.
    stopExecuteMoveEffect(true);
    if (tool.isActionLock()) {
        // The saved tool is on its way home from the last stroke, and must turn back.
        tool.stopToolAction();
        tool.setActionLock(false);
    }
    tool.executeLogicDown();
}

void ToolManager::startUseByDrag(Tool& tool) {
    startStroke(tool);
    callIfSet(hooks().begin, &tool);
    // The begin hook may have called `toolExit` or `toolExitUse`, and then the using effect must
    // not run.
    if (_currentTool && _inUse) {
        runUsingEffect(tool);
    }
}

void ToolManager::delayToExecuteMoveEffect() {
    _useStarted = false;
    unschedule(kHoldTimer);
    scheduleOnce(kHoldTimer, kHoldSeconds, [this] { executeMoveEffect(); });
}

void ToolManager::stopExecuteMoveEffect(bool markStarted) {
    unschedule(kHoldTimer);
    _useStarted = _useStarted || markStarted;
}

void ToolManager::executeMoveEffect() {
    Tool* tool = _currentTool;
    if (!tool) {
        return;
    }
    startStroke(*tool);
    // Here the effect precedes the hook, the reverse of `startUseByDrag`, and the hook is skipped
    // if the effect has let go of the tool.
    runUsingEffect(*tool);
    if (_currentTool) {
        callIfSet(hooks().begin, tool);
    }
}

void ToolManager::toolTouchEnd(Touch& touch) {
    if (!drives(touch)) {
        return;
    }
    Tool* tool = _currentTool;
    tool->setLocalZOrder(_savedZ);
    tool->toolTouchEnd(touch);
    if (_useStarted) {
        finishStroke(*tool);
    } else if (!refuseIfUnusable()) {
        tap(*tool);
    }
    _currentTool = nullptr;
}

// Never a tap: even a touch cancelled before use began runs the logic's up, the after effect and
// the end hook.
void ToolManager::toolTouchCancel(Touch& touch) {
    if (!drives(touch)) {
        return;
    }
    Tool* tool = _currentTool;
    tool->setLocalZOrder(_savedZ);
    tool->toolTouchEnd(touch);
    finishStroke(*tool);
    _currentTool = nullptr;
}

void ToolManager::finishStroke(Tool& tool) {
    tool.executeLogicUp();
    runAfterEffect(tool);
    callIfSet(hooks().end, &tool);
}

void ToolManager::abandonStroke() {
    stopExecuteMoveEffect(false);
    if (_currentTool && _useStarted) {
        _currentTool->abandonStroke();
    }
}

void ToolManager::tap(Tool& tool) {
    stopExecuteMoveEffect(true);
    tool.executeLogicClick();
    callIfSet(hooks().click, &tool);
    if (_currentTool) {
        executeEffect(&tool, tool.getClickState(), _clickNames, _continuesActive);
    }
}

void ToolManager::putBackEarly(Tool& tool) {
    tool.setLocalZOrder(_savedZ);
    runAfterEffect(tool);
    // Comes after the effect, so that the tool takes touches and effects again even if that effect
    // has locked it.
    tool.setActionLock(false);
}

// With `_inUse` false, `drives` rejects the finger's moves and its release. The tool stays current
// until `toolEnterUse` resumes it or the next touch puts it back as stale.
void ToolManager::toolExitUse() {
    abandonStroke();
    _inUse = false;
    if (_currentTool) {
        putBackEarly(*_currentTool);
    }
}

void ToolManager::toolExit(bool withAfterEffect) {
    abandonStroke();
    _inUse = false;
    if (Tool* tool = std::exchange(_currentTool, nullptr)) {
        tool->setLocalZOrder(_savedZ);
        if (withAfterEffect) {
            runAfterEffect(*tool);
        }
    }
}

void ToolManager::exitActive() {
    // Emptied first, so that a call back into `exitActive` from the logic or the effect finds
    // nothing to do.
    Tool* tool = std::exchange(_activeTool, nullptr);
    if (!tool) {
        return;
    }
    if (tool == _currentTool) {
        tool->setLocalZOrder(_savedZ);
        _currentTool = nullptr;
    }
    tool->executeLogicUp();
    runAfterEffect(*tool);
}
