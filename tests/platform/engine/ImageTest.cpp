/*
 * Tests decoding PNG and JPEG bytes to RGBA pixels and saving them as PNG, with most weight on
 * input that must be refused: damaged, cut short, or claiming more pixels than its bytes can hold.
 * The global operator new is replaced to record the largest single request, so a test can reset
 * the record, decode, and see whether a pixel buffer was ever asked for. The replacement serves
 * the whole program this is linked into, not just these tests. Reasons for a refusal are read from
 * the shared log, which is cleared beforehand.
 */
#include "FileTestFolder.h"
#include "TestImages.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/textures/Image.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The largest block asked of operator new since the last reset: a picture's
// pixels are one such block.
std::atomic<std::size_t> g_largestRequest{0};

// Records the size, then takes the block from malloc. It returns null on failure, which the
// nothrow forms pass on and allocateOrThrow turns into an exception.
void* allocate(std::size_t size)
{
    std::size_t largest = g_largestRequest.load();
    // A failed exchange reloads largest with the current value, so the loop ends once this size is
    // stored or another thread has stored one at least as large.
    while (size > largest && !g_largestRequest.compare_exchange_weak(largest, size)) {
    }
    // malloc(0) may return null, which allocateOrThrow would take for a lack of memory; operator
    // new has to give a real pointer even for size 0.
    return std::malloc(size == 0 ? 1 : size);
}

void* allocateOrThrow(std::size_t size)
{
    void* block = allocate(size);
    if (block == nullptr) {
        throw std::bad_alloc();
    }
    return block;
}

} // namespace

// Every plain form, so that no block is freed by another allocator's delete.
void* operator new(std::size_t size) { return allocateOrThrow(size); }
void* operator new[](std::size_t size) { return allocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
// The sized forms ignore the size, since free needs only the block.
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
// The nothrow deletes are called by the language itself, when a constructor throws inside a
// nothrow new.
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }

namespace {

using eng::Image;

class ImageTest : public ::testing::Test {
protected:
    // Balances the new below: the image is given up with release(), not delete.
    void TearDown() override { image->release(); }
    // One image serves a whole test, so in tests with several cases each load follows on the state
    // the previous one left.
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
    // Rows are packed without padding: 3 * 2 pixels at 4 bytes make 24.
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
    // JPEG is lossy, hence the margin. It has no alpha either, but the buffer still holds four
    // bytes a pixel, with the fourth filled in as 255.
    EXPECT_NEAR(image->getData()[0], 128, 2);
    EXPECT_EQ(image->getData()[3], 255);
}

TEST_F(ImageTest, BytesThatDoNotDecodeAreRefusedAndLeaveTheImageEmpty)
{
    const std::string png = test_images::png(16, 16);
    const std::string jpeg = test_images::jpeg(64, 64);
    std::string corruptPng = png;
    // XOR with a non-zero value is sure to change the byte, whatever it was, so this can never be
    // the good picture by accident.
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
        // A good picture is loaded first in each round, so an empty image afterwards proves that
        // the failed load cleared it, not that it was never filled.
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
    // 1000000 is 0x000f4240, and PNG stores its numbers with the highest byte first.
    const unsigned char side[4] = {0x00, 0x0f, 0x42, 0x40};
    // The signature takes 8 bytes, the first chunk's length and type 4 each, so the width starts
    // at 16 and the height at 20.
    std::memcpy(&png[16], side, 4);
    std::memcpy(&png[20], side, 4);
    // The checksum covers the changed bytes. Without a new one the file could be refused as
    // damaged, and the size check would go untested.
    test_images::fixChunkCrc(&png, 8);
    EXPECT_FALSE(image->initWithImageData(test_images::bytesOf(png), png.size()));
}

} // namespace

