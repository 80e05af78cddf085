/*
 * Builds skeletons from JSON and an atlas, then checks how attachments are drawn, how animations
 * move bones and slots, and how faulty input is refused. The load helper of the fixture makes a
 * node from text, or null after logging one line. Animations run on numbered tracks:
 * queueAnimation lines them up, playAnimation starts at once, and update moves time on and poses
 * the bones. Angles turn anticlockwise here, and drawn quarters are listed as upper left, upper
 * right, lower left, lower right.
 */
#include "support/SkeletonStage.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SkeletonTest : public SkeletonStage {
protected:
    /// One slot on the bone "a", whose child "b" lies 100 to its right.
    static std::string withAttachment(const std::string& attachment) {
        // The attachment's key, "quad", also names its picture unless the attachment has a "path"
        // of its own.
        return R"({"bones": [{"name": "a"}, {"name": "b", "parent": "a", "x": 100}],
                   "slots": [{"name": "s", "bone": "a", "attachment": "quad"}],
                   "skins": {"default": {"s": {"quad": )" +
               attachment + "}}}}";
    }

    // "idle" and "hop" move "a" along different axes, so a position tells how much of each is
    // mixed in. "other" touches only "b" and the slot "glow" and can therefore run beside them.
    // "lids" starts empty and gets its picture from "idle" after one second.
    SkeletonNode* showAnimated() {
        return show(load(R"({
            "bones": [{"name": "a"}, {"name": "b"}],
            "slots": [{"name": "lids", "bone": "a"}, {"name": "glow", "bone": "a", "attachment": "strip"}],
            "skins": {"default": {"lids": {"quad": {}}, "glow": {"strip": {}}}},
            "animations": {
                "idle": {"duration": 10, "bones": {"a": {"translate": [{"time": 0, "x": 100}]}},
                         "slots": {"lids": {"attachment": [{"time": 0, "name": null}, {"time": 1, "name": "quad"}]}}},
                "hop": {"duration": 2, "bones": {"a": {"translate": [{"time": 0, "y": 100}]}}},
                "other": {"bones": {"b": {"translate": [{"time": 0}, {"time": 1, "x": 10}]}},
                          "slots": {"glow": {"color": [{"time": 0}, {"time": 1, "color": "ff000000"}]}}}
            }})"),
                    {100, 100});
    }
};

// Takes what findBonePosition returns and reads through it, so it must be used only with bones
// that exist.
MATCHER_P2(isAt, x, y, "") {
    *result_listener << "is at " << arg->x << ", " << arg->y;
    return glm::distance(*arg, Vec2(x, y)) < 0.1f;
}

TEST_F(SkeletonTest, DrawsEveryKindOfAttachmentUpright) {
    for (const char* attachment : {
             "{}",
             R"({"bend": ["a", "b"]})",
             R"({"type": "mesh", "uvs": [0,1, 0,0, 1,0, 1,1], "triangles": [0,1,2, 2,3,0],
                 "vertices": [-20,-20, -20,20, 20,20, 20,-20]})",
             R"({"type": "weightedmesh", "uvs": [0,1, 0,0, 1,0, 1,1], "triangles": [0,1,2, 2,3,0],
                 "vertices": [1, 0,-20,-20,1,  1, 0,-20,20,1,  1, 1,-80,20,1,  2, 0,20,-20,0.5, 1,-80,-20,0.5]})",
         }) {
        // The four forms describe the same 40 by 40 square. In the weighted mesh a vertex is a
        // count followed by bone, x, y and weight for each bone. As "b" lies 100 to the right, its
        // -80 means 20, and the vertex shared half and half gets the same point from both bones.
        SkeletonNode* skeleton = show(load(withAttachment(attachment)), {100, 100});
        EXPECT_THAT(quartersAt(100, 100), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite)) << attachment;
        // The square ends at 120, so this pixel would catch one that came out too wide.
        EXPECT_EQ(pixelAt(123, 100), kOpaqueBlack) << attachment;
        // Taken away again so that the next form is not drawn over this one.
        skeleton->removeFromParent();
    }
}

