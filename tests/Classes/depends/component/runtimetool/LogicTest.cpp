/*
 * Checks tool logics by the pixels, opacities, result lists and events that touches leave behind.
 * A fixture sets up a model with three bones and the pictures to paint with, and its helpers make
 * a tool for a named logic and mostly call that logic's touch methods directly. Completion events
 * from the screen collect in one list, which is emptied whenever a helper makes a new logic, so a
 * logic has to be made before the strokes whose reports are counted. Timed effects are reached by
 * letting the stage run for some seconds.
 */
#include "component/effect/MyLogic.h"
#include "component/effect/NailLogic.h"
#include "depends/component/runtimetool/tool_effect/BubbleLogics.h"
#include "support/MockAudioBackend.h"
#include "support/Pictures.h"
#include "support/ToolStage.h"

using namespace engine;
using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The middles of the model's bones, each of which is 100 points square.
const Vec2 kCheek(200, 500);
const Vec2 kSpot(400, 500);
const Vec2 kOtherSpot(400, 700);
const Vec2 kToolPlace(100, 100);

// The bones stand 200 points apart and are 100 wide, so a stroke with the 20-point brush on one of
// them cannot mark another.
class LogicTest : public ToolStage {
protected:
    void SetUp() override {
        ToolStage::SetUp();
        writePng("brush.png", 20, 20, kOpaqueWhite);
        // Image rows count from the top, so the opaque part is the upper half. A point above a
        // spot's middle hits a solid pixel and one below it hits a transparent one.
        Image upperHalf(100, 100);
        fill(upperHalf, {0, 0, 100, 50}, kOpaqueWhite);
        writePng("spot.png", upperHalf);
        // Item 1 is red and item 2 green in each folder, so a pixel's colour tells which item was
        // painted.
        for (const std::string folder : {"makeup/lip/", "makeup/lip/1/", "cake/lip/"}) {
            writePng(folder + "1.png", 100, 100, kRed);
            writePng(folder + "2.png", 100, 100, kGreen);
        }
        model = addModel(R"([{"name": "cheek", "displays": [{}]},
                             {"name": "spot_1", "x": 200, "picture": "spot.png"},
                             {"name": "big_spot", "x": 200, "y": 200, "picture": "spot.png"}])",
                         kCheek);
        screen->addListener(make<CustomListener>(kLogicDoneEvent, [this](const CustomEvent& event) {
            done.push_back(event.getData<LogicData>()->name);
        }));
    }

    ToolBean beanFor(const std::string& bone, const std::string& targetPath = "") const {
        ToolBean bean;
        bean.target = model;
        bean.boneName = bone;
        bean.targetPath = targetPath;
        bean.brushPath = "brush.png";
        return bean;
    }

    // The list is emptied before the tool is made, so a report sent while the logic is being set
    // up would count too.
    template <class Logic = OperateLogic>
    Logic* logicOf(const std::string& name, const ToolBean& bean) {
        done.clear();
        return addTool(kToolPlace, {.logic = name}, bean)->getLogic<Logic>();
    }

    // The moves do not add up to a path: each one runs the same two points from the given place,
    // so the count alone decides how much rubbing a logic sees.
    static void rub(OperateLogic* logic, Vec2 at, int moves = 1) {
        for (int i = 0; i < moves; ++i) {
            logic->touchMove(at, at + Vec2(2, 0));
        }
    }

    static void stroke(OperateLogic* logic, Vec2 at) {
        logic->touchDown(at);
        rub(logic, at);
        logic->touchEnd(at);
    }

    Color4 seenAt(Vec2 point) { return pixelAt(static_cast<int>(point.x), static_cast<int>(point.y)); }
    Node* displayOf(const char* bone) const { return model->getBone(bone)->getDisplayNode(); }

    Armature* model = nullptr;
    std::vector<std::string> done;
};

