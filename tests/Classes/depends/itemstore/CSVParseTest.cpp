#include "depends/itemstore/CSVParse.h"

#include "depends/itemstore/CSVItem.h"
#include "depends/itemstore/SecretUtility.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

struct CSVParseTest : Test {
    ~CSVParseTest() override { engine::Object::drainPool(); }

    CSVParse* load(const std::string& text) { return CSVParse::create(folder.write("table.csv", text)); }

    TemporaryFolder folder;
};

TEST_F(CSVParseTest, CutsLinesAndCells) {
    using Rows = std::vector<std::vector<std::string>>;
    const std::pair<std::string, Rows> cases[] = {
        {"a,,b", {{"a", "", "b"}}},
        {",a", {{"", "a"}}},
        {R"("x,y",z)", {{"x,y", "z"}}},
        {R"("ab"cd,e)", {{"ab", "d", "e"}}},
        {R"("a""b")", {{"a", "b\""}}},
        {R"("abc)", {{"", "abc"}}},
        {R"(a,"bc,d)", {{"a", "", "bc", "d"}}},
        {"\r\n\r\na,b\r\n\r\n  \r\nc\r\n", {{"a", "b"}, {"  "}, {"c"}}},
        {"a,b\rc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\nc,d\n", {{"a", "b\nc", "d"}}},
        {"\r\n", {}},
    };
    for (const auto& [text, rows] : cases) {
        SCOPED_TRACE(text);
        const CSVParse* table = load(text);
        ASSERT_EQ(table->getRows(), rows.size());
        for (unsigned row = 0; row < rows.size(); ++row) {
            for (unsigned column = 0; column <= rows[row].size(); ++column) {
                EXPECT_EQ(table->getData(row, column), column < rows[row].size() ? rows[row][column] : "");
            }
        }
    }
}

TEST_F(CSVParseTest, FindsCellsByTheHeadersNames) {
    const CSVParse* table = load("id,mode,id,\r\n1,2,3,4\r\n5\r\n");
    EXPECT_STREQ(table->getDatas(1, "id"), "1");
    EXPECT_STREQ(table->getDatas(1, ""), "4") << "a comma at the end of a line starts an empty cell";
    EXPECT_STREQ(table->getDatas(1, "Mode"), "");
    EXPECT_STREQ(table->getDatas(2, "mode"), "");
    EXPECT_STREQ(table->getDatas(3, "id"), "");
    EXPECT_EQ(table->findColsData(1, "mode"), 1u);
    EXPECT_EQ(table->findColsData(2, "mode"), CSVParse::kNoColumn);
    EXPECT_EQ(table->findColsData(9, "id"), CSVParse::kNoColumn);
}

TEST_F(CSVParseTest, GivesNothingForAMissingOrEmptyFile) {
    EXPECT_FALSE(CSVParse::create("nowhere.csv"));
    EXPECT_FALSE(CSVParse::create("nowhere.csv", true));
    EXPECT_FALSE(load(""));
}

TEST_F(CSVParseTest, ReadsAScrambledTable) {
    const std::string scrambled = SecretUtility::encryptFile(folder.write("plain.csv", "id,name\r\n7,pearl"));
    EXPECT_THAT(scrambled, Not(HasSubstr("pearl")));
    EXPECT_STREQ(CSVParse::create(folder.write("scrambled.csv", scrambled), true)->getDatas(1, "name"),
                 "pearl");
}

TEST_F(CSVParseTest, ARowTakesEveryColumnUpToTheFirstWithoutAName) {
    const CSVParse* table = load("id,sort,,mode\r\nhat\r\ncap,head,x,3");
    CSVItem item(table, 1);
    EXPECT_THAT(item.getCSVRowData(), ElementsAre(Pair("id", "hat"), Pair("sort", "")));

    item.setStartCols(3).initData(table, 2);
    EXPECT_THAT(item.getCSVRowData(), ElementsAre(Pair("id", "hat"), Pair("mode", "3"), Pair("sort", "")));
}

} // namespace