TEST_F(SkeletonTest, PlacesRotatedTrimmedAndTurnedPictures) {
    show(load(withAttachment(R"({"path": "turned", "height": 40})")), {100, 100});
    show(load(withAttachment(R"({"path": "trimmed"})")), {200, 100});
    // The scale of 2 applies to the offset too: 200 + 2 * 50 = 300.
    show(load(withAttachment(R"({"rotation": 90, "x": 50})"), kAtlas, 2), {200, 100});

    EXPECT_THAT(quartersAt(100, 100), ElementsAre(kRed, kGreen, kRed, kGreen));
    // What was trimmed off still counts for the placing: the upper right quarter stays there
    // instead of moving to the centre.
    EXPECT_THAT(quartersAt(200, 100), ElementsAre(kOpaqueBlack, kGreen, kOpaqueBlack, kOpaqueBlack));
    EXPECT_THAT(quartersAt(300, 100), ElementsAre(kGreen, kOpaqueWhite, kRed, kBlue)) << "anticlockwise";
}

TEST_F(SkeletonTest, BendsSmoothlyAndHoldsTheFirstBonesEndStill) {
    SkeletonNode* skeleton = show(load(R"({
        "bones": [{"name": "hip"}, {"name": "knee", "parent": "hip", "y": -150}],
        "slots": [{"name": "tail", "bone": "hip", "attachment": "strip"}],
        "skins": {"default": {"tail": {"strip": {"y": -150, "height": 300, "bend": ["hip", "knee"], "reach": 100}}}},
        "animations": {"kick": {"bones": {"knee": {"rotate": [{"time": 0, "angle": 45}]}}}}})"),
                                  {200, 500});
    skeleton->playAnimation(0, "kick", false);

    const Image frame = screenshot();
    // Gives the first column whose red reaches 128, or kWidth if the row has none. Image rows
    // count from the top and y from the bottom, hence the conversion.
    const auto leftEdgeAt = [&frame](int y) {
        int x = 0;
        while (x < kWidth && frame.getPixel(x, kHeight - 1 - y).r < 128) {
            ++x;
        }
        return x;
    };
    EXPECT_EQ(leftEdgeAt(495), 190);
    // The knee lies at y = 350 and its reach of 100 ends at 450. Above that the strip follows the
    // hip alone and keeps its left edge at 190.
    EXPECT_EQ(leftEdgeAt(455), 190);
    // At 45 degrees an edge moves about 5 columns in 5 rows. The allowance of 8 leaves room for
    // the curve but not for a break.
    for (int y = 490; y > 260; y -= 5) {
        EXPECT_NEAR(leftEdgeAt(y), leftEdgeAt(y - 5), 8) << "a gap or a step at " << y;
    }
    // The lower half, 150 long, points down and to the right. (99, -99) is about 140 from the
    // knee, close to the tip.
    EXPECT_EQ(pixelAt(200 + 99, 350 - 99), kOpaqueWhite) << "the tip follows the knee in full";
    EXPECT_EQ(pixelAt(200, 220), kOpaqueBlack);
}

