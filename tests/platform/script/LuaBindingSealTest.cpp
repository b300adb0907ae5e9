#include "ScriptTestStack.h"

#include "platform/engine/nodes/Layer.h"
#include "platform/script/LuaBindingSeal.h"
#include "platform/script/LuaEngineBindings.h"

#include <tolua++.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace {

// A game-side class bound the way the battle modules bind theirs: in the
// module `velkaris`, with a collector and construction entries, a static
// `create` and one member.
struct Probe {
    Probe() { ++alive; }
    ~Probe() { --alive; }
    int value = 5;
    static int alive;
};
int Probe::alive = 0;

const char* const kProbeType = "velkaris::Probe";
std::unique_ptr<Probe> g_nativeProbe;

int probeCollect(lua_State* L)
{
    delete static_cast<Probe*>(tolua_tousertype(L, 1, nullptr));
    return 0;
}

int probeNew(lua_State* L)
{
    tolua_Error error;
    if (!tolua_isusertable(L, 1, kProbeType, 0, &error) || !tolua_isnoobj(L, 2, &error)) {
        tolua_error(L, "#ferror in function 'new'.", &error);
        return 0;
    }
    tolua_pushusertype(L, new Probe(), kProbeType);
    return 1;
}

int probeNewLocal(lua_State* L)
{
    const int results = probeNew(L);
    tolua_register_gc(L, lua_gettop(L));
    return results;
}

int probeDelete(lua_State* L)
{
    tolua_Error error;
    if (!tolua_isusertype(L, 1, kProbeType, 0, &error) || !tolua_isnoobj(L, 2, &error)) {
        tolua_error(L, "#ferror in function 'delete'.", &error);
        return 0;
    }
    delete static_cast<Probe*>(tolua_tousertype(L, 1, nullptr));
    return 0;
}

// Static: the object belongs to native code.
int probeCreate(lua_State* L)
{
    tolua_Error error;
    if (!tolua_isusertable(L, 1, kProbeType, 0, &error) || !tolua_isnoobj(L, 2, &error)) {
        tolua_error(L, "#ferror in function 'create'.", &error);
        return 0;
    }
    g_nativeProbe = std::make_unique<Probe>();
    tolua_pushusertype(L, g_nativeProbe.get(), kProbeType);
    return 1;
}

int probeGetValue(lua_State* L)
{
    tolua_Error error;
    if (!tolua_isusertype(L, 1, kProbeType, 0, &error) || !tolua_isnoobj(L, 2, &error)) {
        tolua_error(L, "#ferror in function 'getValue'.", &error);
        return 0;
    }
    tolua_pushnumber(L, static_cast<Probe*>(tolua_tousertype(L, 1, nullptr))->value);
    return 1;
}

// Registers one class in the module `velkaris`, as the battle modules do.
void openVelkarisClass(lua_State* L, const char* name, const char* type, lua_CFunction collector,
                       std::initializer_list<luaL_Reg> entries,
                       std::initializer_list<std::pair<const char*, double>> constants = {})
{
    tolua_open(L);
    tolua_usertype(L, type);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_module(L, "velkaris", 0);
    tolua_beginmodule(L, "velkaris");
    tolua_cclass(L, name, type, "", collector);
    tolua_beginmodule(L, name);
    for (const luaL_Reg& entry : entries) {
        tolua_function(L, entry.name, entry.func);
    }
    for (const auto& constant : constants) {
        tolua_constant(L, constant.first, constant.second);
    }
    tolua_endmodule(L);
    tolua_endmodule(L);
    tolua_endmodule(L);
}

void openProbeModule(lua_State* L)
{
    openVelkarisClass(L, "Probe", kProbeType, probeCollect,
                      {{"new", probeNew},
                       {"new_local", probeNewLocal},
                       {".call", probeNewLocal},
                       {"delete", probeDelete},
                       {"create", probeCreate},
                       {"getValue", probeGetValue}},
                      {{"LIMIT", 3}});
}

// A list-like type: tolua++ reads its objects by number through ".geti".
const char* const kRowType = "velkaris::Row";
int g_row = 0;

