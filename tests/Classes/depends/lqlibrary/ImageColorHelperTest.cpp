#include "depends/lqlibrary/ImageColorHelper.h"

#include "support/LoggedErrors.h"
#include "support/StageTest.h"

using namespace engine;

namespace {

TEST(ImageColorHelper, RecoloursEveryPixelInPlace) {
    const struct {
        Color4 before;
        int hue, saturation, brightness;
        Color4 after;
    } cases[] = {
        {{255, 0, 0, 255}, 120, 0, 0, {0, 255, 0, 255}},
        {{255, 0, 0, 255}, -120, 0, 0, {0, 0, 255, 255}},
        {{0, 0, 255, 255}, 120, 0, 0, {255, 0, 0, 255}},
        {{0, 255, 0, 255}, 780, 0, 0, {0, 254, 255, 255}},
        {{200, 100, 50, 255}, 30, 0, 0, {200, 175, 50, 255}},
        {{200, 100, 50, 255}, 0, 50, 0, {250, 84, 0, 255}},
        {{200, 100, 50, 255}, 0, -100, 0, {125, 125, 125, 255}},
        {{200, 100, 50, 128}, 0, 0, 50, {113, 88, 76, 128}},
        {{200, 100, 50, 255}, 0, 0, -50, {101, 51, 26, 255}},
        {{100, 100, 100, 255}, 0, 0, 50, {177, 177, 177, 255}},
        {{100, 100, 100, 255}, 90, 80, 0, {100, 100, 100, 255}},
        {{0, 0, 0, 200}, 90, 80, 70, {0, 0, 0, 200}},
    };
    for (const auto& [before, hue, saturation, brightness, after] : cases) {
        Image image(3, 2, before);
        EXPECT_EQ(ImageColorHelper::imageWithHSB(&image, hue, saturation, brightness), &image);
        EXPECT_EQ(image.getPixel(0, 0), after) << hue << ", " << saturation << ", " << brightness;
        EXPECT_EQ(image.getPixel(2, 1), after);
    }
}

TEST(ImageColorHelper, APictureWithoutPixelsFailsOnlyWhenThereIsSomethingToChange) {
    LoggedErrors errors;
    Image empty;
    EXPECT_EQ(ImageColorHelper::imageWithHSB(&empty, 0, 0, 0), &empty);
    EXPECT_EQ(ImageColorHelper::imageWithHSB(&empty, 1, 0, 0), nullptr);
    EXPECT_THAT(errors.take(), testing::ElementsAre("Create PixelData error!"));
}

TEST(ImageColorHelper, ReadsThePixelAtThePointsWholePartsAndNothingOutside) {
    Image image(3, 2);
    image.setPixel(2, 0, {1, 2, 3, 4});
    image.setPixel(0, 0, {5, 6, 7, 8});
    EXPECT_EQ(ImageColorHelper::readImageRGBA(&image, {2.9f, 0.9f}), (Color4{1, 2, 3, 4}));
    EXPECT_EQ(ImageColorHelper::readImageRGBA(&image, {0.5f, 0.5f}), (Color4{5, 6, 7, 8}));
    for (const Vec2& outside : {Vec2(3, 0), Vec2(-0.5f, 0), Vec2(0, -0.5f)}) {
        EXPECT_EQ(ImageColorHelper::readImageRGBA(&image, outside), kTransparent)
            << outside.x << ", " << outside.y;
    }
}

} // namespace
