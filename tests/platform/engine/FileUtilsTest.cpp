/*
 * Tests the file layer on real files: looking names up along search paths, whole-file writes,
 * writes and syncs handed to the background, and folder handling. The fixture gives each test a
 * fresh temporary folder and points the shared FileUtils instance at it, then puts the old paths
 * back, so tests do not see each other's files. Background work reports through callbacks, which
 * the tests wait for by draining the main-thread queue until the pending count reaches zero or a
 * deadline passes.
 */
#include "FileTestFolder.h"

#include "platform/engine/files/FileUtils.h"
#include "platform/engine/scheduling/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using eng::FileUtils;

class FileUtilsTest : public ::testing::Test {
protected:
    // The one shared instance. Changes a test makes to its search paths or writable path are
    // undone by the destructor of m_folder.
    FileUtils* files = FileUtils::getInstance();
    FileTestFolder m_folder;
};

TEST_F(FileUtilsTest, SearchPathsAreTriedInOrderThenTheResourceRoot)
{
    const std::string res = m_folder.resources();
    const std::string downloads = m_folder.writable() + "downloads/";
    // The same relative name exists in four places with different contents, so the bytes read back
    // tell which place won.
    FileTestFolder::put(res + "hd/bg/title.png", "hd");
    FileTestFolder::put(res + "sd/bg/title.png", "sd");
    FileTestFolder::put(res + "bg/title.png", "root");
    FileTestFolder::put(res + "bg/root_only.png", "root");
    FileTestFolder::put(downloads + "bg/title.png", "downloaded");

    // A relative entry such as "hd" is taken under the resource root, an absolute one as it
    // stands.
    files->setSearchPaths({"hd", downloads});
    EXPECT_EQ(files->fullPathForFilename("bg/title.png"), res + "hd/bg/title.png");
    // The downloads folder is already the second entry; adding it with true puts it ahead of "hd".
    files->addSearchPath(downloads, true);
    EXPECT_EQ(files->getStringFromFile("bg/title.png"), "downloaded") << "an absolute entry put first wins";
    // Entries work with or without the final slash and are handed back as they were given.
    files->setSearchPaths({"sd/", "hd"});
    EXPECT_EQ(files->getStringFromFile("bg/title.png"), "sd");
    EXPECT_EQ(files->getSearchPaths(), (std::vector<std::string>{"sd/", "hd"}));
    // Neither "sd/" nor "hd" has this file, so the lookup falls through to the resource root
    // itself.
    EXPECT_EQ(files->fullPathForFilename("bg/root_only.png"), res + "bg/root_only.png");
    EXPECT_EQ(files->fullPathForFilename("bg/missing.png"), "");
    EXPECT_EQ(files->fullPathForFilename("bg"), "") << "a folder is not a file";
    EXPECT_EQ(files->fullPathForFilename(""), "");

    // An absolute name is not joined to the search paths: it comes back unchanged if the file
    // exists, and as an empty string if not.
    EXPECT_EQ(files->fullPathForFilename(downloads + "bg/title.png"), downloads + "bg/title.png");
    EXPECT_EQ(files->fullPathForFilename(downloads + "bg/none.png"), "");
    EXPECT_EQ(files->getStringFromFile("bg/missing.png"), "");
    EXPECT_TRUE(files->getDataFromFile("bg/missing.png").empty());
    // The search paths are still "sd/" and "hd", so this measures the two bytes of "sd". A missing
    // file gives -1, which keeps it apart from an empty one.
    EXPECT_EQ(files->getFileSize("bg/title.png"), 2);
    EXPECT_EQ(files->getFileSize("bg/missing.png"), -1);
    EXPECT_TRUE(files->isDirectoryExist("bg"));
    EXPECT_FALSE(files->isDirectoryExist("bg/title.png"));
}

TEST_F(FileUtilsTest, FilesFoundLaterAreNotHiddenByAnEarlierMiss)
{
    const std::string downloads = m_folder.writable() + "downloads/";
    files->setSearchPaths({downloads});
    // This miss must not be remembered: the file is then written without going through FileUtils,
    // and the same name has to find it.
    EXPECT_EQ(files->fullPathForFilename("list.json"), "");
    FileTestFolder::put(downloads + "list.json", "{}");
    EXPECT_EQ(files->fullPathForFilename("list.json"), downloads + "list.json");
}

