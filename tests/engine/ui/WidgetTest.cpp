/*
 * Checks the widgets through what a user does and sees: touches go in, and callbacks, state and
 * pixels of the screen are compared. The button tests share one layout with a modal panel behind
 * the button, whose click count shows which touches got past it. The other tests open a small
 * layout of their own. Most expected pixels lie close to an edge, so that a wrong size or position
 * changes the colour.
 */
#include "LayoutFixture.h"

#include "support/Pictures.h"

using namespace engine;
using namespace engine::ui;
using namespace testing;
using enum TouchPhase;

namespace {

constexpr Vec2 kOnButton(200, 200);
constexpr Vec2 kElsewhere(500, 500);

using WidgetTest = LayoutFixture;

class ButtonTest : public LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        // The button covers 150 to 250 both ways, and its blue badge of 20 points sits in the top
        // right corner, from 230 to 250.
        open(R"(<panel name="shade" modal="true"/>
                <panel name="holder" size="full" pin="centre">
                  <button name="button" image="red.png" pressed-image="green.png" at="200 200">
                    <sprite image="blue.png" scale="0.2" pin="top-right"/>
                  </button>
                </panel>)");
        button = find<Button>("button");
        button->setTouchCallback([this](Object*, TouchPhase phase) { phases.push_back(phase); });
        button->setClickCallback([this](Object*) { ++clicks; });
        find<Panel>("shade")->setClickCallback([this](Object*) { ++clicksBehind; });
    }

    Button* button = nullptr;
    std::vector<TouchPhase> phases;
    int clicks = 0;
    int clicksBehind = 0;
};

TEST_F(ButtonTest, ClicksOnlyWhenLiftedInside) {
    tap(kOnButton);
    touch(Began, kOnButton);
    touch(Moved, kElsewhere);
    EXPECT_FALSE(button->isPressed());
    touch(Ended, kElsewhere);
    touch(Began, kOnButton);
    touch(Cancelled, kOnButton);

    // Lifting outside the button arrives as Cancelled, not Ended. The panel behind gets nothing,
    // because a touch stays with the widget where it began.
    EXPECT_THAT(phases, ElementsAre(Began, Ended, Began, Moved, Cancelled, Began, Cancelled));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicksBehind, 0);
}

TEST_F(ButtonTest, FollowsOneFinger) {
    touch(Began, kOnButton, 1);
    // A second finger is swallowed while the first is down: it clicks neither the button nor the
    // panel behind it.
    tap(kOnButton);
    EXPECT_EQ(clicks + clicksBehind, 0);
    touch(Ended, kOnButton, 1);
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
}

TEST_F(ButtonTest, LetsTouchesThroughWhenItCannotBeUsed) {
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button->setEnabled(on); },
        [&](bool on) { button->setTouchEnabled(on); },
        [&](bool on) { find("holder")->setVisible(on); },
        [&](bool on) { find<Panel>("holder")->setEnabled(on); },
    };
    for (const auto& turn : switches) {
        touch(Began, kOnButton);
        turn(false);
        // The press began on a usable button, but ending it after the switch must not click
        // anything.
        touch(Ended, kOnButton);
        tap(kOnButton);
        turn(true);
    }
    EXPECT_EQ(clicks, 0);
    // One for each switch, from the full tap while the button was off.
    EXPECT_EQ(clicksBehind, 4);
}

