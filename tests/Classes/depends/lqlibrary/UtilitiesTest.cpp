/*
 * Checks three helpers: string splitting, file and folder operations, and the placing of nodes
 * relative to the screen's edges. The file tests work in temporary folders, so they leave nothing
 * behind. The placement tests set the director's size or viewport first, because the expected
 * coordinates follow from it.
 */
#include "depends/lqlibrary/utils/FileUtility.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "depends/lqlibrary/utils/StringHelper.h"
#include "engine/scene/Director.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

using Pieces = std::vector<std::string>;

TEST(StringHelperTest, SplitKeepsEmptyPieces) {
    // Each delimiter ends a piece, so a trailing one leaves an empty piece at the end and an empty
    // text gives one empty piece. An empty delimiter cuts nothing.
    const std::tuple<std::string, std::string, Pieces> cases[] = {
        {"a,b,,c,", ",", {"a", "b", "", "c", ""}},
        {"", ",", {""}},
        {"::a::b", "::", {"", "a", "b"}},
        {"a,b", "", {"a,b"}},
    };
    for (const auto& [text, delimiter, expected] : cases) {
        Pieces pieces;
        StringHelper::split(text, delimiter, &pieces);
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(StringHelperTest, SplitWithFormAppendsTheFirstBracedListOrNothing) {
    // The pieces are added after what the vector already holds, and their spaces stay. An empty
    // list, an unclosed or unopened one, and a brace within the braces all add nothing.
    const std::pair<std::string, Pieces> cases[] = {
        {"x{1, 2}", {"old", "1", " 2"}},
        {"{a,b}{c,d}", {"old", "a", "b"}},
        {"", {"old"}},
        {"{}", {"old"}},
        {"a,b}", {"old"}},
        {"{a,b", {"old"}},
        {"}a{", {"old"}},
        {"{a{b}", {"old"}},
    };
    for (const auto& [text, expected] : cases) {
        Pieces pieces = {"old"};
        // The expected vector counts "old" as well, so a size above 1 means that something was
        // added and the call must return true.
        EXPECT_EQ(StringHelper::splitWithForm(text, &pieces), expected.size() > 1) << text;
        EXPECT_EQ(pieces, expected) << text;
    }
}

TEST(FileUtilityTest, MakesFoldersAndFiles) {
    const TemporaryFolder root;
    EXPECT_TRUE(FileUtility::createDirectory(root.pathOf("new")));
    // A folder that already exists counts as success, but a missing parent is not created on the
    // way.
    EXPECT_TRUE(FileUtility::createDirectory(root.pathOf("new")));
    EXPECT_FALSE(FileUtility::createDirectory(root.pathOf("missing/new")));
    EXPECT_FALSE(FileUtility::isFileExist(root.pathOf("new/file")));
    EXPECT_TRUE(FileUtility::createFile(root.pathOf("new/file")));
    EXPECT_TRUE(FileUtility::isFileExist(root.pathOf("new/file")));
    EXPECT_FALSE(FileUtility::createFile(""));
}

TEST(FileUtilityTest, RemoveDirEmptiesAFolderWithoutFollowingLinks) {
    const TemporaryFolder root;
    root.write("album/a.png", "");
    root.write("album/old/b.png", "");
    const std::string outside = root.write("elsewhere/c.png", "");
    // The link inside the album points to a folder beside it. Following it while deleting would
    // destroy `c.png`, which does not belong to the album.
    std::filesystem::create_symlink(root.pathOf("elsewhere"), root.pathOf("album/link"));

    EXPECT_TRUE(FileUtility::removeDir(root.pathOf("album")));
    // Listing the album works only because the folder itself is kept; the link stays in it too,
    // and the call still returns true.
    const std::vector<std::filesystem::path> left(std::filesystem::directory_iterator(root.pathOf("album")),
                                                  {});
    EXPECT_THAT(left, ElementsAre(root.pathOf("album/link")));
    EXPECT_TRUE(FileUtility::isFile(outside));
}

TEST(FileUtilityTest, JoinsAndCutsPathsOfAnyLength) {
    // Far longer than a fixed path buffer would hold, so a join that cut its result short would
    // show.
    const std::string longName(10'000, 'x');
    EXPECT_EQ(FileUtility::getFilePath(longName, longName), longName + "/" + longName);
    EXPECT_EQ(FileUtility::getFilePath("a/", "b"), "a/b");
    EXPECT_TRUE(FileUtility::removeDir(longName));

    // In these cases the path is cut at its last slash only if that stands at index 2 or later:
    // "ab/c" gives "ab", but "a/b" and "/x" come back whole.
    const std::pair<std::string, std::string> cases[] = {{"a/b/c.png", "a/b"}, {"ab/c", "ab"}, {"a/b", "a/b"},
                                                         {"/x", "/x"},         {"x", "x"},     {"", ""}};
    for (const auto& [path, directory] : cases) {
        EXPECT_EQ(FileUtility::getFileDirectory(path), directory);
    }
}

TEST(LQVisibleRectTest, KeepsANodesSidesAtADistanceFromTheEdges) {
    using enum BorderType;
    director().setVisibleSize({640, 1136});
    Node node;
    node.setContentSize({100, 50});
    // With this anchor the node reaches 25 to the left, 75 to the right and 25 up and down. At 20
    // from the right edge its x is 640 - 20 - 75 = 545, and at 30 from the top its y is 1136 - 30
    // - 25 = 1081. A bare point has no extent and gets 620 and 1106. When both sides are given,
    // the node follows left and bottom but the point right and top.
    node.setAnchorPoint({0.25f, 0.5f});
    const struct {
        BorderType horizontal, vertical;
        Vec2 ofNode, ofPoint;
    } cases[] = {
        {None, None, {20, 30}, {20, 30}},
        {Left, Bottom, {45, 55}, {20, 30}},
        {Right, Top, {545, 1081}, {620, 1106}},
        {Left | Right, Top | Bottom, {45, 55}, {620, 1106}},
        {Offset | Right, Offset | Top, {20, 30}, {20, 30}},
    };
    for (const auto& each : cases) {
        LQVisibleRect::setPosition(&node, 20, 30, each.horizontal, each.vertical);
        EXPECT_EQ(node.getPosition(), each.ofNode);
        EXPECT_EQ(LQVisibleRect::getPosition(20, 30, each.horizontal, each.vertical), each.ofPoint);
    }
    // Holds the lowest position followed by the highest at which the node is still wholly visible:
    // x from 25 to 640 - 75 = 565, y from 25 to 1136 - 25 = 1111.
    EXPECT_EQ(LQVisibleRect::getMoveRect(&node), Rect(25, 25, 565, 1111));
}

TEST(LQVisibleRectTest, CentresTheDesignAreaInATallerFrame) {
    using enum BorderType;
    // The width decides the scale, 640 / 1280 = 0.5, so the screen is 640 x 1160 units. The
    // design's 960 leaves 200 spare, 100 below and 100 above.
    director().setViewport({0, 0, 1280, 2320});
    LQVisibleRect::setupVisibleRect(640, 960);

    EXPECT_EQ(LQVisibleRect::getRealDesignScale(), 0.5f);
    EXPECT_EQ(LQVisibleRect::getCenterOfScene(), Vec2(320, 580));
    EXPECT_EQ(LQVisibleRect::getPosition(5, 10, Offset, Offset), Vec2(5, 110));
    EXPECT_EQ(LQVisibleRect::getPositionAdapted({5, 10}, Left, Bottom), Vec2(5, 10));
    EXPECT_EQ(LQVisibleRect::getPositionAdapted({5, 10}, None, None), Vec2(5, 110));
    // Holding to the top adds the whole spare height, 10 + 200 = 210; the rect's size is
    // untouched.
    EXPECT_EQ(LQVisibleRect::getRectAdapted(5, 10, 7, 8, Right, Top), Rect(5, 210, 7, 8));
}

} // namespace
