#pragma once

#include "engine/scene/Scene.h"
#include "framework/StudioLayer.h"

/// The title screen: the heroine, the logo and the play button that leads to the map.
class HomeScene : public StudioLayer {
public:
    static HomeScene* create();
    static engine::Scene* createScene();

    ~HomeScene() override;

    bool init() override;
    void onEnterStage() override;
    void onEnterTransitionFinished() override;
    void onExitStage() override;
    bool onBackKeyDown() override;
    void onButtonClick(Object* sender, engine::TouchPhase phase) override;

    /// Opens the pop-up that tells parents whom the game is for.
    void ageVLB();
    void showMoregame();
    void initParticle();
    /// Opens the pop-up that pays what the offer wall has earned.
    void onIntegralWallReward(Object* unused);

private:
    void addHeroine();
    void addLogo();
    void addParentsButton();
    void addHealthAdvice();
    void addAgeButton();
    void play(Node& playButton);
    void closeAgeTips();

    engine::Weak<StudioLayer> _ageTips;
};
