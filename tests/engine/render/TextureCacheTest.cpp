/*
 * Follows textures through the cache: loading by path, sharing, removal when unused, background
 * loading and damaged files. A load first checks the file and gives a texture of known size, while
 * its pixels may be decoded later; settle finishes one texture and waitForLoads waits for the
 * background work. Completions of background loads run only in the frames that follow, so tests
 * wait first and then run frames. Expected log lines are collected with takeLoggedErrors.
 */
#include "engine/render/TextureCache.h"

#include "engine/files/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "support/StageTest.h"

#include <zlib.h>

#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using TextureCacheTest = StageTest;

// Overwrites four bytes in place, highest first, and never grows the string, so at + 4 must lie
// within it. 8192, or 0x2000, becomes 00 00 20 00.
void writeBigEndian(std::string& bytes, std::size_t at, std::uint32_t number) {
    for (int shift = 24; shift >= 0; shift -= 8, ++at) {
        bytes[at] = static_cast<char>(number >> shift & 0xff);
    }
}

/// Its checksums hold while its compressed pixels are nonsense, which only decoding finds out.
std::string withNonsensePixels(std::string png) {
    // A PNG chunk is a four-byte length, a four-byte type, the data and a checksum. Only the low
    // two bytes of the length are read here, so the first IDAT chunk must hold less than 65536
    // bytes. The casts to unsigned char keep bytes from 0x80 up from turning negative.
    const std::size_t type = png.find("IDAT");
    const auto length = static_cast<std::size_t>(static_cast<unsigned char>(png[type - 2]) << 8 |
                                                 static_cast<unsigned char>(png[type - 1]));
    png.replace(type + 4, length, length, '\x55');
    const auto* chunk = reinterpret_cast<const Bytef*>(png.data() + type);
    // The checksum covers type and data but not the length, hence length + 4 bytes from the type
    // on. It is stored right behind the data.
    writeBigEndian(png, type + 4 + length, static_cast<std::uint32_t>(crc32(0, chunk, length + 4)));
    return png;
}

TEST_F(TextureCacheTest, KeepsOneTextureForEachFileAndProbesInSilence) {
    files().addSearchPath("content");
    // The content is a PNG whatever the ending says, so loading has to go by the bytes.
    writePng("content/candy.pvr.ccz", 4, 4, kRed);

    ASSERT_NE(textures().load("candy.pvr.ccz"), nullptr);
    // The short name is found through the search path and must lead to the same texture as the
    // full one.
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
    // A weak reference does not keep the texture alive, so it shows whether the cache let go.
    const Weak<Texture> idle = textures().load(writePng("idle.png", 8, 8, kRed));

    leaving->removeFromParent();
    // The request must still reach the texture of the node just removed, yet spare later.png,
    // which is loaded after it and is just as unused.
    textures().removeUnused();
    textures().load(writePng("later.png", 2, 2, kRed));
    runFrames();
    runFrames();

    EXPECT_EQ(idle.get(), nullptr);
    EXPECT_EQ(textures().find("leaving.png"), nullptr);
    EXPECT_NE(textures().find("shown.png"), nullptr);
    EXPECT_NE(textures().find("later.png"), nullptr);
    // The 4 by 4 and the 2 by 2 picture remain: 20 pixels of 4 bytes, 80 in all.
    EXPECT_EQ(Texture::totalBytes() - bytesBefore, (4 * 4 + 2 * 2) * 4u);
}

TEST_F(TextureCacheTest, BackgroundLoadsCompleteInOrderOnTheMainThread) {
    textures().load(writePng("cached.png", 2, 2, kRed))->settle();
    writePng("new.png", 300, 300, kRed);
    writeAsset("damaged.png", "not a picture");

    std::vector<Texture*> results;
    for (const char* path : {"new.png", "missing.png", "cached.png", "damaged.png", "new.png"}) {
        // The thread id is taken while the lambda is made, here on the main thread, and compared
        // when it runs.
        textures().loadInBackground(path, [&, mainThread = std::this_thread::get_id()](Texture* texture) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            results.push_back(texture);
        });
    }
    textures().waitForLoads();
    // Waiting ends the background work but delivers nothing: all five completions are still due.
    EXPECT_EQ(textures().pendingLoads(), 5);
    runFrames();

    Texture* loaded = textures().find("new.png");
    ASSERT_NE(loaded, nullptr);
    // Results keep the order of the requests, even where a cached or failed one was ready sooner.
    // Both requests for new.png get one texture.
    EXPECT_THAT(results, ElementsAre(loaded, nullptr, textures().find("cached.png"), nullptr, loaded));
    EXPECT_EQ(textures().pendingLoads(), 0);
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(testing::HasSubstr("damaged.png")));
}