TEST_F(LogicTest, EveryLogicIsKnownByNameAndBearsAModelThatLacksItsBoneOrIsNone) {
    const char* const names[] = {
        "OperateLogic",   "Logic_MakeUp",      "Logic_1",           "Logic_9",       "Logic_2",
        "Logic_3",        "Logic_4",           "OperateLogic_rect", "Logic_5",       "Logic_6",
        "Logic_7",        "Logic_8",           "Logic_10",          "Logic_12",      "Logic_11",
        "Logic_1_ext",    "Logic_2_ext",       "Logic_5_ext",       "MyLogic_1",     "MyLogic_5",
        "MyLogic_2",      "MyLogic_3",         "MyLogic_4",         "Logic_10_Type", "MyLogic_6",
        "MyLogic_4_s",    "MyLogic_4_s_alpha", "MyLogic_e1",        "MyLogic_e4",    "MyLogic_e6",
        "MyLogic_e8",     "MyLogic_11",        "Logic_5_Ext",       "Logic_6_Ext",   "Logic_11_Remover",
        "LogicEyeMask_1", "NailLogic_1",       "NailRemoverLogic_1"};
    for (const char* name : names) {
        // The first bean has a model but names bones it lacks; the second is left at its defaults.
        // Neither may stop the logic from being made or make a touch crash.
        for (const ToolBean& bean : {beanFor("{nose,ear}"), ToolBean()}) {
            OperateLogic* logic = logicOf(name, bean);
            ASSERT_NE(logic, nullptr) << name;
            // Common ABIs close the mangled name of a nested type with an E, which the pattern
            // lets pass. Its front is open because other characters precede the class name.
            EXPECT_THAT(typeid(*logic).name(), testing::ContainsRegex(std::string(name) + "E?$"));
            // An end without a beginning comes first, while the logic has seen no touch at all.
            logic->touchEnd(kSpot);
            stroke(logic, kSpot);
            logic->touchClick(kSpot);
            logic->clearResults();
        }
    }
    EXPECT_THAT(takeLoggedErrors(),
                testing::IsSupersetOf({HasSubstr("骨骼不存在：{nose,ear}"), HasSubstr("所需数据不符"),
                                       HasSubstr("骨骼名称有误")}));
}

TEST_F(LogicTest, ADraggedToolPaintsUnderTheFingerInTheFrameOfTheMove) {
    Tool* tool = addTool(kToolPlace, {.logic = "Logic_10"}, beanFor("cheek", "lip"));
    // Scaling after the tool is made shows that painting follows the model's present size: 60
    // points from the middle lies outside the unscaled half width of 50 but inside the scaled one
    // of 75.
    model->setScale(1.5f);
    take(tool);
    move(kCheek + Vec2(-60, 40));
    move(kCheek + Vec2(60, 40));
    EXPECT_EQ(seenAt(kCheek + Vec2(60, 40)), kRed);
    EXPECT_EQ(seenAt(kCheek + Vec2(0, 40)), kRed);
    EXPECT_EQ(seenAt(kCheek), kOpaqueBlack);
}

TEST_F(LogicTest, ANewItemAppliesAtOnceOrFromTheNextStrokeAndLeavesWhatIsPainted) {
    // The colour is the one expected where the finger rubs after the item changed in mid-stroke:
    // green if the new item applies at once, red if it waits for the next stroke.
    const std::pair<const char*, Color4> cases[] = {
        {"Logic_10", kRed},          {"Logic_12", kRed},  {"MyLogic_4", kGreen},    {"MyLogic_4_s", kRed},
        {"MyLogic_4_s_alpha", kRed}, {"MyLogic_6", kRed}, {"Logic_10_Type", kGreen}};
    for (const auto& [name, inMidStroke] : cases) {
        SCOPED_TRACE(name);
        auto* logic = logicOf<Logic_10>(name, beanFor("cheek", "lip"));
        // Paint left on the cheek by the previous case could satisfy the checks below, so it is
        // wiped. The three marks lie 30 points apart, too far for the brush to join them.
        logic->canvas->clearSelf();
        logic->touchDown(kCheek);
        rub(logic, kCheek - Vec2(30, 0));
        logic->updateIndex(2);
        rub(logic, kCheek);
        stroke(logic, kCheek + Vec2(30, 0));
        EXPECT_EQ(seenAt(kCheek - Vec2(30, 0)), kRed);
        EXPECT_EQ(seenAt(kCheek), inMidStroke);
        EXPECT_EQ(seenAt(kCheek + Vec2(30, 0)), kGreen);
    }
    auto* typed = logicOf<Logic_10_Type>("Logic_10_Type", beanFor("cheek", "lip"));
    // A new type alone leaves the picture as it was; the folder changes with the next item, here
    // from 1/1.png to 4/3.png.
    typed->setType(4);
    EXPECT_EQ(typed->targetPicture, "makeup/lip/1/1.png");
    typed->updateIndex(3);
    EXPECT_EQ(typed->targetPicture, "makeup/lip/4/3.png");
}

