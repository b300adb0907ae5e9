/*
 * Checks how engine objects behave once scripts hold them: which types are known, how calls and
 * arguments cross over, and who owns what. The fixture keeps a layer and a node alive with
 * references of its own; tests push them into a fresh state, use them from Lua and read the effect
 * back on the C++ side. Reference counts are compared as exact numbers, from the push of an object
 * to its collection or to the closing of the state.
 */
#include "ScriptTestStack.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/nodes/Layer.h"
#include "platform/engine/nodes/Node.h"
#include "platform/script/LuaEngineBindings.h"

#include <tolua++.h>

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace {

using eng::LuaEngineBindings;

// A battle-like layer and a plain node, held by the test.
class LuaEngineBindingsTest : public ScriptTestStack {
protected:
    void SetUp() override
    {
        ScriptTestStack::SetUp();
        m_layer = eng::Layer::create();
        m_layer->retain();
        m_node = eng::Node::create();
        m_node->retain();
        // create() leaves its own reference to the pool, so clearing it here leaves the retain()
        // above as the only one. The tests that expect a count of exactly 1 or 2 start from that.
        eng::AutoreleasePool::getInstance()->clear();
    }

    void TearDown() override
    {
        // The stack goes first, so the references its state holds on the objects are given back
        // while the fixture still owns them; the two releases below are then the last ones.
        ScriptTestStack::TearDown();
        m_layer->release();
        m_node->release();
    }

    // Gives the layer to the scripts as the global `layer`.
    void setLayerGlobal()
    {
        m_stack->pushObject(m_layer, LuaEngineBindings::kLayerType);
        lua_setglobal(L, "layer");
    }

    eng::Layer* m_layer = nullptr;
    eng::Node* m_node = nullptr;
};

TEST_F(LuaEngineBindingsTest, EveryNewStateKnowsTheEngineTypes)
{
    for (const char* type : {LuaEngineBindings::kRefType, LuaEngineBindings::kNodeType, LuaEngineBindings::kLayerType}) {
        EXPECT_TRUE(LuaEngineBindings::isRegisteredType(L, type)) << type;
    }
    EXPECT_FALSE(LuaEngineBindings::isRegisteredType(L, "eng::Sprite"));
    // A table of that name in the registry is not a bound type.
    EXPECT_FALSE(LuaEngineBindings::isRegisteredType(L, "_LOADED"));

    // Native code may push the layer as tolua++ does it, without the stack.
    tolua_pushusertype(L, m_layer, LuaEngineBindings::kLayerType);
    lua_setglobal(L, "raw");
    EXPECT_EQ(eval("type(raw)"), "userdata");
    EXPECT_EQ(eval("raw:getTag()"), std::to_string(m_layer->getTag()));

    // An unknown type name gives nil, not the runtime's crash.
    eng::Log::getInstance()->clear();
    // A refused push still leaves one value, nil, so a caller that counts its arguments stays
    // balanced. A null object gives nil under a known type too.
    m_stack->pushUsertype(m_layer, "eng::Sprite");
    EXPECT_TRUE(lua_isnil(L, -1));
    m_stack->pushObject(m_layer, "eng::Sprite");
    EXPECT_TRUE(lua_isnil(L, -1));
    m_stack->pushObject(nullptr, LuaEngineBindings::kLayerType);
    EXPECT_TRUE(lua_isnil(L, -1));
    EXPECT_TRUE(eng::Log::getInstance()->contains("Lua: no bound type \"eng::Sprite\""));
    m_stack->clean();

    // Registering again changes nothing.
    EXPECT_TRUE(LuaEngineBindings::registerEngineBindings(L));
    EXPECT_EQ(eval("raw:getTag()"), std::to_string(m_layer->getTag()));
}

TEST_F(LuaEngineBindingsTest, ScriptsCallTheLayersMethods)
{
    m_layer->setTag(5);
    m_layer->setName("battle");
    m_layer->addChild(eng::Node::create());
    ASSERT_EQ(run("function main(layer)\n"
                  "  layer:setTag(layer:getTag() + 1)\n"
                  "  layer:setName(layer:getName() .. '-wave1')\n"
                  "  layer:setPosition(10, 20.5)\n"
                  "  layer:setVisible(not layer:isVisible())\n"
                  "  layer:setLocalZOrder(-20)\n"
                  "  return layer:getChildrenCount(), layer:getPositionY(), layer:getLocalZOrder()\n"
                  "end"),
              "");
    m_stack->pushObject(m_layer, LuaEngineBindings::kLayerType);
    // One argument goes in and three results come back in order, so the count of children is at
    // -3, the y position at -2 and the z order at -1.
    ASSERT_EQ(m_stack->executeGlobalFunction("main", 1, 3), 0) << m_stack->getLastError();
    EXPECT_EQ(lua_tointeger(L, -3), 1);
    EXPECT_EQ(lua_tonumber(L, -2), 20.5);
    EXPECT_EQ(lua_tointeger(L, -1), -20);
    m_stack->clean();

    EXPECT_EQ(m_layer->getTag(), 6);
    EXPECT_EQ(m_layer->getName(), "battle-wave1");
    EXPECT_EQ(m_layer->getPositionX(), 10.0f);
    EXPECT_FALSE(m_layer->isVisible());
    EXPECT_EQ(m_layer->getLocalZOrder(), -20);
}

TEST_F(LuaEngineBindingsTest, TypeChecksFollowTheEngineHierarchy)
{
    m_stack->pushObject(m_layer, LuaEngineBindings::kLayerType);
    m_stack->pushObject(m_node, LuaEngineBindings::kNodeType);
    m_stack->pushInt(1);
    const int layer = 1;
    const int node = 2;
    const int number = 3;
    const struct {
        int index;
        const char* type;
        bool accepted;
    } cases[] = {
        {layer, LuaEngineBindings::kLayerType, true},
        {layer, LuaEngineBindings::kNodeType, true},
        {layer, LuaEngineBindings::kRefType, true},
        {node, LuaEngineBindings::kLayerType, false},
        {node, LuaEngineBindings::kNodeType, true},
        {node, LuaEngineBindings::kRefType, true},
        {number, LuaEngineBindings::kNodeType, false},
    };
    for (const auto& probe : cases) {
        tolua_Error error;
        // The zero says that a missing value is not accepted as a default. A type matches itself
        // and its bases but not a derived type: the node passes as Node and Ref and fails as
        // Layer.
        EXPECT_EQ(tolua_isusertype(L, probe.index, probe.type, 0, &error) != 0, probe.accepted)
            << probe.index << " as " << probe.type;
    }
    m_stack->clean();

    // Base entries reach a layer, through the object or the base class.
    setLayerGlobal();
    m_layer->setTag(12);
    // One reference is the fixture's and one is the state's, although the layer was pushed twice
    // in this test.
    EXPECT_EQ(eval("layer:getReferenceCount()"), "2");
    EXPECT_EQ(eval("eng.Node.getTag(layer)"), "12");
    EXPECT_EQ(eval("eng.Ref.getReferenceCount(layer)"), "2");
}

TEST_F(LuaEngineBindingsTest, WrongArgumentsRaiseTheBindingErrors)
{
    setLayerGlobal();
    // The object counts as argument #1, so the text passed to setTag is #2 and the extra 2 in
    // setTag(1, 2) is #3. A nil self has a message of its own, without an argument number.
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"layer:setTag('x')", "error in function 'setTag'.\n     argument #2 is 'string'; 'number' expected.\n"},
        {"layer:setTag(1, 2)", "error in function 'setTag'.\n     argument #3 is 'number'; '[no object]' expected.\n"},
        {"layer:setPosition(1)", "error in function 'setPosition'.\n     argument #3 is '[no object]'; 'number' expected.\n"},
        {"layer:setVisible(1)", "error in function 'setVisible'.\n     argument #2 is 'number'; 'boolean' expected.\n"},
        {"eng.Node.getTag(5)", "error in function 'getTag'.\n     argument #1 is 'number'; 'eng::Node' expected.\n"},
        {"eng.Node.getTag(nil)", "invalid 'self' in function 'getTag'"},
        {"eng.Ref.getReferenceCount({})", "error in function 'getReferenceCount'.\n     argument #1 is 'table'; 'eng::Ref' expected.\n"},
    };
    for (const auto& probe : cases) {
        EXPECT_EQ(eval("select(2, pcall(function() return " + std::string(probe.call) + " end))"), probe.message)
            << probe.call;
    }
}