TEST_F(SkeletonTest, DrawsSlotsInOrderWithTheirColoursAndTheWornSkin) {
    SkeletonNode* skeleton = show(load(R"({
        "bones": [{"name": "a"}],
        "slots": [{"name": "back", "bone": "a", "attachment": "strip", "color": "0000ffff"},
                  {"name": "front", "bone": "a", "attachment": "face", "color": "ff000080"}],
        "skins": {"default": {"back": {"strip": {}}}, "1": {"front": {"face": {"path": "strip"}}}}})"),
                                  {100, 100});
    // The default skin has nothing for "front", so only the blue strip shows.
    EXPECT_EQ(pixelAt(100, 100), kBlue);

    EXPECT_TRUE(skeleton->setSkin("1"));
    EXPECT_FALSE(skeleton->setSkin("2"));
    // Skin "1" adds the red face while "back" still comes from the default skin. Alpha 0x80 gives
    // 128 red over 127 blue, and the refused skin "2" has changed nothing.
    EXPECT_THAT(pixelAt(100, 100), isColor({128, 0, 127, 255}));

    skeleton->findSlot("front")->color.a = 0;
    // Wearing the skin again must not bring back the slot's colour from the file. Otherwise red
    // would return over the half-faded blue.
    skeleton->setSkin("1");
    skeleton->setOpacity(128);
    runFrames();
    EXPECT_THAT(pixelAt(100, 100), isColor({0, 0, 128, 255}));
}

