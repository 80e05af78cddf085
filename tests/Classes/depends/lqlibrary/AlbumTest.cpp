#include "depends/lqlibrary/social/LQSocialNetwork.h"
#include "depends/lqlibrary/systemfunction/LQSystemFunction.h"
#include "engine/core/WallClock.h"
#include "support/ServicesTest.h"

#include <thread>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

const Color4 kPink{255, 128, 192, 255};

struct AlbumTest : ServicesTest {
    AlbumTest() {
        wallClock().set(1'700'000'000);
        LQSocialNetwork::getInstance()->networkResultCallback = [this](int code) {
            heard.push_back(code == 0 ? "share failed" : "shared");
        };
    }

    void save(Color4 color = kPink) {
        const auto done = [this](bool saved) { heard.push_back(saved ? "saved" : "not saved"); };
        LQSystemFunction().saveToAlbum(Image(3, 2, color), done, "default");
    }

    /// Waits for the result in real time, as it may come from another program.
    std::vector<std::string> share() {
        LQSocialNetwork::getInstance()->shareWithImage(Image(3, 2, kPink),
                                                       [this] { heard.push_back("done"); });
        for (int tries = 0; heard.size() < 2 && tries < 3000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runFrames();
        }
        return std::exchange(heard, {});
    }

    std::string pictureIn(const char* name) const { return options.album / name / "1700000000000.png"; }

    std::vector<std::string> heard;
};

TEST_F(AlbumTest, APictureIsSavedOnceThePermissionHasComeBack) {
    save(kTransparent);
    save(kPink);
    EXPECT_THAT(heard, IsEmpty());
    runFrames();

    EXPECT_THAT(heard, ElementsAre("saved")) << "the second request replaces the first";
    const std::string path = pictureIn("default");
    const auto picture = Image::load(path);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->getPixel(2, 1), kPink);
    constexpr int kPngColorTypeOffset = 25;
    EXPECT_EQ(readWholeFile(path)->at(kPngColorTypeOffset), 2) << "RGB without alpha";
    EXPECT_EQ(userDefaults().getString("ShareAndroid"), path);
    EXPECT_EQ(takeCalls().back(), "refreshDCIM[\"" + path + "\"]");
    EXPECT_EQ(fs::status(options.album).permissions(), fs::perms::owner_all);
}

TEST_F(AlbumTest, WithoutThePermissionNothingIsWrittenOrShared) {
    setSwitch("storage", "refused");
    EXPECT_THAT(share(), ElementsAre("share failed", "done"));
    EXPECT_THAT(takeCalls(), ElementsAre("requestStoragePermission[]"));
    EXPECT_FALSE(fs::exists(options.album));
}

TEST_F(AlbumTest, AnAlbumThatCannotBeWrittenIsReportedAsAFailure) {
    for (const char* fileInTheWay : {"图片", "图片/Pearl Salon/default"}) {
        const std::string file = folder.write(fileInTheWay, "");
        save();
        runFrames();
        EXPECT_THAT(errors.take(), SizeIs(1));
        fs::remove(file);
    }
    EXPECT_THAT(heard, ElementsAre("not saved", "not saved"));
}

struct OpenerTest : AlbumTest {
    OpenerTest() {
        options.opener = folder.pathOf("opener");
        options.album = folder.pathOf("图片 $(touch x); 'y'");
    }

    void writeOpener(const std::string& script) {
        fs::permissions(folder.write("opener", "#!/bin/sh\n" + script), fs::perms::owner_all);
    }
};

TEST_F(OpenerTest, GetsTheSavedFileAsItsOneArgument) {
    writeOpener(R"(printf '%s|' "$@" > "$0.arguments")");
    EXPECT_THAT(share(), ElementsAre("done", "shared"));
    EXPECT_EQ(readWholeFile(folder.pathOf("opener.arguments")), pictureIn("share") + "|");

    setSwitch("share", "fails");
    EXPECT_THAT(share(), ElementsAre("done", "share failed"));
}

TEST_F(OpenerTest, ThatIsMissingOrFailsMakesTheShareFail) {
    EXPECT_THAT(share(), ElementsAre("done", "share failed"));
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("Cannot share")));

    writeOpener("exit 3");
    EXPECT_THAT(share(), ElementsAre("done", "share failed"));
}

} // namespace
