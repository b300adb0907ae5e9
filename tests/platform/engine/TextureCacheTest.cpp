/*
 * Drives one texture cache through its three ways in and out: files named by path, images already
 * decoded, and removal by key or by texture. The cache is a single instance shared by the whole
 * process, so the fixture empties it before and after each test, and the exact key lists expected
 * below rely on that. Tests that still use a texture after its removal hold a reference of their
 * own first.
 */
#include "FileTestFolder.h"
#include "TestImages.h"

#include "platform/engine/textures/Image.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"

#include <gtest/gtest.h>

namespace {

using eng::Texture2D;
using eng::TextureCache;

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override { cache->removeAllTextures(); }
    void TearDown() override { cache->removeAllTextures(); }

    TextureCache* cache = TextureCache::getInstance();
    FileTestFolder m_folder;
};

TEST_F(TextureCacheTest, LoadsPngAndJpegFilesOnceUnderTheNameGiven)
{
    FileTestFolder::put(m_folder.resources() + "hd/bg/title.png", test_images::png(4, 3));
    FileTestFolder::put(m_folder.resources() + "img/card.jpg", test_images::jpeg(6, 8));
    // With "hd" as a search path, "bg/title.png" is found at hd/bg/title.png, yet its key stays
    // the short name. The card lies outside "hd" and must still be found.
    eng::FileUtils::getInstance()->setSearchPaths({"hd"});

    Texture2D* title = cache->addImage("bg/title.png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getContentSize(), eng::Size(4, 3));
    EXPECT_EQ(cache->addImage("bg/title.png"), title);
    Texture2D* card = cache->addImage("img/card.jpg");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPixelsWide(), 6);
    EXPECT_EQ(card->getPixelsHigh(), 8);
    EXPECT_EQ(cache->getKeys(), (std::vector<std::string>{"bg/title.png", "img/card.jpg"}));

    // Taken before the removal, which drops the cache's reference; the count of 1 below is this
    // one, and without it the pointer would be left dangling.
    title->retain();
    cache->removeTextureForKey("bg/title.png");
    EXPECT_EQ(cache->getTextureForKey("bg/title.png"), nullptr);
    EXPECT_EQ(title->getReferenceCount(), 1u) << "a holder keeps the removed texture alive";
    title->release();
}

TEST_F(TextureCacheTest, MissingOrUndecodableFilesGiveNoTextureAndCacheNothing)
{
    const std::string path = m_folder.writable() + "images/broken.png";
    FileTestFolder::put(path, "<html>404 Not Found</html>");
    EXPECT_EQ(cache->addImage(path), nullptr);
    EXPECT_EQ(cache->addImage("images/nowhere.png"), nullptr);
    EXPECT_TRUE(cache->getKeys().empty());

    // The download is repaired later: the same name now loads.
    FileTestFolder::put(path, test_images::png(2, 2));
    // The failed load of the same path must not have been remembered, or this call would still
    // give null.
    ASSERT_NE(cache->addImage(path), nullptr);
    EXPECT_EQ(cache->getKeys(), (std::vector<std::string>{path}));
}

TEST_F(TextureCacheTest, AddsDecodedImagesUnderAKey)
{
    const std::string png = test_images::png(2, 5);
    eng::Image* image = new eng::Image();
    // The image is decoded from memory, so no file name is involved and the key is whatever the
    // caller passes.
    ASSERT_TRUE(image->initWithImageData(test_images::bytesOf(png), png.size()));
    Texture2D* texture = cache->addImage(image, "remote:42");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(cache->getTextureForKey("remote:42"), texture);
    EXPECT_EQ(texture->getPixelsHigh(), 5);

    // An image that was never initialised has nothing to make a texture from; like null, it must
    // leave no key behind.
    eng::Image* empty = new eng::Image();
    EXPECT_EQ(cache->addImage(empty, "empty"), nullptr);
    EXPECT_EQ(cache->addImage(nullptr, "null"), nullptr);
    EXPECT_EQ(cache->getKeys(), (std::vector<std::string>{"remote:42"}));
    empty->release();
    image->release();

    // Let go by the texture itself: the key goes with it.
    EXPECT_EQ(cache->getKeyForTexture(texture), "remote:42");
    // Keeps the pointer valid for the lookups and the second removal after the cache has let go.
    texture->retain();
    cache->removeTexture(texture);
    EXPECT_EQ(cache->getTextureForKey("remote:42"), nullptr);
    EXPECT_EQ(cache->getKeyForTexture(texture), "");
    cache->removeTexture(texture); // no longer cached: nothing happens
    cache->removeTexture(nullptr);
    texture->release();
}

} // namespace
