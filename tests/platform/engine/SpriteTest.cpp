/*
 * Checks sprites, batch nodes, sprite frames and draw nodes through their sizes, textures and
 * describe texts. Pictures are written into the test folder and reach the sprites through the
 * shared texture cache, which is emptied before and after each test. A recurring rule is that a
 * missing picture still gives a usable node without a texture, so callers can go on building their
 * scene.
 */
#include "FileTestFolder.h"
#include "TestImages.h"

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/DrawNode.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/nodes/SpriteBatchNode.h"
#include "platform/engine/textures/SpriteFrame.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"

#include <gtest/gtest.h>

namespace {

class SpriteTest : public ::testing::Test {
protected:
    void SetUp() override { eng::TextureCache::getInstance()->removeAllTextures(); }
    void TearDown() override
    {
        eng::Director::getInstance()->reset();
        eng::TextureCache::getInstance()->removeAllTextures();
        eng::AutoreleasePool::getInstance()->clear();
    }
    FileTestFolder m_folder;
};

TEST_F(SpriteTest, AMissingFileStillGivesAUsableEmptySprite)
{
    // Emptied first, so that the path found in the log below comes from this create.
    eng::Log::getInstance()->clear();
    eng::Sprite* sprite = eng::Sprite::create("bg/none_640x1136.jpg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("bg/none_640x1136.jpg"));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTextureKey(), "");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(0.0f, 0.0f));
    // The texture key is empty, but the sprite still remembers the path that was asked for and
    // names it here.
    EXPECT_EQ(sprite->describe(), "texture=(missing bg/none_640x1136.jpg)");
    // It takes part in a scene like any node.
    eng::Scene* scene = eng::Scene::create();
    sprite->setPosition(10.0f, 20.0f);
    scene->addChild(sprite);
    scene->onEnter();
    EXPECT_TRUE(sprite->isRunning());
    // With a size of zero the anchor shifts nothing, so the box is just the position.
    EXPECT_EQ(sprite->getBoundingBox(), eng::Rect(10.0f, 20.0f, 0.0f, 0.0f));
    scene->onExit();

    // A file that turns up later can be set on it.
    FileTestFolder::put(m_folder.resources() + "images/card.png", test_images::png(8, 4));
    sprite->setTexture("images/card.png");
    EXPECT_EQ(sprite->getTextureKey(), "images/card.png");
    // The size follows the new texture, replacing the zero size from the failed load.
    EXPECT_EQ(sprite->getContentSize(), eng::Size(8.0f, 4.0f));
}

TEST_F(SpriteTest, FromATextureAndARectangleOfOne)
{
    FileTestFolder::put(m_folder.resources() + "images/sheet.png", test_images::png(32, 16));
    eng::Texture2D* texture = eng::TextureCache::getInstance()->addImage("images/sheet.png");
    ASSERT_NE(texture, nullptr);
    eng::Sprite* whole = eng::Sprite::createWithTexture(texture);
    EXPECT_EQ(whole->getTextureKey(), "images/sheet.png");
    EXPECT_EQ(whole->getContentSize(), eng::Size(32.0f, 16.0f));
    EXPECT_EQ(whole->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));

    EXPECT_EQ(eng::Sprite::create("images/sheet.png", eng::Rect(0.0f, 0.0f, 4.0f, 4.0f))->getContentSize(),
              eng::Size(4.0f, 4.0f));
    // The rectangle selects an area of the shared texture, and the content size is taken from the
    // rectangle, not from the 32 x 16 picture.
    eng::Sprite* part = eng::Sprite::createWithTexture(texture, eng::Rect(8.0f, 0.0f, 8.0f, 16.0f));
    EXPECT_EQ(part->getTexture(), texture);
    EXPECT_EQ(part->getTextureRect(), eng::Rect(8.0f, 0.0f, 8.0f, 16.0f));
    EXPECT_EQ(part->getContentSize(), eng::Size(8.0f, 16.0f));
    part->setFlippedX(true);
    EXPECT_EQ(part->describe(), "texture=images/sheet.png flippedX");

    // The sprite keeps its texture alive after the cache lets go.
    eng::TextureCache::getInstance()->removeAllTextures();
    EXPECT_GE(part->getTexture()->getReferenceCount(), 1u);
    EXPECT_EQ(part->getTexture()->getContentSize(), eng::Size(32.0f, 16.0f));
}

TEST_F(SpriteTest, ABatchNodeTakesMoreSpritesThanItsCapacity)
{
    FileTestFolder::put(m_folder.resources() + "images/square.png", test_images::png(106, 106));
    // The 29 is a starting capacity and no limit: the loop below adds 35 sprites.
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create("images/square.png", 29);
    ASSERT_NE(batch->getTexture(), nullptr);
    EXPECT_EQ(batch->getCapacity(), 29u);
    for (int square = 1; square <= 35; ++square) {
        // All children share z 10, and the tag is the running number, so tag 35 finds the last one
        // added.
        batch->addChild(eng::Sprite::createWithTexture(batch->getTexture()), 10, square);
    }
    EXPECT_EQ(batch->getChildrenCount(), 35u);
    // How far the capacity grows is left open, which is why the describe check below reads the
    // value back.
    EXPECT_GE(batch->getCapacity(), 35u);
    EXPECT_EQ(batch->getChildByTag(35)->getContentSize(), eng::Size(106.0f, 106.0f));
    EXPECT_EQ(batch->describe(), "texture=images/square.png capacity=" + std::to_string(batch->getCapacity()));

    // Only sprites of its own texture go in.
    eng::Log::getInstance()->clear();
    batch->addChild(eng::Node::create());
    // This sprite has no texture at all, so it is refused just like the plain node, and the count
    // stays at 35.
    batch->addChild(eng::Sprite::create());
    EXPECT_EQ(batch->getChildrenCount(), 35u);
    EXPECT_TRUE(eng::Log::getInstance()->contains("only sprites of the batch's texture"));

    // A missing picture still gives a node that serves no texture.
    eng::SpriteBatchNode* missing = eng::SpriteBatchNode::create("images/caution_none.png", 29);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->getTexture(), nullptr);
    // A null texture is accepted here and gives an empty sprite, so the result of a failed batch
    // can be passed straight on.
    EXPECT_EQ(eng::Sprite::createWithTexture(missing->getTexture())->getContentSize(), eng::Size(0.0f, 0.0f));
}