TEST_F(SkeletonTest, FollowsKeysCurvesAndWaves) {
    const struct {
        // Either a list of keys or the description of a wave. Before its first key a channel holds
        // that key's value, and after the last key the last one.
        const char* channel;
        float seconds;
        // The eased values can be worked out. Smooth at a quarter is (1 - cos 45°) / 2, about
        // 0.146 of 10. The curve [0, 1, 0, 1] reaches time 0.125 at its parameter 0.5, where its
        // value is 0.875. The wave is a sine that starts after its delay: 1.5 - 0.5 is a quarter
        // of 4 seconds, its peak, and 3.5 - 0.5 three quarters, its lowest point.
        float x;
    } cases[] = {
        {R"([{"time": 1, "x": 5}, {"time": 2, "x": 15}])", 0.5f, 5},
        {R"([{"time": 1, "x": 5}, {"time": 2, "x": 15}])", 1.25f, 7.5f},
        {R"([{"time": 1, "x": 5}, {"time": 2, "x": 15}])", 9, 15},
        {R"([{"time": 0, "curve": "stepped"}, {"time": 1, "x": 10}])", 0.9f, 0},
        {R"([{"time": 0, "curve": "smooth"}, {"time": 1, "x": 10}])", 0.25f, 1.46f},
        {R"([{"time": 0, "curve": [0, 1, 0, 1]}, {"time": 1, "x": 10}])", 0.125f, 8.75f},
        {R"({"x": 10, "period": 4, "delay": 0.5})", 1.5f, 10},
        {R"({"x": 10, "period": 4, "delay": 0.5})", 3.5f, -10},
    };
    for (const auto& [channel, seconds, x] : cases) {
        // The comment inside the JSON is deliberate input, and the loader has to skip it up to the
        // end of the line.
        SkeletonNode* skeleton = load(R"({"bones": [{"name": "a"}], // a comment
            "animations": {"go": {"bones": {"a": {"translate": )" +
                                      std::string(channel) + "}}}}}");
        skeleton->playAnimation(0, "go", false);
        skeleton->update(seconds);
        EXPECT_THAT(skeleton->findBonePosition("a"), isAt(x, 0)) << channel << " at " << seconds;
    }
}

TEST_F(SkeletonTest, AQueuedReactionInterruptsTheIdleAndMixesBothWays) {
    SkeletonNode* skeleton = showAnimated();
    skeleton->queueAnimation(0, "idle", true);
    skeleton->update(1.5f);
    // Past the key at one second, so "idle" has put the picture on. The check further down needs
    // that to see it taken off.
    ASSERT_NE(skeleton->findSlot("lids")->attachment, nullptr);

    skeleton->queueAnimation(0, "hop", false);
    skeleton->queueAnimation(0, "idle", true);
    // Set after the animations were queued, and still in time, because a mix begins only when the
    // next animation takes over.
    skeleton->setMix("idle", "hop", 1);
    skeleton->setMix("hop", "idle", 0.5f);
    // A looping animation gives way as soon as another is queued, in the next update and not at
    // the end of its round. The step of 0 makes the change without spending time.
    skeleton->update(0);
    skeleton->update(0.25f);
    // A quarter through the mix of one second: 75 of 100 left from "idle" and 25 gained from
    // "hop".
    EXPECT_THAT(skeleton->findBonePosition("a"), isAt(75, 25));
    EXPECT_EQ(skeleton->findSlot("lids")->attachment, nullptr) << "the interrupted blink is undone";

    // Brings "hop" to 1.375. It hands over at 1.5, so that the mix of 0.5 ends together with its 2
    // seconds.
    skeleton->update(1.125f);
    EXPECT_EQ(skeleton->getCurrentAnimation(0), "hop");
    skeleton->update(0.125f);
    skeleton->update(0.25f);
    // Half of the mix back has passed, so both animations count for 50.
    EXPECT_THAT(skeleton->findBonePosition("a"), isAt(50, 50));

    skeleton->playAnimation(0, "hop", false);
    // The new start mixes from the pose just reached and not from either animation alone.
    EXPECT_THAT(skeleton->findBonePosition("a"), isAt(50, 50)) << "no jump in the middle of a mix";
    skeleton->update(5);
    EXPECT_THAT(skeleton->findBonePosition("a"), isAt(0, 100)) << "the last pose holds";
}

TEST_F(SkeletonTest, TracksPlaySideBySideAndClearAlone) {
    SkeletonNode* skeleton = showAnimated();
    skeleton->queueAnimation(0, "idle", true);
    // Waits one second before it starts. Until then its track reports an empty name, and the
    // unused track 1 between the two does no harm.
    skeleton->queueAnimation(2, "other", true, 1);
    skeleton->update(0.5f);
    EXPECT_EQ(skeleton->getCurrentAnimation(2), "");

    skeleton->update(0.5f);
    // Without a duration of its own, "other" lasts until its last key at one second. 3.5 seconds
    // into the loop it stands at 0.5.
    skeleton->update(3.5f);
    skeleton->clearTrack(0);
    // Clearing puts "a" back to its place in the file, while track 2 keeps "b" and the colour
    // halfway between its keys.
    EXPECT_THAT(skeleton->findBonePosition("a"), isAt(0, 0));
    EXPECT_THAT(skeleton->findBonePosition("b"), isAt(5, 0));
    EXPECT_EQ(skeleton->findSlot("glow")->color, (Color4F{1, 0.5f, 0.5f, 0.5f}));

    EXPECT_FALSE(skeleton->queueAnimation(0, "missing", true));
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("missing")));
}

TEST_F(SkeletonTest, PlaysOnAfterMovingToAnotherParent) {
    // The handle keeps the skeleton alive between the two parents.
    const Handle<SkeletonNode> skeleton = showAnimated();
    skeleton->playAnimation(0, "other", false);
    skeleton->removeFromParent();
    runSeconds(1);
    // Outside the scene no time passes for it, so the animation is still at its start.
    EXPECT_THAT(skeleton->findBonePosition("b"), isAt(0, 0));

    scene().addChild(skeleton);
    runSeconds(2);
    EXPECT_THAT(skeleton->findBonePosition("b"), isAt(10, 0));
}

TEST_F(SkeletonTest, AFaultySkeletonGivesNullAndOneLine) {
    const auto withBone = [](const std::string& rest) {
        return R"({"bones": [{"name": "a"}], )" + rest + "}";
    };
    const auto withChannels = [&](const std::string& channels) {
        return withBone(R"("animations": {"go": {"bones": {"a": )" + channels + "}}}");
    };
    // Supplies texture coordinates for three vertices. The cases must then describe three as well,
    // or fail for the fault they aim at.
    const auto withMesh = [](const std::string& type, const std::string& rest) {
        return withAttachment(R"({"type": ")" + type + R"(", "uvs": [0,0, 1,0, 1,1], )" + rest + "}");
    };
    // Pairs of faulty text and a part of the message expected for it. In the weighted meshes, bone
    // 2 is past "a" and "b", a count of 2 followed by a single bone is cut off, and one complete
    // vertex does not match three coordinates.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"bones": [{"name": "a")", "whole JSON"},
        {R"({"bones": []})", "at least one bone"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "name of its own"},
        {R"({"bones": [{"name": "a", "parent": "x"}]})", "no bone \"x\""},
        {R"({"bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}]})", "cycle"},
        {R"({"bones": [{"name": "a", "x": 1e30}]})", "\"x\" must be a number"},
        {withBone(R"("slots": [{"name": "s", "bone": "a", "color": "pink"}])"), "hexadecimal"},
        {withBone(R"("slots": [{"name": "s", "bone": "a", "attachment": "x"}])"), "no skin has"},
        {withBone(R"("skins": {"default": {"x": {"quad": {}}}})"), "no slot \"x\""},
        {withChannels(R"({"rotation": []})"), "unknown field"},
        {withChannels(R"({"rotate": [{"time": 2}, {"time": 1}]})"), "order of time"},
        {withChannels(R"({"rotate": [{"curve": [1, 2]}]})"), "four numbers"},
        {withChannels(R"({"rotate": {"angle": 3}})"), "period"},
        {withAttachment(R"({"path": "x"})"), "no picture \"x\""},
        {withAttachment(R"({"bend": ["a"]})"), "two bones"},
        {withAttachment(R"({"bend": ["a", "b", "b"]})"), "one place"},
        {withAttachment(R"({"bend": ["a", "b"], "grid": [500, 500]})"), "grid"},
        {withMesh("mesh", R"("triangles": [0,1,3], "vertices": [0,0, 1,0, 1,1])"), "vertex that is not"},
        {withMesh("mesh", R"("triangles": [0,1,2], "vertices": [0,0])"), "differ"},
        {withMesh("weightedmesh", R"("triangles": [0,1,2], "vertices": [1, 2,0,0,1])"), "bone that is not"},
        {withMesh("weightedmesh", R"("triangles": [0,1,2], "vertices": [2, 0,0,0,1])"), "cut off"},
        {withMesh("weightedmesh", R"("triangles": [0,1,2], "vertices": [1, 0,0,0,1])"), "differ"},
    };
    for (const auto& [json, fault] : cases) {
        // The cases share one file path, so the message has to name it along with the fault.
        EXPECT_EQ(load(json), nullptr) << json;
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(AllOf(HasSubstr("rig/skeleton.json"), HasSubstr(fault))));
    }
}