TEST_F(FileUtilsTest, WritesReplaceTheFileWholeAndLeaveNoTemporary)
{
    const std::string path = m_folder.writable() + "data.bin";
    ASSERT_TRUE(files->writeStringToFile("first version", path));
    // The zero bytes show that the length comes from the vector and not from a terminator. Five
    // bytes replace thirteen, so a write that did not cut the old file would leave a tail.
    const std::vector<unsigned char> bytes = {0, 1, 2, 255, 0};
    ASSERT_TRUE(files->writeDataToFile(bytes, path));
    EXPECT_EQ(files->getDataFromFile(path), bytes);
    // The listing would also show a temporary file left beside the target.
    EXPECT_EQ(files->listFiles(m_folder.writable()), (std::vector<std::string>{"data.bin"}));

    // A missing parent folder makes the write fail; it is not created on the way.
    EXPECT_FALSE(files->writeStringToFile("x", m_folder.writable() + "missing/data.bin"));
    EXPECT_FALSE(files->writeStringToFile("x", m_folder.writable())) << "a folder is not replaced";
    EXPECT_TRUE(files->isDirectoryExist(m_folder.writable()));

    // A bare name lives in the working folder, whose entry is synced too.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(m_folder.writable());
    const bool written = files->writeStringToFile("here", "bare.txt");
    // The working folder belongs to the whole process, so it is put back before anything is
    // checked.
    std::filesystem::current_path(before);
    EXPECT_TRUE(written) << "a written file is reported as written";
    EXPECT_EQ(files->getStringFromFile(m_folder.writable() + "bare.txt"), "here");
}

// Handed to the writer thread, a new file is seen by the next look at its
// folder; a taken name gets a suffix, nothing is replaced.
TEST_F(FileUtilsTest, FilesCreatedLaterNeverReplaceWhatIsThereAndAreSeenAtOnce)
{
    // This folder does not exist yet when the first file is asked for.
    const std::string folder = m_folder.writable() + "records/";
    std::vector<std::string> written;
    const auto note = [&written](const std::string& path) { written.push_back(path); };
    // The suffix goes before the extension and counts up from 1: three requests for record.log
    // give record.log, record-1.log and record-2.log.
    files->createFileLater("first", folder + "record.log", note);
    files->createFileLater("second", folder + "record.log", note);
    files->createFileLater("third", folder + "record.log", note);
    // A folder takes up a name just as a file does, so the next request for inner.log ends up as
    // inner-1.log.
    files->createDirectory(folder + "inner.log");
    files->createFileLater("beside a folder", folder + "inner.log", note);
    files->writeStringToFile("a file", m_folder.writable() + "file");
    // Its parent is a plain file, so this write cannot succeed; the callback then gets an empty
    // path, the last entry expected below.
    files->createFileLater("under a file", m_folder.writable() + "file/record.log", note);
    EXPECT_EQ(files->listFiles(folder), (std::vector<std::string>{"inner-1.log", "inner.log", "record-1.log",
                                                                  "record-2.log", "record.log"}));
    EXPECT_EQ(files->getStringFromFile(folder + "record-1.log"), "second");
    EXPECT_TRUE(written.empty()) << "never inside the call";

    // The callbacks run in drain(), so the loop has to keep calling it. The deadline turns a write
    // that never finishes into a failed check instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (files->getPendingWriteCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        eng::MainThreadQueue::getInstance()->drain();
        std::this_thread::yield();
    }
    // Answers come in the order of the requests and carry the name really used, suffix included.
    EXPECT_EQ(written, (std::vector<std::string>{folder + "record.log", folder + "record-1.log",
                                                 folder + "record-2.log", folder + "inner-1.log", ""}));
    // The first append creates the missing file, the second adds to its end.
    ASSERT_TRUE(files->appendToFile("a\n", m_folder.writable() + "journal"));
    ASSERT_TRUE(files->appendToFile("b\n", m_folder.writable() + "journal"));
    EXPECT_EQ(files->getStringFromFile(m_folder.writable() + "journal"), "a\nb\n");
}

