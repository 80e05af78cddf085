/*
 * Loads armatures from JSON written by the tests, shows them on the stage and checks bones,
 * displays and movements by position and pixel. SetUp registers the file with the armature
 * library, from which Armature::create builds an instance by name; its bones then carry the
 * displays. A BoneSprite made from the file converts to world space through its armature, whereas
 * a custom node put on a bone converts only as far as the armature's space. Movements advance with
 * the stage's frames or by calling update directly.
 */
#include "engine/rig/Armature.h"

#include "engine/motion/Actions.h"
#include "engine/rig/ArmatureLibrary.h"
#include "engine/rig/BoneSprite.h"
#include "engine/scene/RenderTexture.h"
#include "support/StageTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// "red.png" in the JSON stands for face/red.png beside this file, while "shared/blue.png" names
// its own folder.
constexpr const char* kPath = "face/face.ExportJson";

/// "arm" points upwards, so "hand" lies at (0, 100) of the armature and its skin at (0, 120).
constexpr const char* kFace = R"({
    "bones": [
        {"name": "hand", "parent": "arm", "x": 100, "displays": [{"picture": "red.png", "x": 20}, "green.png"]},
        {"name": "arm", "rotation": -90},
        {"name": "front", "z": 1, "picture": "shared/blue.png"},
        {"name": "back", "picture": "green.png"},
        {"name": "ring", "x": -100, "displays": [{}], "display": -1}
    ],
    "movements": {
        "swing": {"bones": {"arm": {"rotate": [{"time": 0}, {"time": 1, "angle": 90}]}}},
        "blink": {"loop": true, "duration": 1, "bones": {
            "hand": {"display": [{"time": 0, "index": 0}, {"time": 0.5, "index": 1}]},
            "front": {"opacity": [{"time": 0, "value": 255}, {"time": 1, "value": 55}]}}}
    }})";

