/*
 * Drives a debug page that compiles a Lua source to bytecode, runs that and then a call script,
 * and judges it by its log lines and by the test1.luac in the writable folder. The cases choose
 * which scripts can be found, open the page and compare the filtered log as a whole. Since the
 * page does its work while it opens, files and search paths must be in place before openPage. The
 * last case leaves the page out and calls the block reader directly on files of chosen lengths.
 */
#include "DebugStage.h"

#include "debug/DebugLuaScene.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/files/FileUtils.h"

#include <lua.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using study::DebugLuaScene;

// Keeps the lines that hold one of three marks, in logged order. Tests compare the whole list, so
// an unexpected Lua message fails them just as a missing one does.
std::vector<std::string> scriptLines()
{
    std::vector<std::string> lines;
    for (const std::string& line : eng::Log::getInstance()->getLines()) {
        if (line.find("result return") != std::string::npos || line.find("Lua") != std::string::npos ||
            line.find("file is not found") != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

class DebugLuaSceneTest : public debugtest::DebugStageTest {
protected:
    std::string bytecodePath() const { return writablePath() + "test1.luac"; }

    // The search paths without the fixtures, and what the test puts in the
    // writable folder instead.
    void onlyWritableFiles(const std::vector<std::pair<std::string, std::string>>& files)
    {
        eng::FileUtils* utils = eng::FileUtils::getInstance();
        // The list is replaced, not extended, so a script left out of the argument is really
        // missing for the page.
        utils->setSearchPaths({writablePath()});
        for (const auto& file : files) {
            const std::string path = writablePath() + file.first;
            // A name may carry folders, so the part before the last slash is created first; for
            // test1.luac that is the writable folder itself.
            ASSERT_TRUE(utils->createDirectory(path.substr(0, path.rfind('/'))));
            ASSERT_TRUE(utils->writeStringToFile(file.second, path));
        }
    }

    // A script the developer build ships.
    static std::string shipped(const std::string& name)
    {
        return eng::FileUtils::getInstance()->getStringFromFile(testsupport::sourcePath("Resources/debug/" + name));
    }
};

TEST_F(DebugLuaSceneTest, TheScriptIsCompiledRunAndTheCallLogsItsResult)
{
    ASSERT_NE(debugtest::openPage<DebugLuaScene>(DebugLuaScene::createScene()), nullptr);
    EXPECT_EQ(scriptLines(), std::vector<std::string>{"result return:90"});

    // The file holds LuaJIT bytecode that behaves like its source.
    const std::string bytecode = eng::FileUtils::getInstance()->getStringFromFile(bytecodePath());
    ASSERT_GT(bytecode.size(), 3u);
    EXPECT_EQ(bytecode.substr(0, 3), "\x1bLJ");
    lua_State* L = luaL_newstate();
    // Loading does not run the chunk. The lua_pcall after it does, and that defines the two
    // globals read next.
    ASSERT_EQ(luaL_loadfile(L, bytecodePath().c_str()), 0);
    ASSERT_EQ(lua_pcall(L, 0, 0, 0), 0);
    lua_getglobal(L, "compiledTotal");
    EXPECT_EQ(lua_tointeger(L, -1), 55);
    lua_getglobal(L, "double");
    // compiledTotal still lies at the bottom of the stack. The call takes the function and 21 off
    // the top and leaves one result, so index -1 is the 42.
    lua_pushinteger(L, 21);
    ASSERT_EQ(lua_pcall(L, 1, 1, 0), 0);
    EXPECT_EQ(lua_tointeger(L, -1), 42);
    lua_close(L);
}

TEST_F(DebugLuaSceneTest, WithoutTheCallScriptOnlyTheMissingFileIsLogged)
{
    onlyWritableFiles({{DebugLuaScene::kSourceScript, shipped(DebugLuaScene::kSourceScript)}});
    ASSERT_NE(debugtest::openPage<DebugLuaScene>(DebugLuaScene::createScene()), nullptr);
    EXPECT_EQ(scriptLines(), std::vector<std::string>{"file is not found"});
}

TEST_F(DebugLuaSceneTest, OnlyTheBytecodeJustWrittenIsEverRun)
{
    // A bytecode file left in the writable folder, and no source to compile.
    lua_State* L = luaL_newstate();
    // luaL_loadstring compiles without running, so the error is raised only where the dumped chunk
    // is run later.
    ASSERT_EQ(luaL_loadstring(L, "error('stale bytecode ran')"), 0);
    std::string stale;
    // A dump may arrive in several pieces, so the writer appends, and its 0 lets the dump go on.
    // The lambda captures nothing because lua_dump takes a plain function pointer; the string
    // reaches it through the last argument.
    lua_dump(
        L,
        [](lua_State*, const void* data, size_t size, void* out) {
            static_cast<std::string*>(out)->append(static_cast<const char*>(data), size);
            return 0;
        },
        &stale);
    lua_close(L);
    onlyWritableFiles({{"test1.luac", stale}, {DebugLuaScene::kCallScript, shipped(DebugLuaScene::kCallScript)}});
    const std::vector<std::string> notCompiled = {
        "DebugLuaScene: lua/src/skill/test/before/test.lua was not compiled, nothing is run"};
    ASSERT_NE(debugtest::openPage<DebugLuaScene>(DebugLuaScene::createScene()), nullptr);
    EXPECT_EQ(scriptLines(), notCompiled) << "neither the stale file nor the call ran";

    // A source that does not compile leaves an empty file, and nothing runs.
    eng::Log::getInstance()->clear();
    onlyWritableFiles({{DebugLuaScene::kSourceScript, "function broken(\n"},
                       {DebugLuaScene::kCallScript, shipped(DebugLuaScene::kCallScript)}});
    EXPECT_EQ(study::make_bin_lua(), "");
    EXPECT_EQ(eng::FileUtils::getInstance()->getFileSize(bytecodePath()), 0);
    ASSERT_NE(debugtest::openPage<DebugLuaScene>(DebugLuaScene::createScene()), nullptr);
    EXPECT_EQ(scriptLines(), notCompiled);
}

TEST_F(DebugLuaSceneTest, TheReaderGoesThroughTheFileInBlocksOf8136Bytes)
{
    // 20000 bytes are 2 * 8136 + 3728, and the short block is the last. A file of exactly 8136
    // bytes gives one more block of size 0, as does an empty file: the end is told by a null
    // block, not by a size of 0.
    const struct {
        std::size_t length;
        std::vector<std::size_t> blocks;
    } cases[] = {
        {8136, {8136, 0}},
        {20000, {8136, 8136, 3728}},
        {0, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        const std::string path = writablePath() + "block.lua";
        ASSERT_TRUE(eng::FileUtils::getInstance()->writeStringToFile(std::string(c.length, '-'), path));
        std::FILE* file = std::fopen(path.c_str(), "r");
        ASSERT_NE(file, nullptr);
        std::vector<std::size_t> blocks;
        // Starts at 1 so that the 0 expected after the loop must have been written by the reader.
        std::size_t size = 1;
        while (const char* block = study::reader(nullptr, file, &size)) {
            // The longest case has three blocks; the limit ends the test if the reader never
            // returns null.
            ASSERT_LE(blocks.size(), 4u);
            blocks.push_back(size);
            EXPECT_NE(block, nullptr);
        }
        EXPECT_EQ(size, 0u);
        std::fclose(file);
        EXPECT_EQ(blocks, c.blocks);
    }
}

} // namespace
