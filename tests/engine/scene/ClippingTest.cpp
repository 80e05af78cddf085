/*
 * Checks which pixels a stencil or a scissor lets through. Bands of colour go into a clipping node
 * or a clipping panel, the scene or a canvas is drawn, and the lowest row of the picture is
 * reduced to six letters that a test compares with a short string. A letter stands for ten pixels,
 * so the edges of the bands are chosen to fall on multiples of ten pixels.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Panel.h"
#include "support/Pictures.h"

using namespace engine;

namespace {

class ClippingTest : public StageTest {
protected:
    /// A full-height band between two x.
    static Node* band(float from, float to, Color4 color = kRed) {
        Node* layer = ColorLayer::create(color, {to - from, kHeight});
        layer->setPosition(from, 0);
        return layer;
    }

    static ClippingNode* clip(Node* stencil, Node* content, bool inverted = false) {
        ClippingNode* node = ClippingNode::create(stencil);
        node->setInverted(inverted);
        node->addChild(content);
        return node;
    }

    /// One letter for each ten pixels of the lowest row, up to x = 60: Red, Green, Blue or '.'.
    static std::string letters(const Image& image) {
        std::string row;
        // Samples the middle of each column, x = 5, 15 and so on to 55, well away from the band
        // edges. Image rows count from the top, so the lowest one is getHeight() - 1.
        for (int x = 5; x < 60; x += 10) {
            const Color4 pixel = image.getPixel(x, image.getHeight() - 1);
            row += pixel == kRed ? 'R' : pixel == kGreen ? 'G' : pixel == kBlue ? 'B' : '.';
        }
        return row;
    }
};

TEST_F(ClippingTest, TheStencilCountsWhereItsAlphaIsAboveTheThreshold) {
    Image picture(40, 10);
    fill(picture, {10, 0, 10, 10}, {0, 0, 0, 60});
    fill(picture, {20, 0, 10, 10}, kGreen);
    Sprite* stencil = Sprite::createWithTexture(Texture::create(picture));
    stencil->setAnchorPoint({0, 0});
    ClippingNode* node = show(clip(stencil, band(0, 60)), {0, 0});

    // Alpha 60 is about 0.24 of 255, so threshold 0 admits that strip and 0.5 does not. At
    // threshold 1 the stencil's whole 40-pixel rectangle counts, even its clear parts.
    const std::tuple<float, bool, const char*> cases[]{
        {1, false, "RRRR.."}, {0, false, ".RR..."}, {0.5f, false, "..R..."},
        {1, true, "....RR"},  {0, true, "R..RRR"},
    };
    for (const auto& [threshold, inverted, expected] : cases) {
        node->setAlphaThreshold(threshold);
        node->setInverted(inverted);
        EXPECT_EQ(letters(screenshot()), expected) << threshold << ' ' << inverted;
    }

    // The last case left the node inverted: without a stencil nothing is cut out and the content
    // shows whole. Uninverted, nothing is let in.
    node->setStencil(nullptr);
    EXPECT_EQ(letters(screenshot()), "RRRRRR");
    node->setInverted(false);
    EXPECT_EQ(letters(screenshot()), "......");
}

TEST_F(ClippingTest, NestedStencilsIntersectAndLeaveNoTrace) {
    const std::tuple<bool, bool, const char*> cases[]{
        {false, false, "GGRR.B"}, {false, true, "RRGG.B"}, {true, false, "....RB"}, {true, true, "....GB"}};
    // With neither inverted, red needs both 0 to 40 and 20 to 50, which leaves 20 to 40. The blue
    // node comes last and would be cut wrongly by stencil values left over from the first.
    for (const auto& [outerInverted, innerInverted, expected] : cases) {
        scene().removeAllChildren();
        Node* outer = show(clip(band(0, 40), band(0, 60, kGreen), outerInverted), {0, 0});
        outer->addChild(clip(band(20, 50), band(0, 60), innerInverted));
        show(clip(band(50, 60), band(0, 60, kBlue)), {0, 0});
        EXPECT_EQ(letters(screenshot()), expected);
    }
}

TEST_F(ClippingTest, AGlobalZOrderStaysInsideItsStencil) {
    Node* raised = band(0, 60);
    raised->setGlobalZOrder(1);
    // The raised red band beats the green sibling added after it, yet blue, which lies outside the
    // clipping node, still covers it from 30 on.
    show(clip(band(10, 40), raised), {0, 0})->addChild(band(0, 60, kGreen));
    show(band(30, 50, kBlue), {30, 0});
    EXPECT_EQ(letters(screenshot()), ".RRBB.");
}

TEST_F(ClippingTest, WorksInsideARenderTextureThatThenServesAsAStencil) {
    RenderTexture* canvas = RenderTexture::create(60, 10);
    canvas->begin();
    canvas->drawNode(*clip(band(10, 30), band(0, 60)));
    canvas->end();
    EXPECT_EQ(letters(canvas->readImage()), ".RR...");

    canvas->getSprite()->setAnchorPoint({0, 0});
    show(clip(canvas->getSprite(), band(0, 60, kBlue)), {0, 0})->setAlphaThreshold(0.5f);
    runFrames(2);
    EXPECT_EQ(letters(screenshot()), ".BB...");
}

Node* scissor(Size size) {
    ui::Panel* panel = ui::Panel::create(size);
    panel->setAnchorPoint({0, 0});
    panel->setClipping(true);
    return panel;
}

TEST_F(ClippingTest, ScissorsIntersectAndFollowTheViewport) {
    // 640 units on 320 pixels halve each length, and the viewport adds 10: the outer panel covers
    // pixels 10 to 40, the inner one starts at 40 / 2 + 10 = 30, and blue lands on 50 to 60.
    director().setViewport({10, 0, 320, 480});
    director().setVisibleSize({640, 960});
    Node* outer = show(scissor({60, 60}), {0, 0});
    Node* inner = scissor({200, 60});
    inner->setPosition(40, 0);
    inner->addChild(band(-100, 200));
    outer->addChild(band(-100, 200, kGreen));
    outer->addChild(inner);
    show(band(80, 100, kBlue), {80, 0});
    EXPECT_EQ(letters(screenshot()), ".GGR.B");
}

} // namespace
