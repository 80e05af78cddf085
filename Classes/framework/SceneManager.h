#pragma once

#include "depends/lqlibrary/ads/RewardCode.h"
#include "engine/scene/Scene.h"

#include <cstdint>

/// Runs the loading screen. It stays up until its least time has passed, the next screen's pictures have
/// loaded and any advertisement of its own has closed; then the next scene is built and takes its place.
class SceneManager : public engine::Object {
public:
    using RewardCode = ::RewardCode;
    using SceneFactory = std::function<engine::Scene*()>;

    static constexpr float kFadeSeconds = 1;

    static SceneManager* getInstance();
    /// The next `getInstance` makes a new one.
    static void destroy();

    // Each runs the scene directly when there is none yet.
    static void replaceWithDefaultTransition(engine::Scene* scene);
    static void pushWithDefaultTransition(engine::Scene* scene);
    static void replaceWithTransition(engine::Scene* transition);
    static void pushWithTransition(engine::Scene* transition);
    static void popScene();

    /// `scene` is a LoadingScene, or a transition to one.
    virtual void replaceLoaing(engine::Scene* scene, const std::vector<std::string>& pictures);
    virtual void replaceLoaing(engine::Layer* layer);

    /// Does nothing during a transition, or while a loading screen is up.
    virtual void pushLoaing(engine::Scene* scene);
    virtual void pushLoaing(engine::Layer* layer);

    virtual engine::Scene* getLoadingScene(engine::Layer* layer);

    /// Loads the listed pictures in the background. The callback is not called if there are none.
    virtual void asynLoadRes(std::function<void()> callback);

    /// Builds it; null without a factory.
    virtual engine::Scene* getNextScene();
    virtual void setNextScene(SceneFactory factory) { _nextScene = std::move(factory); }

    /// Called in place of the switch to the next scene, and then forgotten.
    virtual void setLoadingCloseCall(std::function<void()> callback) {
        _loadingCloseCall = std::move(callback);
    }

    virtual void timeCheckSchedule(float seconds);
    virtual void checkGotoNext();

    /// False when it has to be tried again later.
    virtual bool gotoNextScene();

    virtual float getLoadingMaxTime() const { return _loadingMaxTime; }
    virtual void setLoadingMaxTime(float seconds) { _loadingMaxTime = seconds; }
    virtual float getLoadingMinTime() const { return _loadingMinTime; }
    virtual void setLoadingMinTime(float seconds) { _loadingMinTime = seconds; }

    void enterLoading() { _inLoading = true; }
    void exitLoading() { _inLoading = false; }
    bool isInloading() const { return _inLoading; }
    void loadingComplete() { _loadingComplete = true; }
    void resLoading() { _loadingComplete = false; }
    void setAdClose(bool closed) { _adClose = closed; }
    void setAdsShow() { _adsShow = true; }
    void setShowRewardingAds(bool showing) { _showRewardingAds = showing; }
    bool isShowRewardingAds() const { return _showRewardingAds; }
    bool isEnterBackground() const { return _enterBackground; }
    void enterForeground() { _enterBackground = false; }

private:
    SceneManager() = default;

    void startChecking();
    void stopChecking();

    float _loadingMaxTime = 5; ///< After this it no longer waits for an advertisement that has not opened.
    float _loadingMinTime = 3;
    SceneFactory _nextScene;
    std::function<void()> _loadingCloseCall;
    std::vector<std::string> _resFiles;
    bool _resLoaded = false;
    bool _loadingComplete = false;
    bool _minTimeReached = false;
    bool _adClose = false;
    bool _adsShow = false;
    bool _enterBackground = false;
    bool _inLoading = false;
    bool _showRewardingAds = false;
    std::int64_t _startTime = 0; ///< Whole seconds of the wall clock.
    int _pictureListNumber = 0;  ///< Tells the loads of an abandoned loading screen from the present ones.
};
