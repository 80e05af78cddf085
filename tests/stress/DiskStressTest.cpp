#include "depends/itemstore/ZRTManager.h"
#include "engine/files/UserDefaults.h"
#include "host/drive/Monkey.h"
#include "stress/Stress.h"
#include "support/TemporaryFolder.h"
#include "support/TourTest.h"

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

using namespace engine;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

constexpr const char* kSaveFile = "user-defaults.json";
constexpr const char* kWalletKey = "data_key_vgc";

/// Makes every write fail after a file's first bytes, as on a disk that has just filled up.
class FullDisk {
public:
    FullDisk() {
        constexpr rlim_t kBytesThatFit = 16;
        ignoreTooLargeFiles();
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{kBytesThatFit, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    /// A write past the limit raises SIGXFSZ. A running Java VM ignores it already, and would take a change
    /// of its handler for a fault.
    static void ignoreTooLargeFiles() {
        struct sigaction current {};
        sigaction(SIGXFSZ, nullptr, &current);
        if (current.sa_handler == SIG_DFL) {
            std::signal(SIGXFSZ, SIG_IGN);
        }
    }

    rlimit _usual{};
};

/// Keeps the process from writing in a folder, even if it is run by root. The threads that start while it
/// lives have no more rights than the one that made it.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : _folder(std::move(folder)) {
        syscall(SYS_capget, &_header, _usual);
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        std::ranges::copy(_usual, lowered);
        // Root can still read the build.
        lowered[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        syscall(SYS_capset, &_header, lowered);
        fs::permissions(_folder, fs::perms::owner_read | fs::perms::owner_exec);
    }
    ~ReadOnlyFolder() {
        fs::permissions(_folder, fs::perms::owner_all);
        syscall(SYS_capset, &_header, _usual);
    }

private:
    fs::path _folder;
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct _usual[_LINUX_CAPABILITY_U32S_3]{};
};

/// The whole game on a data folder that is in a bad way.
class StressDisk : public TourTest {
protected:
    StressDisk() { options.data = data.path(); }
    ~StressDisk() override { shutDown(); }

    static int pearls() { return ZRTManager::getInstance()->getTotalVGC(); }

    int savedPearls() const {
        UserDefaults saved;
        saved.open(data.path());
        return saved.getInt(kWalletKey);
    }

    void romp(const std::string& screen) {
        goTo(screen);
        host::Monkey(driver()).play(stressSize(20, 200));
        returnToMap();
    }

    /// She plays on and is told the truth about her photos. What was saved before stays as it was.
    template <class Fault, class... Arguments>
    void expectToPlayOnDespite(const Arguments&... arguments) {
        data.write(kSaveFile, R"({"data_key_vgc": 77})");
        {
            const Fault fault(arguments...);
            goTo("PhotoScene");
            EXPECT_EQ(pearls(), 77);
            EXPECT_THAT(savePhoto(), HasSubstr("失败"));
            press("btn_photo");
            press("btn_share");
            EXPECT_EQ(alertText(), "分享失败!");
            romp("FortuneWheel");
        }
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(data.path())) {
            EXPECT_FALSE(entry.is_regular_file() && entry.path().string().starts_with(albumFolder().string()))
                << entry;
        }
        EXPECT_EQ(savedPearls(), 77);
        EXPECT_THAT(takeLoggedErrors(),
                    Each(testing::ContainsRegex("cannot be written|Cannot make the album")));

        const int pearlsNow = pearls();
        shutDown();
        EXPECT_EQ(savedPearls(), pearlsNow) << "once the disk is well again, nothing is lost";
    }

    TemporaryFolder data;
};

TEST_F(StressDisk, AFullDiskIsSurvived) {
    expectToPlayOnDespite<FullDisk>();
}

TEST_F(StressDisk, AReadOnlyDiskIsSurvived) {
    expectToPlayOnDespite<ReadOnlyFolder>(data.path());
}

TEST_F(StressDisk, GarbageForASaveFileGivesAFreshStartThatIsSaved) {
    RandomSource random(1);
    std::string garbage(4096, '\0');
    std::ranges::generate(garbage, [&random] { return static_cast<char>(random.below(256)); });
    data.write(kSaveFile, garbage);
    data.write("user-defaults.previous.json", R"({"data_key_vgc": 7)");

    goTo("MapScene");
    EXPECT_EQ(pearls(), 0);
    ZRTManager::getInstance()->addVGC(1'000);
    romp("FortuneWheel");
    EXPECT_THAT(takeLoggedErrors(), testing::AllOf(testing::SizeIs(2), Each(HasSubstr("damaged"))));
    EXPECT_EQ(savedPearls(), pearls());
}

/// The file is well formed, but holds this under every key that the game reckons with.
class NonsenseSaveTest : public StressDisk, public testing::WithParamInterface<const char*> {};

TEST_P(NonsenseSaveTest, IsSurvived) {
    json state;
    for (const char* key :
         {kWalletKey, "key_level", "key_timer", "key_launch_time", "Num_AdsCondition",
          "ONEDAY_CLICK_ADS_TIME_KEY", "LAST_CLICK_ADS_TIME_KEY", "CLICK_ADS_COUNT_KEY",
          "ADS_REWARD_ITEM_PREFIX_gift_dress_COUNT_SUFIX",
          "ADS_REWARD_ITEM_PREFIX_gift_dress_REWARD_ID_SUFIX", "Continuous_number", "RankScore0",
          "USER_RECORD_PREFIX_3", "BgVolume", "EffectVolume", "Year", "Day"}) {
        state[key] = json::parse(GetParam());
    }
    data.write(kSaveFile, state.dump());

    for (const char* screen : {"FortuneWheel", "AdsRewardLayer", "CandyGameScene", "MemoryCardScene"}) {
        romp(screen);
    }
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stress, NonsenseSaveTest,
                         testing::Values("2147483647", "-2147483648", R"("-9223372036854775808")",
                                         "[1e300]"));

} // namespace