TEST_F(LogicTest, AFleetingStrokeFadesAndTheNextOneShowsAgain) {
    for (const char* name : {"Logic_9", "MyLogic_e1"}) {
        stroke(logicOf(name, beanFor("cheek", "makeup/lip/1.png")), kCheek);
        EXPECT_EQ(seenAt(kCheek), kRed) << name;
        runSeconds(0.35f);
        EXPECT_EQ(seenAt(kCheek), kOpaqueBlack) << name;
    }
}

TEST_F(LogicTest, TheSpongeFindsCanvasesThatAppearLaterAndCanPaintBack) {
    // The sponge is made before the cheek has a canvas and has to find it at its own stroke. The
    // spot never gets one, so its name stays pending.
    auto* sponge = logicOf<Logic_11_Remover>("Logic_11_Remover", beanFor("{cheek,spot_1}"));
    stroke(logicOf("MyLogic_4", beanFor("cheek", "lip")), kCheek);
    stroke(sponge, kCheek);
    EXPECT_EQ(seenAt(kCheek), kOpaqueBlack);
    EXPECT_THAT(sponge->pendingNames, ElementsAre("spot_1"));

    sponge->setPaintType(SmearNode::PAINT);
    stroke(sponge, kCheek);
    EXPECT_EQ(seenAt(kCheek), kRed);
}

TEST_F(LogicTest, ARestingFingerWearsALayerAwayUntilItLifts) {
    OperateLogic* logic = logicOf("Logic_2", beanFor("cheek", "makeup/lip/1.png"));
    logic->touchDown(kCheek);
    rub(logic, kCheek);
    runSeconds(0.52f);
    logic->touchEnd(kCheek);
    runSeconds(0.5f);
    // The layer starts out full, as the unrubbed point 30 points away shows. Ten steps within 0.52
    // seconds leave 255 * 0.92^10, about 111; the half second after the lift must take nothing
    // more, and the tolerance covers rounding at each step.
    EXPECT_THAT(seenAt(kCheek), isColor({111, 0, 0, 255}, 4)) << "ten times 92 %";
    EXPECT_EQ(seenAt(kCheek + Vec2(30, 0)), kRed);
    EXPECT_THAT(done, ElementsAre("cheek"));
}

TEST_F(LogicTest, SoundAndTimersStopWhenALogicGoesInMidStroke) {
    LentAudioBackend speaker;
    ON_CALL(speaker.mock(), playEffect).WillByDefault(testing::Return(true));
    ToolBean bean = beanFor("cheek", "makeup/lip/1.png");
    bean.soundLoop = writeAsset("rub.mp3", "sound");
    Tool* tool = addTool(kToolPlace, {.logic = "Logic_2_ext"}, bean);
    tool->getLogic()->touchDown(kCheek);
    rub(tool->getLogic(), kCheek);

    // Set after the stroke has begun, so that the one stop it demands comes from the removal. The
    // half second that follows would let a surviving timer wear the red layer.
    EXPECT_CALL(speaker.mock(), stopEffect(_));
    manager().clear(true);
    tool->removeFromParent();
    runSeconds(0.5f);
    EXPECT_EQ(seenAt(kCheek), kRed);
}

