#include "TestImages.h"

#include "platform/engine/textures/Image.h"

#include <gtest/gtest.h>

namespace {

using eng::Image;

class ImageTest : public ::testing::Test {
protected:
    void TearDown() override { image->release(); }
    Image* image = new Image();
};

TEST_F(ImageTest, DecodesARealPngToRgba)
{
    const std::string png = test_images::png(3, 2);
    ASSERT_FALSE(png.empty());
    ASSERT_TRUE(image->initWithImageData(test_images::bytesOf(png), png.size()));
    EXPECT_EQ(image->getWidth(), 3);
    EXPECT_EQ(image->getHeight(), 2);
    EXPECT_TRUE(image->hasAlpha());
    ASSERT_EQ(image->getData().size(), 3u * 2u * 4u);
    EXPECT_EQ(std::vector<unsigned char>(image->getData().begin(), image->getData().begin() + 8),
              (std::vector<unsigned char>{10, 20, 30, 40, 255, 0, 0, 255}));
}

TEST_F(ImageTest, DecodesARealJpeg)
{
    const std::string jpeg = test_images::jpeg(5, 4);
    ASSERT_TRUE(image->initWithImageData(test_images::bytesOf(jpeg), jpeg.size()));
    EXPECT_EQ(image->getWidth(), 5);
    EXPECT_EQ(image->getHeight(), 4);
    EXPECT_FALSE(image->hasAlpha());
    EXPECT_NEAR(image->getData()[0], 128, 2);
    EXPECT_EQ(image->getData()[3], 255);
}

TEST_F(ImageTest, BytesThatDoNotDecodeAreRefusedAndLeaveTheImageEmpty)
{
    const std::string png = test_images::png(16, 16);
    const std::string jpeg = test_images::jpeg(64, 64);
    std::string corruptPng = png;
    corruptPng[corruptPng.size() / 2] ^= 0x5a;
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"garbage", "definitely not a picture"},
        {"empty", ""},
        {"png signature only", png.substr(0, 8)},
        {"truncated png", png.substr(0, png.size() / 2)},
        {"png with a broken chunk", corruptPng},
        {"jpeg marker only", jpeg.substr(0, 3)},
        {"jpeg cut in its headers", jpeg.substr(0, 200)},
        {"jpeg cut in its picture data", jpeg.substr(0, jpeg.size() - 40)},
        {"gif", "GIF89a\x01\x00\x01\x00"},
    };
    for (const auto& item : cases) {
        ASSERT_TRUE(image->initWithImageData(test_images::bytesOf(png), png.size()));
        EXPECT_FALSE(image->initWithImageData(test_images::bytesOf(item.bytes), item.bytes.size())) << item.name;
        EXPECT_EQ(image->getWidth(), 0) << item.name;
        EXPECT_TRUE(image->getData().empty()) << item.name;
    }
    EXPECT_FALSE(image->initWithImageData(nullptr, 10));
}

TEST_F(ImageTest, APictureClaimingAHugeSizeIsRefusedBeforeAllocating)
{
    // A valid header claiming 1000000 x 1000000 (4 TB of pixels) on a 1x1 body.
    std::string png = test_images::png(1, 1);
    const unsigned char side[4] = {0x00, 0x0f, 0x42, 0x40};
    std::memcpy(&png[16], side, 4);
    std::memcpy(&png[20], side, 4);
    test_images::fixChunkCrc(&png, 8);
    EXPECT_FALSE(image->initWithImageData(test_images::bytesOf(png), png.size()));
}

} // namespace