int rowGeti(lua_State* L)
{
    lua_pushliteral(L, "tolua");
    return 1;
}

// Answers ten times the number plus how many reads it served, counted in
// the table it is handed.
int rowReader(lua_State* L)
{
    lua_getfield(L, 3, "reads");
    const lua_Number reads = lua_tonumber(L, -1) + 1;
    lua_pop(L, 1);
    lua_pushnumber(L, reads);
    lua_setfield(L, 3, "reads");
    lua_pushnumber(L, lua_tonumber(L, 2) * 10 + reads);
    return 1;
}

void openRowModule(lua_State* L) { openVelkarisClass(L, "Row", kRowType, nullptr, {{".geti", rowGeti}}); }

class LuaBindingSealTest : public ScriptTestStack {
protected:
    void SetUp() override
    {
        ScriptTestStack::SetUp();
        openProbeModule(L);
        ASSERT_TRUE(eng::LuaBindingSeal::seal(L));
        m_layer = eng::Layer::create();
        m_layer->retain();
        eng::AutoreleasePool::getInstance()->clear();
        m_stack->pushObject(m_layer, eng::LuaEngineBindings::kLayerType);
        lua_setglobal(L, "layer");
    }

    void TearDown() override
    {
        ScriptTestStack::TearDown();
        m_layer->release();
        g_nativeProbe.reset();
    }

    eng::Layer* m_layer = nullptr;
};

TEST_F(LuaBindingSealTest, TheBindingMachineryIsOutOfReach)
{
    ASSERT_EQ(run("probe = velkaris.Probe:create()"), "");
    const char* const hidden[] = {
        "eng.Layer.__gc", "eng.Layer['.collector']", "eng.Layer.tolua_ubox", "eng.Layer.__index",
        "layer.__gc", "layer['.collector']", "layer.tolua_ubox", "layer.__index",
        "velkaris.Probe.__gc", "velkaris.Probe['.call']", "velkaris.Probe.tolua_ubox",
        "probe['.collector']", "probe.__gc",
        "rawget(eng.Layer, 'getTag')", "rawget(velkaris.Probe, 'create')", "next(velkaris.Probe)",
        "tolua",
    };
    for (const char* expression : hidden) {
        EXPECT_EQ(eval(expression), "nil") << expression;
    }
    EXPECT_EQ(eval("getmetatable(layer) == eng.Layer"), "true");
    EXPECT_EQ(eval("getmetatable(probe) == velkaris.Probe"), "true");
    EXPECT_EQ(eval("getmetatable(eng.Layer)"), "false");
    EXPECT_EQ(eval("getmetatable('').__index == string"), "true");
    EXPECT_EQ(eval("select(2, pcall(setmetatable, eng.Layer, {}))"), "cannot change a protected metatable");
}

TEST_F(LuaBindingSealTest, ScriptsCannotFreeNativeObjects)
{
    ASSERT_EQ(run("probe = velkaris.Probe:create()"), "");
    const int probesBefore = Probe::alive;
    const char* const attempts[] = {
        "eng.Layer.__gc(layer)", "getmetatable(layer).__gc(layer)", "eng.Layer['.collector'](layer)",
        "layer['.collector'](layer)", "eng.Node.__gc(5)", "velkaris.Probe.__gc(probe)",
        "probe['.collector'](probe)", "tolua.takeownership(probe)",
    };
    for (const char* attempt : attempts) {
        EXPECT_EQ(eval(std::string("pcall(function() ") + attempt + " end)"), "false") << attempt;
    }
    ASSERT_EQ(run("collectgarbage() collectgarbage()"), "");
    EXPECT_EQ(m_layer->getReferenceCount(), 2u);
    EXPECT_EQ(Probe::alive, probesBefore);
    EXPECT_EQ(eval("probe:getValue()"), "5");
}

