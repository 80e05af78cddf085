/*
 * Tests how UserDefaults keeps values across runs and survives damaged or unwritable files.
 * Setters change the values in memory, flush() writes them by way of a temporary file, and the
 * file it replaces stays as the previous copy. The tests tamper with those files between calls,
 * then open the store again or save once more.
 */
#include "engine/files/UserDefaults.h"

#include "engine/files/Files.h"
#include "support/LoggedErrors.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace testing;

namespace {

struct UserDefaultsTest : Test {
    UserDefaultsTest() { reopen(); }

    // Opens the same folder again, which stands for a new run: values that were not flushed are
    // gone.
    void reopen() { store.open(folder.path()); }

    bool saveCoins(int coins) {
        store.setInt("coins", coins);
        return store.flush();
    }

    TemporaryFolder folder;
    LoggedErrors errors;
    UserDefaults store;
};

TEST_F(UserDefaultsTest, KeepsWhatWasFlushed) {
    store.setBool("first", false);
    store.setFloat("volume", 0.1f);
    // Needs the full precision of a double, as a float would lose the final digits.
    store.setDouble("launch", 1798304183123.5);
    store.setString("名字", "\"line\"\n珍珠");
    // This byte is not valid UTF-8. Nothing is asked of it afterwards; it must merely not keep the
    // other values from being saved and read back.
    store.setString("raw", "\xFF");
    store.setInt("removed", 1);
    // Setting an empty value removes the key, so the later read gives its default, 5.
    store.set("removed", {});
    ASSERT_TRUE(saveCoins(INT32_MIN));
    store.setInt("unflushed", 1);
    reopen();

    EXPECT_FALSE(store.getBool("first", true));
    EXPECT_EQ(store.getFloat("volume"), 0.1f);
    EXPECT_EQ(store.getDouble("launch"), 1798304183123.5);
    EXPECT_EQ(store.getString("名字"), "\"line\"\n珍珠");
    EXPECT_EQ(store.getInt("coins"), INT32_MIN);
    EXPECT_EQ(store.getInt("removed", 5), 5);
    EXPECT_TRUE(store.get("unflushed").isNull());
    EXPECT_THAT(errors.take(), IsEmpty());
}

TEST_F(UserDefaultsTest, SetsEachDamagedFileAsideAndUsesTheGoodCopy) {
    saveCoins(10);
    // An object cut short, an empty file, an array where an object belongs, and correctly closed
    // brackets nested 100,000 deep.
    const std::string damage[] = {R"({"coins":2)", "", "[1]",
                                  R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}'};
    int number = 0;
    for (const std::string& bytes : damage) {
        // Saving 20 leaves 10 in the previous copy. Once the main file is damaged, reopening falls
        // back to that 10, so every round starts alike.
        saveCoins(20);
        folder.write("user-defaults.json", bytes);
        reopen();

        EXPECT_EQ(store.getInt("coins"), 10);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("user-defaults.json: damaged")));
        // The number rises with each damaged file, so earlier ones are not overwritten.
        EXPECT_EQ(readWholeFile(folder.pathOf("user-defaults.json.damaged-" + std::to_string(++number))),
                  bytes);
    }
}

TEST_F(UserDefaultsTest, DamageDuringARunDoesNotReplaceTheGoodCopy) {
    saveCoins(10);
    saveCoins(20);
    // Damaged while the store is open with 20 in memory. The next save must check this file before
    // making it the previous copy, or the junk would replace the good 10.
    folder.write("user-defaults.json", "junk");
    saveCoins(30);

    EXPECT_EQ(readWholeFile(folder.pathOf("user-defaults.json.damaged-1")), "junk");
    EXPECT_EQ(readWholeFile(folder.pathOf("user-defaults.previous.json")), R"({"coins":10})");
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("user-defaults.json: damaged")));

    // Now the main file is good and the previous copy is not: the junk is set aside, and 30 takes
    // its place.
    folder.write("user-defaults.previous.json", "junk");
    saveCoins(40);
    EXPECT_EQ(readWholeFile(folder.pathOf("user-defaults.previous.json.damaged-1")), "junk");
    EXPECT_EQ(readWholeFile(folder.pathOf("user-defaults.previous.json")), R"({"coins":30})");
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("user-defaults.previous.json: damaged")));
}

TEST_F(UserDefaultsTest, AFailedWriteIsLoggedAndTriedAgain) {
    saveCoins(10);
    // Every write to the temporary file now fails for lack of space, and the main file has to keep
    // its 10.
    std::filesystem::create_symlink("/dev/full", folder.pathOf("user-defaults.tmp"));
    EXPECT_FALSE(saveCoins(20));
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("cannot be written")));
    EXPECT_EQ(readWholeFile(folder.pathOf("user-defaults.json")), R"({"coins":10})");

    std::filesystem::remove(folder.pathOf("user-defaults.tmp"));
    // Nothing was set since the failure, so this works only if the failed flush left the change
    // marked as unsaved.
    EXPECT_TRUE(store.flush());
    reopen();
    EXPECT_EQ(store.getInt("coins"), 20);
}

} // namespace
