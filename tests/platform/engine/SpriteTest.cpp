#include "FileTestFolder.h"
#include "TestImages.h"

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Scene.h"
#include "platform/engine/nodes/Sprite.h"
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
    eng::Log::getInstance()->clear();
    eng::Sprite* sprite = eng::Sprite::create("bg/none_640x1136.jpg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_TRUE(eng::Log::getInstance()->contains("bg/none_640x1136.jpg"));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getTextureKey(), "");
    EXPECT_EQ(sprite->getContentSize(), eng::Size(0.0f, 0.0f));
    EXPECT_EQ(sprite->describe(), "texture=(missing bg/none_640x1136.jpg)");
    // It takes part in a scene like any node.
    eng::Scene* scene = eng::Scene::create();
    sprite->setPosition(10.0f, 20.0f);
    scene->addChild(sprite);
    scene->onEnter();
    EXPECT_TRUE(sprite->isRunning());
    EXPECT_EQ(sprite->getBoundingBox(), eng::Rect(10.0f, 20.0f, 0.0f, 0.0f));
    scene->onExit();

    // A file that turns up later can be set on it.
    FileTestFolder::put(m_folder.resources() + "images/card.png", test_images::png(8, 4));
    sprite->setTexture("images/card.png");
    EXPECT_EQ(sprite->getTextureKey(), "images/card.png");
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

} // namespace
