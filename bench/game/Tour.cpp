/*
 * Walks the game through its screens by script, as a table of stops run in order. Each stop first
 * goes back to the map, opens its screen under a name for the report, and then rests and plays in
 * an order that suits it, so any subset of stops can run. What a script does outside opening, rest
 * and play is counted as taps. Waits are tied to scenes and nodes appearing or going, and a
 * missing one ends the program.
 */
#include "game/Tour.h"

#include "Classes/scene/miniGame/CandyGame/CandyPlayer.h"
#include "engine/files/UserDefaults.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "framework/SceneEnter.h"
#include "game/Player.h"
#include "scene/MakeUpScene.h"
#include "scene/miniGame/CakeTower/CakeTowerGameScene.h"
#include "scene/miniGame/CandyGame/CandyGameScene.h"
#include "scene/miniGame/FruitGame/FruitGameScene.h"
#include "scene/miniGame/GameType.h"
#include "scene/miniGame/MemoryCard/MemoryCardScene.h"

using namespace engine;

namespace {

/// For what slides, pops or fades in when a screen opens.
constexpr double kSettleSeconds = 2.5;
/// The first items of every drawer are free.
constexpr long kFreeItems[]{1, 2, 3};
/// How long a heart takes to trace its path in the photo studio.
constexpr double kHeartRoundSeconds = 6;

Vec2 middle() {
    return director().getVisibleSize().center();
}

/// Back and forth, from below to above, with a finger that is down.
void scribble(Player& player, Vec2 center, Vec2 reach) {
    constexpr int kRows = 4;
    // Nine rows, from -4 to 4. With a reach of 150 they lie 37.5 points apart, from 150 below the
    // centre to 150 above. A reach of 0 in height sweeps the same line nine times.
    for (int row = -kRows; row <= kRows; ++row) {
        const float height = reach.y * static_cast<float>(row) / kRows;
        player.slide(center + Vec2(-reach.x, height));
        player.slide(center + Vec2(reach.x, height));
    }
}

void paint(Player& player, Vec2 from, Vec2 center, Vec2 reach) {
    // The press and the lift count as taps. Only the slides, including the one from the tool to
    // the first row, count as play.
    player.press(from);
    player.play([&] { scribble(player, center, reach); });
    player.lift();
    player.wait(1);
}

void chooseItems(Player& player) {
    for (const long index : kFreeItems) {
        // The drawer is looked up again for each item, so no pointer is kept across a tap that may
        // change the scene. Where no drawer is shown, nothing is tapped.
        if (const auto drawers = Player::all<GridView>(); !drawers.empty()) {
            player.tap(drawers.back()->getItemNode(index));
        }
    }
}

void returnToMap(Player& player) {
    if (director().countScenes() > 1) {
        director().popScene();
    }
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Map);
    // The loading page has to be seen first. When the tour is already on the map, waiting for
    // MapScene alone could be met by the map that is being left.
    player.waitForScreen("LoadingLayer");
    player.waitForScreen("MapScene");
    player.wait(1);
}

void arrive(Player& player, const std::string& className) {
    player.waitForScreen(className);
    player.wait(kSettleSeconds);
}

void enterHouse(Player& player, const std::string& house, const std::string& className) {
    ui::ScrollView& map = Player::the<ui::ScrollView>();
    constexpr int kStepPercent = 10;
    // In reach means left of three quarters of the width: if the middle is at 500, the house must
    // be left of 750.
    const auto isInReach = [&] { return Player::centerOf(Player::node(house)).x < middle().x * 1.5f; };
    // The map always jumps to its left end first, wherever the last visit left it. It then moves
    // on by tenths until the house is in reach or the right end is shown.
    for (int percent = 0; percent == 0 || (percent <= 100 && !isInReach()); percent += kStepPercent) {
        map.jumpToPercentHorizontal(static_cast<float>(percent));
    }
    player.tap(house);
    arrive(player, className);
}

void openHouse(Player& player, const std::string& name, const std::string& house,
               const std::string& className) {
    player.open(name, [&] {
        returnToMap(player);
        enterHouse(player, house, className);
    });
    player.rest();
}

void openOverMap(Player& player, const std::string& name, const std::string& button) {
    player.open(name, [&] { returnToMap(player); });
    // Tapped after open() has returned, so the frames in which the page appears count as taps and
    // not as opening.
    player.tap(button);
    player.rest();
}

