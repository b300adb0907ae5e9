#pragma once

// A battle script state on a fresh device, over the battle layer of
// BattleStage: an empty writable folder that the search paths look in first
// (as the downloads land there), the state opened by LuaConnectionManager,
// and helpers that write script files, hand native objects to the scripts
// and run snippets on the state. Every test closes the state and frees the
// battle's logs after itself.

#include "battle/model/BattleStage.h"
#include "platform/engine/FileTestFolder.h"
#include "support/SourceTree.h"

#include "battle/script/BattleLogKeeper.h"
#include "battle/script/BattleScriptObjects.h"
#include "battle/script/LuaConnectionManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/engine/files/KeyValueStore.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

class BattleScriptFixture : public BattleStage {
protected:
    void SetUp() override
    {
        BattleStage::SetUp();
        eng::FileUtils::getInstance()->setSearchPaths({m_folder.writable()});
        // The battle records go below this writable folder.
        eng::KeyValueStore::purgeInstance();
        corvane::SingletonCommonCache::getInstance()->init();
        eng::Log::getInstance()->clear();
    }

    void TearDown() override
    {
        velkaris::LuaConnectionManager::getInstance()->close();
        velkaris::BattleLogKeeper::getInstance()->releaseAll();
        eng::AutoreleasePool::getInstance()->clear();
        eng::KeyValueStore::purgeInstance();
        BattleStage::TearDown();
    }

    // The native object becomes the script global name (not collected).
    static void setGlobal(const char* name, void* object, const char* type)
    {
        velkaris::BattleScriptObjects::push(state(), object, type);
        lua_setglobal(state(), name);
    }

    // Writes a script below the writable folder ("lua/src/main.lua").
    void writeScript(const std::string& path, const std::string& text) const
    {
        FileTestFolder::put(m_folder.writable() + path, text);
    }

    // A fixture file of this folder ("fixtures/<name>") as a script at path.
    void copyFixture(const std::string& name, const std::string& path) const
    {
        writeScript(path, fixture(name));
    }

    static std::string fixture(const std::string& name)
    {
        std::ifstream in(testsupport::sourcePath("tests/battle/script/fixtures/" + name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // init() and loadLua(names) on what the folder holds.
    std::string openAndLoad(const std::vector<std::string>& skillClasses = {})
    {
        velkaris::LuaConnectionManager* manager = velkaris::LuaConnectionManager::getInstance();
        manager->init();
        return manager->loadLua(skillClasses);
    }

    static lua_State* state() { return velkaris::LuaConnectionManager::getInstance()->getLuaState(); }

    // Runs a snippet on the battle's state: "" when it ran, else its error.
    static std::string run(const std::string& code)
    {
        lua_State* L = state();
        if (L == nullptr) {
            return "no state";
        }
        std::string error;
        if (luaL_loadbuffer(L, code.data(), code.size(), "=test") != 0 || lua_pcall(L, 0, 0, 0) != 0) {
            const char* text = lua_tostring(L, -1);
            error = text != nullptr ? text : "(not a text)";
            lua_pop(L, 1);
        }
        return error;
    }

    // The value of an expression as tostring() gives it ("error: ..." on a
    // failure).
    static std::string eval(const std::string& expression)
    {
        lua_State* L = state();
        const std::string code = "return tostring(" + expression + ")";
        if (luaL_loadbuffer(L, code.data(), code.size(), "=eval") != 0 || lua_pcall(L, 0, 1, 0) != 0) {
            const char* text = lua_tostring(L, -1);
            const std::string error = std::string("error: ") + (text != nullptr ? text : "?");
            lua_pop(L, 1);
            return error;
        }
        const std::string value = lua_tostring(L, -1);
        lua_pop(L, 1);
        return value;
    }

    // The error a statement raises, caught by the script itself with pcall,
    // without the place in the snippet that Lua puts before it.
    static std::string errorOf(const std::string& statement)
    {
        return eval("(select(2, pcall(function() " + statement + " end)) or 'no error'):gsub('^eval:%d+: ', '')");
    }


    FileTestFolder m_folder;
};
