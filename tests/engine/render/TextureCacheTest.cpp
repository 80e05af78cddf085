#include "engine/render/TextureCache.h"

#include "engine/files/Files.h"
#include "engine/scene/Sprite.h"
#include "support/StageTest.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;

namespace {

using TextureCacheTest = StageTest;

TEST_F(TextureCacheTest, KeepsOneTextureForEachFileAndProbesInSilence) {
    files().addSearchPath("content");
    writePng("content/candy.pvr.ccz", 4, 4, kRed);

    ASSERT_NE(textures().load("candy.pvr.ccz"), nullptr);
    EXPECT_EQ(textures().load("candy.pvr.ccz"), textures().load("content/candy.pvr.ccz"));
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_EQ(Sprite::create(""), nullptr);
    EXPECT_THAT(takeLoggedErrors(), testing::IsEmpty());
}

TEST_F(TextureCacheTest, RemovesWhatADyingNodeStillHeldButNotWhatIsLoadedLater) {
    runFrames();
    const std::size_t bytesBefore = Texture::totalBytes();
    show(Sprite::create(writePng("shown.png", 4, 4, kRed)), {0, 0});
    Sprite* leaving = show(Sprite::create(writePng("leaving.png", 8, 8, kRed)), {0, 0});
    const Weak<Texture> idle = textures().load(writePng("idle.png", 8, 8, kRed));

    leaving->removeFromParent();
    textures().removeUnused();
    textures().load(writePng("later.png", 2, 2, kRed));
    runFrames();
    runFrames();

    EXPECT_EQ(idle.get(), nullptr);
    EXPECT_EQ(textures().find("leaving.png"), nullptr);
    EXPECT_NE(textures().find("shown.png"), nullptr);
    EXPECT_NE(textures().find("later.png"), nullptr);
    EXPECT_EQ(Texture::totalBytes() - bytesBefore, (4 * 4 + 2 * 2) * 4u);
}

TEST_F(TextureCacheTest, BackgroundLoadsCompleteInOrderOnTheMainThread) {
    textures().load(writePng("cached.png", 2, 2, kRed));
    writePng("new.png", 300, 300, kRed);
    writeAsset("damaged.png", "not a picture");

    std::vector<Texture*> results;
    for (const char* path : {"new.png", "missing.png", "cached.png", "damaged.png", "new.png"}) {
        textures().loadInBackground(path, [&, mainThread = std::this_thread::get_id()](Texture* texture) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            results.push_back(texture);
        });
    }
    textures().waitForLoads();
    EXPECT_EQ(textures().pendingLoads(), 5);
    runFrames();

    Texture* loaded = textures().find("new.png");
    ASSERT_NE(loaded, nullptr);
    EXPECT_THAT(results, ElementsAre(loaded, nullptr, textures().find("cached.png"), nullptr, loaded));
    EXPECT_EQ(textures().pendingLoads(), 0);
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(testing::HasSubstr("damaged.png")));
}

TEST_F(TextureCacheTest, ClearingForgetsTheLoadsUnderWay) {
    const std::string path = writePng("picture.png", 100, 100, kRed);
    textures().loadInBackground(path, [](Texture*) { FAIL(); });
    textures().waitForLoads();
    textures().loadInBackground(path, [](Texture*) { FAIL(); });
    textures().clear();
    runFrames();
    EXPECT_EQ(textures().find(path), nullptr);
}

} // namespace
