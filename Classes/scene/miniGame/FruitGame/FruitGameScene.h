#pragma once

#include "engine/input/Listeners.h"
#include "engine/scene/MotionStreak.h"
#include "engine/ui/TextAtlas.h"
#include "framework/StudioLayer.h"
#include "scene/miniGame/MiniGameBase.h"
#include "scene/miniGame/ThrowWorld.h"

/// Fruit slicing. Fruits and bombs are thrown up in waves, and the player swipes across the fruits. A fruit
/// that gets away costs a life, and so does a swiped bomb.
class FruitGameScene : public StudioLayer, public MiniGameBase {
public:
    // The tags of the pictures. A whole item is named for its kind.
    static constexpr int kItemTag = 10025;
    static constexpr int kHalfTag = 10026;

    static engine::Scene* createScene();
    static FruitGameScene* create();

    bool init() override;
    void update(float seconds) override;

    // Every finger slices; the trail follows the one that came last.
    virtual bool touchBegan(engine::Touch& touch);
    virtual void touchMoved(engine::Touch& touch);
    virtual void touchEnded(engine::Touch& touch);
    virtual void touchcancel(engine::Touch& touch) { touchEnded(touch); }

    void onButtonClick(Object* sender, engine::TouchPhase phase) override;
    void onEndGamePopupCallback(MiniGameBaseEventType event);

private:
    enum class State { CountingDown, Playing, Bomb, Over };

    void initPhysics();
    void start();
    bool isPlaying() const { return state == State::Playing && !isHeld(); }
    void setState(State next);
    void runOrHoldPlay();

    void createFruitItem();
    void launchItem();
    engine::Sprite* addPicture(const std::string& frame, int tag);
    void addBoxBodyForSprite(engine::Sprite* picture);
    void addBoxBodyForFragmeng(engine::Sprite* picture, float angle, bool flip);
    std::vector<b2Body*> allBodies() const;
    void removeB2Body(b2Body* body);
    void clearGameStatus();

    void doSliceAction(b2Body* body, float angle);
    void splitInHalves(const engine::Sprite& fruit, float angle);
    void splashJuice(const engine::Sprite& fruit, float angle);
    void addScore(int points);
    void checkCombo();
    void showComboAnimation(engine::Vec2 position, int count);
    void showBombAnimation(engine::Vec2 position);

    void updateUI();
    void judgeGameEnd();
    void showResult();

    std::unique_ptr<ThrowWorld> world;
    State state = State::CountingDown;
    /// The wave's items that are in the air or wait for their launch.
    int liveItemCount = 0;
    std::vector<b2Body*> itemBodies;
    std::vector<b2Body*> pieceBodies;
    engine::Handle<engine::MotionStreak> bladeStreak;
    int bladeFinger = 0;
    engine::Handle<engine::TouchListener> touchListener;
    int comboCount = 0;
    engine::Vec2 lastSlicePos{0, 0};
    int score = 0;
    engine::Handle<engine::ui::TextAtlas> scoreLabel;
    int lives = 3;
    /// Holds the pictures in the air, and the launches to come: pausing it holds those back.
    engine::Handle<Layer> gameLayer;
};
