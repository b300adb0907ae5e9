/*
 * Checks that downloaded bytes become a sprite without passing through the texture cache, that
 * unusable bytes give null, and that a response buffer is handed over by pointer. The live object
 * count and the cache keys are compared before and after to reveal anything left behind.
 */
#include "common/util/ImageUtils.h"

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/nodes/Sprite.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"
#include "support/GameServerData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using corvane::ImageUtils;

TEST(ImageUtilsTest, SpriteOwnsItsUncachedTexture)
{
    const std::vector<std::string> keys = eng::TextureCache::getInstance()->getKeys();
    const struct {
        const char* file;
        // The size the sprite must report, not one taken from the file name: the 640x787 picture
        // is expected as 64 by 79.
        float width;
        float height;
    } cases[] = {
        {"debug/Title2/logo_500.png", 50.0f, 20.0f},
        {"debug/Title2/top_1410_640x787.jpg", 64.0f, 79.0f},
    };
    for (const auto& c : cases) {
        std::vector<unsigned char> bytes = gameServerMediaFile(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        eng::Sprite* sprite = ImageUtils::parseBinaryToSprite(bytes.data(), static_cast<long>(bytes.size()));
        ASSERT_NE(sprite, nullptr) << c.file;
        ASSERT_NE(sprite->getTexture(), nullptr) << c.file;
        // One reference means that the sprite alone holds the texture, so it goes away with the
        // sprite.
        EXPECT_EQ(sprite->getTexture()->getReferenceCount(), 1u) << c.file;
        EXPECT_EQ(sprite->getContentSize().width, c.width) << c.file;
        EXPECT_EQ(sprite->getContentSize().height, c.height) << c.file;
        EXPECT_EQ(sprite->getTextureKey(), "") << c.file;
    }
    EXPECT_EQ(eng::TextureCache::getInstance()->getKeys(), keys);
    // No frame runs in this test, so the pool is emptied by hand.
    eng::AutoreleasePool::getInstance()->clear();
}

TEST(ImageUtilsTest, BytesThatAreNoPictureGiveNoSprite)
{
    std::vector<unsigned char> png = gameServerMediaFile("box/beast_40.png");
    // 16 bytes cover the PNG signature and the start of the header chunk but not the picture's
    // width and height.
    std::vector<unsigned char> head(png.begin(), png.begin() + 16);
    std::string text = "{\"message\":\"not found\"}";
    const int live = eng::Ref::getLiveCount();
    EXPECT_EQ(ImageUtils::parseBinaryToSprite(reinterpret_cast<unsigned char*>(&text[0]), static_cast<long>(text.size())), nullptr);
    EXPECT_EQ(ImageUtils::parseBinaryToSprite(head.data(), static_cast<long>(head.size())), nullptr);
    EXPECT_EQ(ImageUtils::parseBinaryToSprite(png.data(), 0), nullptr);
    EXPECT_EQ(ImageUtils::parseBinaryToSprite(nullptr, 5), nullptr);
    EXPECT_EQ(eng::Ref::getLiveCount(), live);
}

TEST(ImageUtilsTest, ResponseBufferIsLentNotCopied)
{
    std::vector<char> buffer = {'P', 'N', 'G', '\0', 'x'};
    unsigned char* bytes = nullptr;
    long length = -1;
    ImageUtils::parseResponseBufferToBinary(&buffer, bytes, length);
    // The pointer leads into the vector itself, so it holds only while the buffer exists and is
    // not resized. The length counts the zero byte in the middle.
    EXPECT_EQ(bytes, reinterpret_cast<unsigned char*>(buffer.data()));
    EXPECT_EQ(length, 5);

    std::vector<char> empty;
    // A known address shows that an empty buffer leaves the pointer as it was, neither set nor
    // cleared. Callers must go by the length.
    unsigned char marker = 0;
    bytes = &marker;
    length = -1;
    ImageUtils::parseResponseBufferToBinary(&empty, bytes, length);
    EXPECT_EQ(bytes, &marker);
    EXPECT_EQ(length, 0);
}

} // namespace
