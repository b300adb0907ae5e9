/*
 * Tests how DataDirectory finds a file when a world's folder lies over the base data folder. The
 * fixture builds a small tree on the disk for each test, and the texts in it say which folder they
 * come from, so a comparison shows which layer answered. The tests then cover the choice of a
 * world, the fall through from world to base, and the refusal of paths that lead out of either.
 */
#include "tools/gameserver/DataDirectory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using gameserver::DataDirectory;

// A data folder of a few files, with two worlds over it; a file beside the
// folder that no lookup may reach.
class DataDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/gameserver-worlds-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_top = pattern;
        m_root = m_top + "/data";
        write("outside.json", "outside");
        write("data/api/a.json", "base a");
        write("data/api/b.json", "base b");
        write("data/api/e/id/1.json", "base e 1");
        write("data/media/ios_velka/x.txt", "base x");
        write("data/worlds/lost/api/a.json", "lost a");
        write("data/worlds/lost/api/e/id/2.json", "lost e 2");
        write("data/worlds/lost/media/ios_velka/x.txt", "lost x");
        write("data/worlds/lost/media/ios_velka/only.txt", "lost only");
        write("data/worlds/lost/outside.json", "lost outside");
        write("data/worlds/fresh/api/b.json", "fresh b");
        // Neither a folder nor a name a world may have.
        write("data/worlds/notes.txt", "not a world");
        std::filesystem::create_directories(m_root + "/worlds/.hidden");
        m_data.setRoot(m_root);
    }

    void TearDown() override
    {
        if (!m_top.empty()) {
            std::filesystem::remove_all(m_top);
        }
    }

    void write(const std::string& relative, const std::string& text)
    {
        // Relative to m_top and not to m_root: "data/..." lands inside the data folder, while
        // "outside.json" lands beside it.
        const std::filesystem::path path = m_top + "/" + relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    std::string read(const std::string& relative) const
    {
        std::string text;
        return m_data.read(relative, &text) ? text : "<none>";
    }

    std::string document(const std::string& endpoint, const std::map<std::string, std::string>& fields = {}) const
    {
        std::string text;
        return m_data.readDocument(endpoint, fields, &text) ? text : "<none>";
    }

    std::string m_top;
    std::string m_root;
    DataDirectory m_data;
};

TEST_F(DataDirectoryTest, TheWorldsAreBattleAndTheFoldersBelowWorlds)
{
    EXPECT_EQ(m_data.getWorld(), "battle");
    EXPECT_EQ(m_data.getWorlds(), (std::vector<std::string>{"battle", "fresh", "lost"}));
    // A refused name must also leave the current world as it was, hence the second check in each
    // round. "lost/.." and "lost/api" name real folders and are refused all the same.
    for (const char* name : {"", "notes.txt", ".hidden", "..", ".", "lost/..", "lost/api", "../data", "nowhere"}) {
        EXPECT_FALSE(m_data.setWorld(name)) << name;
        EXPECT_EQ(m_data.getWorld(), "battle") << name;
    }
    EXPECT_TRUE(m_data.setWorld("lost"));
    EXPECT_EQ(m_data.getWorld(), "lost");
    EXPECT_TRUE(m_data.setWorld("battle"));
    EXPECT_EQ(read("api/a.json"), "base a");
}

TEST_F(DataDirectoryTest, AWorldsFileWinsAndEveryOtherPathFallsThrough)
{
    ASSERT_TRUE(m_data.setWorld("lost"));
    const struct {
        std::string path;
        std::string text;
    } cases[] = {
        {"api/a.json", "lost a"},
        {"api/b.json", "base b"},
        {"media/ios_velka/x.txt", "lost x"},
        {"media/ios_velka/only.txt", "lost only"},
        {"api/missing.json", "<none>"},
        // The worlds' files are reached through their world only.
        {"worlds/lost/api/a.json", "<none>"},
        {"worlds/fresh/api/b.json", "<none>"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read(c.path), c.text) << c.path;
    }
    EXPECT_EQ(document("a"), "lost a");
    EXPECT_EQ(document("b"), "base b");
    // A field's document of either folder, else the endpoint's own.
    EXPECT_EQ(document("e", {{"id", "1"}}), "base e 1");
    // Only the world has e/id/2.json. For id 3 neither folder has a document, and there is no
    // e.json to fall back on, so the lookup fails.
    EXPECT_EQ(document("e", {{"id", "2"}}), "lost e 2");
    EXPECT_EQ(document("e", {{"id", "3"}}), "<none>");

    ASSERT_TRUE(m_data.setWorld("battle"));
    EXPECT_EQ(read("api/a.json"), "base a");
    EXPECT_EQ(read("media/ios_velka/only.txt"), "<none>");
    EXPECT_EQ(document("e", {{"id", "2"}}), "<none>");
}

TEST_F(DataDirectoryTest, NoPathLeavesTheWorldOrTheFolder)
{
    ASSERT_TRUE(m_data.setWorld("lost"));
    // The last three would reach api/a.json if the path were tidied first; they are refused for
    // their spelling, though the file exists.
    for (const char* path : {"../outside.json", "../../outside.json", "api/../../outside.json",
                             "media/../../../outside.json", "/etc/passwd", "api//a.json", "./api/a.json",
                             "api\\a.json"}) {
        EXPECT_EQ(read(path), "<none>") << path;
    }
    EXPECT_EQ(read("outside.json"), "lost outside") << "a file of the world itself";
    EXPECT_EQ(document("../../outside"), "<none>");
    EXPECT_EQ(document("e", {{"id", "../../../outside"}}), "<none>");
    EXPECT_EQ(document("e", {{"..", "outside"}}), "<none>");
}

} // namespace
