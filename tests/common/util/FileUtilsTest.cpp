/*
 * Checks the game's helpers for cached images, saved files and names sent by a server. Two classes
 * called FileUtils are in play: the plain name is the one under test, and the engine's own,
 * written with eng::, is used to look at the result on disk. The texture cache is shared by the
 * whole process, so the fixture remembers its keys and takes out what a test added. Files go into
 * a temporary folder that is deleted afterwards.
 */
#include "common/util/FileUtils.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/textures/Texture2D.h"
#include "platform/engine/textures/TextureCache.h"
#include "support/GameServerData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

using corvane::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Taken before the test stores anything. Some tests also compare against it to show that
        // nothing was left in the cache.
        m_keysBefore = eng::TextureCache::getInstance()->getKeys();
        // An array and not a pointer to a literal, because mkdtemp writes the chosen name over the
        // X characters.
        char pattern[] = "/tmp/velkaris-fileutils-XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        // The trailing slash lets tests append a file name directly.
        m_dir = std::string(dir) + "/";
    }

    void TearDown() override
    {
        for (const std::string& key : eng::TextureCache::getInstance()->getKeys()) {
            bool before = false;
            for (const std::string& old : m_keysBefore) {
                before = before || old == key;
            }
            // Keys that were there before the test stay, since other code in the process may still
            // rely on them.
            if (!before) {
                eng::TextureCache::getInstance()->removeTextureForKey(key);
            }
        }
        eng::FileUtils::getInstance()->removeDirectory(m_dir);
    }

    std::vector<std::string> m_keysBefore;
    std::string m_dir;
};

TEST_F(FileUtilsTest, TextureKeyIsThePathWithDashes)
{
    const struct {
        const char* url;
        const char* key;
    } cases[] = {
        {"http://media.example.com/a/b/c.png", "-a-b-c.png"},
        {"https://media.example.com/a/b/c.png", "-a-b-c.png"},
        {"http://127.0.0.1:40123/media/ios_velka/a/b/c.png", "-media-ios_velka-a-b-c.png"},
        // Index 8 is the host's first character under https, its second under http.
        {"http://h/a/b/c.png", "-a-b-c.png"},
        {"https://h/a/b/c.png", "-a-b-c.png"},
        {"http://x.jp/card/1.png?v=3#top", "-card-1.png?v=3#top"},
        {"http://x.jp/", "-"},
        {"http://media.example.com", ""},
        {"https://x.jp", ""},
        {"http://", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::getTexutureKeyWithUrl(c.url), c.key) << "url: " << c.url;
    }
}

TEST_F(FileUtilsTest, CachedImageIsFoundUnderAnySchemeAndHost)
{
    std::vector<unsigned char> png = gameServerMediaFile("box/beast_80.png");
    ASSERT_FALSE(png.empty());
    const std::string url = "http://media.example.com/box/beast_80.png";
    EXPECT_EQ(FileUtils::getImageCache(url), nullptr);

    eng::Texture2D* texture = FileUtils::setImageCache(url, png.data(), static_cast<long>(png.size()));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 80);
    EXPECT_EQ(texture->getPixelsHigh(), 80);
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey("-box-beast_80.png"), texture);
    EXPECT_EQ(FileUtils::getImageCache(url), texture);
    // Scheme and host are not part of the key, so the same path on another server finds the same
    // picture.
    EXPECT_EQ(FileUtils::getImageCache("https://static.example.org/box/beast_80.png"), texture);
    // A second store under the same key keeps the first texture.
    EXPECT_EQ(FileUtils::setImageCache(url, png.data(), static_cast<long>(png.size())), texture);

    FileUtils::removeImageCache(url);
    EXPECT_EQ(FileUtils::getImageCache(url), nullptr);
    // Removal must restore the cache exactly, without a left-over entry.
    EXPECT_EQ(eng::TextureCache::getInstance()->getKeys(), m_keysBefore);
}

TEST_F(FileUtilsTest, RemovingAnImageNeverCachedChangesNothing)
{
    std::vector<unsigned char> png = gameServerMediaFile("box/normal_40.png");
    eng::Texture2D* kept = FileUtils::setImageCache("http://x.jp/box/normal_40.png", png.data(), static_cast<long>(png.size()));
    ASSERT_NE(kept, nullptr);
    // Taken after one picture is stored, so the comparison below would notice if a wrong removal
    // took it away.
    const std::vector<std::string> keys = eng::TextureCache::getInstance()->getKeys();

    FileUtils::removeImageCache("http://x.jp/box/other.png");
    // This URL has no path and so an empty key, which must not match or clear other entries.
    FileUtils::removeImageCache("http://x.jp");

    EXPECT_EQ(eng::TextureCache::getInstance()->getKeys(), keys);
    EXPECT_EQ(FileUtils::getImageCache("http://x.jp/box/normal_40.png"), kept);
}