TEST_F(SpriteTest, ACopyFromTheSpriteFrameShowsTheSamePictureWithItsOwnBlending)
{
    FileTestFolder::put(m_folder.resources() + "images/card.png", test_images::png(110, 150));
    eng::Sprite* card = eng::Sprite::create("images/card.png");
    // Leaves a border of 5 pixels out on each side: 110 x 150 becomes 100 x 140.
    card->setTextureRect(eng::Rect(5.0f, 5.0f, 100.0f, 140.0f));
    eng::SpriteFrame* frame = card->getSpriteFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), card->getTexture());
    EXPECT_EQ(frame->getRect(), eng::Rect(5.0f, 5.0f, 100.0f, 140.0f));
    // Passing on just the texture loses the rectangle, so the copy shows the border again.
    // Creating from the frame, as below, keeps the cut.
    eng::Sprite* copy = eng::Sprite::createWithTexture(frame->getTexture());
    EXPECT_EQ(copy->getContentSize(), eng::Size(110.0f, 150.0f)) << "the whole texture";
    eng::Sprite* cut = eng::Sprite::createWithSpriteFrame(frame);
    EXPECT_EQ(cut->getContentSize(), eng::Size(100.0f, 140.0f));
    // Without a texture there is no frame to hand out.
    EXPECT_EQ(eng::Sprite::create()->getSpriteFrame(), nullptr);
    // Unlike a sprite, a frame for a missing file is null, so its callers have to check.
    EXPECT_EQ(eng::SpriteFrame::create("images/none.png", eng::Rect(0.0f, 0.0f, 1.0f, 1.0f)), nullptr);

    // Light effects add up; the default is restored by setting it back.
    EXPECT_EQ(copy->getBlendFunc(), eng::BlendFunc::ALPHA_PREMULTIPLIED);
    // This pair of factors is the same as the additive constant, so describe can name it.
    copy->setBlendFunc({eng::GL_SRC_ALPHA, eng::GL_ONE});
    EXPECT_EQ(copy->getBlendFunc(), eng::BlendFunc::ADDITIVE);
    EXPECT_EQ(copy->describe(), "texture=images/card.png blend=additive");
    EXPECT_EQ(card->getBlendFunc(), eng::BlendFunc::ALPHA_PREMULTIPLIED) << "the blending is the sprite's own";
    copy->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
    // The default blending is not mentioned in the text.
    EXPECT_EQ(copy->describe(), "texture=images/card.png");
}

TEST_F(SpriteTest, ADrawNodeKeepsItsPolygonsPointsAndFloatColours)
{
    // The arrow: seven points, a thin black border.
    const eng::Vec2 arrow[7] = {{0.0f, 10.0f}, {20.0f, 10.0f}, {20.0f, 20.0f}, {35.0f, 0.0f},
                                {20.0f, -20.0f}, {20.0f, -10.0f}, {0.0f, -10.0f}};
    eng::DrawNode* draw = eng::DrawNode::create();
    draw->drawPolygon(arrow, 7, eng::Color4F(1.0f, 1.0f, 1.0f, 1.0f), 0.5f, eng::Color4F(0.0f, 0.0f, 0.0f, 1.0f));
    // Zero points: the call is accepted but leaves no primitive, so the rectangle below becomes
    // number 1 and the segment number 2.
    draw->drawPolygon(arrow, 0, eng::Color4F::WHITE, 0.0f, eng::Color4F::WHITE);
    draw->drawSolidRect(eng::Vec2(0.0f, 0.0f), eng::Vec2(4.0f, 4.0f), eng::Color4B(0, 0, 0, 204));
    draw->drawSegment(eng::Vec2(0.0f, 0.0f), eng::Vec2(10.0f, 0.0f), 2.0f, eng::Color4F::RED);
    draw->setBlendFunc(eng::BlendFunc::ADDITIVE);
    ASSERT_EQ(draw->getPrimitives().size(), 3u) << "an empty polygon is not kept";
    const eng::DrawNode::Primitive& polygon = draw->getPrimitives()[0];
    EXPECT_EQ(polygon.kind, "polygon");
    // The count has to hold before a point is read by its index.
    ASSERT_EQ(polygon.points.size(), 7u);
    EXPECT_EQ(polygon.points[3], eng::Vec2(35.0f, 0.0f));
    EXPECT_EQ(polygon.borderWidth, 0.5f);
    EXPECT_EQ(polygon.borderColor, eng::Color4F::BLACK);
    // The byte colour is stored as floats: 204 / 255 is 0.8. Converting back must give 204 again,
    // without a rounding loss.
    EXPECT_NEAR(draw->getPrimitives()[1].color.a, 0.8f, 1e-6);
    EXPECT_EQ(draw->getPrimitives()[1].color.toColor4B(), eng::Color4B(0, 0, 0, 204));
    // The third argument of drawSegment is kept as the radius.
    EXPECT_EQ(draw->getPrimitives()[2].radius, 2.0f);
    // The kinds are listed in the order they were drawn.
    EXPECT_EQ(draw->describe(), "primitives=3 polygon solidRect segment blend=additive");
}

} // namespace
