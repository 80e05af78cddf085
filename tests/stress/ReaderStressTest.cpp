/*
 * Hands mutated copies of sample files to the engine's and the game's file readers. Each test
 * gives feed its samples, their format and a lambda that reads the current input; feed tries the
 * samples as they are and then a seeded run of mutations. For every input, tryInput writes the
 * bytes under one unchanging name, runs the lambda against a processor-time limit and clears the
 * scene. The flags isUsed and logsFaults are shared by feed, the lambdas and tryInput, so a test
 * sets logsFaults before it calls feed.
 */
#include "component/ValuesHelper.h"
#include "component/extend/gif/CacheGif.h"
#include "component/extend/gif/InstantGif.h"
#include "depends/itemstore/ZRTManager.h"
#include "engine/files/UserDefaults.h"
#include "engine/input/EventDispatcher.h"
#include "engine/rig/Armature.h"
#include "engine/rig/ArmatureLibrary.h"
#include "engine/rig/SkeletonNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/loading/LayoutFile.h"
#include "stress/Mutator.h"
#include "stress/ReaderSamples.h"
#include "stress/Stress.h"
#include "support/GifFile.h"
#include "support/StageTest.h"

#include <sys/time.h>

using namespace engine;
using enum Mutator::Format;

namespace {

constexpr auto kInput = "input";
/// One input in so many is put to use when it loads, which costs far more than loading it.
constexpr int kUseEvery = 16;
constexpr int kReportEvery = 2'000;
constexpr int kHangSeconds = 30;

/// Ends the process when it has computed for that long, however busy the machine is. 0 calls that off.
void limitProcessorTime(int seconds) {
    // The empty interval makes the timer fire once. Its SIGPROF ends a process that has no handler
    // for it.
    const itimerval limit{{}, {seconds, 0}};
    setitimer(ITIMER_PROF, &limit, nullptr);
}

/// Feeds each reader mutated files. A crash is the sanitizers' to report, and a hang the timer's.
class StressReaders : public StageTest {
protected:
    /// Reads the file `kInput`, and tells whether that was accepted.
    using Reader = std::function<bool()>;
    using Samples = std::span<const char* const>;

    static void SetUpTestSuite() { keepTemporaryFilesInMemory(); }

    void SetUp() override {
        StageTest::SetUp();
        // Few pixels, so that a thousand pictures grown to the screen's size are still drawn quickly.
        director().setVisibleSize({kWidth, kHeight});
        director().setViewport({0, 0, kWidth / 10, kHeight / 10});
        randomSource().seed(1);
        writePng("a.png", 64, 64, kRed);
        writePng("b.png", 64, 64, {0, 0, 255, 128});
        writeAsset("part.vlb", samples::kPart);
        writeAsset("nested.vlb", samples::kNestedLayout);
        writeAsset("dots.plist", samples::kParticles[0]);
    }

    void feed(Samples samples, Mutator::Format format, const Reader& read) {
        std::vector<Mutator> mutators;
        for (const char* sample : samples) {
            mutators.emplace_back(sample, format);
        }
        feed(mutators, read);
    }

    void feed(const char* sample, Mutator::Format format, const Reader& read) {
        // The span covers the parameter itself, which lives until the inner call returns.
        feed({&sample, 1}, format, read);
    }