TEST_F(LuaEngineBindingsTest, NumbersAreConvertedSafely)
{
    setLayerGlobal();
    // Fractions are cut toward zero, so -2.9 gives -2 and not -3. Values beyond the int range stop
    // at its ends, infinity included, and 0/0, which is not a number, gives 0. A numeric string
    // counts as a number.
    const struct {
        const char* argument;
        int tag;
    } cases[] = {
        {"2.9", 2}, {"-2.9", -2}, {"'7'", 7}, {"1e300", INT_MAX}, {"-1e300", INT_MIN}, {"0/0", 0}, {"1/0", INT_MAX},
    };
    for (const auto& probe : cases) {
        ASSERT_EQ(run(std::string("layer:setTag(") + probe.argument + ")"), "") << probe.argument;
        EXPECT_EQ(m_layer->getTag(), probe.tag) << probe.argument;
    }
    ASSERT_EQ(run("layer:setName(12)"), "");
    EXPECT_EQ(m_layer->getName(), "12");
    // Both values are finite as doubles but too large for a float; they stop at the largest finite
    // float of their sign instead of turning into infinity. NaN has no nearest value and stays
    // NaN.
    ASSERT_EQ(run("layer:setPosition(1e300, -1e300)"), "");
    EXPECT_EQ(m_layer->getPositionX(), FLT_MAX);
    EXPECT_EQ(m_layer->getPositionY(), -FLT_MAX);
    EXPECT_TRUE(std::isnan(LuaEngineBindings::numberToFloat(std::nan(""))));
}

