#pragma once

#include "depends/component/runtimetool/tool_core/OperateLogic.h"
#include "engine/input/Touch.h"
#include "engine/motion/Action.h"
#include "engine/scene/Sprite.h"

#include <bitset>
#include <map>

/// One instrument of a salon: a resting picture, a raised one and the one that follows the finger. It tests
/// touches against itself and hands its strokes to its logic; the ToolManager decides when.
class Tool : public engine::Node {
public:
    using Vec2 = engine::Vec2;
    /// Told the share of the progress rectangle, from 0 to 1, that this use of the tool has covered.
    using PrecentDelegate = std::function<void(Tool*, float)>;

    static constexpr int kNormalZ = 10;
    static constexpr int kSelectZ = 20;
    static constexpr int kUseZ = 30;

    /// Null without a normal picture's path. The other two may be empty.
    [[nodiscard]] static Tool* create(const std::string& normalImage, const std::string& selectImage,
                                      const std::string& useImage);
    [[nodiscard]] bool initTool(const std::string& normalImage, const std::string& selectImage,
                                const std::string& useImage);

    // Pictures

    engine::Sprite* getNormalSprite() const { return _normalSprite; }
    engine::Sprite* getSelectSprite() const { return _selectSprite; }
    engine::Sprite* getUseSprite() const { return _useSprite; }
    void updateNormalImg(const std::string& path) { _normalSprite->setImage(path); }
    void updateUseImg(const std::string& path) { _useSprite->setImage(path); }

    /// Records where the three sprites rest, for the effects that put them back.
    void saveOriginPos();
    Vec2 getOriginDefault() const { return _originDefault; }
    Vec2 getOriginSelect() const { return _originSelect; }
    Vec2 getOriginUse() const { return _originUse; }

    void stopToolAction();
    void onPressStateChangedToPressed() { showPressed(true); }
    void onPressStateChangedToNormal() { showPressed(false); }

    /// Adds a child at its own z. One that takes touches needs a z between those of the sprites.
    void addSlefChild(Node* child, bool takesTouches);

    // Points, in fractions of the use picture

    /// What lies under the finger.
    void setDragPoint(Vec2 point) { _useSprite->setAnchorPoint(point); }
    /// What the logic works with.
    void setResponsePoint(Vec2 point) { _responsePoint = point; }
    /// What the logic's particle follows.
    void setActionPoint(Vec2 point) { _actionPoint = point; }
    Vec2 getReponsePos() const { return worldPointOnUseSprite(_responsePoint); }
    Vec2 getActionPos() const { return worldPointOnUseSprite(_actionPoint); }

    void moveUseToTouchPos(bool animated);
    /// A move of the use sprite that ends under the finger, wherever that is by then. Null without a touch.
    engine::TimedAction* glideToTouch(float duration);

    // Identity and data. The states and the logic code index the manager's lists of class names.

    void setToolTag(const std::string& tag) { _toolTag = tag.empty() ? "tag" : tag; }
    const std::string& getToolTag() const { return _toolTag; }

    void setDefaultState(int index) { _defaultState = index; }
    void setBeforeState(int index) { _beforeState = index; }
    void setUsingState(int index) { _usingState = index; }
    void setAfterState(int index) { _afterState = index; }
    void setClickState(int index) { _clickState = index; }
    void setLogicCode(int index) { _logicCode = index; }
    int getDefaultState() const { return _defaultState; }
    int getBeforeState() const { return _beforeState; }
    int getUsingState() const { return _usingState; }
    int getAfterState() const { return _afterState; }
    int getClickState() const { return _clickState; }
    int getLogicCode() const { return _logicCode; }

    /// A locked tool refuses touches, and no effect runs on it.
    void setActionLock(bool locked) { _actionLock = locked; }
    bool isActionLock() const { return _actionLock; }

    void setCurrentTouch(engine::Touch* touch) { _currentTouch = touch; }
    /// Null from the frame after the finger has lifted.
    engine::Touch* getCurrentTouch() const { return _currentTouch; }

