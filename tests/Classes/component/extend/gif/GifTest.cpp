/*
 * Checks the film reader on small GIFs encoded on the spot, and two kinds of sprite that show such
 * files. Films are compared by spelling out the top row of a composed frame as letters, sprites by
 * a pixel of the screen after some frames have run. The sprite tests run once for InstantGif and
 * once for CacheGif.
 */
#include "component/extend/gif/CacheGif.h"
#include "component/extend/gif/InstantGif.h"
#include "engine/core/RandomSource.h"
#include "engine/scene/Director.h"
#include "support/GifFile.h"
#include "support/StageTest.h"

using namespace engine;
using namespace gif_file;

namespace {

// A clear pixel is a dot, red with green is W, and a null bitmap gives an empty string. Only row 0
// is read.
std::string spell(const Bitmap* bitmap) {
    std::string pixels;
    for (int x = 0; bitmap && x < bitmap->getWidth(); ++x) {
        const Rgba pixel = *bitmap->getAddr(x, 0);
        pixels += !pixel.a ? '.' : pixel.r && pixel.g ? 'W' : pixel.r ? 'R' : pixel.g ? 'G' : 'B';
    }
    return pixels;
}

class GifTest : public StageTest {
protected:
    std::unique_ptr<GIFMovie> open(const std::string& file) {
        return GIFMovie::create(writeAsset("film.gif", file));
    }
};

TEST_F(GifTest, ComposesFrames) {
    // The canvas is four pixels wide. Take erased: GG at 1 turns RRRR into RGGR, its removal
    // leaves white there, and the B drawn next makes BWWR. With Restore the reds return instead,
    // giving BRRR. The canvas starts white where the first frame is opaque, and clear where it is
    // not.
    const struct {
        const char* what;
        std::string file;
        std::vector<std::string> pictures;
    } cases[] = {
        {"kept", encode({{"RR"}, {".G", 1}}), {"RRWW", "RRGW"}},
        {"erased", encode({{"RRRR"}, {"GG", 1, Erase}, {"B..."}}), {"RRRR", "RGGR", "BWWR"}},
        {"restored", encode({{"RRRR"}, {"GG", 1, Restore}, {"B..."}}), {"RRRR", "RGGR", "BRRR"}},
        {"no earlier file's background", encode({{"R.", 0, Erase}, {"G.", 2}}), {"R...", "..G."}},
        {"off the canvas", encode({{"RGB", 2, Erase}, {"B.", 200, Erase}, {"G."}}), {"WWRG", "WWWW", "GWWW"}},
        {"indices beyond the table", encode({{"R?"}, {"?G"}}, '?'), {"R...", "RG.."}},
    };
    for (const auto& [what, file, pictures] : cases) {
        const auto movie = open(file);
        ASSERT_TRUE(movie) << what;
        const int count = movie->getGifCount();
        ASSERT_EQ(count, std::ssize(pictures)) << what;
        // Forwards one by one, then backwards, which composes each from the start.
        for (int step = 0; step < 2 * count; ++step) {
            // For three frames this runs 0, 1, 2, 2, 1, 0.
            const int index = step < count ? step : 2 * count - 1 - step;
            EXPECT_EQ(spell(movie->getGifFrameByIndex(index).bitmap), pictures[index])
                << what << ", step " << step;
        }
        EXPECT_EQ(movie->getGifFrameByIndex(count).bitmap, nullptr);
    }
}

TEST_F(GifTest, TimeLoopsAndNoFrameIsShorterThanFiftyMilliseconds) {
    const auto movie = open(encode({{"R", 0, Keep, 0}, {"G", 0, Keep, 20}}));
    // The delay of 0 is raised to 50 milliseconds, and 20 hundredths of a second are 200.
    EXPECT_EQ(movie->duration(), 250);
    EXPECT_EQ(spell(movie->bitmap()), "RWWW");

    // At 50 the first frame still shows, at 51 the second; 200 more make 251, which wraps to 1.
    EXPECT_FALSE(movie->setTime(50));
    EXPECT_TRUE(movie->appendTime(1));
    EXPECT_EQ(spell(movie->bitmap()), "GWWW");
    EXPECT_TRUE(movie->appendTime(200));
    EXPECT_EQ(spell(movie->bitmap()), "RWWW");
}

TEST_F(GifTest, SurvivesDamagedFiles) {
    const std::string file = encode({{"RGBW", 0, Erase}, {".G", 1, Restore}, {"B."}});
    for (std::size_t length = 0; length < file.size(); ++length) {
        // Even a file that lacks just its last byte is refused.
        EXPECT_FALSE(open(file.substr(0, length))) << length;
    }
    RandomSource chance(1);
    for (int trial = 0; trial < 500; ++trial) {
        std::string damaged = file;
        damaged[chance.below(static_cast<int>(file.size()))] = static_cast<char>(chance.below(256));
        if (const auto movie = open(damaged)) {
            // The last frame rests on those before it, so asking for it works through the damaged
            // data as well.
            movie->getGifFrameByIndex(movie->getGifCount() - 1);
        }
    }
}

template <class Gif>
class GifSpriteTest : public StageTest {
protected:
    Gif* showFilm(const std::vector<Frame>& frames, int repeat) {
        Gif* sprite = show(Gif::create(writeAsset("film.gif", encode(frames)), repeat), {100, 100});
        sprite->setScale(10);
        sprite->setLastFrameCallBack([this](GifBase*) { ++ends; });
        return sprite;
    }