TEST_F(LogicTest, PartsAreShownHiddenOrOnlyReported) {
    struct Case {
        const char* logic;
        const char* bones;
        int opacity;
        std::size_t reports;
    };
    // Three moves on the big spot follow one on the cheek, which must report nothing. A part that
    // gets shown is reported once, one that gets hidden at each of the three moves, and MyLogic_3
    // reports each move but leaves the opacity at 100.
    const Case cases[] = {{"Logic_5", "spot", 255, 1},  {"Logic_5_Ext", "spot", 255, 1},
                          {"Logic_6", "spot", 0, 3},    {"Logic_6_Ext", "spot", 0, 3},
                          {"MyLogic_e6", "spot", 0, 3}, {"MyLogic_3", "{nose,big_spot}", 100, 3}};
    for (const auto& [name, bones, opacity, reports] : cases) {
        // Neither hidden nor opaque, so a change in either direction can be seen.
        displayOf("big_spot")->setOpacity(100);
        OperateLogic* logic = logicOf(name, beanFor(bones));
        rub(logic, kCheek);
        rub(logic, kOtherSpot, 3);
        EXPECT_EQ(displayOf("big_spot")->getOpacity(), opacity) << name;
        EXPECT_EQ(done, std::vector<std::string>(reports, "big_spot")) << name;
    }
}

TEST_F(LogicTest, RubbingFadesAPartInFiveSteps) {
    // The number is how many moves one step takes: 41 do nothing for Logic_8 and the 42nd lowers
    // the opacity by a fifth, from 255 to 204. The second point is 55 points left of the spot's
    // edge and 45 below it, so MyLogic_e8 has to reach beyond the part itself.
    for (const auto& [name, moves, at] :
         {std::tuple{"Logic_8", 42, kSpot}, {"MyLogic_e8", 17, kSpot - Vec2(105, 95)}}) {
        displayOf("spot_1")->setOpacity(kOpaque);
        OperateLogic* logic = logicOf(name, beanFor("spot"));
        rub(logic, at, moves - 1);
        EXPECT_THAT(done, IsEmpty()) << name;
        rub(logic, at);
        EXPECT_EQ(displayOf("spot_1")->getOpacity(), 204) << name;
        // With the first step this makes ten steps' worth of moves, twice what is needed, so a
        // part that is already gone must not be reported again.
        rub(logic, at, moves * 9);
        EXPECT_EQ(displayOf("spot_1")->getOpacity(), 0) << name;
        EXPECT_THAT(done, SizeIs(5)) << name;
    }
}

TEST_F(LogicTest, BubblesGrowOnOpaquePixelsOnlyAndAsFastAsEachLogicAllows) {
    // The counts are the bubbles after 210 moves within one frame, and after three more frames and
    // two more moves. Logic_3 gets one bubble from each burst, Logic_1_ext stays at 151, and
    // Logic_5_ext gains one for each move.
    const std::tuple<const char*, std::size_t, std::size_t> cases[] = {{"Logic_3", 1, 2},
                                                                       {"Logic_1_ext", 151, 151},
                                                                       {"Logic_5_ext", 210, 212},
                                                                       {"MyLogic_1", 201, 202},
                                                                       {"MyLogic_5", 210, 212}};
    for (const auto& [name, atOnce, afterARest] : cases) {
        SCOPED_TRACE(name);
        OperateLogic* logic = logicOf(name, beanFor("spot_1", "brush.png"));
        rub(logic, kSpot - Vec2(0, 20));
        // The first rub is on the transparent half and this one starts exactly on the right edge,
        // x = 450, which no longer counts as inside.
        rub(logic, kSpot + Vec2(50, 20));
        EXPECT_THAT(logic->getResults(), IsEmpty());

        rub(logic, kSpot + Vec2(0, 20), 210);
        EXPECT_THAT(logic->getResults(), SizeIs(atOnce));
        runFrames(3);
        rub(logic, kSpot + Vec2(0, 20), 2);
        EXPECT_THAT(logic->getResults(), SizeIs(afterARest));

        const Weak<Node> bubble = logic->getResults()[0].get();
        logic->clearResults();
        runSeconds(0.35f);
        EXPECT_EQ(bubble.get(), nullptr);
    }
}

