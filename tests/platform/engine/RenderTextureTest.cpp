/*
 * Visits nodes while render textures are open and compares the recorded draws, their order and
 * their boxes with values worked out by hand. A texture is opened with begin or beginWithClear and
 * closed with end; in between, visited nodes are recorded in the innermost open one, which
 * getDrawingTarget reports. Visiting a closed render texture draws it as a node into the one still
 * open. The texture cache, the director and the autorelease pool are shared by the whole process,
 * so the fixture empties them around each test.
 */
#include "FileTestFolder.h"
#include "TestImages.h"

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/nodes/RenderTexture.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace eng;

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A picture cached earlier under one of these paths could otherwise be served in place of
        // the file written below.
        TextureCache::getInstance()->removeAllTextures();
        FileTestFolder::put(m_folder.resources() + "images/common_whiteGradation.png", test_images::png(4, 64));
        FileTestFolder::put(m_folder.resources() + "images/common_whiteDot.png", test_images::png(1, 1));
        FileTestFolder::put(m_folder.resources() + "ccs/Map1Ui_1/map.jpg", test_images::jpeg(90, 45));
        FileTestFolder::put(m_folder.resources() + "images/mission_clear/item.png", test_images::png(60, 60));
    }
    void TearDown() override
    {
        Director::getInstance()->reset();
        TextureCache::getInstance()->removeAllTextures();
        // The pool is cleared last, so that whatever the two calls above leave in it is let go
        // before the next test.
        AutoreleasePool::getInstance()->clear();
    }
    FileTestFolder m_folder;
};

