/*
 * Loads the layouts and particle files under the asset root through the engine, and expects no
 * logged error and no missing file.
 */
#include "engine/files/Files.h"
#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/LayoutLoader.h"
#include "support/GameTest.h"

#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

namespace {

using BakedFiles = EmptySceneTest;

// The bake checks that what these files name exists; only the engine can tell whether it understands them.
TEST_F(BakedFiles, EveryLayoutAndParticleFileLoads) {
    int loaded = 0;
    for (const fs::path& path : fs::recursive_directory_iterator(files().assetRoot())) {
        // Layouts directly in a folder named parts are passed over, as are plists that hold
        // frames.
        if (path.extension() == ".vlb" && path.parent_path().filename() != "parts") {
            EXPECT_NE(ui::loadLayout(path.string()), nullptr) << path;
            ++loaded;
        } else if (path.extension() == ".plist" &&
                   readWholeFile(path)->find("<key>frames</key>") == std::string::npos) {
            EXPECT_NE(ParticleEmitter::create(path.string()), nullptr) << path;
            ++loaded;
        }
        // Releases what one file created before the next is loaded.
        Object::drainPool();
    }
    // Without this an empty asset root would pass.
    EXPECT_GT(loaded, 0);
    EXPECT_THAT(takeLoggedErrors(), testing::IsEmpty());
    EXPECT_THAT(missingFiles(), testing::IsEmpty());
}

} // namespace