    int ends = 0;
};

using GifSprites = testing::Types<InstantGif, CacheGif>;
// The empty third argument stands for gtest's optional name generator.
TYPED_TEST_SUITE(GifSpriteTest, GifSprites, );

TYPED_TEST(GifSpriteTest, StopsOnTheLastFrameOfTheLastPass) {
    this->showFilm({{"RRRR"}, {"GGGG"}}, 2);
    EXPECT_EQ(this->pixelAt(100, 100), kRed);
    director().runFrameUnseen(1.15f);
    EXPECT_EQ(this->pixelAt(100, 100), kRed) << "a stall is skipped";

    // Red has been seen, so these three complete two passes of two frames; the end is reported
    // only after the last.
    for (const Color4 expected : {kGreen, kRed, kGreen}) {
        EXPECT_EQ(this->ends, 0);
        this->runFrames(7);
        EXPECT_EQ(this->pixelAt(100, 100), expected);
    }
    this->runSeconds(1);
    EXPECT_EQ(this->ends, 1);
    EXPECT_EQ(this->pixelAt(100, 100), kGreen);
}

TYPED_TEST(GifSpriteTest, AStillPictureNeverEndsAndAMissingFileGivesNoSprite) {
    this->showFilm({{"BBBB"}}, 1);
    this->runSeconds(1);

    EXPECT_EQ(this->pixelAt(100, 100), kBlue);
    EXPECT_EQ(this->ends, 0);
    EXPECT_EQ(TypeParam::create("missing.gif", 1), nullptr);
}

TYPED_TEST(GifSpriteTest, TheLastSpriteOfAFileTakesItsTexturesAlong) {
    this->runFrames();
    const std::size_t bytesBefore = Texture::totalBytes();
    Node* first = this->showFilm({{"RRRR"}, {"GGGG"}}, 0);
    Node* second = this->showFilm({{"RRRR"}, {"GGGG"}}, 0);

    first->removeFromParent();
    // The second sprite goes on playing the same file after the first has left.
    this->runFrames(20);
    EXPECT_EQ(this->pixelAt(100, 100), kGreen);
    second->removeFromParent();
    this->runFrames(2);

    EXPECT_EQ(Texture::totalBytes(), bytesBefore);
    // A repeat of 0 plays on without reporting an end.
    EXPECT_EQ(this->ends, 0);
}

} // namespace