TEST_F(LuaEngineBindingsTest, APushedObjectLivesWhileTheScriptsHoldIt)
{
    ASSERT_EQ(m_layer->getReferenceCount(), 1u);
    setLayerGlobal();
    EXPECT_EQ(m_layer->getReferenceCount(), 2u);
    // Pushed again: one reference still.
    m_stack->pushObject(m_layer, LuaEngineBindings::kLayerType);
    lua_setglobal(L, "again");
    EXPECT_EQ(eval("rawequal(layer, again)"), "true");
    EXPECT_EQ(m_layer->getReferenceCount(), 2u);

    // Dropped by the scripts, it goes back at the next collection.
    ASSERT_EQ(run("layer = nil again = nil collectgarbage() collectgarbage()"), "");
    // Both globals had to go: they name one userdata, and either one would have kept the second
    // reference.
    EXPECT_EQ(m_layer->getReferenceCount(), 1u);

    // The test lets go first: the state keeps it alive until it closes.
    eng::Layer* kept = eng::Layer::create();
    m_stack->pushObject(kept, LuaEngineBindings::kLayerType);
    lua_setglobal(L, "kept");
    // The pool gives up the only native reference here, so the count of 1 that follows is the
    // state's alone.
    eng::AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(run("kept:setTag(3)"), "");
    EXPECT_EQ(kept->getTag(), 3);
    // A freed object cannot be asked for its count, so the number of live objects is compared
    // instead: closing the state must free exactly one.
    const int liveBefore = eng::Ref::getLiveCount();
    m_stack->close();
    EXPECT_EQ(eng::Ref::getLiveCount(), liveBefore - 1);
}

// Pushes of one object under types of its hierarchy answer one userdata,
// under the most specific type given so far, with no peer table, as
// tolua++'s own push does; a new object gets a userdata of its own.
TEST_F(LuaEngineBindingsTest, PushesOfOneObjectShareItsUserdataUnderItsMostSpecificType)
{
    const struct {
        const char* first;
        const char* second;
        const char* held;
    } cases[] = {
        {LuaEngineBindings::kLayerType, LuaEngineBindings::kLayerType, LuaEngineBindings::kLayerType},
        {LuaEngineBindings::kNodeType, LuaEngineBindings::kLayerType, LuaEngineBindings::kLayerType},
        {LuaEngineBindings::kLayerType, LuaEngineBindings::kNodeType, LuaEngineBindings::kLayerType},
        {LuaEngineBindings::kRefType, LuaEngineBindings::kNodeType, LuaEngineBindings::kNodeType},
    };
    for (const auto& probe : cases) {
        eng::Layer* layer = eng::Layer::create();
        LuaEngineBindings::pushUsertype(L, layer, probe.first);
        LuaEngineBindings::pushUsertype(L, layer, probe.second);
        // A different object under the same type, to compare against: sharing goes by object, not
        // by type.
        LuaEngineBindings::pushUsertype(L, m_node, probe.second);
        ASSERT_EQ(lua_gettop(L), 3);
        EXPECT_TRUE(lua_rawequal(L, 1, 2)) << probe.first << " then " << probe.second;
        EXPECT_FALSE(lua_rawequal(L, 2, 3));
        EXPECT_EQ(*static_cast<void**>(lua_touserdata(L, 2)), layer);
        ASSERT_TRUE(lua_getmetatable(L, 2));
        // The registry maps a metatable to its type name, so this lookup replaces the metatable on
        // top by the name the userdata is held under.
        lua_rawget(L, LUA_REGISTRYINDEX);
        EXPECT_STREQ(lua_tostring(L, -1), probe.held) << probe.first << " then " << probe.second;
        lua_pop(L, 1);
        for (int index = 2; index <= 3; ++index) {
            // tolua++ keeps an object's peer table as the userdata's environment and marks its
            // absence with TOLUA_NOPEER, so the environment must be that marker.
            lua_getfenv(L, index);
            EXPECT_TRUE(lua_rawequal(L, -1, TOLUA_NOPEER));
            lua_pop(L, 1);
        }
        // Gone before the layer is freed, so that its address holds nothing.
        m_stack->clean();
        lua_gc(L, LUA_GCCOLLECT, 0);
        // The layer was not retained here, so the pool's reference is the last one and each round
        // frees its layer.
        eng::AutoreleasePool::getInstance()->clear();
    }
}

} // namespace