    void feed(const std::vector<Mutator>& mutators, const Reader& read) {
        std::cout << "A crash or a hang leaves its cause in " << assetFolder().pathOf(inputName) << std::endl;
        for (const Mutator& mutator : mutators) {
            // Unchanged samples have to be accepted. isUsed is still true here, so each of them is
            // put to use as well.
            ASSERT_TRUE(tryInput(mutator.sample(), read)) << mutator.sample();
        }
        const int inputs = stressSize(400, 100'000);
        // The fixed seed gives the same inputs in the same order on every run, so a failure can be
        // repeated.
        RandomSource random(1);
        int accepted = 0;
        // Stopping at the first failure keeps the input that caused it in the file, where the next
        // one would overwrite it.
        for (int number = 1; number <= inputs && !HasFailure(); ++number) {
            isUsed = random.below(kUseEvery) == 0;
            // The samples take turns: with two of them, input 1 mutates the second and input 2 the
            // first.
            accepted += tryInput(mutators[number % mutators.size()].mutate(random), read);
            if (number % kReportEvery == 0 || number == inputs) {
                std::cout << accepted << " of " << number << " inputs were accepted" << std::endl;
            }
        }
        // Of 400 inputs at least 51 must be accepted, and of 100,000 at least 12,501.
        EXPECT_GT(accepted, inputs / 8) << "too few inputs reach the code behind the parser";
    }

    /// Shows a node for a second of uneven frames, with a finger dragged over it. False for null.
    bool use(Node* node) {
        // A node that was not picked is neither shown nor touched, but still counts as loaded.
        if (node && isUsed) {
            scene().addChild(node);
            Vec2 finger(kWidth / 2, kHeight / 2);
            for (const auto phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}) {
                // The finger moves before each touch is sent, so even the first one lies off the
                // centre.
                events().dispatchTouch({0, phase, finger += 20});
                director().runFrameUnseen(kFrameSeconds);
                director().runFrame(0.3f);
            }
        }
        return node != nullptr;
    }

    bool useSkeleton(SkeletonNode* skeleton) {
        // These calls are made on every skeleton that loads, whether or not it is picked to be
        // shown.
        if (skeleton) {
            skeleton->setPosition(100, 100);
            skeleton->setSkin("1");
            skeleton->playAnimation(0, "idle", false);
            skeleton->setMix("idle", "idle", 0.2f);
            skeleton->queueAnimation(0, "idle", true);
        }
        return use(skeleton);
    }