namespace {

TEST_F(ImageTest, SmallFilesClaimingHugePicturesAreRefusedBeforeTheirPixelsAreAllocated)
{
    // The reason is text the log must contain, which ties each refusal to one particular check; a
    // refusal on other grounds fails the case.
    const struct {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"57-byte PNG claiming 8192x8192", test_images::pngClaiming(8192, 8192),
         "Image: PNG of 8192x8192 refused, beyond 4096x4096"},
        {"57-byte PNG claiming 4096x4096", test_images::pngClaiming(4096, 4096),
         "Image: PNG of 4096x4096 refused, 0 bytes of picture data where it needs at least 65027"},
        {"small JPEG claiming 8192x8192", test_images::claimingSize(test_images::flatJpeg(8, 8, 1, false), 8192, 8192),
         "Image: JPEG of 8192x8192 refused, beyond 4096x4096"},
        {"small JPEG claiming 4096x4096", test_images::claimingSize(test_images::flatJpeg(8, 8, 1, false), 4096, 4096),
         "needs at least 65536"},
        {"progressive JPEG of empty scans claiming 4096x4096",
         test_images::claimingSize(test_images::withEmptyScans(test_images::flatJpeg(16, 16, 3, true)), 4096, 4096),
         "needs at least 49152"},
        {"progressive JPEG of empty scans", test_images::withEmptyScans(test_images::flatJpeg(64, 64, 3, true)),
         "Image: JPEG refused, its picture data is missing or cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_LT(c.bytes.size(), 1000u);
        // Both the log and the record outlive a case, so they are reset right before the call to
        // keep earlier cases out of the checks.
        eng::Log::getInstance()->clear();
        g_largestRequest = 0;
        EXPECT_FALSE(image->initWithImageData(test_images::bytesOf(c.bytes), c.bytes.size()));
        // The limit is 1 MiB, while the pixels of 4096x4096 at 4 bytes would take 64 MiB in one
        // block. The 64x64 case needs only 16 KiB, so there the logged reason is what counts.
        EXPECT_LT(g_largestRequest.load(), std::size_t(1) << 20);
        EXPECT_TRUE(eng::Log::getInstance()->contains(c.reason));
        EXPECT_TRUE(image->getData().empty());
    }
    // Backs the size in the case names: 8 bytes of signature, 25 of header chunk, 12 of empty data
    // chunk and 12 of end chunk.
    EXPECT_EQ(test_images::pngClaiming(8192, 8192).size(), 57u);
}

// The counterpart of the refusals above: flat pictures compress to very few bytes for their size,
// and the check for too little data must still let them through.
TEST_F(ImageTest, PicturesAsShortAsTheirFormatAllowsStillDecode)
{
    const struct {
        const char* name;
        std::string bytes;
        int width, height;
    } cases[] = {
        {"flat grey PNG", test_images::flatGreyPng(2048, 2048), 2048, 2048},
        {"flat grey JPEG", test_images::flatJpeg(2048, 2048, 1, false), 2048, 2048},
        {"flat colour JPEG", test_images::flatJpeg(2048, 1024, 3, false), 2048, 1024},
        {"flat progressive JPEG", test_images::flatJpeg(1024, 1024, 3, true), 1024, 1024},
        {"PNG of the widest side", test_images::flatGreyPng(4096, 8), 4096, 8},
        {"JPEG of the tallest side", test_images::flatJpeg(8, 4096, 1, false), 8, 4096},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(image->initWithImageData(test_images::bytesOf(c.bytes), c.bytes.size()));
        EXPECT_EQ(image->getWidth(), c.width);
        EXPECT_EQ(image->getHeight(), c.height);
        // The margin of 2 allows for JPEG rounding; all the pictures are expected to decode to the
        // same grey level.
        EXPECT_NEAR(image->getData()[0], 90, 2);
    }
    // One pixel past the limit of 4096, which the last two cases above reach exactly and pass.
    for (const std::string& tooWide : {test_images::flatGreyPng(4097, 8), test_images::flatJpeg(4097, 8, 1, false)}) {
        EXPECT_FALSE(image->initWithImageData(test_images::bytesOf(tooWide), tooWide.size()));
    }
}

} // namespace

namespace {

TEST_F(ImageTest, SavesAPngThatReadsBackWithOrWithoutItsAlpha)
{
    FileTestFolder folder;
    const std::string png = test_images::png(3, 2);
    ASSERT_TRUE(image->initWithImageData(test_images::bytesOf(png), png.size()));
    const std::vector<unsigned char> pixels = image->getData();
    for (const bool isToRGB : {true, false}) {
        SCOPED_TRACE(isToRGB ? "RGB" : "RGBA");
        // A name with a percent sign and a multiplication sign, as the test page writes.
        const std::string path = folder.writable() + "aaa%906\xc3\x97" + (isToRGB ? "rgb" : "rgba") + ".png";
        ASSERT_TRUE(image->saveToFile(path, isToRGB));
        // A separate image reads the file, so nothing left over from the saved one can satisfy the
        // checks.
        Image* back = new Image();
        ASSERT_TRUE(back->initWithImageFile(path));
        EXPECT_EQ(back->getWidth(), 3);
        EXPECT_EQ(back->getHeight(), 2);
        EXPECT_EQ(back->hasAlpha(), !isToRGB);
        std::vector<unsigned char> expected = pixels;
        if (isToRGB) {
            // Alpha sits at indexes 3, 7, 11 and so on. Saving as RGB drops it and it reads back
            // as 255 with the colours untouched: 10, 20, 30, 40 becomes 10, 20, 30, 255.
            for (std::size_t i = 3; i < expected.size(); i += 4) {
                expected[i] = 255;
            }
        }
        EXPECT_EQ(back->getData(), expected);
        back->release();
    }
}

TEST_F(ImageTest, SavingAnEmptyImageOrAnotherKindOfFileIsRefused)
{
    FileTestFolder folder;
    eng::Log::getInstance()->clear();
    EXPECT_FALSE(image->saveToFile(folder.writable() + "empty.png"));
    EXPECT_TRUE(eng::Log::getInstance()->contains("the image is empty"));
    const std::string png = test_images::png(2, 2);
    ASSERT_TRUE(image->initWithImageData(test_images::bytesOf(png), png.size()));
    // The image now holds a picture, so it is the file name's extension that causes the refusal;
    // the last check makes sure nothing was written under it.
    EXPECT_FALSE(image->saveToFile(folder.writable() + "picture.jpg"));
    // Missing folders are not created for a picture.
    EXPECT_FALSE(image->saveToFile(folder.writable() + "no/such/folder.png"));
    EXPECT_FALSE(eng::FileUtils::getInstance()->isFileExist(folder.writable() + "picture.jpg"));
}

} // namespace
