/*
 * Drives the one shared GameData through its outfit table, the choice kept for a category, the
 * dressing of armature and skeleton models, and the timer behind the share flag. Choices come from
 * insertIndexData or from the table's row for a model, and the dressing calls turn them into
 * picture paths with the help of rootOf. The object outlives a single test, so state left in it
 * reaches the next one.
 */
#include "depends/component/data/GameData.h"

#include "depends/lqlibrary/spine/SpineUtils.h"
#include "support/ArmatureStage.h"
#include "support/SkeletonStage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

namespace {

GameData& state() {
    return *GameData::getInstance();
}

std::string rootOf(const std::string& category) {
    return category == "top" ? "dress" : "makeup";
}

using GameDataTest = ArmatureStage;

TEST_F(GameDataTest, ReadsTheDefaultOutfitsAndGoesBackToThem) {
    // The blank column ends the header, so shoes is not a type. The later row for model 1 replaces
    // the earlier one: " 3z" reads as 3, while the empty field and "x7" read as 0.
    writeAsset("outfits.csv", "modelId,hair,top,eye,,shoes\r\n1,9,9,9,,9\r\n2,4,5,6,,7\r\n1, 3z,,x7,,8\r\n");
    state().initConfig("outfits.csv");
    // A second load must not double the type names.
    state().initConfig("outfits.csv");
    const auto defaults = ElementsAre(Pair("eye", 0), Pair("hair", 3), Pair("top", 0));
    EXPECT_THAT(state().getTypeNames(), ElementsAre("hair", "top", "eye"));
    EXPECT_THAT(state().getCurModelIndexMap(), defaults);

    state().insertIndexData("top", 8);
    state().insertIndexData("crown", 2);
    // A missing file empties the type names but spares the current choices and the defaults read
    // earlier. The reset can therefore still restore them, and it drops crown, which has no
    // default.
    state().initConfig("missing.csv");
    EXPECT_THAT(state().getTypeNames(), IsEmpty());
    EXPECT_EQ(state().getIndexByType("top"), 8);
    state().resetModelIndex(1);
    EXPECT_THAT(state().getCurModelIndexMap(), defaults);

    state().setModeId(2);
    EXPECT_EQ(state().getIndexByType("top"), 5);
    state().setModeId(3);
    EXPECT_EQ(state().getIndexByType("top"), 0);
}

TEST_F(GameDataTest, DressesTheBonesOfACategoryUpToTheFirstGap) {
    for (const std::string name : {"3_1", "3_2", "3_4", "3", "4"}) {
        writePng("dress/top/" + name + ".png", 4, 4, kRed);
    }
    // The steps share one model, so the second still shows the pictures of the first: index 9 has
    // no files and hideMissing is off. For index 3 the numbered files win over 3.png, while index
    // 4 has just 4.png, which goes to top_1. The walk never gets past the missing number 3, so
    // top_4 keeps its skin although 3_4.png exists.
    const struct {
        int index;
        bool hideMissing;
        const char* first;
        const char* second;
    } steps[] = {{3, true, "dress/top/3_1.png", "dress/top/3_2.png"},
                 {9, false, "dress/top/3_1.png", "dress/top/3_2.png"},
                 {9, true, "", ""},
                 {4, true, "dress/top/4.png", ""}};
    for (const auto& [index, hideMissing, first, second] : steps) {
        state().changeClothes(model, "top", index, rootOf, hideMissing);
        EXPECT_EQ(pictureOn("top_1"), first);
        EXPECT_EQ(pictureOn("top_2"), second);
        EXPECT_EQ(pictureOn("top_4"), "skin.png");
    }

    state().changeClothes(nullptr, "top", 3, rootOf, true);
    EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr("没有初始化dress界面的模特...")));
}

TEST_F(GameDataTest, ASecondShareDoesNotPutOffTheReset) {
    state().shareFlag = false;
    state().delayResetShareStatus();
    runSeconds(10);
    state().delayResetShareStatus();

    // The 30 seconds count from the first call: 10 + 19.9 falls just short, and 0.2 more passes
    // the mark. A restarted delay would last until second 40.
    runSeconds(19.9f);
    EXPECT_FALSE(state().shareFlag);
    runSeconds(0.2f);
    EXPECT_TRUE(state().shareFlag);
}

using GameDataDollTest = SkeletonStage;

TEST_F(GameDataDollTest, KeepsTheDollAndRedressesHerFromTheChoices) {
    state().setDressModel(load(R"({"bones": [{"name": "a"}],
        "slots": [{"name": "top_1", "bone": "a", "attachment": "quad"},
                  {"name": "eye_1", "bone": "a", "attachment": "quad"}],
        "skins": {"default": {"top_1": {"quad": {}}, "eye_1": {"quad": {"x": 100}}}}})"));
    runFrames();
    SkeletonNode* doll = show(state().getDressModel(), {100, 100});
    writePng("dress/top/2.png", 40, 40, kBlue);
    writePng("makeup/eye/1_1.png", 40, 40, kGreen);

    state().insertIndexData("top", 2);
    state().insertIndexData("eye", 7);
    state().changedByIndexData(doll, rootOf);
    EXPECT_EQ(pixelAt(90, 110), kBlue);
    // There is no picture for eye 7, so the slot shows nothing instead of its old attachment.
    EXPECT_EQ(pixelAt(190, 110), kOpaqueBlack);

    state().insertIndexData("eye", 1);
    state().changedByIndexData(doll, rootOf);
    EXPECT_EQ(pixelAt(190, 110), kGreen);

    // GameData would otherwise go on holding the doll after the test.
    state().setDressModel(nullptr);
    SpineUtils::clearDisplayTexs();
}

} // namespace
