/*
 * Plays the nail designer by touch: painting, wiping, colouring patterns, handling stickers, and
 * unlocking items with pearls or videos. Every test starts with 20 pearls and the designer open on
 * the middle finger, and reads its outcome from screen pixels, the finger's sticker layer, the
 * wallet or the lock badges. Tools sit on pages and their items in a drawer, so a test has to turn
 * to the page and open the drawer before it taps a cell. The waits let drawers, pages and tools
 * come to rest.
 */
#include "NailSalonTest.h"
#include "depends/component/gridview/Badges.h"
#include "depends/itemstore/CSVParse.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/core/Log.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Color4 kTealPolish{44, 203, 208, 255};
// Both are cell numbers in the sticker drawer, not prices. Number 5 costs 15 pearls, as the wallet
// falls from 20 to 5.
constexpr long kPricedSticker = 5;
constexpr long kVideoSticker = 7;

class NailDesignTest : public NailSalonTest {
protected:
    void SetUp() override {
        // Stored before any scene opens. The expected wallets build on it, such as 20 + 1 = 21
        // after one reward.
        store("data_key_vgc", 20);
        openHand();
        designer = openDesigner();
    }

    // Works only from the first page, since the stickers are two pages further on.
    void openStickers() {
        nextPage();
        nextPage();
        openDrawerOf("sticker");
    }

    Handle<NailDecoSprite> addSticker() {
        openStickers();
        tapCell(1);
        wait(1.8);
        return findNodeOf<NailDecoSprite>();
    }

    // Counts on the middle finger, the one the fixture opens the designer for.
    static std::size_t countStickers() { return finger()->getStickerLayer()->getChildren().size(); }
    static int wallet() { return ZRTManager::getInstance()->getTotalVGC(); }

    void dismissApology() {
        waitUntil([this] { return !alertText().empty(); });
        tap("host_ok");
    }

    // Held weakly, so that the fixture does not keep the designer alive after it has closed.
    Weak<NailDesign> designer;
};

// A texture's pixels are read by drawing it into a render texture of the same size and reading
// that back. The anchor goes to the corner so that the picture covers the copy exactly.
Color4 colorOfTexture(Texture* texture, Vec2 fromTopLeft) {
    RenderTexture* copy = RenderTexture::create(texture->getSize());
    Sprite* sprite = Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    copy->begin();
    copy->drawNode(*sprite);
    copy->end();
    return copy->readImage().getPixel(static_cast<int>(fromTopLeft.x), static_cast<int>(fromTopLeft.y));
}

/// Of the bottle's pictures, a point in the liquid.
constexpr Vec2 kInLiquid{70, 140};