TEST_F(SkeletonTest, AFaultyAtlasGivesNullAndOneLineAndAMissingFileNoLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "at least one page"},
        {"other.png\n", "does not load"},
        {"page.png\nsize: 64, 64\n", "not that of the page"},
        {"page.png\nquad\n xy: 2, 2\n size: 40,", ":2: \"quad\""},
        {"page.png\nquad\n xy: 100, 2\n size: 40, 40", "outside its page"},
        {"page.png\nquad\n xy: 2, 2\n size: 0, 40", "empty"},
    };
    for (const auto& [atlas, fault] : cases) {
        EXPECT_EQ(load(withAttachment("{}"), atlas), nullptr) << atlas;
        EXPECT_THAT(takeLoggedErrors(),
                    ElementsAre(AllOf(HasSubstr("rig/skeleton.atlas"), HasSubstr(fault))));
    }

    // A sound pair loads first, so that the two calls below each lack just one file. Such a file
    // gives null without a log line.
    ASSERT_NE(load(withAttachment("{}")), nullptr);
    EXPECT_EQ(SkeletonNode::create("none.json", "rig/skeleton.atlas"), nullptr);
    EXPECT_EQ(SkeletonNode::create("rig/skeleton.json", "none.atlas"), nullptr);
    EXPECT_THAT(takeLoggedErrors(), ElementsAre());
}

} // namespace