    void setLogicData(const ToolBean& bean);
    ToolBean* getToolBean() { return &_bean; }
    const ToolBean* getToolBean() const { return &_bean; }

    /// Replaces the logic, unless the code gives none.
    void refreshLogic(int logicCode);
    OperateLogic* getLogic() const { return _logic; }
    /// The same, giving null for a logic of another kind.
    template <class T>
    T* getLogic() const {
        return dynamic_cast<T*>(getLogic());
    }

    void insertConfigData(const std::string& key, const std::string& value) { _config[key] = value; }
    /// Empty when there is no such key.
    std::string getConfigData(const std::string& key) const;
    bool isContainConfigData(const std::string& key) const { return _config.contains(key); }

    // Touches, from the manager

    bool toolTouchBegin(engine::Touch& touch);
    void toolTouchMove(engine::Touch& touch);
    void toolTouchEnd(engine::Touch& touch);
    bool isTouchTool(const engine::Touch& touch);
    /// The first touch-taking child under the point whose z lies strictly between the two.
    Node* isTouchSelfChildren(Vec2 point, int lowerZ, int upperZ) const;
    /// The node's scale and rotation do not count.
    static bool isInNode(const Node* node, Vec2 point);
    Node* getTouchedNode() const { return _touchedNode; }

    void executeLogicDown();
    void executeLogicMove(const engine::Touch& touch);
    void executeLogicUp();
    void executeLogicClick();
    /// Ends a stroke that will never get its `executeLogicUp`.
    void abandonStroke();

    // Coverage: a grid over a rectangle in world space, counted afresh for each use

    void setPrecentRect(const engine::Rect& rect);
    virtual bool getPrecentEnable() const { return _precentEnable; }
    virtual void setPrecentEnable(bool enabled) { _precentEnable = enabled; }
    virtual int getPrecentCount() const { return _precentCount; }
    virtual void setPrecentCount(int count) { _precentCount = count; }
    virtual engine::Size getPerCellSize() const { return _perCellSize; }
    virtual void setPerCellSize(engine::Size size) { _perCellSize = size; }
    virtual const PrecentDelegate& getPrecentDelegate() const { return _precentDelegate; }
    virtual void setPrecentDelegate(PrecentDelegate delegate) { _precentDelegate = std::move(delegate); }

    /// Nothing is covered until the tool moves.
    void precentDown() {}
    void precentMove();
    void precentEnd();

private:
    static constexpr int kGridSide = 10;

    engine::Sprite* addPicture(const std::string& path, int zOrder);
    void showPressed(bool pressed);
    Vec2 worldPointOnUseSprite(Vec2 fractions) const;
    void placeUseSprite(Vec2 worldPoint);
    Node* findNodeAt(Vec2 point) const;

    engine::Handle<engine::Sprite> _normalSprite;
    engine::Handle<engine::Sprite> _selectSprite;
    engine::Handle<engine::Sprite> _useSprite;
    Vec2 _originDefault;
    Vec2 _originSelect;
    Vec2 _originUse;
    std::vector<engine::Handle<Node>> _hitChildren;
    engine::Weak<Node> _touchedNode;
    engine::Weak<engine::Touch> _currentTouch;
    bool _actionLock = false;
    Vec2 _responsePoint{0.5f, 0.5f};
    Vec2 _actionPoint;

    std::string _toolTag;
    int _defaultState = 0;
    int _beforeState = 0;
    int _usingState = 0;
    int _afterState = 0;
    int _clickState = 0;
    int _logicCode = 0;
    engine::Handle<OperateLogic> _logic;
    ToolBean _bean;
    std::map<std::string, std::string> _config;

    engine::Rect _precentRect;
    std::bitset<kGridSide * kGridSide> _cells;
    bool _precentEnable = false;
    int _precentCount = 0;
    engine::Size _perCellSize;
    PrecentDelegate _precentDelegate;
};
