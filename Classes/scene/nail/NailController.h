#pragma once

#include "depends/lqlibrary/SingleTon.h"
#include "scene/nail/FingerLayer.h"

#include <map>
#include <string>
#include <vector>

/// The nails of the hand, kept for as long as the hand screen lives. Nothing of them is saved.
class NailController : public SingleTon<NailController> {
public:
    using FingerType = FingerLayer::FingerType;

    /// Adds the five nails of the hand, blank.
    void loadData();
    void clearData();

    /// Makes the layer when there is none of that type yet.
    FingerLayer* findFingerLayer(const FingerType& type);
    FingerLayer* getFingerLayerByType(const FingerType& type) { return findFingerLayer(type); }

    /// Gives every other nail the design of this one.
    void applyToAllNail(const FingerType& type);
    void updateAllNailShape(int shape);

    engine::RenderTexture* renderNail(const FingerType& type);
    std::map<FingerType, engine::RenderTexture*> renderAllDesignNail();

    void addFingerDecorate(const FingerType& type, const std::string& path);
    void addFingerSticker(const FingerType& type, const std::string& path);
    void setFingerPattern(const FingerType& type, const std::string& path);
    void setFingerPaint(const FingerType& type, const std::string& brushPath);
    void setFingerPaint(const FingerType& type, engine::Color4 color);
    void setPaintEnable(const FingerType& type, bool enabled);

    // These act on every nail.
    void setFingersStencil(const std::string& path, int shape);
    void setFingerTop(const std::string& path);
    void setFingerBottom(const std::string& path);

private:
    friend class SingleTon<NailController>;

    NailController() = default;

    FingerLayer* addFingerLayer(FingerType type);

    std::vector<engine::Handle<FingerLayer>> _fingerLayers;
};