TEST_F(RenderTextureTest, NodesVisitedBetweenBeginAndEndAreRecordedInTheTexturesSpace)
{
    // The battle background's shading, drawn once.
    RenderTexture* shade = RenderTexture::create(640, 1136);
    ASSERT_NE(shade, nullptr);
    shade->setPosition(320.0f, 568.0f);
    Sprite* top = Sprite::create("images/common_whiteGradation.png");
    top->setScale(160.0f, 2.0f);
    top->setColor(Color3B::BLACK);
    top->setRotation(180.0f);
    // The half turn swings the picture around its top-right corner, so it ends up to the right of
    // and above (0,936). With 4 x 64 pixels scaled by 160 and 2, the box is (0,936,640,128).
    top->setAnchorPoint(Vec2(1.0f, 1.0f));
    top->setPosition(0.0f, 936.0f);
    Sprite* dot = Sprite::create("images/common_whiteDot.png");
    dot->setScale(600.0f, 800.0f);
    dot->setAnchorPoint(Vec2(0.0f, 0.0f));
    dot->setPosition(20.0f, 100.0f);
    dot->setOpacity(128);
    Node* frame = Node::create();
    frame->setName("frame");
    frame->setContentSize(Size(600.0f, 800.0f));
    frame->setPosition(20.0f, 100.0f);
    Sprite* corner = Sprite::create("images/common_whiteDot.png");
    // The frame's origin adds (20,100), giving a centre of (30,110). The 1 x 1 picture is centred
    // there, so its box starts at (29.5,109.5).
    corner->setPosition(10.0f, 10.0f);
    frame->addChild(corner);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    hidden->addChild(Sprite::create("images/common_whiteDot.png"));
    frame->addChild(hidden);

    top->visit(); // nothing is open: no draw anywhere
    shade->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(RenderTexture::getDrawingTarget(), shade);
    top->visit();
    dot->visit();
    frame->visit();
    shade->end();
    EXPECT_EQ(RenderTexture::getDrawingTarget(), nullptr);
    // Hiding the node after the end must not alter the recording: its line below still says
    // visible=1, as it was when visited.
    frame->setVisible(false);

    EXPECT_EQ(shade->getDrawListText(),
              "clear 0 0 0 0\n"
              "Sprite pos=(0,936) size=(4,64) visible=1 opacity=255 texture=images/common_whiteGradation.png"
              " box=(0,936,640,128)\n"
              "Sprite pos=(20,100) size=(1,1) visible=1 opacity=128 texture=images/common_whiteDot.png"
              " box=(20,100,600,800)\n"
              "Node name=\"frame\" pos=(20,100) size=(600,800) visible=1 opacity=255 box=(20,100,600,800)\n"
              "  Sprite pos=(10,10) size=(1,1) visible=1 opacity=255 texture=images/common_whiteDot.png"
              " box=(29.5,109.5,1,1)\n");
    // The clear counts as an entry, followed by top, dot, frame and corner. The hidden node and
    // its child add nothing, nor does the visit made before the texture was opened.
    ASSERT_EQ(shade->getDrawList().size(), 5u);
    // Depth counts from the visited node, so corner is one level below frame.
    EXPECT_EQ(shade->getDrawList()[4].depth, 1);
    EXPECT_EQ(shade->getClearColor(), Color4F(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(shade->describe(), "texture=(640x1136) clear=(0,0,0,0) draws=5");

    // A new clear wipes the picture; a plain begin draws over what is there.
    shade->begin();
    dot->visit();
    shade->end();
    // The five earlier entries stay and dot is added as the sixth, with no clear entry in between.
    EXPECT_EQ(shade->getDrawList().size(), 6u);
    shade->beginWithClear(1.0f, 1.0f, 1.0f, 1.0f);
    shade->end();
    EXPECT_EQ(shade->getDrawListText(), "clear 1 1 1 1\n");

    // A child at z -1 goes behind its parent's own content.
    Node* cutIn = Node::create();
    Node* flash = Node::create();
    flash->setName("flash");
    Node* text = Node::create();
    text->setName("text");
    // The children are added in the reverse of their z order, so the result below can't come from
    // insertion order.
    cutIn->addChild(text, 1);
    cutIn->addChild(flash, -1);
    shade->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    cutIn->visit();
    shade->end();
    ASSERT_EQ(shade->getDrawList().size(), 4u);
    EXPECT_EQ(shade->getDrawList()[1].line.substr(0, 17), "Node name=\"flash\"");
    // The parent has no name, so its line goes straight from the type to the position. It stands
    // between the child at -1 and the child at 1.
    EXPECT_EQ(shade->getDrawList()[2].line.substr(0, 8), "Node pos");
    EXPECT_EQ(shade->getDrawList()[3].line.substr(0, 16), "Node name=\"text\"");
}

TEST_F(RenderTextureTest, TheMapBlurDrawsOneTextureIntoAnotherThroughItsSprite)
{
    RenderTexture* cut = RenderTexture::create(640, 1136);
    cut->setAnchorPoint(Vec2(0.5f, 0.5f));
    cut->setPosition(320.0f, 568.0f);
    // This texture stays open through the whole block below, so begin and end have to nest.
    cut->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    const float factor = 0.25f;
    {
        // One pass: the map at a quarter of its resolution in a temporary
        // texture, then drawn back enlarged into the open cut-out.
        RenderTexture* pass = RenderTexture::create(640, 1136);
        pass->setAnchorPoint(Vec2(0.0f, 0.0f));
        pass->setPosition(320.0f, 568.0f);
        pass->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        EXPECT_EQ(RenderTexture::getDrawingTarget(), pass) << "the inner texture takes the draws";
        Sprite* map = Sprite::create("ccs/Map1Ui_1/map.jpg");
        map->setOpacity(51);
        map->setPosition(320.0f, 568.0f);
        // 90 x 45 pixels at a quarter are 22.5 x 11.25. Centred on (320,568), the box starts at
        // 320 - 11.25 = 308.75 and 568 - 5.625 = 562.375.
        map->setScale(factor);
        map->visit();
        pass->end();
        EXPECT_EQ(RenderTexture::getDrawingTarget(), cut) << "the outer one again";
        EXPECT_TRUE(pass->getSprite()->getTexture()->isAntialiased());
        // Smoothing is a state of the texture behind the sprite. It is on at first, and is
        // switched back on before the enlarged drawing.
        pass->getSprite()->getTexture()->setAliasTexParameters();
        EXPECT_FALSE(pass->getSprite()->getTexture()->isAntialiased());
        pass->getSprite()->getTexture()->setAntiAliasTexParameters();
        pass->setScale(1.0f / factor);
        // The pass is closed by now, so this visit records it as one draw in the cut-out; its own
        // list still holds just the clear and the map.
        pass->visit();
        ASSERT_EQ(pass->getDrawList().size(), 2u);
        EXPECT_EQ(pass->getDrawList()[1].box, Rect(308.75f, 562.375f, 22.5f, 11.25f));
    }
    cut->end();
    ASSERT_EQ(cut->getDrawList().size(), 2u);
    const RenderTexture::Draw& drawn = cut->getDrawList()[1];
    // Centred on its position whatever its anchor, four times enlarged.
    EXPECT_EQ(drawn.box, Rect(320.0f - 1280.0f, 568.0f - 2272.0f, 2560.0f, 4544.0f));
    // The node itself reports no size; the extent of the picture shows in its box and in the
    // texture part of the line.
    EXPECT_NE(drawn.line.find("RenderTexture pos=(320,568) size=(0,0)"), std::string::npos) << drawn.line;
    EXPECT_NE(drawn.line.find("texture=(640x1136) clear=(0,0,0,0) draws=2"), std::string::npos) << drawn.line;

    // What the following screens show: a sprite of the cut-out's picture.
    Sprite* picture = cut->getSprite();
    // The inner sprite, unlike the render texture node, has the full picture size, and it carries
    // the vertical flip.
    EXPECT_EQ(picture->getContentSize(), Size(640.0f, 1136.0f));
    EXPECT_TRUE(picture->isFlippedY());
    EXPECT_EQ(picture->getTexture()->getPixelsWide(), 640);
    EXPECT_EQ(picture->describe(), "texture=(640x1136) flippedY");
}

TEST_F(RenderTextureTest, AResizedPictureIsDrawnUpsideDownAtItsNewSize)
{
    // A 60 x 60 reward picture drawn at 180 x 180.
    Sprite* picture = Sprite::create("images/mission_clear/item.png");
    const float tw = picture->getTexture()->getPixelsWide();
    const float th = picture->getTexture()->getPixelsHigh();
    // 180 / 60 gives a scale of 3 on both axes.
    const float sx = 180.0f / tw;
    const float sy = 180.0f / th;
    RenderTexture* resized = RenderTexture::create(static_cast<int>(tw), static_cast<int>(th));
    resized->begin();
    // The negative y scale mirrors the picture. Since the anchor is the middle, the mirrored box
    // covers the same area: centred on (90,90), it runs from 0 to 180.
    picture->setScale(sx, -sy);
    picture->setAnchorPoint(Vec2(0.5f, 0.5f));
    picture->setPosition(tw * sx / 2.0f, th * sx / 2.0f);
    picture->visit();
    resized->end();
    ASSERT_EQ(resized->getDrawList().size(), 1u) << "no clear asked for";
    EXPECT_EQ(resized->getDrawList()[0].box, Rect(0.0f, 0.0f, 180.0f, 180.0f));
    // The target keeps the 60 x 60 it was created with, though the recorded box is 180 x 180:
    // boxes are not cut to the texture.
    EXPECT_EQ(resized->getWidth(), 60);
    EXPECT_EQ(resized->getHeight(), 60);
    EXPECT_NE(resized->getDrawList()[0].line.find("texture=images/mission_clear/item.png"), std::string::npos);
}

TEST_F(RenderTextureTest, MisusedBeginsAndEndsAreRefusedAndBadSizesGiveNoTexture)
{
    // The log outlives a single test, so older messages have to go before the contains checks.
    Log::getInstance()->clear();
    EXPECT_EQ(RenderTexture::create(0, 100), nullptr);
    EXPECT_EQ(RenderTexture::create(100, -1), nullptr);
    RenderTexture* outer = RenderTexture::create(10, 10);
    RenderTexture* inner = RenderTexture::create(10, 10);
    outer->end();
    EXPECT_TRUE(Log::getInstance()->contains("RenderTexture::end: not the texture open for drawing"));
    outer->begin();
    outer->begin();
    EXPECT_TRUE(Log::getInstance()->contains("RenderTexture::begin: already open for drawing"));
    inner->begin();
    outer->end(); // not the innermost: refused, both stay open
    EXPECT_TRUE(outer->isDrawing());
    EXPECT_EQ(RenderTexture::getDrawingTarget(), inner);
    inner->end();
    outer->end();
    // One accepted end for each texture is enough, which shows that the refused second begin of
    // outer did not count.
    EXPECT_EQ(RenderTexture::getDrawingTarget(), nullptr);

    // A texture let go while open stops taking draws instead of dangling.
    RenderTexture* dropped = RenderTexture::create(10, 10);
    dropped->retain();
    dropped->begin();
    // The retain and release cancel out, so clearing the pool drops the last reference while the
    // texture is still open.
    dropped->release();
    AutoreleasePool::getInstance()->clear();
    EXPECT_EQ(RenderTexture::getDrawingTarget(), nullptr);
    // With no target left, this visit must pass without touching the destroyed texture.
    DrawNode::create()->visit();
}

} // namespace
