/*
 * Checks that the layouts used by several screens still contain the nodes and animations which the
 * code finds by name. A renamed part would otherwise be noticed only when a screen looks for it.
 * The one test walks through a table of layouts, loads each of them with its timeline and looks up
 * each listed name.
 */
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

using SharedLayoutsTest = EmptySceneTest;

/// What the code of every screen that uses a layout looks up in it, put together.
struct LayoutUse {
    const char* path;
    // Has to match the layout letter for letter; an empty list just asks that the layout loads.
    std::vector<const char*> nodes;
    std::vector<const char*> animations;
};

TEST_F(SharedLayoutsTest, HoldWhatEachOfTheirUsersLooksUp) {
    // Extend the entry here when a screen starts to look up another name. A layout known by two
    // paths has an entry for each, with the names used through that path.
    const LayoutUse uses[] = {
        {"res/btn_ui.vlb", {"btn_map", "btn_next", "btn_music"}, {"default", "btn_in", "btn_out"}},
        {"res/map_btn_ui.vlb",
         {"btn_home", "btn_setting", "btn_rateus", "btn_music", "btn_forparrents", "btn_moregame"},
         {"default", "btn_in", "btn_out"}},
        {"got.vlb",
         {"bg", "btn", "gift_star", "quantity", "Text_1", "btn_get", "btn_get_0", "btn_getfree"},
         {"in", "standby", "click", "default", "getit"}},
        {"res/got.vlb", {"bg", "btn", "quantity", "btn_get", "btn_get_0", "btn_getfree"}, {"standby"}},
        {"get.vlb", {"star", "dress_icon", "quantity", "icon", "AtlasLabel_1"}, {"in"}},
        {"res/gift_popup.vlb", {"got", "quantity", "btn_get"}, {"gift_in", "gift_standby", "gift_click"}},
        {"sun.vlb", {"AtlasLabel_1", "star"}, {"star_in", "star"}},
        {"res/sun.vlb", {"AtlasLabel_1", "star"}, {"star_in", "star"}},
        {"res/click.vlb", {}, {"click"}},
        {"res/rateus.vlb", {"rate_abs", "btn_rateit", "btn_rateit_0", "btn_cloes"}, {"rateus_in"}},
        {"res/setting.vlb",
         {"versioncode", "btn_music", "btn_effect", "volume", "btn_close", "btn_regard"},
         {"in", "out"}},
        {"res/loading.vlb", {}, {"loading_in", "loading_standby"}},
        {"res/share.vlb", {}, {"standby"}},
    };
    for (const auto& [path, nodes, animations] : uses) {
        const Handle<Node> root = ui::loadLayout(path);
        // Ends the test, as there is no node to search in. A missing name below only marks a
        // failure, so one run lists them all.
        ASSERT_NE(root, nullptr) << path;
        for (const char* name : nodes) {
            EXPECT_NE(root->findByName(name), nullptr) << path << ": " << name;
        }
        const Handle<ui::Timeline> timeline = ui::loadTimeline(path);
        for (const char* name : animations) {
            // A timeline that did not load counts as lacking the animation, so it is never
            // followed as a null pointer.
            EXPECT_TRUE(timeline && timeline->hasAnimation(name)) << path << ": " << name;
        }
    }
}

} // namespace