MATCHER_P2(isAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

class ArmatureTest : public StageTest {
protected:
    // The pictures must exist before the file is added, because a picture that cannot be found
    // makes the whole file fail. If adding fails, the fatal assertion keeps the test body from
    // running.
    void SetUp() override {
        StageTest::SetUp();
        writePng("face/red.png", 40, 10, kRed);
        writePng("face/green.png", 30, 30, kGreen);
        writePng("shared/blue.png", 10, 10, kBlue);
        ASSERT_TRUE(addFile(kFace));
        face = show(Armature::create("face"), {200, 200});
        hand = face->getBone("hand");
    }

    // Wraps one armature as "face" and writes it to the same path each time, so a second call
    // replaces the first armature if the new file is good.
    bool addFile(const std::string& armature) {
        return armatureLibrary().addFile(writeAsset(kPath, R"({"armatures": {"face": )" + armature + "}}"));
    }

    Armature* face = nullptr;
    // Belongs to the armature, so it may be used only while face lives.
    Bone* hand = nullptr;
};

TEST_F(ArmatureTest, DrawsItsBonesInOrderBetweenItsChildren) {
    face->addChild(Sprite::create("face/red.png"), -1);

    // Three pictures lie centred on (200, 200): blue 10 wide on top, green 30 wide, and the child
    // 40 wide beneath them because of its order -1. Stepping to the right uncovers one after
    // another.
    EXPECT_EQ(pixelAt(200, 200), kBlue);
    EXPECT_EQ(pixelAt(210, 200), kGreen);
    EXPECT_EQ(pixelAt(218, 200), kRed);
    // Turned upright, the 40 by 10 skin around (200, 320) covers y from 300 to 340 and x only from
    // 195 to 205.
    EXPECT_EQ(pixelAt(200, 337), kRed) << "the skin turns with the bone";
    EXPECT_EQ(pixelAt(210, 320), kOpaqueBlack);
    EXPECT_EQ(face->getChildren().size(), 1u) << "displays are not children";
}

TEST_F(ArmatureTest, ASkinConvertsToWorldSpaceThroughTheArmatureAndKeepsItsPlaceForAnotherPicture) {
    face->setScale(2);
    auto* skin = hand->getDisplayNode<BoneSprite>();
    EXPECT_EQ(skin->getParent(), nullptr);
    EXPECT_THAT(skin->getPosition(), isAt(0, 120));
    // The corner lies (-20, -5) from the skin's centre, or (5, -20) after the turn. Added to (0,
    // 120), doubled and moved by 200, that gives (210, 400).
    EXPECT_THAT(skin->convertToWorldSpace({0, 0}), isAt(210, 400));

    skin->setSpriteFrame(Sprite::create("face/green.png")->getSpriteFrame());
    EXPECT_THAT(skin->convertToWorldSpace({15, 15}), isAt(200, 440));

    // Index 0 is replaced, not inserted. The new skin takes over the offset of 20 from the file,
    // or it would be drawn around (200, 400).
    hand->addDisplay(createWith<BoneSprite>(&Sprite::initWithFile, "shared/blue.png"), 0);
    EXPECT_EQ(pixelAt(200, 440), kBlue);
}

TEST_F(ArmatureTest, ShowsOneDisplayOrNone) {
    hand->showDisplay(1);
    // The hand has displays 0 and 1 only. An index past the end changes nothing, so green stays.
    hand->showDisplay(2);
    EXPECT_EQ(pixelAt(200, 300), kGreen);

    hand->showDisplay(Bone::kNoDisplay);
    EXPECT_EQ(hand->getDisplayNode(), nullptr);
    EXPECT_EQ(pixelAt(200, 305), kOpaqueBlack);

    Bone* ring = face->getBone("ring");
    // The empty entry in the file still makes a display, a BoneSprite without a picture that can
    // be given one later.
    ring->showDisplay(0);
    ASSERT_TRUE(ring->getDisplayNode<BoneSprite>()->setImage("shared/blue.png"));
    EXPECT_EQ(pixelAt(100, 200), kBlue);
}

TEST_F(ArmatureTest, ACustomDisplayFollowsItsBoneAndItsWorldIsTheArmaturesSpace) {
    Sprite* custom = Sprite::create("face/green.png");
    hand->addDisplay(custom, 0);
    // A plain sprite gets no offset from the file and sits on the bone itself. The armature's
    // place at (200, 200) does not enter the result.
    EXPECT_THAT(custom->convertToWorldSpace({15, 15}), isAt(0, 100));

    face->play("swing");
    custom->runAction(act::fadeOut(5));
    // The swing takes one second and then holds: its 90 degrees cancel the arm's -90, so the hand
    // points right. After 1.25 of 5 seconds of fading, three quarters of 255 are left, about 191.
    runSeconds(1.25f);
    EXPECT_THAT(custom->convertToWorldSpace({15, 15}), isAt(100, 0));
    EXPECT_THAT(pixelAt(300, 200), isColor({0, 191, 0, 255}, 4)) << "its actions run";

    custom->setScale(0.25f);
    custom->setPosition(75, 0);
    // The bone's place is scaled first and shifted afterwards: 100 * 0.25 + 75 = 100. The other
    // way round would give 175.
    EXPECT_THAT(custom->convertToWorldSpace({15, 15}), isAt(100, 0)) << "its own placement acts last";
}

TEST_F(ArmatureTest, ADisplayCanBeShiftedAndDrawnAloneInTheArmaturesSpace) {
    Node* display = hand->getDisplayNode();
    RenderTexture* snapshot = RenderTexture::create(64, 64);
    // Moves the skin from (0, 120) to (32, 32), the middle of the texture. Its upright bar then
    // covers y from 12 to 52.
    display->setPosition(display->getPosition() + Vec2(32, -88));
    snapshot->beginWithClear();
    snapshot->drawNode(*display);
    snapshot->end();

    const Image picture = snapshot->readImage();
    EXPECT_EQ(picture.getPixel(32, 15), kRed);
    EXPECT_EQ(picture.getPixel(15, 32), kTransparent);
}

TEST_F(ArmatureTest, AMovementSetsOnlyWhatItKeys) {
    face->getBone("back")->showDisplay(Bone::kNoDisplay);
    face->play("blink");
    // The movement loops after one second, so this lands at 0.75: past the display key at 0.5, and
    // at opacity 255 - 0.75 * 200 = 105.
    face->update(1.75f);

    EXPECT_EQ(hand->getDisplayIndex(), 1);
    // Green would show here if the movement had brought back the bone "back", which it does not
    // key.
    EXPECT_THAT(pixelAt(200, 200), isColor({0, 0, 105, 255}));
}

TEST_F(ArmatureTest, TheListenerChainsMovementsAndRemovesItself) {
    std::vector<std::string> heard;
    face->setMovementListener([&](Armature* armature, MovementEvent event, const std::string& movement) {
        if (event == MovementEvent::LoopComplete) {
            // Replaces the listener while it is still running. The captures and the movement's
            // name are used below, so they must stay valid until it returns.
            armature->setMovementListener({});
        }
        // Noted before the next movement is played, since play reports the start of "blink" and
        // that must come second.
        heard.push_back(movement + std::to_string(static_cast<int>(event)));
        if (event == MovementEvent::Complete) {
            armature->play("blink");
        }
    });
    face->play("swing");
    runSeconds(4);

    EXPECT_THAT(heard, ElementsAre("swing0", "swing1", "blink0", "blink2"));
    EXPECT_FALSE(face->play("missing"));
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("missing")));
}

