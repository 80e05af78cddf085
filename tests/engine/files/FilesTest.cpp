/*
 * Checks how Files turns a short name into a path and what it records when that fails. Each test
 * builds a real folder tree, points a Files object at it and then reads, probes or resolves names.
 */
#include "engine/files/Files.h"

#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

TEST(Files, TriesTheRootThenEachSearchPathInOrder) {
    Files files;
    const TemporaryFolder root;
    root.write("a.txt", "root");
    root.write("first/a.txt", "first");
    root.write("first/b.txt", "first");
    root.write("second/b.txt", "second");
    // The explicit length of 7 keeps the zero byte and what follows it, which shows that reading
    // does not stop there.
    root.write("second/c.txt", std::string("se\0cond", 7));
    files.setAssetRoot(root.path());
    files.addSearchPath("first/");
    // This miss must not be remembered, as the same name is found once the second path is added.
    EXPECT_FALSE(files.exists("c.txt"));
    files.addSearchPath("second");

    EXPECT_EQ(files.read("a.txt"), "root");
    EXPECT_EQ(files.read("b.txt"), "first");
    EXPECT_EQ(files.read("c.txt"), std::string("se\0cond", 7));
    EXPECT_EQ(files.resolve(files.resolve("c.txt")), root.pathOf("second/c.txt"));

    // The name was already found under the old root, so a remembered path would wrongly give
    // "root" again.
    files.setAssetRoot(root.pathOf("first"));
    EXPECT_EQ(files.read("a.txt"), "first");
}

TEST(Files, NotesWhatWasAskedForAndNotFoundInSilence) {
    Files files;
    const TemporaryFolder root;
    root.write("folder/empty.txt", "");
    files.setAssetRoot(root.path());
    LoggedErrors errors;

    EXPECT_EQ(files.read("folder/empty.txt"), "");
    EXPECT_EQ(files.read("gone.png"), std::nullopt);
    EXPECT_EQ(files.resolve("gone.png"), "");
    EXPECT_EQ(files.read("folder"), std::nullopt);
    EXPECT_EQ(files.resolve(""), "");
    EXPECT_FALSE(files.exists("probed.png"));

    // The list is sorted and free of duplicates: gone.png was asked for twice, and before the
    // folder. The empty name and the exists() probe leave no trace.
    EXPECT_THAT(files.missingFiles(), ElementsAre("folder", "gone.png"));
    EXPECT_THAT(errors.take(), IsEmpty());
}

} // namespace