TEST_F(FileUtilsTest, BytesThatAreNoPictureAreNotCached)
{
    std::vector<unsigned char> png = gameServerMediaFile("box/normal_80.png");
    // Half of more than 20 bytes is at least 10, so the cut copy still carries the 8-byte PNG
    // signature. It looks like a picture at first and has to fail in decoding.
    ASSERT_GT(png.size(), 20u);
    std::string html = "<html><body>Not Found</body></html>";
    std::vector<unsigned char> text(html.begin(), html.end());
    std::vector<unsigned char> truncated(png.begin(), png.begin() + static_cast<long>(png.size() / 2));
    // The last three rows change one argument at a time: a good pointer with length 0 or -1, then
    // a null pointer with a positive length.
    const struct {
        const char* what;
        unsigned char* bytes;
        long length;
    } cases[] = {
        {"html page", text.data(), static_cast<long>(text.size())},
        {"half a png", truncated.data(), static_cast<long>(truncated.size())},
        {"no bytes", png.data(), 0},
        {"negative length", png.data(), -1},
        {"null pointer", nullptr, 10},
    };
    // One URL for all rows. The key list is compared as well, so an entry stored under another key
    // would also be noticed.
    const std::string url = "http://x.jp/box/broken.png";
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::setImageCache(url, c.bytes, c.length), nullptr) << c.what;
        EXPECT_EQ(FileUtils::getImageCache(url), nullptr) << c.what;
        EXPECT_EQ(eng::TextureCache::getInstance()->getKeys(), m_keysBefore) << c.what;
    }
}

TEST_F(FileUtilsTest, SaveReplacesTheWholeFile)
{
    const std::string path = m_dir + "data.bin";
    // Longer than the second content on purpose: writing over it without cutting the file would
    // leave "shorth longer first content".
    std::string longText = "a much longer first content";
    std::string shortText = "short";
    ASSERT_TRUE(FileUtils::saveToFile(path, reinterpret_cast<unsigned char*>(&longText[0]), static_cast<long>(longText.size())));
    EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile(path), longText);

    ASSERT_TRUE(FileUtils::saveToFile(path, reinterpret_cast<unsigned char*>(&shortText[0]), static_cast<long>(shortText.size())));
    EXPECT_EQ(eng::FileUtils::getInstance()->getStringFromFile(path), shortText);

    // Zero bytes are a valid save and not an error: the file is emptied but stays in place.
    ASSERT_TRUE(FileUtils::saveToFile(path, reinterpret_cast<unsigned char*>(&shortText[0]), 0));
    EXPECT_TRUE(eng::FileUtils::getInstance()->isFileExist(path));
    EXPECT_EQ(eng::FileUtils::getInstance()->getFileSize(path), 0);
    // Only the target is left in the folder: the temporary file was renamed.
    EXPECT_EQ(eng::FileUtils::getInstance()->listFiles(m_dir), std::vector<std::string>{"data.bin"});
}

// Three ways for a save to fail: the temporary name is taken, the folder is missing, or the target
// is itself a folder. Each must return false and leave what was there as it was.
TEST_F(FileUtilsTest, FailedSaveReportsAndKeepsTheOldFile)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    std::string oldText = "old content";
    std::string newText = "new content that must not land";
    const std::string path = m_dir + "kept.bin";
    ASSERT_TRUE(FileUtils::saveToFile(path, reinterpret_cast<unsigned char*>(&oldText[0]), static_cast<long>(oldText.size())));
    // The temporary name is taken by a folder, so the write cannot start.
    ASSERT_TRUE(files->createDirectory(path + ".tmp"));
    EXPECT_FALSE(FileUtils::saveToFile(path, reinterpret_cast<unsigned char*>(&newText[0]), static_cast<long>(newText.size())));
    EXPECT_EQ(files->getStringFromFile(path), oldText);

    const std::string missingFolder = m_dir + "missing/file.bin";
    EXPECT_FALSE(FileUtils::saveToFile(missingFolder, reinterpret_cast<unsigned char*>(&newText[0]), static_cast<long>(newText.size())));
    // A save does not create missing folders; callers have to do that beforehand.
    EXPECT_FALSE(files->isDirectoryExist(m_dir + "missing"));

    ASSERT_TRUE(files->createDirectory(m_dir + "folder"));
    EXPECT_FALSE(FileUtils::saveToFile(m_dir + "folder", reinterpret_cast<unsigned char*>(&newText[0]), static_cast<long>(newText.size())));
    EXPECT_TRUE(files->isDirectoryExist(m_dir + "folder"));
}

TEST_F(FileUtilsTest, ServerNamesMustStayBelowTheirFolder)
{
    // Refused are a leading slash, a path part that is exactly "..", a backslash and a zero byte.
    // Dots inside a longer name are fine, so "a..b.png" and "..png" pass. "sp/.." is refused
    // although it leads back to the folder itself, and the empty name is accepted.
    const struct {
        // Keeps the zero bytes of the last rows; cut at the zero, "a.png\0.txt" would look like
        // the harmless "a.png".
        std::string name;
        bool confined;
    } cases[] = {
        {"", true},
        {"01.jpg", true},
        {"sp", true},
        {"sp/", true},
        {"top/type1/sp", true},
        {"a..b.png", true},
        {"..png", true},
        {".hidden", true},
        {"/etc/passwd", false},
        {"/", false},
        {"..", false},
        {"../escape.png", false},
        {"sp/../../escape.png", false},
        {"sp/..", false},
        {"sp\\..\\escape.png", false},
        {"file\\name.png", false},
        {std::string("a.png\0.txt", 10), false},
        {std::string("\0", 1), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileUtils::isConfinedRelativePath(c.name), c.confined) << "name: \"" << c.name << "\"";
    }
}

} // namespace