TEST_F(ArmatureTest, AutoplaysAndOutlivesItsFileAndIsOutlivedByItsSkins) {
    ASSERT_TRUE(addFile(R"({"bones": [{"name": "a", "picture": "red.png"}], "autoplay": "rise",
        "movements": {"rise": {"bones": {"a": {"translate": [{"time": 0}, {"time": 1, "y": 50}]}}}}})"));
    Weak<Armature> riser = show(Armature::create("face"), {400, 400});
    // The handle keeps the skin alive beyond its armature, while the weak reference above only
    // watches.
    const Handle<Node> skin = riser->getBone("a")->getDisplayNode();
    armatureLibrary().removeFile(kPath);
    // The running armature needs its data after the file is removed: it still rises by 50 and
    // holds there.
    runSeconds(2);
    EXPECT_EQ(pixelAt(400, 450), kRed);
    EXPECT_EQ(Armature::create("face"), nullptr);

    riser->removeFromParent();
    runFrames();
    EXPECT_EQ(riser, nullptr);
    // With the armature gone, the skin converts only into the space it last had there: (0, 50)
    // instead of (400, 450).
    EXPECT_THAT(skin->convertToWorldSpace({20, 5}), isAt(0, 50));
}

TEST_F(ArmatureTest, AFaultyFileGivesFalseAndOneLineAndKeepsTheOldArmature) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"bones": [)", "whole JSON"},
        {R"({"bones": [{"name": "a", "parent": "a"}]})", "cycle"},
        {R"({"bones": [{"name": "a", "picture": "none.png"}]})", "none.png"},
        {R"({"bones": [{"name": "a", "picture": "red.png", "display": 1}]})", "display index"},
        {R"({"bones": [{"name": "a"}], "autoplay": "x"})", "autoplay"},
        {R"({"bones": [{"name": "a"}], "movements": {"m": {"bones": {"x": {}}}}})", "no bone \"x\""},
        {R"({"bones": [{"name": "a"}], "movements": {"m": {"bones": {"a": {"display": [{"index": 0}]}}}}})",
         "display index"},
    };
    for (const auto& [armature, fault] : cases) {
        EXPECT_FALSE(addFile(armature)) << armature;
        // Exactly one line per fault, naming both the file and the cause.
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(AllOf(HasSubstr(kPath), HasSubstr(fault))));
    }
    // The failed files had the same path and armature name, yet the one from SetUp is still
    // served.
    EXPECT_NE(Armature::create("face")->getBone("hand"), nullptr);

    // A file that does not exist gives false too, but no log line.
    EXPECT_FALSE(armatureLibrary().addFile("none.ExportJson"));
    EXPECT_THAT(takeLoggedErrors(), ElementsAre());
}

} // namespace