void openGame(Player& player, const std::string& name, GameType type, const std::string& className) {
    player.open(name, [&] {
        returnToMap(player);
        player.tap("btn_mini-games");
        player.tap("btn_game" + std::to_string(static_cast<int>(type)));
        player.waitForScreen(className);
        // Gives the countdown time to appear. Without it, the next wait could find no shade yet
        // and end at once.
        player.wait(1);
        player.waitUntil([] { return !host::findShownNode("count_shade"); }, "the countdown's end");
    });
}

void home(Player& player) {
    // Needs no way through the map, because this is the first screen and follows the splash by
    // itself.
    player.open("home", [&] { arrive(player, "HomeScene"); });
    player.rest();
}

void map(Player& player) {
    player.open("map", [&] { returnToMap(player); });
    player.rest();
    player.press(middle());
    player.play([&] { scribble(player, middle(), {300, 0}); });
    player.lift();
}

void makeUp(Player& player) {
    openHouse(player, "make-up", "makeScene", "MakeUpScene");
    // Goes through the pages in the order of their numbers, which must match the order in which
    // the next button turns them.
    for (int page = MakeUpScene::kHairPage; page <= MakeUpScene::kNecklacePage; ++page) {
        ToolPageControl& bar = Player::the<ToolPageControl>();
        require(bar.getCurPageIndex() == page, "the tools' page did not turn");
        // Taken before the items are chosen, since paint() later starts its stroke from this
        // place.
        const Vec2 tool = Player::centerOf(bar.getTool(page, 1));
        player.tap(tool);
        chooseItems(player);
        if (page >= MakeUpScene::kShadowPage && page <= MakeUpScene::kGlossPage) {
            paint(player, tool, middle() + Vec2(0, 60), {150, 150});
        }
        // The necklace page is the last of the loop, so there is no further page to turn to.
        if (page != MakeUpScene::kNecklacePage) {
            player.tap("btn_next_operation");
        }
    }
}

void dressUp(Player& player) {
    openHouse(player, "dress-up", "dressScene", "DressUpScene");
    chooseItems(player);
    for (const char* tab : {"hair", "headwear", "bottoms"}) {
        player.tap(tab);
        player.wait(0.5);
        chooseItems(player);
    }
    // Play here means choosing the items of the last tab once more, including the wait after each
    // tap.
    player.play([&] { chooseItems(player); });
}

void photo(Player& player) {
    openHouse(player, "photo", "photoScene", "PhotoScene");
    player.tap("btn_model");
    player.tap("btn_model_1");
    player.tap("btn_bg");
    player.tap("btn_bg_1");
    // The hearts, of all effects the one with the most emitters: after one round they are 60 at a time.
    player.tap("btn_ion");
    player.tap("btn_ion_3");
    // This round counts as taps, so that play measures only the full number of hearts.
    player.wait(kHeartRoundSeconds);
    player.play([&] { player.wait(3); });
    player.tap("btn_photo");
    player.waitUntil([] { return host::findShownNode("name_frame"); }, "the print");
    player.wait(1);
}

void nails(Player& player) {
    openHouse(player, "hand", "nailScene", "NailScene");
    // A second screen within one stop. It is reached from the hand and not from the map, and from
    // here on frames are filed under "nail".
    player.open("nail", [&] {
        player.tap("4");
        arrive(player, "NailDesign");
    });
    player.rest();
    const auto pick = [&](const char* tool) {
        player.tap(Player::the<ToolPageControl>().getTool(tool));
        player.wait(0.5);
        chooseItems(player);
    };
    for (const char* brush : {"polish", "glitter"}) {
        pick(brush);
        const Vec2 nail = middle() + Vec2(20, 85);
        // Both brushes add their strokes to the same play figures, as no new screen is opened
        // between them.
        paint(player, nail, nail, {140, 170});
    }
    player.tap("btn_next");
    player.tap("btn_next");
    pick("sticker");
}

void chooser(Player& player) {
    openOverMap(player, "chooser", "btn_mini-games");
}

