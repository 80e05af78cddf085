#pragma once

#include "engine/files/Image.h"
#include "engine/input/Listeners.h"
#include "engine/ui/TextAtlas.h"
#include "framework/StudioLayer.h"
#include "scene/miniGame/CakeTower/CakeNode.h"
#include "scene/miniGame/MiniGameBase.h"
#include "scene/miniGame/ThrowWorld.h"

/// The cake tower. A winged cake slides over the tower and a tap drops it: what lies on the layer below
/// stays, and the rest is cut off. A cake that misses the tower ends the game.
class CakeTowerGameScene : public StudioLayer, public MiniGameBase {
public:
    static engine::Scene* createScene();
    static CakeTowerGameScene* create();

    bool init() override;
    void onEnterStage() override;
    void update(float seconds) override;

    virtual bool touchBegan(engine::Touch&) { return true; }
    virtual void touchMoved(engine::Touch&) {}
    virtual void touchEnded(engine::Touch&) { doSliceAction(); }
    virtual void touchcancel(engine::Touch& touch) { touchEnded(touch); }

    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void onEndGamePopupCallback(MiniGameBaseEventType event);

    /// The picture's top left corner, in whole points: never more than there is, nor less than one point.
    static engine::Texture* createSmallerTexture(const engine::Image& picture, engine::Size size);

    CakeNode* getTopCake() const { return _topCake; }
    /// Null from a landing until the next frame.
    CakeNode* getMovingCake() const { return _movingCake; }

private:
    void initPhysics();
    bool buildBase();
    float towerTop() const;
    void addToTower(Node* node, engine::Vec2 anchor, engine::Vec2 position);

    void createCakeItem();
    void slide(engine::Vec2 way);
    engine::Texture* cropForNextCake(const std::string& file) const;

    void doSliceAction();
    void land(const engine::Rect& cake, const engine::Rect& below);
    void throwOverhang(engine::Texture* picture, const engine::Rect& cake, const engine::Rect& kept);
    void scoreDrop();
    void addScore(int points);
    void followTower();
    void doFailureAnimation();

    void addBoxBodyForSprite(engine::Sprite* sprite, bool towardsLeft);
    void removeB2Body(b2Body* body);
    void endGame();

    void showScoreIncreaseAnimation(int points);
    void showComboAnimation(engine::Vec2 position);

    void createAwardNode();
    bool reachesAward() const;
    void doCollectionGoldAnimation();

    void createCloud();
    void removeStrayClouds();

    std::unique_ptr<ThrowWorld> _world;
    std::vector<b2Body*> _bodies;
    engine::Handle<engine::TouchListener> _touchListener;
    int _score = 0;
    engine::Handle<engine::ui::TextAtlas> _scoreLabel;
    /// Holds all that sinks as the tower grows.
    engine::Handle<Layer> _playLayer;
    engine::Handle<CakeNode> _topCake;
    engine::Handle<CakeNode> _movingCake;
    engine::Size _nextCakeSize;
    engine::Handle<engine::Texture> _cakeTexture;
    std::vector<engine::Handle<engine::Sprite>> _clouds;
    bool _movingRight = false;
    engine::Handle<Node> _awardNode;
    engine::Handle<engine::ui::Timeline> _awardTimeline;
    bool _collectingAward = false;
    int _coinCount = 0;
    /// Perfect drops in a row.
    int _comboCount = 0;
};
