#pragma once

#include "engine/files/Image.h"
#include "engine/scene/Scene.h"
#include "support/Colors.h"
#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

/// The whole engine without a display: a GL context of 640 x 960 in which a point is a pixel, an empty
/// scene on stage, and an empty temporary folder as the asset root.
class StageTest : public testing::Test {
protected:
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 960;
    static constexpr float kFrameSeconds = 1.f / 60;

    void SetUp() override;
    void TearDown() override;

    /// The scene that the test began with.
    engine::Scene& scene() { return *_scene; }

    /// Adds a node to that scene.
    template <class T>
    T* show(T* node, engine::Vec2 position) {
        node->setPosition(position);
        _scene->addChild(node);
        return node;
    }

    /// Lets time pass. Only the last frame is drawn. Each frame frees what nothing holds.
    void runFrames(int count = 1);
    void runSeconds(float seconds);

    /// Draws the stage as it is now, with no time passing and nothing freed. Rows from the top.
    engine::Image screenshot();
    /// Draws likewise and reads one pixel, counted from the lower left like points.
    engine::Color4 pixelAt(int x, int y);

    const TemporaryFolder& assetFolder() const { return _assetFolder; }
    // These write below the asset root, make the folders on the way, and return `path`.
    std::string writeAsset(const std::string& path, std::string_view bytes);
    std::string writePng(const std::string& path, const engine::Image& image);
    /// One colour, which is not premultiplied.
    std::string writePng(const std::string& path, int width, int height, engine::Color4 color);

    /// The warnings and errors logged since the last call.
    std::vector<std::string> takeLoggedErrors() { return _loggedErrors.take(); }

private:
    engine::Handle<engine::Scene> _scene;
    TemporaryFolder _assetFolder;
    LoggedErrors _loggedErrors;
};