TEST_F(LuaBindingSealTest, EntriesConstantsAndCollectionWorkAsBefore)
{
    const int before = Probe::alive;
    EXPECT_EQ(eval("velkaris.Probe:create():getValue()"), "5");
    EXPECT_EQ(eval("velkaris.Probe.LIMIT"), "3");
    EXPECT_EQ(eval("velkaris.Probe.getValue(velkaris.Probe:create())"), "5");
    EXPECT_EQ(eval("select(2, pcall(velkaris.Probe.create, 5))"),
              "error in function 'create'.\n     argument #1 is 'number'; 'velkaris::Probe' expected.\n");
    EXPECT_EQ(eval("select(2, pcall(velkaris.Probe.create, velkaris.Probe, 1))"),
              "error in function 'create'.\n     argument #2 is 'number'; '[no object]' expected.\n");
    const int created = before + 1; // the native probe of create()

    // Calling the class makes a collected object; "new" one the script frees.
    ASSERT_EQ(run("local p = velkaris.Probe() kept = velkaris.Probe:new() local q = velkaris.Probe:new_local()"), "");
    EXPECT_EQ(Probe::alive, created + 3);
    ASSERT_EQ(run("collectgarbage() collectgarbage()"), "");
    EXPECT_EQ(Probe::alive, created + 1);
    ASSERT_EQ(run("kept:delete() kept = nil"), "");
    EXPECT_EQ(Probe::alive, created);

    // Scripts may add their own entries, not replace tolua++'s fields.
    ASSERT_EQ(run("function velkaris.Probe:twice() return self:getValue() * 2 end"), "");
    EXPECT_EQ(eval("velkaris.Probe:create():twice()"), "10");
    EXPECT_EQ(eval("select(2, pcall(function() velkaris.Probe.__gc = print end))"),
              "eval:1: field '__gc' of a bound class cannot be changed");
}

TEST_F(LuaBindingSealTest, AModuleRegisteredAfterASealNeedsAnother)
{
    openProbeModule(L);
    EXPECT_EQ(eval("type(rawget(velkaris.Probe, '__gc'))"), "function");
    ASSERT_TRUE(eng::LuaBindingSeal::seal(L));
    EXPECT_EQ(eval("rawget(velkaris.Probe, '__gc')"), "nil");
    EXPECT_EQ(eval("velkaris.Probe:create():getValue()"), "5");
    EXPECT_EQ(eval("getmetatable(layer) == eng.Layer"), "true");
}

// A reader by number serves the reads of its type's objects from the next
// read on, set before or after the seal, with a table of the type's own
// kept between reads; without it, or for an object with fields of its own,
// reads take tolua++'s way.
TEST_F(LuaBindingSealTest, AReaderByNumberServesReadsFromTheNextOne)
{
    openRowModule(L);
    ASSERT_TRUE(eng::LuaBindingSeal::seal(L));
    tolua_pushusertype(L, &g_row, kRowType);
    lua_setglobal(L, "row");
    EXPECT_EQ(eval("row[1]"), "tolua");
    eng::LuaBindingSeal::setNumberReader(L, kRowType, rowReader);
    EXPECT_EQ(eval("row[1]"), "11");
    EXPECT_EQ(eval("row[2]"), "22");
    ASSERT_TRUE(eng::LuaBindingSeal::seal(L));
    EXPECT_EQ(eval("row[3]"), "33");
    eng::LuaBindingSeal::setNumberReader(L, kRowType, nullptr);
    EXPECT_EQ(eval("row[1]"), "tolua");
    eng::LuaBindingSeal::setNumberReader(L, kRowType, rowReader);
    ASSERT_EQ(run("row.note = 'mine'"), "");
    EXPECT_EQ(eval("row[1]"), "tolua");
}

