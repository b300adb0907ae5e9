#pragma once

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/script/LuaStack.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <string>

// A test on a fresh stack of its own, released (and its state closed) after.
class ScriptTestStack : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_stack = eng::LuaStack::create();
        ASSERT_NE(m_stack, nullptr);
        m_stack->retain();
        L = m_stack->getLuaState();
    }

    void TearDown() override
    {
        m_stack->release();
        eng::AutoreleasePool::getInstance()->clear();
    }

    // Runs the code; "" when it ran, else the error text.
    std::string run(const std::string& code)
    {
        return m_stack->executeString(code.c_str()) == 0 ? std::string() : m_stack->getLastError();
    }

    // The value of an expression as tostring() gives it ("error: …" on failure).
    std::string eval(const std::string& expression)
    {
        const std::string code = "return tostring(" + expression + ")";
        if (m_stack->loadBuffer(code.data(), code.size(), "=eval") != 0 || m_stack->executeFunction(0, 1) != 0) {
            return "error: " + m_stack->getLastError();
        }
        const std::string value = lua_tostring(L, -1);
        lua_pop(L, 1);
        return value;
    }

    eng::LuaStack* m_stack = nullptr;
    lua_State* L = nullptr;
};
