/*
 * Checks what the loader makes of layout files: positions and sizes, text, sounds, particles,
 * reusable parts, nested files, animations and the JSON form. The tests write small files as
 * assets, load them through open() or directly, and compare the nodes with numbers worked out for
 * a stage of 640 by 960. Faulty files must give null and exactly one logged line, which is taken
 * from the log after each load so that it can't be counted twice.
 */
#include "LayoutFixture.h"

#include "engine/scene/ParticleEmitter.h"
#include "engine/ui/AudioComponent.h"

using namespace engine;
using namespace engine::ui;
using namespace testing;

namespace {

using LayoutLoaderTest = LayoutFixture;

TEST_F(LayoutLoaderTest, PlacesNodesForEveryShapeOfScreen) {
    open(R"(<sprite name="sea" image="blue.png" fit="cover"/>
            <button name="corner" image="red.png" pin="top-right 20 30" scale="-0.5 0.5"/>
            <node name="low" size="40 40" pin="bottom -10 5"/>
            <sprite name="fixed" at="7 8"/>
            <panel name="band" size="100%-40 10%" at="50% 100%-2*50"><node name="end" at="100% 50%"/></panel>)");
    // An "at" without percentages does not depend on the parent, so a later layout pass must leave
    // a position set by hand alone.
    find("fixed")->setPosition(1, 2);

    // Both screens are taller than wide, so "cover" takes its scale from the height: at 720 by 960
    // it is 9.6, where the width alone would need 7.2.
    for (const Size screen : {Size{720, 960}, Size{640, 1493}}) {
        const auto [width, height] = screen;
        root->setContentSize(screen);
        layOut(*root);
        EXPECT_THAT(find("sea")->getPosition(), isAt(width / 2, height / 2));
        EXPECT_FLOAT_EQ(find("sea")->getScale(), height / 100);
        // At half scale the picture is 50 wide, so its centre lies 20 + 25 from the right and 30 +
        // 25 from the top. The negative scale mirrors it but must not turn the distances round.
        EXPECT_THAT(find("corner")->getPosition(), isAt(width - 45, height - 55));
        // A plain node is placed by its lower left corner: half of its 40 points and the shift of
        // -10 make -30.
        EXPECT_THAT(find("low")->getPosition(), isAt(width / 2 - 30, 5));
        EXPECT_THAT(find("band")->getPosition(), isAt(width / 2, height - 100));
        // The percentages of a child refer to the panel, which is 40 points narrower than the
        // screen and a tenth as high.
        EXPECT_THAT(find("end")->getPosition(), isAt(width - 40, height / 20));
        EXPECT_THAT(find("fixed")->getPosition(), isAt(1, 2));
    }
}

TEST_F(LayoutLoaderTest, MarginsMovePinnedWidgetsAtTheNextPass) {
    open(R"(<image name="a" image="red.png" pin="top-left 10 20"/>)");
    auto* widget = find<Widget>("a");
    EXPECT_EQ(widget->getMargin(), (Margin{10, 20, 0, 0}));

    // The order is left, top, right, bottom. Pinned to the top left, the widget heeds only the
    // first two: 30 + 50 = 80 across and 960 - 40 - 50 = 870 up. The margin takes effect in
    // layOut(), not in the setter.
    widget->setMargin({30, 40, -20, -20});
    layOut(*root);
    EXPECT_THAT(widget->getPosition(), isAt(80, 870));
}

TEST_F(LayoutLoaderTest, PinnedTextKeepsItsEdgeAndSizedTextWraps) {
    open(R"(<text name="score" text="1" pin="right 20 0"/>
            <text name="story" text="red red red red red red" font-size="30" size="110 400" pin="centre"
                  color="#FF0000"/>)");
    const float narrow = find("score")->getContentSize().width;
    find<Text>("score")->setText("100000");
    EXPECT_GT(find("score")->getContentSize().width, 4 * narrow);
    // The right edge stays 20 points from the side of the stage, 640 - 20, although the text grew
    // after loading.
    EXPECT_NEAR(find("score")->getBoundingBox().maxX(), 620, 0.01);

    const Image shot = screenshot();
    std::vector<Vec2> ink;
    // Pixels are gathered row by row, so the first and last entries also hold the lowest and
    // highest row with ink.
    for (int i = 0; i < kWidth * kHeight; ++i) {
        if (shot.getPixel(i % kWidth, i / kWidth) == kRed) {
            ink.emplace_back(i % kWidth, i / kWidth);
        }
    }
    ASSERT_THAT(ink, Not(IsEmpty()));
    // Red ink over more than twice the font size of 30 means that the text has wrapped. The check
    // below keeps it within half the box width, 110 / 2 = 55, of the centre.
    EXPECT_GT(ink.back().y - ink.front().y, 60);
    EXPECT_TRUE(std::ranges::all_of(ink, [](Vec2 point) { return std::abs(point.x - 320) <= 55; }));
}

TEST_F(LayoutLoaderTest, AttachesSoundsAndParticles) {
    writeAsset("stars.plist", "<plist><dict><key>texture</key><string>red.png</string></dict></plist>");
    open(R"(<button name="go" image="absent.png" sound="pop.mp3"/>
            <particles name="stars" file="stars.plist"/>)");

    // The sound is a component on a child node, and both carry the button's name with "_Audio"
    // added.
    const auto* sound =
        dynamic_cast<AudioComponent*>(find("go")->findByName("go_Audio")->getComponent("go_Audio"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->getPath(), "pop.mp3");
    EXPECT_TRUE(find<ParticleEmitter>("stars"));
    // A layout without animations has no timeline, and that is not an error.
    EXPECT_FALSE(timeline);
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(LayoutLoaderTest, PartsTakeParametersAndSlotsAndAnimateTheirOwnCopy) {
    // A "?" marks a parameter that the including file must give; the others fall back to the value
    // written here. An empty value makes "if" leave its node out.
    writeAsset("card.vlb", R"(<part name="?" turn="90" badge="">
        <node name="{name}"><node name="icon"/><node name="badge" if="{badge}"/><slot/></node>
        <animation name="spin"><track node="icon"><key frame="0" rotation="{turn}"/></track></animation>
    </part>)");
    open(R"(<include file="card.vlb" name="plain"/>
            <repeat count="2" as="i">
              <include file="card.vlb" name="card_{i}" turn="10*{i}" badge="true"><node name="extra_{i}"/></include>
            </repeat>
            <animation name="spin"><track node="card_2/icon"><key frame="0" opacity="9"/></track></animation>)");
    // Playing applies frame 0 at once, so no frame has to run before the checks. One call starts
    // the "spin" of every part along with the outer one.
    timeline->play("spin", false);

    EXPECT_EQ(find("plain")->findByName("icon")->getRotation(), 90);
    EXPECT_EQ(find("card_1")->findByName("icon")->getRotation(), 10);
    EXPECT_EQ(find("card_2")->findByName("icon")->getRotation(), 20);
    // The outer track names its node by the path card_2/icon, so the icon of the same name in
    // card_1 keeps its full opacity.
    EXPECT_EQ(find("card_1")->findByName("icon")->getOpacity(), 255);
    EXPECT_EQ(find("card_2")->findByName("icon")->getOpacity(), 9);
    // "plain" comes first in the file, so finding the badge in card_1 also shows that "plain" has
    // none.
    EXPECT_EQ(find("badge")->getParent(), find("card_1"));
    // The slot gives way to the nodes passed in: their parent is the part's own node.
    EXPECT_EQ(find("extra_2")->getParent(), find("card_2"));
}

TEST_F(LayoutLoaderTest, NestedAndAutomaticAnimationsRunByThemselves) {
    writeAsset("fish.vlb", R"(<layout size="20 20"><node name="fin"/><node name="eye"/>
        <animation name="swim"><track node="fin"><key frame="0" rotation="0"/><key frame="20" rotation="20"/></track></animation>
        <animation name="blink" auto="true"><track node="eye"><key frame="0" opacity="0"/><key frame="20" opacity="200"/></track></animation>
    </layout>)");
    open(R"(<nested name="fish" file="fish.vlb" play="swim" pin="top-right"/>)");
    // The nested layout keeps its own size of 20 by 20, hence 640 - 20 and 960 - 20.
    EXPECT_THAT(find("fish")->getPosition(), isAt(620, 940));

    runFrames(25);
    // Stops the animation asked for by "play", which runs on the nested node. The automatic one
    // does not depend on that node's actions and goes on.
    find("fish")->stopAllActions();
    runFrames(5);
    // Both animations loop after 20 frames. "swim" stopped after 25 frames, at frame 5 of its
    // second pass; "blink" ran for 30 and is at frame 10, halfway to 200.
    EXPECT_NEAR(find("fin")->getRotation(), 5, 0.01);
    EXPECT_EQ(find("eye")->getOpacity(), 100);
}

TEST_F(LayoutLoaderTest, ParsesAFileOnceAndBuildsItAnewEachTime) {
    writeAsset("button.vlb", R"(<button name="alone" image="red.png"/>)");
    Node* first = loadLayout("button.vlb");
    // The second load can only succeed if the loader keeps what it parsed under this path and does
    // not read the file again.
    writeAsset("button.vlb", "no longer a layout");
    Node* second = loadLayout("button.vlb");
    EXPECT_TRUE(dynamic_cast<Button*>(second));
    EXPECT_NE(first, second);
}

TEST_F(LayoutLoaderTest, AFaultFailsTheFileWithOneLineThatSaysWhere) {
    writeAsset("part.vlb", "<part size='?'>\n\n<node size='{size}'/></part>");
    writeAsset("loop.vlb", "<part>\n<include file='loop.vlb'/></part>");
    // Each round puts another "./" before the name, so the loop is noticed only if different
    // spellings of one path count as the same file.
    writeAsset("spiral.vlb", "<part to='?'><include file='{to}' to='./{to}'/></part>");
    // The name triples its parameter: 5000 bytes become 15000, too many for one value.
    writeAsset("swell.vlb", "<part x='?'><node name='{x}{x}{x}'/></part>");
    // Harmless alone, but a thousand of them nested would make a million nodes, so the limit must
    // count across files.
    writeAsset("crowd.vlb", "<layout><repeat count='1000'><node/></repeat></layout>");
    const std::string animate = "<node name='a'/><animation name='in'>";
    const std::pair<std::string, std::string> cases[] = {
        {"<node>", "expected well-formed XML"},
        {"<buton/>", "bad.vlb:2: <buton>: unknown element"},
        {"<sprite size='1 1'/>", "bad.vlb:2: <sprite>: unknown attribute size"},
        {"<node at='1'/>", "bad.vlb:2: <node>: at=\"1\": expected two lengths"},
        {"<node at='1+ 2'/>", "expected two lengths"},
        {"<node rotation='nan'/>", "expected a number"},
        {"<node opacity='256'/>", "from 0 to 255"},
        {"<node pin='up'/>", "expected an edge"},
        {"<panel fill='#12345'/>", "expected a colour"},
        {"<text font-size='0'/>", "font-size=\"0\": expected a number above 0"},
        {"<text-atlas image='digits.png' cell='8 -1'/>",
         "cell=\"8 -1\": expected one or two numbers above 0"},
        {"<node name='{who}'/>", "expected a declared {parameter}"},
        {"<include file='part.vlb'/>", "expected the attribute size"},
        {"<include file='part.vlb' size='1 1' sise='2'/>", "unknown attribute sise"},
        {"<include file='part.vlb' size='x'/>", "part.vlb:3: <node>"},
        {"<include file='absent.vlb'/>", "bad.vlb:2: <include>"},
        {"<include file='loop.vlb'/>",
         "loop.vlb:2: <include>: file=\"loop.vlb\": expected a file that does not"},
        {"<nested file='SELF'/>", "not nested in itself"},
        {"<repeat count='1000'><repeat count='1000'><node/></repeat></repeat>", "at most"},
        {"<repeat count='1000'><nested file='crowd.vlb'/></repeat>", "nodes in all"},
        {"<include file='spiral.vlb' to='./spiral.vlb'/>", "does not include itself"},
        {"<include file='swell.vlb' x='" + std::string(5000, 'x') + "'/>", "bytes in a value"},
        {"<repeat count='400'>" + animate + "<track node='a'/></animation></repeat>", "keys in all"},
        {animate + "<track node='b'/></animation>", "expected the name of a node, not b"},
        {animate + "<track node='a'><key frame='1' ease='soft'/></track></animation>", "expected an ease"},
        {animate + "<track node='a'><key frame='0' percent='1'/></track></animation>", "<loading-bar>"},
        {animate + "<track node='a'><key frame='2' scale='1'/><key frame='2' scale='2'/></track></animation>",
         "a later frame"},
    };
    // Parsed files are kept by path, so each case gets a folder of its own.
    int count = 0;
    // A copy, because the placeholder for the file's own path is replaced in it.
    for (auto [elements, message] : cases) {
        const std::string path = std::to_string(++count) + "/bad.vlb";
        if (const auto self = elements.find("SELF"); self != elements.npos) {
            elements.replace(self, 4, path);
        }
        EXPECT_FALSE(loadLayout(writeAsset(path, "<layout>\n" + elements + "</layout>"))) << elements;
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(HasSubstr(message)));
    }

    // Asking directly for a file that does not exist gives null without an error, unlike including
    // one.
    EXPECT_FALSE(loadLayout("absent.vlb"));
    EXPECT_FALSE(loadTimeline(""));
    EXPECT_THAT(takeLoggedErrors(), IsEmpty());
}

TEST_F(LayoutLoaderTest, ReadsTheJsonForm) {
    Widget* panel =
        loadJsonLayout(writeAsset("good.json", R"({"type": "panel", "size": [300, 200.5], "children": [
        {"type": "check-box", "name": "box", "image": "red.png", "selected": true, "pin": ["right", 10, 0]}]})"));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->findByName<CheckBox>("box")->isSelected());
    // Across, 300 - 10 - 50 = 240. Upwards, half of 200.5 is 100.25, within the matcher's
    // tolerance.
    EXPECT_THAT(panel->findByName("box")->getPosition(), isAt(240, 100));

    // A missing brace, a type that can't be the root, a misspelt attribute and a child that is no
    // object.
    for (const char* text : {R"({"type": "panel")", R"({"type": "node"})", R"({"type": "panel", "sise": 1})",
                             R"({"type": "panel", "children": [3]})"}) {
        EXPECT_FALSE(loadJsonLayout(writeAsset("bad.json", text))) << text;
        EXPECT_THAT(takeLoggedErrors(), ElementsAre(StartsWith("bad.json:")));
    }
}

} // namespace
