/*
 * Checks how named strings and colours are read from XML files in a temporary asset root, and how
 * colour texts become numbers.
 */
#include "component/ValuesHelper.h"

#include "engine/files/Files.h"
#include "support/Colors.h"
#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ValuesHelperTest : public testing::Test {
protected:
    ValuesHelperTest() {
        files().setAssetRoot(folder.path());
        // Holds the awkward entries: a repeated name, one without a name and one without text.
        folder.write("values/strings_en_US.xml",
                     R"(<all><a name="hi"> Fish &amp; chips </a><b name="hi">second</b>
            <c>nameless</c><d name="blank"/></all>)");
        folder.write("values/strings_zh_CN.xml", R"(<all><a name="hi">你好</a></all>)");
        folder.write("values/colors.xml", R"(<all><a name="orange">#ff8000</a></all>)");
    }

    TemporaryFolder folder;
};

TEST_F(ValuesHelperTest, ReadsTheDevicesLanguageAndTheColors) {
    setenv("LC_ALL", "zh_TW.UTF-8", true);
    // zh_TW has no file of its own here and gets zh_CN.
    EXPECT_EQ(ValuesHelper().getString("hi"), "你好");

    setenv("LC_ALL", "fr_FR.UTF-8", true);
    const ValuesHelper values;
    // French falls back to en_US. The first of two entries named hi wins, and its spaces are kept.
    EXPECT_EQ(values.getString("hi"), " Fish & chips ");
    EXPECT_EQ(values.getString("unknown"), "");
    EXPECT_EQ(values.getColor("orange"), (Color4{255, 128, 0, 255}));
    EXPECT_EQ(values.getColor("unknown"), kOpaqueBlack);
}

TEST_F(ValuesHelperTest, OnlyAFileThatParsesReplacesTheTable) {
    LoggedErrors errors;
    ValuesHelper::Table table{{"old", "kept"}};
    folder.write("broken.xml", "<all><a name='x'>");
    folder.write("rootless.xml", "<!-- nothing -->");
    for (const std::string path : {"broken.xml", "rootless.xml", "missing.xml"}) {
        ValuesHelper::parseXML(path, table);
        // Unclosed, without a root, or absent: each logs one error and leaves the table alone.
        EXPECT_THAT(errors.take(), ElementsAre("parseXML : <" + path + "> file parse failed."));
    }
    EXPECT_EQ(table["old"], "kept");

    ValuesHelper::parseXML("values/strings_en_US.xml", table);
    // A good file replaces the whole table, so old is gone; the nameless entry is left out.
    EXPECT_THAT(table, ElementsAre(testing::Pair("blank", ""), testing::Key("hi")));
}

TEST_F(ValuesHelperTest, ColorTextsAreReadInPairs) {
    // Pairs are red, green, blue and alpha, with alpha 255 when absent. G counts as 0, so G1 is 1;
    // a fifth pair is ignored; in 10F the lone F is 15 and blue stays 0.
    const std::pair<const char*, Color4> cases[] = {{"#FF800080", {255, 128, 0, 128}},
                                                    {"#G1a0Bc", {1, 160, 188, 255}},
                                                    {"#0102030405", {1, 2, 3, 4}},
                                                    {"#10F", {16, 15, 0, 255}}};
    for (const auto& [text, color] : cases) {
        EXPECT_EQ(ValuesHelper::stringToColor4B(text), color) << text;
    }
}

} // namespace