void candy(Player& player) {
    constexpr int kMoves = 6;
    // Has to be set before the game opens, so that the scene finds it when it starts.
    userDefaults().setBool("SHOW_GUIDE_KEY", false);
    openGame(player, "candy", GameType::Candy, "CandyGameScene");
    player.wait(kSettleSeconds);
    player.rest();
    CandyGameScene& game = Player::the<CandyGameScene>();
    CandyPlayer child;
    player.play([&] {
        for (int count = 0; count < kMoves && game.getLeftMoves() > 0; ++count) {
            const auto [candy, step] = child.choose(game.getBoard(), {}).value();
            // The step is an offset in rows and columns: from row 3, column 4, a step of 0 and 1
            // ends at row 3, column 5.
            const Vec2 end = game.positionOfItem(candy->getRow() + step.rows, candy->getCol() + step.cols);
            player.press(game.positionOfItem(candy->getRow(), candy->getCol()));
            player.slide(end);
            player.lift();
            // After the last move the game may never accept swipes again, so having no moves left
            // also ends the wait.
            player.waitUntil([&] { return game.acceptsSwipes() || game.getLeftMoves() == 0; }, "a turn");
        }
    });
}

const Sprite* findFruit() {
    const std::vector<Sprite*> sprites = Player::all<Sprite>();
    const auto found = std::ranges::find_if(sprites, [](const Sprite* sprite) {
        // Takes the first item that is no bomb and lies above the bottom edge. A null result lets
        // the function serve directly as a condition for waitUntil().
        return sprite->getTag() == FruitGameScene::kItemTag && sprite->getName() != "bomb" &&
               sprite->getPosition().y > 0;
    });
    return found == sprites.end() ? nullptr : *found;
}

void fruit(Player& player) {
    constexpr int kSwipes = 20;
    openGame(player, "fruit", GameType::Fruit, "FruitGameScene");
    player.press(middle());
    player.play([&] {
        for (int swipe = 0; swipe < kSwipes; ++swipe) {
            player.waitUntil(findFruit, "a fruit");
            // No frame runs between the end of the wait and this second search, so it finds a
            // fruit again. The finger stays down across all swipes and heads for where the fruit
            // was at this moment.
            player.slide(findFruit()->getPosition());
        }
    });
    player.lift();
    player.rest();
}

void cards(Player& player) {
    openGame(player, "cards", GameType::MemoryCard, "MemoryCardScene");
    player.rest();
    // Sorted by number, so equal cards become neighbours: 2, 1, 2, 1 is tapped as 1, 1, 2, 2.
    // Places are kept instead of cards, so the taps do not depend on the cards staying alive.
    std::multimap<int, Vec2> pairs;
    for (Card* card : Player::all<Card>()) {
        pairs.emplace(card->getCardData()->number, card->convertToWorldSpace({0, 0}));
    }
    player.play([&] {
        for (const auto& [number, place] : pairs) {
            player.tap(place);
        }
    });
}

void cakes(Player& player) {
    constexpr int kDrops = 5;
    openGame(player, "cakes", GameType::CakeTower, "CakeTowerGameScene");
    player.rest();
    CakeTowerGameScene& game = Player::the<CakeTowerGameScene>();
    const auto isAboveTower = [&] {
        const Node* cake = game.getMovingCake();
        // With the top cake centred at 480, the moving one must be between 460 and 500. Both are
        // fetched for each check, because a drop changes them, and there may be no moving cake for
        // a while.
        return cake && std::abs(cake->getPosition().x - game.getTopCake()->getBoundingBox().center().x) < 20;
    };
    player.play([&] {
        for (int drop = 0; drop < kDrops; ++drop) {
            player.waitUntil(isAboveTower, "a cake");
            player.tap(middle());
        }
    });
}

void wheel(Player& player) {
    openOverMap(player, "wheel", "btn_raffle");
    // The start and the short wait after it count as taps. Play covers the rest of the spin and
    // two seconds with the prize.
    player.tap("btn_start");
    player.play([&] {
        player.waitUntil([] { return host::findShownNode("gift_star"); }, "the prize");
        player.wait(2);
    });
}

void store(Player& player) {
    openOverMap(player, "store", "btn_freestore");
}

struct Stop {
    std::string_view name;
    void (*script)(Player&);
};

constexpr Stop kStops[]{
    {"map", map},     {"make-up", makeUp},  {"dress-up", dressUp}, {"photo", photo},
    {"nails", nails}, {"chooser", chooser}, {"candy", candy},      {"fruit", fruit},
    {"cards", cards}, {"cakes", cakes},     {"wheel", wheel},      {"store", store},
};

} // namespace

void playTour(Player& player, const std::string& only) {
    home(player);
    for (const Stop& stop : kStops) {
        // An empty text is found in every name and so plays all stops, while "ca" plays candy,
        // cards and cakes. The home screen is played in any case.
        if (stop.name.find(only) != std::string_view::npos) {
            stop.script(player);
        }
    }
}
