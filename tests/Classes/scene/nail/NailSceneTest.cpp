/*
 * Follows designs from the designer back to the hand: onto one finger or all five, through a
 * change of nail shape, into the photo, and away when the scene is left. Colours are sampled on
 * the screen through the hand's armature, whose children are the hints. The designs are kept by a
 * shared NailController, so the tests also check that they survive a return from the designer but
 * not a fresh visit.
 */
#include "NailSalonTest.h"
#include "framework/SceneEnter.h"

using namespace engine;
using namespace testing;

namespace {

constexpr Color4 kPinkPolish{255, 92, 158, 255};

class NailSceneTest : public NailSalonTest {
protected:
    /// Just below the middle of each nail, clear of its hint's star, in the order of the bones.
    std::vector<Color4> nailColors() {
        // The point is given in each nail's own space and converted, so it follows the hand
        // wherever the armature places it. The result keeps the order of the bones: entry 1 is
        // bone "2".
        const Armature* hand = findNodeOf<Armature>();
        std::vector<Color4> colors;
        for (const char* bone : {"1", "2", "3", "4", "5"}) {
            colors.push_back(pixelAt(hand->getBone(bone)->getDisplayNode()->convertToWorldSpace({276, 190})));
        }
        return colors;
    }

    // Leaves the designer open; the caller decides how to finish.
    void paintPink(const std::string& bone) {
        openDesigner(bone);
        pick("polish", 1);
        brushAllOver();
    }

    void hideHints() {
        // Hints lie over the nails and would otherwise be able to disturb the sampled colours.
        for (Node* hint : findNodeOf<Armature>()->getChildren()) {
            hint->setVisible(false);
        }
    }
};

TEST_F(NailSceneTest, DonePutsTheDesignOnOneFinger) {
    openHand();
    EXPECT_FALSE(isShown("btn_done"));
    EXPECT_TRUE(isShown("hand_tip_nail"));

    paintPink("2");
    nextPage();
    nextPage();
    // Only sounds from the return to the hand should count in the check below.
    forgetCalls();
    finishWith("btn_done");

    EXPECT_TRUE(isShown("btn_done"));
    EXPECT_FALSE(isShown("hand_tip_nail"));
    EXPECT_FALSE(isShown("nail_tips_2"));
    EXPECT_TRUE(isShown("nail_tips_3"));
    EXPECT_THAT(sounds(), Not(Contains(HasSubstr("leadinline"))));
    hideHints();
    const auto pink = isColor(kPinkPolish);
    // Bone "2" was painted, so the second entry alone is pink.
    EXPECT_THAT(nailColors(), ElementsAre(Not(pink), pink, Not(pink), Not(pink), Not(pink)));
}

TEST_F(NailSceneTest, OneDesignGoesOnFiveFingersAndSurvivesANewShape) {
    openHand();
    paintPink("4");
    nextPage();
    pick("pattern", 2);
    tap("pattern_color_3");
    nextPage();
    pick("sticker", 2);
    pick("deco", 1);
    wait(1.2);
    drag({{294, 650}, {330, 560}});
    finishWith("btn_applyall");

    EXPECT_THAT(nailColors(), Each(isColor(kPinkPolish)));
    EXPECT_THAT(findNodeOf<Armature>()->getChildren(), IsEmpty()) << "the hints";
    const Image designed = finger()->renderNail()->readImage();
    // Comparing bytes catches any difference in polish, pattern or stickers, which one sampled
    // pixel per nail would miss.
    for (const auto& [type, render] : NailController::getInstance()->renderAllDesignNail()) {
        EXPECT_TRUE(std::ranges::equal(render->readImage().getBytes(), designed.getBytes())) << type;
    }

    const Vec2 tipOfMiddleNail(317, 733);
    const Color4 longNail = pixelAt(tipOfMiddleNail);
    pick("nail", 5);
    // The tip lay on the nail in its former shape, so another shape must change this pixel. The
    // active area has to follow too.
    EXPECT_THAT(pixelAt(tipOfMiddleNail), Not(isColor(longNail, 30)));
    EXPECT_EQ(finger()->getActiveRect(), Rect(168, 426, 252, 299));
    // A second tap on the tool puts its drawer away before the nails are sampled.
    tap(tool("nail"));
    wait(1);
    EXPECT_THAT(nailColors(), Each(isColor(kPinkPolish)));
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(NailSceneTest, AfterTheBackKeyTheHandTakesToolsAndNailTapsAgain) {
    openHand();
    openDesigner("1");
    back();
    screen<NailScene>();

    const Vec2 ringFinger(217, 462);
    const Color4 skin = pixelAt(ringFinger);
    pick("ring", 2);
    EXPECT_THAT(pixelAt(ringFinger), Not(isColor(skin, 30)));

    openDesigner("3");
    // Opening bone "3" must lead to the ring finger, although the designer was last open on
    // another one.
    EXPECT_EQ(findNodeOf<FingerLayer>()->getFingerType(), FingerLayer::kRing);
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(NailSceneTest, ThePhotoHasARowOfFiveNailsThatIsGoneAfterwards) {
    openHand();
    tap("1");
    screen<NailDesign>();
    wait(0.5);
    finishWith("btn_applyall");
    tap("btn_done");
    wait(1.2);

    // The nails of the photo are recognised by their size, that of the finger's nail container,
    // and listed by their x in the order of the nodes.
    const auto row = [this] {
        std::vector<float> places;
        for (const Sprite* sprite : nodesOf<Sprite>()) {
            if (sprite->getContentSize() == finger()->getNailContainer()->getContentSize()) {
                places.push_back(sprite->getPosition().x);
            }
        }
        return places;
    };
    tap("btn_photos");
    until("photo_frame");
    // Five places 106 apart, from 108 to 532. The rightmost is listed first because the order is
    // that of the nodes, not of the screen.
    EXPECT_THAT(row(), ElementsAre(532, 108, 214, 320, 426));
    wait(0.2);
    EXPECT_THAT(row(), IsEmpty());
}

TEST_F(NailSceneTest, AFingerRestingOnAToolLeavesNoDrawerOverThePreview) {
    openHand();
    tap("1");
    screen<NailDesign>();
    back();
    screen<NailScene>();

    // Finger 1 rests on the tool while another finger starts the preview, and lifts only
    // afterwards. That late lift must not open the drawer.
    down(1, centerOf(tool("ring")));
    tap("btn_done");
    up(1);
    wait(1.2);
    EXPECT_TRUE(isShown("btn_photos"));
    EXPECT_EQ(findNodeOf<GridView>(), nullptr);
}

TEST_F(NailSceneTest, LeavingFreesTheNailsAndTheNextVisitStartsBlank) {
    // Weak references watch the old scene and its nail without keeping them alive.
    const Weak<NailScene> hand = openHand();
    paintPink("4");
    finishWith("btn_applyall");
    const Weak<FingerLayer> painted = finger();

    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Nail);
    // Old and new scene have the same class, so the old one must be gone before the next line
    // looks for the hand.
    waitUntil([&] { return !hand; });
    screen<NailScene>();
    EXPECT_FALSE(painted);
    EXPECT_FALSE(isShown("hand_tip_nail"));
    hideHints();
    EXPECT_THAT(nailColors(), Each(Not(isColor(kPinkPolish, 30))));
}

} // namespace
