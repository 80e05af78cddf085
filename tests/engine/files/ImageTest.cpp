/*
 * Checks Image by passing pictures through real files and encoded bytes: saving, decoding, reading
 * the size and cropping. The fixture's helpers turn an image into PNG or JPEG bytes, which the
 * tests decode again, rename or damage. Failures are judged by the result and by the lines
 * collected in errors.
 */
#include "engine/files/Image.h"

#include "engine/files/Files.h"
#include "support/Pictures.h"

#include <SDL_image.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class ImageTest : public testing::Test {
protected:
    // Writes to one fixed name and returns the bytes, so a later call may overwrite the file
    // without harming earlier results.
    std::string asPng(const Image& image, Image::Channels channels = Image::Channels::Rgba) {
        EXPECT_TRUE(image.savePng(folder.pathOf("saved"), channels));
        return readWholeFile(folder.pathOf("saved")).value();
    }

    std::string asJpeg(const Image& image) {
        // Puts the PNG on disk for SDL_image to load. The JPEG then replaces it under the same
        // name.
        asPng(image);
        SDL_Surface* surface = IMG_Load(folder.pathOf("saved").c_str());
        EXPECT_EQ(IMG_SaveJPG(surface, folder.pathOf("saved").c_str(), 95), 0);
        SDL_FreeSurface(surface);
        return readWholeFile(folder.pathOf("saved")).value();
    }

    TemporaryFolder folder;
    LoggedErrors errors;
};

TEST_F(ImageTest, IsPremultipliedAndSurvivesARoundTrip) {
    // Straight colours are scaled by alpha: 200 * 128 / 255 is about 100, and likewise 100 gives
    // 50 and 50 gives 25. With alpha 0 the three nines vanish.
    const std::uint8_t straight[]{200, 100, 50, 128, 9, 9, 9, 0};
    const Image image = Image::fromStraightAlpha(2, 1, straight);
    EXPECT_EQ(image.getPixel(0, 0), (Color4{100, 50, 25, 128}));
    EXPECT_EQ(image.getPixel(1, 0), kTransparent);

    EXPECT_EQ(Image::decode(asPng(image), "").value().getPixel(0, 0), (Color4{100, 50, 25, 128}));
    // Without an alpha channel the premultiplied colour is stored as it stands and comes back
    // opaque.
    EXPECT_EQ(Image::decode(asPng(image, Image::Channels::Rgb), "").value().getPixel(0, 0),
              (Color4{100, 50, 25, 255}));
}

TEST_F(ImageTest, TheContentDecidesTheFormat) {
    // JPEG bytes under a PNG name. The comparison allows a difference of 4 because JPEG is lossy,
    // and the pixels lie away from the borders between the quarters.
    const Image image = Image::load(folder.write("photo.png", asJpeg(quarters(64)))).value();
    EXPECT_THAT(image.getPixel(8, 8), isColor(kRed, 4));
    EXPECT_THAT(image.getPixel(8, 56), isColor(kBlue, 4));
}

TEST_F(ImageTest, ADamagedFileGivesNothingAndOneLogLine) {
    const std::string png = asPng(quarters(64));
    const std::string jpeg = asJpeg(quarters(64));
    // Besides empty, foreign and truncated input, two cases keep the length and alter the content.
    // In a PNG the width starts at byte 16, so 0x7FFF there claims a picture of over two billion
    // pixels across. Byte 50 lies beyond the header chunk, which ends at 33.
    const std::string damaged[]{
        "",
        "plain text",
        png.substr(0, 10),
        png.substr(0, png.size() - 20),
        jpeg.substr(0, jpeg.size() - 20),
        std::string(png).replace(16, 2, "\x7f\xff"),
        std::string(png).replace(50, 8, "scramble"),
    };
    for (const std::string& bytes : damaged) {
        EXPECT_FALSE(Image::decode(bytes, "hat.png")) << "case " << &bytes - damaged;
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("hat.png"))) << "case " << &bytes - damaged;
        // Reading only the size must refuse the same bytes, even those cut 20 bytes short, whose
        // header is still whole.
        EXPECT_FALSE(Image::readSize(bytes, "hat.png")) << "case " << &bytes - damaged;
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("hat.png"))) << "case " << &bytes - damaged;
    }
}

TEST_F(ImageTest, TheHeaderTellsTheSizeThatDecodingGives) {
    // Unequal sides would reveal a swapped width and height.
    const Image wide(48, 24, kRed);
    for (const std::string& bytes : {asPng(wide), asJpeg(wide)}) {
        const auto size = Image::readSize(bytes, "wide.png");
        ASSERT_TRUE(size);
        EXPECT_EQ(size->width, 48);
        EXPECT_EQ(size->height, 24);
    }
    EXPECT_THAT(errors.take(), testing::IsEmpty());
}

TEST_F(ImageTest, AFailedSaveSaysSo) {
    EXPECT_FALSE(quarters(4).savePng(folder.pathOf("no/such/folder.png")));
    const std::string photo = folder.write("photo.png", "the old one");
    // The save writes to the .part name first, and /dev/full refuses every write with "no space
    // left". The old photo must therefore survive untouched.
    std::filesystem::create_symlink("/dev/full", photo + ".part");
    EXPECT_FALSE(quarters(4).savePng(photo));
    EXPECT_EQ(readWholeFile(photo), "the old one");
    EXPECT_FALSE(Image().savePng(folder.pathOf("empty.png")));
    EXPECT_EQ(errors.take().size(), 3u);
}

TEST_F(ImageTest, CropsPastItsEdgesIntoTransparency) {
    // The 2 by 2 crop starts at column 3 of a picture 4 wide, so its right column lies outside and
    // is transparent, while its rows 1 and 2 straddle the border from green to white.
    EXPECT_THAT(colorsAround(quarters(4).cropped(3, 1, 2, 2), {1, 1}, 1),
                ElementsAre(kGreen, kTransparent, kOpaqueWhite, kTransparent));
    EXPECT_TRUE(quarters(4).cropped(0, 0, -1, 2).isEmpty());
}

} // namespace