    std::string inputName = kInput;
    // True until the loop in feed draws for each input, with a chance of 1 in 16.
    bool isUsed = true;
    // Whether a refused input must have logged an error. Tests whose readers may refuse without a
    // word turn this off.
    bool logsFaults = true;

private:
    bool tryInput(const std::string& bytes, const Reader& read) {
        writeAsset(inputName, bytes);

        // The limit covers the clearing up as well as the reading, and starts afresh for each
        // input.
        limitProcessorTime(kHangSeconds);
        const bool accepted = read();
        scene().removeAllChildren();
        director().runFrameUnseen(0);
        // All inputs share one name, so a layout kept from this one could be taken for the next.
        ui::LayoutFile::forgetAll();
        limitProcessorTime(0);

        const bool logged = !takeLoggedErrors().empty();
        // The failure does not leave this function; the loop in feed sees it through HasFailure
        // and stops.
        EXPECT_TRUE(accepted || logged || !logsFaults) << "refused in silence:\n" << bytes;
        return accepted;
    }
};

TEST_F(StressReaders, Tables) {
    logsFaults = false;
    feed(samples::kTable, Lines, [] {
        ZRTManager& store = *ZRTManager::getInstance();
        store.initConfig(kInput);
        // The answers do not matter here, only that the lookups get through whatever was loaded.
        store.isFree("hair", 2);
        store.getVGC("tool_1", 1);
        return !store.getAllUnpurchasedItems().empty();
    });
}

TEST_F(StressReaders, Layouts) {
    feed(samples::kLayouts, Xml, [this] {
        Node* root = ui::loadLayout(kInput);
        // The timeline is asked for only when the same file gave a root to run it on.
        if (ui::Timeline* timeline = root ? ui::loadTimeline(kInput) : nullptr) {
            root->runAction(timeline);
            timeline->setCurrentFrame(5);
            timeline->play("in", true);
        }
        return use(root);
    });
}

TEST_F(StressReaders, JsonLayouts) {
    feed(samples::kJsonLayouts, Json, [this] { return use(ui::loadJsonLayout(kInput)); });
}

TEST_F(StressReaders, Sheets) {
    feed(samples::kSheet, PropertyList, [this] {
        // Without this, "blue" could be found among the frames of an earlier input.
        spriteFrames().clear();
        const bool added = spriteFrames().addSheet(kInput);
        use(Sprite::createWithSpriteFrame(spriteFrames().find("blue")));
        // A sheet without a "blue" frame still counts as accepted, since use takes null.
        return added;
    });
}

TEST_F(StressReaders, Particles) {
    feed(samples::kParticles, PropertyList, [this] { return use(ParticleEmitter::create(kInput)); });
}

TEST_F(StressReaders, Armatures) {
    feed(samples::kArmatures, Json, [this] {
        // The file of the previous input went by the same name and has to go before this one is
        // added.
        armatureLibrary().removeFile(kInput);
        const bool added = armatureLibrary().addFile(kInput);
        // Tried even when the file was refused, and a file that has no "face" can still be
        // accepted.
        if (Armature* armature = Armature::create("face")) {
            armature->play("idle");
            use(armature);
        }
        return added;
    });
}

TEST_F(StressReaders, Skeletons) {
    // The atlas stays intact here while the skeleton is mutated; the Atlases test does the
    // reverse.
    writeAsset("rig.atlas", samples::kAtlas);
    feed(samples::kSkeletons, Json,
         [this] { return useSkeleton(SkeletonNode::create(kInput, "rig.atlas")); });
}

TEST_F(StressReaders, Atlases) {
    writeAsset("rig.json", samples::kSkeletons[0]);
    feed(samples::kAtlas, Lines, [this] {
        // The skeleton is built only for picked inputs. Acceptance rests on loading the atlas
        // alone, so a skeleton that fails does not count against it.
        useSkeleton(isUsed ? SkeletonNode::create("rig.json", kInput) : nullptr);
        return Atlas::load(kInput) != nullptr;
    });
}

TEST_F(StressReaders, Gifs) {
    using namespace gif_file;
    logsFaults = false;
    const std::vector<Mutator> films{
        {encode({{"RRRR"}, {"GG", 1, Restore}, {"B...", 0, Erase}, {"W?", 3}}), Binary},
        {encode({{"R.", 0, Erase}, {"G.", 2, Restore}}, '?'), Binary}};
    feed(films, [this] {
        const auto movie = GIFMovie::create(kInput);
        // Asks for the last frame first, before any earlier one has been asked for. A movie of 4
        // frames gives 3, 2, 1, 0, and a null movie skips the loop.
        for (int index = movie ? movie->getGifCount() : 0; index > 0; --index) {
            movie->getGifFrameByIndex(index - 1);
        }
        if (movie && isUsed) {
            use(CacheGif::create(kInput, 2));
            use(InstantGif::create(kInput, 2));
        }
        return movie != nullptr;
    });
}

TEST_F(StressReaders, XmlValues) {
    logsFaults = false;
    feed(samples::kValues, Xml, [] {
        ValuesHelper::Table table;
        ValuesHelper::parseXML(kInput, table);
        for (const auto& [name, text] : table) {
            // Every value is tried as a colour, whatever it was meant to be.
            ValuesHelper::stringToColor4B(text);
        }
        return !table.empty();
    });
}

TEST_F(StressReaders, Store) {
    // The store opens a folder and not a file, so the input has to bear the name that the store
    // looks for.
    inputName = "user-defaults.json";
    const std::string setAside = assetFolder().pathOf(inputName + ".damaged-1");
    feed(samples::kStore, Json, [&] {
        UserDefaults store;
        store.open(assetFolder().path());
        for (const char* key : {"coins", "20102", "volume", "launch", "worn"}) {
            // Each key is read as all four types, so most of these reads ask for a type other than
            // the stored one.
            store.getBool(key);
            store.getInt(key);
            store.getFloat(key);
            store.getString(key);
        }
        // Removal succeeds only if the store has set the input aside as damaged. It also clears
        // the file away, so that it cannot count against the next input.
        const bool wasDamaged = std::remove(setAside.c_str()) == 0;
        if (isUsed) {
            store.setInt("coins", 7);
            EXPECT_TRUE(store.flush());
            // Opening again makes the store read back what was flushed, even after a damaged
            // input.
            store.open(assetFolder().path());
            EXPECT_EQ(store.getInt("coins"), 7);
        }
        return !wasDamaged;
    });
}

} // namespace