TEST_F(LogicTest, WashingPopsTenOfTheBubblesBelowItAtEachCheck) {
    for (const auto& [name, interval] :
         {std::pair{"Logic_4", 0.3f}, {"MyLogic_e4", 0.1f}, {"Logic_2_ext", 0.1f}, {"MyLogic_2", 0.1f}}) {
        SCOPED_TRACE(name);
        // One bubble lies above the finger and fifteen below it. The first check leaves 6 of the
        // 16, the second takes the remaining five below, and the upper one stays. The touch begins
        // far away, so the checks must use the place of the latest move.
        OperateLogic* logic = logicOf(name, beanFor("cheek"));
        logic->addResult(show(Sprite::create("brush.png"), kSpot + Vec2(50, 50)));
        for (int i = 0; i < 15; ++i) {
            logic->addResult(show(Sprite::create("brush.png"), kSpot - Vec2(110, 110)));
        }
        logic->touchDown(kToolPlace);
        rub(logic, kSpot);
        runSeconds(interval + 0.04f);
        EXPECT_THAT(logic->getResults(), SizeIs(6));
        runSeconds(interval);
        EXPECT_THAT(logic->getResults(), SizeIs(1));
    }
}

TEST_F(LogicTest, AnEyeMaskIsLaidOnAFreeEyeAndTappedOffAgain) {
    // An opacity of 0 marks this eye as free, while the big spot is still visible and so counts as
    // covered. The finger passes over both and lifts over neither, yet the free one gets the mask.
    displayOf("spot_1")->setOpacity(0);
    Tool* tool = addTool(kToolPlace,
                         {.rest = "DefaultEyeMask_1",
                          .use = "UsingEyeMask_1",
                          .putBack = "AfterEyeMask_1",
                          .logic = "LogicEyeMask_1"},
                         beanFor("{spot_1,big_spot}"));
    const Node* half = tool->getChildByName("RightEyeMask");
    take(tool);
    for (const Vec2& point : {kOtherSpot, kSpot, kCheek}) {
        move(point);
    }
    up(kCheek);
    runSeconds(0.5f);
    EXPECT_THAT(done, ElementsAre("spot_1")) << "the other eye was covered already";
    EXPECT_EQ(seenAt(kSpot), kBlue);
    EXPECT_EQ(half->getOpacity(), 0);

    tap(kSpot);
    runSeconds(0.5f);
    EXPECT_EQ(seenAt(kSpot), kOpaqueBlack);
    EXPECT_EQ(half->getOpacity(), kOpaque);
    EXPECT_THAT(done, SizeIs(2));
}

TEST_F(LogicTest, ANailTakesPolishAndGlitterAndIsWipedClean) {
    SmearClipping* nail = show(SmearClipping::create("spot.png", "spot.png"), kCheek);
    nail->setPaint("brush.png", SmearNode::PAINT);
    nail->setTarget(kGreen);
    auto* polish = logicOf<NailLogic_1>("NailLogic_1", {});
    auto* remover = logicOf<NailRemoverLogic_1>("NailRemoverLogic_1", {});
    polish->setSmearClipping(nail);
    remover->setSmearClipping(nail);
    const Vec2 inside = kCheek + Vec2(0, 2);

    // Wiping the empty nail first leaves it set to erase, so the polish has to switch it back to
    // painting before its own stroke can show.
    stroke(remover, inside);
    stroke(polish, inside);
    EXPECT_EQ(seenAt(inside), kGreen);
    // The brush reaches this point, but it lies in the stencil's transparent half.
    EXPECT_EQ(seenAt(kCheek - Vec2(0, 3)), kOpaqueBlack);

    writePng("nail/bling/2.png", 10, 10, kBlue);
    polish->setPowderEnable(true);
    polish->updateIndex(2);
    stroke(polish, inside);
    EXPECT_EQ(seenAt(inside), kBlue);

    stroke(remover, inside);
    // No picture exists for this index. The stroke must then paint nothing, neither the glitter
    // chosen before nor the green polish.
    polish->updateIndex(3);
    stroke(polish, inside);
    EXPECT_EQ(seenAt(inside), kOpaqueBlack) << "there is no third glitter";
}

} // namespace