TEST_F(ButtonTest, WorksAgainAfterBeingRemovedUnderTheFinger) {
    // The handle keeps the button alive while it is off the stage.
    const Handle<Button> held = button;
    touch(Began, kOnButton, 1);
    button->removeFromParent();
    touch(Ended, kOnButton, 1);
    root->addChild(button);
    // It missed the end of the touch, but must come back at full size with its normal picture.
    EXPECT_THAT(pixelAt(151, 151), isColor(kRed));

    button->setTouchCallback([this](Object*, TouchPhase phase) {
        if (phase == Ended) {
            // The callback replaces itself while it runs and takes the button off the stage; the
            // click that follows must still arrive.
            button->setTouchCallback({});
            button->removeFromParent();
        }
    });
    tap(kOnButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, GivesWithItsChildrenAndStaysTouchableAtItsRim) {
    const Vec2 rim(248, 248);
    touch(Began, rim);
    runSeconds(0.5f);
    touch(Moved, rim);
    EXPECT_THAT(pixelAt(200, 200), isColor(kGreen));
    // The pressed button is drawn smaller, badge included, so its rim shows the background. The
    // touch area does not shrink, which is why lifting here still clicks.
    EXPECT_THAT(pixelAt(248, 248), isColor(kOpaqueBlack));
    // The shrinking must not show in the scale that other code reads and sets.
    EXPECT_EQ(button->getScale(), 1);

    touch(Ended, rim);
    runSeconds(0.6f);
    EXPECT_THAT(pixelAt(249, 249), isColor(kBlue));
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, LooksDisabled) {
    button->setEnabled(false);
    // With no picture for the disabled state, the button and its badge are darkened. Once there is
    // one, it is drawn in its own colours.
    EXPECT_LT(pixelAt(200, 200).r, 200);
    EXPECT_LT(pixelAt(240, 240).b, 200);
    button->setImages("red.png", "", "green.png");
    EXPECT_THAT(pixelAt(200, 200), isColor(kGreen));
    button->setEnabled(true);
    EXPECT_THAT(pixelAt(200, 200), isColor(kRed));
}

TEST_F(WidgetTest, ACheckBoxTurnsOverOnEveryTap) {
    open(R"(<check-box name="box" image="red.png" selected-image="green.png" at="200 200"/>)");
    std::vector<CheckBox::Event> heard;
    find<CheckBox>("box")->setEventCallback([&](Object*, CheckBox::Event event) { heard.push_back(event); });

    tap(kOnButton);
    EXPECT_THAT(pixelAt(200, 200), isColor(kGreen));
    // Lifting outside does not turn the box over, so the next tap is the second change.
    drag(kOnButton, kElsewhere);
    touch(Ended, kElsewhere);
    tap(kOnButton);
    EXPECT_THAT(heard, ElementsAre(CheckBox::Event::Selected, CheckBox::Event::Unselected));
}

TEST_F(WidgetTest, ASliderIsTakenByItsThumbAndStopsAtItsEnds) {
    open(R"(<slider name="slider" image="red.png" fill-image="green.png" thumb-image="blue.png" size="400 20"
                    at="300 200"/>)");
    auto* slider = find<Slider>("slider");
    std::vector<int> heard;
    slider->setEventCallback([&](Object*, Slider::Event event) {
        if (event == Slider::Event::PercentChanged) {
            heard.push_back(slider->getPercent());
        }
    });

    // The track runs from 100 to 500 and is only 20 high. This point lies off it, but on the
    // thumb, which is 100 wide and centred at 100.
    touch(Began, {70, 240});
    touch(Moved, {630, 500});
    touch(Moved, {300, 500});
    // 630 is past the end and counts as 100; 300 is (300 - 100) / 400, or 50. The height of the
    // finger doesn't matter, and the first touch changes nothing, so it isn't reported.
    EXPECT_THAT(heard, ElementsAre(100, 50));
    EXPECT_THAT(pixelAt(240, 200), isColor(kGreen));
    // The thumb stands out above the track, so its picture shows where the track has ended.
    EXPECT_THAT(pixelAt(300, 240), isColor(kBlue));
    EXPECT_THAT(pixelAt(360, 200), isColor(kRed));
}

TEST_F(WidgetTest, ALoadingBarUncoversItsPicture) {
    writePng("quarters.png", quarters(100));
    open(R"(<loading-bar name="bar" image="quarters.png" percent="50" at="200 200"/>)");
    auto* bar = find<LoadingBar>("bar");
    using enum LoadingBar::Side;
    // The colours go top left, top right, bottom left, bottom right. The quarters must stay where
    // they are: a picture squeezed into half the space would show other colours next to the
    // middle.
    const std::pair<LoadingBar::Side, std::array<Color4, 4>> cases[] = {
        {Left, {kRed, kOpaqueBlack, kBlue, kOpaqueBlack}},
        {Right, {kOpaqueBlack, kGreen, kOpaqueBlack, kOpaqueWhite}},
        {Bottom, {kOpaqueBlack, kOpaqueBlack, kBlue, kOpaqueWhite}},
        {Top, {kRed, kGreen, kOpaqueBlack, kOpaqueBlack}},
    };
    for (const auto& [side, colors] : cases) {
        bar->setStartSide(side);
        EXPECT_EQ(colorsAround(screenshot(), {200, 200}, 5), colors);
    }
    bar->setPercent(250);
    EXPECT_EQ(bar->getPercent(), 100);
}

TEST_F(WidgetTest, APanelFadesWithItsChildrenButItsFillIsItsOwn) {
    open(
        R"(<panel name="panel" size="full" pin="centre" fill="#0000FF80"><image image="red.png" at="200 200"/></panel>)");
    // The fill's alpha of 128 over black gives a blue of 128. The picture in the panel stays fully
    // red, so that alpha is not passed on.
    EXPECT_THAT(pixelAt(500, 500), isColor({0, 0, 128, 255}));
    EXPECT_THAT(pixelAt(200, 200), isColor(kRed));
    find("panel")->setOpacity(128);
    // The fill is now at 128 * 128 / 255, about 64. The red picture covers it at half strength,
    // which leaves 128 red and 32 blue.
    EXPECT_THAT(pixelAt(200, 200), isColor({128, 0, 32, 255}));
}

TEST_F(WidgetTest, SlicedBordersKeepTheirWidth) {
    writePng("quarters.png", quarters(100));
    open(R"(<image image="quarters.png" slice="60 10 10 60" size="400 400" pin="bottom-left"/>)");
    // The colours meet at 50 in the picture, inside the left and bottom borders of 60, so they
    // still meet there. Plain stretching to 400 would move that point to 200.
    EXPECT_THAT(colorsAround(screenshot(), {50, 50}, 3), ElementsAre(kRed, kGreen, kBlue, kOpaqueWhite));
}

TEST_F(WidgetTest, ATextAtlasGrowsWithItsText) {
    writePng("quarters.png", quarters(100));
    open(
        R"(<text-atlas name="score" image="quarters.png" cell="50 50" first="/" text="0" pin="bottom-left"/>)");
    // Cells are counted row by row from "/", so "0" is the green one and "1" the first of the
    // second row, blue.
    find<TextAtlas>("score")->setText("/1");
    EXPECT_THAT(pixelAt(25, 25), isColor(kRed));
    EXPECT_THAT(pixelAt(75, 25), isColor(kBlue));
}

TEST_F(WidgetTest, ATextFieldEditsWholeCharacters) {
    open(R"(<text-field name="field" placeholder="Name" max-length="3" size="100 40" at="200 200"/>)");
    tap(kOnButton);
    TextField* field = TextField::getFocused();
    ASSERT_EQ(field, find("field"));
    // The placeholder is only shown; it is not part of the text.
    EXPECT_EQ(field->getText(), "");

    field->insertText("a珍珠b");
    // The limit of 3 counts characters, not bytes: these three take 7 bytes in UTF-8.
    EXPECT_EQ(field->getText(), "a珍珠");
    field->deleteBackward();
    EXPECT_EQ(field->getText(), "a珍");
    // Leaving the stage must also give up the focus, or it would point at a field that may be
    // gone.
    field->removeFromParent();
    EXPECT_FALSE(TextField::getFocused());
}

} // namespace