TEST_F(FileUtilsTest, SyncsAskedForAnswerInALaterDrainOfTheMainThreadQueue)
{
    ASSERT_TRUE(files->writeStringToFile("later", m_folder.writable() + "a.bin", FileUtils::Sync::Later));
    // Taken after the write has returned, so that the bounds at the end measure the requests
    // below.
    const std::size_t syncs = FileUtils::getSyncCount();
    std::vector<std::string> answers;
    files->syncLater(m_folder.writable(), [&answers](bool ok) { answers.push_back(ok ? "folder" : "failed"); });
    // Neither "missing" nor "below" exists, so the nearest folder above them is synced and the
    // answer is still true.
    files->syncLater(m_folder.writable() + "missing/below", [&answers](bool ok) {
        answers.push_back(ok ? "nearest folder" : "failed");
    });
    // A request without a callback is allowed. It names the same path as the first one, so the two
    // may be served together.
    files->syncLater(m_folder.writable());
    EXPECT_TRUE(answers.empty()) << "never inside the call";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (files->getPendingSyncCount() > 0 && std::chrono::steady_clock::now() < deadline) {
        eng::MainThreadQueue::getInstance()->drain();
        std::this_thread::yield();
    }
    EXPECT_EQ(files->getPendingSyncCount(), 0u);
    EXPECT_EQ(answers, (std::vector<std::string>{"folder", "nearest folder"}));
    // Requests for one path that had not started share its sync.
    EXPECT_GE(FileUtils::getSyncCount(), syncs + 2);
    // Three requests name two paths: two syncs if the last joins the first, three if the first had
    // already started.
    EXPECT_LE(FileUtils::getSyncCount(), syncs + 3);
}

TEST_F(FileUtilsTest, FoldersAreMadeListedAndRemovedRecursively)
{
    const std::string base = m_folder.writable() + "s2log/quest/";
    // One call makes the whole chain: s2log, quest and deep.
    ASSERT_TRUE(files->createDirectory(base + "deep"));
    EXPECT_TRUE(files->createDirectory(base + "deep")) << "an existing folder is fine";
    ASSERT_TRUE(files->writeStringToFile("b", base + "b.log"));
    ASSERT_TRUE(files->writeStringToFile("a", base + "a.log"));
    // The names come back sorted, although b.log was written first, and folders are listed among
    // the files.
    EXPECT_EQ(files->listFiles(base), (std::vector<std::string>{"a.log", "b.log", "deep"}));
    EXPECT_TRUE(files->listFiles(base + "nothing").empty());

    EXPECT_TRUE(files->renameFile(base + "a.log", base + "c.log"));
    // The first rename moved a.log away, so there is no source left.
    EXPECT_FALSE(files->renameFile(base + "a.log", base + "d.log"));
    EXPECT_TRUE(files->removeFile(base + "b.log"));
    EXPECT_FALSE(files->removeFile(base + "b.log"));
    EXPECT_FALSE(files->removeFile(base + "deep")) << "removeFile leaves folders alone";
    EXPECT_EQ(files->listFiles(base), (std::vector<std::string>{"c.log", "deep"}));

    EXPECT_TRUE(files->removeDirectory(m_folder.writable() + "s2log"));
    EXPECT_FALSE(files->isDirectoryExist(m_folder.writable() + "s2log"));
}

TEST_F(FileUtilsTest, WritablePathEndsWithSlashAndIsCreated)
{
    // Neither "new" nor "new/app" exists, and the path is given without its final slash.
    files->setWritablePath(m_folder.root() + "new/app");
    EXPECT_EQ(files->getWritablePath(), m_folder.root() + "new/app/");
    EXPECT_TRUE(files->isDirectoryExist(files->getWritablePath()));
    files->removeDirectory(files->getWritablePath());
    // The path is asked for anew instead of being kept in a string: a path handed out must name an
    // existing folder, even right after that folder was removed.
    EXPECT_TRUE(files->isDirectoryExist(files->getWritablePath())) << "made again when it went missing";
}

} // namespace
