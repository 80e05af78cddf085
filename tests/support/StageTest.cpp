/*
 * Puts an empty scene on a shared offscreen GL context before each test and shuts the director
 * down after it. Time moves only when a test asks for frames, in fixed steps, and pixels are read
 * by drawing the current stage on demand. Assets that a test writes land in its own temporary
 * folder, which is the asset root.
 */
#include "support/StageTest.h"

#include "engine/files/Files.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/FontCache.h"
#include "support/Fonts.h"
#include "support/OffscreenGl.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <cstdlib>
#include <iostream>

using namespace engine;

namespace {

/// One context serves every test, as closing it would unload the GL driver, whose caches would then count
/// as leaks. A session's window closes SDL's video when it goes, and the context with it: then a new one is
/// made.
const OffscreenGl& offscreenGl(int width, int height) {
    static const OffscreenGl* gl = nullptr;
    if (!gl || !SDL_WasInit(SDL_INIT_VIDEO)) {
        delete gl;
        gl = new OffscreenGl(width, height);
    }
    return *gl;
}

} // namespace

void StageTest::SetUp() {
    ASSERT_TRUE(offscreenGl(kWidth, kHeight).isReady()) << SDL_GetError();

    files().setAssetRoot(_assetFolder.path());
    fonts().setDefault(kChineseFont);
    director().setViewport({0, 0, kWidth, kHeight});
    _scene = Scene::create();
    director().replaceScene(_scene);
    director().runFrameUnseen(0);
}

void StageTest::TearDown() {
    // The test's own handle goes first, so that it does not keep the scene alive past the
    // shutdown.
    _scene = nullptr;
    director().shutDown();
    // GL keeps an error until it is read, so one raised during the test shows up here and does not
    // pass to the next test on the same context.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});

    for (const std::string& line : takeLoggedErrors()) {
        std::cerr << "Logged: " << line << '\n';
    }
}

void StageTest::runFrames(int count) {
    for (int left = count; left > 0; --left) {
        left > 1 ? director().runFrameUnseen(kFrameSeconds) : director().runFrame(kFrameSeconds);
    }
}

void StageTest::runSeconds(float seconds) {
    // Rounds to the nearest frame: 0.5 s gives 30 frames, and 0.008 s, less than half a frame,
    // gives none.
    runFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

Image StageTest::screenshot() {
    director().draw();
    return renderer().readFrame(kWidth, kHeight);
}

Color4 StageTest::pixelAt(int x, int y) {
    return screenshot().getPixel(x, kHeight - 1 - y);
}

std::string StageTest::writeAsset(const std::string& path, std::string_view bytes) {
    _assetFolder.write(path, bytes);
    return path;
}

std::string StageTest::writePng(const std::string& path, const Image& image) {
    // The empty write makes the folders and yields the full path, and the picture then replaces
    // the empty file.
    EXPECT_TRUE(image.savePng(_assetFolder.write(path, {})));
    return path;
}

std::string StageTest::writePng(const std::string& path, int width, int height, Color4 color) {
    return writePng(path, Image(width, height, premultiplied(color.rgb(), color.a)));
}