TEST_F(NailDesignTest, PolishAndGlitterStayInsideTheNailAndTheSpongeWipesThemOff) {
    // Five points around the nail, which no brush stroke may change although the strokes run well
    // past the edges.
    const auto surroundings = [this] {
        return std::array{pixelAt(160, 560), pixelAt(430, 560), pixelAt(294, 412), pixelAt(294, 800),
                          pixelAt(185, 770)};
    };
    // Taken before any paint, as the colour the sponge has to bring back.
    const Color4 bare = pixelAt(kNail);
    const auto bareSurroundings = surroundings();

    pick("polish", 2);
    brushAllOver();
    for (const Vec2& offset : {Vec2(0, 0), Vec2(0, 150), Vec2(0, -160), Vec2(25, 60)}) {
        EXPECT_THAT(pixelAt(kNail + offset), isColor(kTealPolish));
    }
    EXPECT_EQ(surroundings(), bareSurroundings);
    // The bottle in the tool bar must take the colour of the chosen polish as well.
    EXPECT_THAT(colorOfTexture(tool("polish")->getSelectSprite()->getTexture(), kInLiquid),
                isColor(kTealPolish, 6));

    pick("glitter", 2);
    brushAllOver();
    wait(1);
    // Glitter has no single colour to expect, so it is enough that the teal is clearly covered.
    EXPECT_THAT(pixelAt(kNail), Not(isColor(kTealPolish, 20)));
    EXPECT_EQ(surroundings(), bareSurroundings);

    const Vec2 sponge(103, 346);
    // The finger takes the sponge 30 above its middle and waits for it to come to hand, then wipes
    // across the nail from x 194 to 394.
    down(0, sponge + Vec2(0, 30));
    wait(0.6);
    slide(0, kNail - Vec2(100, 0));
    slide(0, kNail + Vec2(100, 0));
    up(0);
    wait(0.6);
    EXPECT_THAT(pixelAt(kNail), isColor(bare));
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(NailDesignTest, PaintingTheWholeNailEarnsOnePearlOnce) {
    // The store offers the reward only now and then.
    waitUntil([this] {
        // Adding the tool again makes the designer ask for the reward anew, until it is granted.
        designer->toolAdded(tool("polish"));
        return tool("polish")->getPrecentEnable();
    });
    openDrawerOf("polish");
    brushAllOver();
    // The second full coat must not pay again: 20 + 1 stays 21.
    brushAllOver();
    wait(1);
    EXPECT_EQ(wallet(), 21);
}

TEST_F(NailDesignTest, EveryBottleTakesTheColourOfItsPaint) {
    const auto tintOf = [](const std::string& folder, unsigned row) {
        const CSVParse* table = CSVParse::create(folder + "/hsb.csv");
        const auto cell = [&](const char* name) { return std::stoi(table->getDatas(row, name)); };
        return colorOfTexture(
            NailDesign::getTextureWithHSB(folder + "/5.png", {cell("h"), cell("a"), cell("i")}), kInLiquid);
    };
    const CSVParse* paints = CSVParse::create("nail/pure/rgba.csv");
    // Guards against a table that loads empty or short, with which the loop would pass without
    // checking anything. Rows 1 to 12 at least are compared.
    ASSERT_GT(paints->getRows(), 12u);
    for (unsigned row = 1; row < paints->getRows(); ++row) {
        const auto channel = [&](const char* name) {
            return static_cast<std::uint8_t>(std::stoi(paints->getDatas(row, name)));
        };
        const Color4 polish{channel("r"), channel("g"), channel("b")};
        EXPECT_THAT(tintOf("nail/pure_color", row), isColor(polish, 8)) << "polish " << row;
        const Image icon = *Image::load(formatText("nail/pure/icon/%u.png", row));
        EXPECT_THAT(icon.getPixel(38, 70), isColor(polish, 16)) << "polish icon " << row;

        // Between its flakes a glitter's stamp is a wash of its colour.
        const Color4 wash = Image::load(formatText("nail/bling/%u.png", row))->getPixel(48, 43);
        // Undoes the multiplication by alpha so that the wash can be compared with an opaque
        // bottle: 64 at alpha 128 gives 64 * 255 / 128 = 127. The sampled pixel must not be fully
        // transparent, or this divides by zero.
        const auto straight = [&](int value) { return static_cast<std::uint8_t>(value * 255 / wash.a); };
        EXPECT_THAT(tintOf("nail/bling_color", row),
                    isColor({straight(wash.r), straight(wash.g), straight(wash.b)}, 10))
            << "glitter " << row;
    }
}

TEST_F(NailDesignTest, APatternTakesTheChosenColourWhichCannotBeSwitchedOff) {
    constexpr Color4 kTeal{47, 208, 204, 255};
    constexpr Vec2 kTip{294, 740};
    nextPage();
    pick("pattern", 2);
    tap("pattern_color_4");
    // The second tap on the same colour must leave it selected, as a pattern needs one.
    tap("pattern_color_4");

    EXPECT_THAT(pixelAt(kTip), isColor(kTeal));
    EXPECT_TRUE(node<ui::CheckBox>("pattern_color_4")->isSelected());
    EXPECT_FALSE(node<ui::CheckBox>("pattern_color_1")->isSelected());
    const GridView* grid = findNodeOf<GridView>();
    // Only some patterns take the colour: cell 1 keeps its own while the icon in cell 3 turns
    // teal.
    EXPECT_EQ(grid->getItemNode(1)->getColor(), kWhite);
    EXPECT_EQ(grid->getItemNode(3)->getChildByName("icon")->getColor(), kTeal.rgb());

    // A pattern with colours of its own replaces the tinted one, so the teal must go from the tip.
    tapCell(1);
    EXPECT_THAT(pixelAt(kTip), Not(isColor(kTeal, 40)));
    wait(1.2);
    EXPECT_EQ(wallet(), 21) << "only the first pick pays";

    nextPage();
    EXPECT_EQ(findNodeOf<GridView>(), nullptr);
    // Turning the page closes the drawer and moves the colour buttons out past the left edge.
    EXPECT_LT(centerOf(node("pattern_color_4")).x, 0);
}

TEST_F(NailDesignTest, TwoFingersScaleAndTurnAStickerAndOneThrowsItAway) {
    const Handle<NailDecoSprite> sticker = addSticker();
    ASSERT_TRUE(isShown("first")) << "the pinch hint";

    const Vec2 centre = centerOf(sticker);
    down(0, centre);
    down(1, centre + Vec2(60, 0));
    // The fingers go from 60 to 90 apart, which scales by 90 / 60 = 1.5. The line between them
    // turns from pointing right to pointing up, a quarter turn anticlockwise, and rotation counts
    // clockwise, hence -90.
    move(1, centre + Vec2(0, 90));
    up(1);
    EXPECT_NEAR(sticker->getScale(), 1.5f, 0.01f);
    EXPECT_NEAR(sticker->getRotation(), -90, 0.5f);
    EXPECT_FALSE(isShown("first"));

    // Finger 0 is still down and now drags alone. At x 430 the sticker overlaps the nail and
    // stays; at 40 it is clear of it and is thrown away.
    slide(0, {430, 650});
    up(0);
    wait(0.4);
    EXPECT_EQ(countStickers(), 1u) << "it still touches the nail";

    drag({{430, 650}, {40, 650}});
    wait(0.4);
    EXPECT_EQ(countStickers(), 0u);
    // The flag is static and outlives the sticker, so it has to be cleared when a held one is
    // removed.
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
}

TEST_F(NailDesignTest, AStickerCanBeMovedAtTheNextVisitEvenIfItWasHeldWhenTheDesignerClosed) {
    const Handle<NailDecoSprite> sticker = addSticker();
    const Vec2 centre = centerOf(sticker);
    // The finger lifts only after the designer has closed, so the sticker is left in the middle of
    // a touch. It must still follow a finger at the next visit.
    down(0, centre);
    back();
    screen<NailScene>();
    up(0);

    openDesigner();
    drag({centre, centre - Vec2(0, 100)});
    EXPECT_NEAR(centerOf(sticker).y, centre.y - 100, 1);
}

TEST_F(NailDesignTest, LockedItemsAreOnlyGivenForPearlsOrAVideo) {
    service("video", "unavailable");
    openStickers();
    tapCell(kVideoSticker);
    // Tapped right behind the refused video item, this must not yield a sticker either. The same
    // cell is bought once the wait is over.
    tapCell(kPricedSticker);
    wait(0.7);
    EXPECT_EQ(countStickers(), 0u);

    tapCell(kPricedSticker);
    EXPECT_EQ(countStickers(), 1u);
    EXPECT_EQ(wallet(), 5);

    service("video", "completes");
    wait(0.2);
    tapCell(kVideoSticker);
    // The sticker comes only when the video has ended, some time after the tap.
    waitUntil([] { return countStickers() == 2; });
}

TEST_F(NailDesignTest, ARewardThatFindsNoToolUnlocksItsItemAndAppliesNothing) {
    openStickers();
    tapCell(kVideoSticker);
    // Puts the sticker drawer away while the video is still on. The reward then unlocks the item
    // for later, but must not put a sticker on the nail unasked.
    tap(tool("sticker"));
    waitUntil(
        [] { return ZRTManager::getInstance()->isFree("sticker", kVideoSticker) == ZRTManager::kFree; });
    EXPECT_EQ(countStickers(), 0u);
}

TEST_F(NailDesignTest, ASkippedVideoLeavesAToolLockedAndTheNextRewardGoesToItsOwnItem) {
    openStickers();
    Tool* clam = tool("deco");
    // Puts the tool behind a reward by hand; adding it again makes the designer take notice of the
    // new setting.
    clam->insertConfigData("reward", "tool_colour_liner");
    designer->toolAdded(clam);

    service("video", "skipped");
    tap(clam);
    dismissApology();

    service("video", "completes");
    wait(0.5);
    tapCell(kVideoSticker);
    waitUntil([] { return countStickers() == 1; });
    // The skipped request must be forgotten. If it were still pending, the reward for the sticker
    // would unlock this tool as well.
    EXPECT_TRUE(badges::isLocked(*clam));

    wait(0.5);
    tap(clam);
    waitUntil([&] { return !badges::isLocked(*clam); });
}

TEST_F(NailDesignTest, QuickHandsLeaveTheDrawerAndTheSpongeWhereTheyBelong) {
    openDrawerOf("polish");
    // The first tap closes the open drawer and the second one asks for another while it is still
    // on its way out.
    tap(tool("polish"));
    tap(tool("glitter"));
    wait(0.5);
    GridView* grid = findNodeOf<GridView>();
    ASSERT_NE(grid, nullptr) << "opened again while it closed";
    const Rect place = grid->getViewRect();
    EXPECT_LT(place.center().x, 640);

    tap(tool("polish"));
    // Short enough to catch the drawer in motion. It must end with the glitter's icons and at its
    // former place, not offset by the interrupted move.
    wait(0.18);
    tap(tool("glitter"));
    wait(1);
    EXPECT_THAT(shownImages(), Contains(EndsWith("bling/icon/1.png")));
    EXPECT_NEAR(grid->getViewRect().minX(), place.minX(), 0.1f);

    tap("btn_next");
    // Scrolls again while the turn begun by btn_next is still running.
    findNodeOf<ToolPageControl>()->scrollToPage(1, true);
    wait(0.5);
    EXPECT_THAT(shownImages(), Contains(EndsWith("table_sub.png")));
}

TEST_F(NailDesignTest, ClosingTwiceInOneFrameLeavesTheHand) {
    designer->onBackKeyDown();
    // The second key press comes before the scene has changed. It must not be carried over to the
    // hand, where it could quit the game.
    designer->onBackKeyDown();
    screen<NailScene>();
    EXPECT_FALSE(hasQuit());
}

} // namespace