// The entries found without tolua++'s own lookup answer as tolua++ does: a
// field the script stored on one object comes first, for that object only;
// inherited entries, numbers and unknown names still go through tolua++.
TEST_F(LuaBindingSealTest, AnObjectsOwnFieldsComeBeforeItsClassEntries)
{
    ASSERT_EQ(run("probe = velkaris.Probe:create() other = velkaris.Probe:new_local()"), "");
    ASSERT_EQ(run("probe.getValue = function() return 'mine' end probe.note = 7"), "");
    EXPECT_EQ(eval("probe:getValue()"), "mine");
    EXPECT_EQ(eval("probe.note"), "7");
    EXPECT_EQ(eval("other:getValue()"), "5");
    EXPECT_EQ(eval("other.note"), "nil");
    EXPECT_EQ(eval("layer:getTag()"), std::to_string(m_layer->getTag()));
    EXPECT_EQ(eval("layer:getReferenceCount()"), std::to_string(m_layer->getReferenceCount()));
    EXPECT_EQ(eval("layer[1]"), "nil");
    EXPECT_EQ(eval("layer.noSuchEntry"), "nil");
    EXPECT_EQ(eval("layer['__gc']"), "nil");
}

} // namespace

// Objects read their class's entries through a plain copy of it: an entry a
// script adds to a class, a base's entry and a constant are found through
// every object at once, and a class table still answers only its own.
TEST_F(LuaBindingSealTest, ObjectsSeeTheirClassesAsTheyChange)
{
    ASSERT_EQ(run("function eng.Node:tagTwice() return self:getTag() * 2 end"), "");
    m_layer->setTag(21);
    EXPECT_EQ(eval("layer:tagTwice()"), "42");
    EXPECT_EQ(eval("layer:getReferenceCount()"), std::to_string(m_layer->getReferenceCount()));
    ASSERT_EQ(run("probe = velkaris.Probe:create()"), "");
    EXPECT_EQ(eval("probe.LIMIT"), "3");
    ASSERT_EQ(run("velkaris.Probe.LIMIT = 4"), "");
    EXPECT_EQ(eval("probe.LIMIT"), "4");
    ASSERT_EQ(run("eng.Node.tagTwice = nil"), "");
    EXPECT_EQ(eval("layer.tagTwice"), "nil");
    EXPECT_EQ(eval("eng.Layer.getTag"), "nil");
    EXPECT_EQ(eval("eng.Layer.getReferenceCount"), "nil");
    EXPECT_EQ(eval("type(eng.Node.getTag)"), "function");
}

// An object given a field of its own reads it first and is still its type
// for every check, getmetatable, the seal and its collector.
TEST_F(LuaBindingSealTest, AnObjectWithFieldsOfItsOwnIsStillItsType)
{
    const int before = Probe::alive;
    ASSERT_EQ(run("kept = velkaris.Probe:create() kept.note = 'mine' "
                  "local dropped = velkaris.Probe:new_local() dropped.note = 1"),
              "");
    EXPECT_EQ(Probe::alive, before + 2);
    const char* const expected[][2] = {
        {"kept.note", "mine"},
        {"kept:getValue()", "5"},
        {"velkaris.Probe.getValue(kept)", "5"},
        {"getmetatable(kept) == velkaris.Probe", "true"},
        {"kept.__gc", "nil"},
        {"kept['.collector']", "nil"},
        {"kept.tolua_ubox", "nil"},
        {"kept.LIMIT", "3"},
        {"select(2, pcall(velkaris.Probe.getValue, layer))",
         "error in function 'getValue'.\n     argument #1 is 'eng::Layer'; 'velkaris::Probe' expected.\n"},
    };
    for (const auto& pair : expected) {
        EXPECT_EQ(eval(pair[0]), pair[1]) << pair[0];
    }
    ASSERT_EQ(run("layer.note = 'layer' function eng.Node:tagTwice() return self:getTag() * 2 end"), "");
    m_layer->setTag(4);
    EXPECT_EQ(eval("layer.note .. layer:tagTwice() .. layer:getTag()"), "layer84");
    EXPECT_EQ(eval("getmetatable(layer) == eng.Layer"), "true");
    // Pushed again, the object keeps its userdata and its fields.
    m_stack->pushObject(m_layer, eng::LuaEngineBindings::kNodeType);
    lua_setglobal(L, "again");
    EXPECT_EQ(eval("rawequal(again, layer) and again.note"), "layer");

    ASSERT_EQ(run("collectgarbage() collectgarbage()"), "");
    EXPECT_EQ(Probe::alive, before + 1);
    EXPECT_EQ(eval("kept.note"), "mine");
}