TEST_F(TextureCacheTest, RefusesWhatTheHeaderShowsDamagedAndDrawsNothingOfWhatFailsLater) {
    const std::string png = readWholeFile(assetFolder().pathOf(writePng("whole.png", 32, 32, kRed))).value();
    const std::string refused[]{
        // The closing IEND chunk takes 12 bytes, so a cut of 20 also reaches into the chunk before
        // it.
        png.substr(0, png.size() - 20),
        std::string(png).replace(png.find("IDAT") + 6, 4, "oops"),
        std::string(png).replace(16, 4, std::string("\0\0\0\0", 4)),
    };
    for (const std::string& bytes : refused) {
        // The cases share one name, so the cache must forget it before the file is written anew.
        textures().remove("damaged.png");
        writeAsset("damaged.png", bytes);
        // The case number is the distance from the start of the array, which works only because
        // bytes is a reference and not a copy.
        EXPECT_EQ(textures().load("damaged.png"), nullptr) << "case " << &bytes - refused;
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("damaged.png"))) << "case " << &bytes - refused;
    }

    writeAsset("nonsense.png", withNonsensePixels(png));
    show(ColorLayer::create(kBlue), {0, 0});
    Sprite* sprite = show(Sprite::create("nonsense.png"), {100, 100});
    // Header and checksums hold, so the load succeeds with the right size. Decoding fails later,
    // logs one line and leaves the blue layer visible.
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(32, 32));
    runFrames();
    EXPECT_EQ(pixelAt(100, 100), kBlue);
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("nonsense.png")));
}

TEST_F(TextureCacheTest, PicturesLetGoBeforeTheyAreDecodedAreNeverMissed) {
    for (int round = 0; round < 20; ++round) {
        const std::string path = writePng("picture" + std::to_string(round) + ".png", 200, 200, kRed);
        textures().load(path);
        // The texture is dropped right after its load, possibly before its pixels are decoded.
        // That must count neither as a use nor as an error.
        textures().removeUnused();
    }
    textures().waitForLoads();
    runFrames();
    EXPECT_EQ(textures().find("picture19.png"), nullptr);
    EXPECT_THAT(takeLoggedErrors(), testing::IsEmpty());
}

TEST_F(TextureCacheTest, BackgroundLoadsUploadOneAFrameAndWhatTheirCompletionsAskForWaits) {
    textures().load(writePng("cached.png", 2, 2, kRed))->settle();
    std::vector<std::string> completed;
    for (const std::string name : {"first.png", "second.png"}) {
        writePng(name, 8, 8, kRed);
        // The name is captured by value because the completion runs after the loop variable is
        // gone.
        textures().loadInBackground(name, [&, name](Texture*) {
            completed.push_back(name);
            textures().loadInBackground("cached.png", [&](Texture*) { completed.push_back("again"); });
        });
    }
    textures().waitForLoads();

    runFrames();
    EXPECT_THAT(completed, ElementsAre("first.png"));
    runFrames();
    // The request made by the first completion queued behind second.png. It needs no upload, so it
    // fits into the same frame, while the one made in this frame waits for the next.
    EXPECT_THAT(completed, ElementsAre("first.png", "second.png", "again"));
    runFrames();
    EXPECT_THAT(completed, ElementsAre("first.png", "second.png", "again", "again"));
}

TEST_F(TextureCacheTest, APictureThatFailsToDecodeTakesNoRoom) {
    const std::string png = readWholeFile(assetFolder().pathOf(writePng("whole.png", 2, 2, kRed))).value();
    std::string huge = withNonsensePixels(png);
    writeBigEndian(huge, 16, 8192);
    writeBigEndian(huge, 20, 8192);
    // The header's type starts at byte 12 and its 13 bytes of data at 16, width first and then
    // height. The checksum covers these 17 bytes and stands at 29.
    const auto* header = reinterpret_cast<const Bytef*>(huge.data() + 12);
    writeBigEndian(huge, 29, static_cast<std::uint32_t>(crc32(0, header, 17)));
    writeAsset("huge.png", huge);
    const std::size_t bytesBefore = Texture::totalBytes();

    Texture* texture = textures().load("huge.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getWidth(), 8192);
    texture->settle();
    // Decoded, 8192 by 8192 pixels would take 268435456 bytes. After the failure at most one pixel
    // of 4 bytes may stay.
    EXPECT_LE(Texture::totalBytes() - bytesBefore, 4u);
    EXPECT_FALSE(texture->generateMipmaps());
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("huge.png")));
}

TEST_F(TextureCacheTest, ClearingForgetsTheLoadsUnderWay) {
    const std::string path = writePng("picture.png", 100, 100, kRed);
    textures().loadInBackground(path, [](Texture*) { FAIL(); });
    textures().waitForLoads();
    // The first load is finished but undelivered, while this one may still be running. Clearing
    // must silence both.
    textures().loadInBackground(path, [](Texture*) { FAIL(); });
    textures().clear();
    runFrames();
    EXPECT_EQ(textures().find(path), nullptr);
}

} // namespace
