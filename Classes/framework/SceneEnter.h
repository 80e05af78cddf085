#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "depends/lqlibrary/ads/AdsType.h"
#include "engine/scene/Scene.h"

#include <map>

/// The switchboard: every change from one screen to another goes through here, by way of the loading screen.
class SceneEnter : public SingleTon<SceneEnter> {
public:
    enum class SceneType : int { Home, Map, MakeUp, DressUp, Photo, Nail };

    /// The loading screen's own advertisement: any ADS_TYPE.
    enum class AdsType : int { None = kAdsNone };

    using SceneFactory = std::function<engine::Scene*()>;
    using SceneCollector = std::map<SceneType, SceneFactory>;

    /// A change that is under way is given up for this one.
    void enterScene(SceneType type, AdsType ads = AdsType::None);

    /// Empty for a type without a screen.
    SceneFactory getSceneByType(SceneType type) const;

    // These ask first.
    void dialogEnterScene(SceneType type, engine::Node* unused, AdsType ads);
    void dialogExit(engine::Node* fromNode);

    virtual SceneCollector getSceneCollector() const { return _sceneCollector; }
    virtual void setSceneCollector(SceneCollector collector) { _sceneCollector = std::move(collector); }
    virtual std::vector<std::string> getAsyncImgFiles() const { return _asyncImgFiles; }
    virtual void setAsyncImgFiles(std::vector<std::string> files) { _asyncImgFiles = std::move(files); }

    /// How often one of the four salons was asked for.
    virtual int getCounter() const { return _counter; }
    virtual void setCounter(int counter) { _counter = counter; }

private:
    friend SingleTon;

    SceneEnter();

    SceneCollector _sceneCollector;
    std::vector<std::string> _asyncImgFiles;
    std::map<SceneType, std::vector<std::string>> _preloadImgFiles;
    int _counter = 0;
};
