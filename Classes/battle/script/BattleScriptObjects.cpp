#include "battle/script/BattleScriptObjects.h"

#include "platform/script/LuaEngineBindings.h"
#include "platform/script/LuaStateLimits.h"

#include <lua.hpp>
#include <tolua++.h>

namespace velkaris {

namespace {

// Registry keys: adopted objects (address -> kind), the parts of
// script-made objects (object userdata -> {part userdata}) and what each
// part keeps alive (part userdata -> object userdata), both weakly keyed;
// the battle's engine objects kept for the scripts (address -> true); and
// the sweeper that frees adopted objects and lets the kept ones go when the
// state closes.
char g_ownedKey;
char g_partsKey;
char g_anchorsKey;
char g_keptKey;
char g_sweeperKey;
// tolua++'s table of the objects its collector frees (by address), kept
// here so that it is found without making its name.
char g_collectedKey;

// The finalizer of the sweeper (upvalues: the adopted objects, the kept
// ones): runs when the state closes, frees what the scripts made and did
// not delete and lets go of the battle's objects kept for them.
int sweepAdopted(lua_State* L)
{
    lua_pushnil(L);
    while (lua_next(L, lua_upvalueindex(1)) != 0) {
        void* object = lua_touserdata(L, -2);
        const auto* kind = static_cast<const BattleScriptObjects::Kind*>(lua_touserdata(L, -1));
        if (object != nullptr && kind != nullptr) {
            BattleScriptObjects::destroy(L, object, kind);
        }
        lua_pop(L, 1);
    }
    lua_pushnil(L);
    while (lua_next(L, lua_upvalueindex(2)) != 0) {
        lua_pop(L, 1);
        static_cast<eng::Ref*>(lua_touserdata(L, -1))->release();
    }
    return 0;
}

void installSweeper(lua_State* L)
{
    lua_pushlightuserdata(L, &g_sweeperKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool installed = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (installed) {
        return;
    }
    lua_pushlightuserdata(L, &g_sweeperKey);
    lua_newuserdata(L, 1);
    lua_createtable(L, 0, 1);
    eng::LuaEngineBindings::pushRegistryTable(L, &g_ownedKey, nullptr);
    eng::LuaEngineBindings::pushRegistryTable(L, &g_keptKey, nullptr);
    lua_pushcclosure(L, sweepAdopted, 2);
    lua_setfield(L, -2, "__gc");
    lua_setmetatable(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

void* objectOf(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA) {
        return nullptr;
    }
    void** box = static_cast<void**>(lua_touserdata(L, index));
    return box != nullptr ? *box : nullptr;
}

// Makes the userdata at index read as null and lets tolua++ forget it, so
// that a new object at the same address gets a userdata of its own; then
// the same for the parts that the script took from it.
void cutOff(lua_State* L, int index)
{
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    void** box = static_cast<void**>(lua_touserdata(L, index));
    if (box == nullptr || *box == nullptr) {
        return;
    }
    void* object = *box;
    const int top = lua_gettop(L);
    if (lua_getmetatable(L, index)) {
        lua_pushliteral(L, "tolua_ubox");
        lua_rawget(L, -2);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_pushliteral(L, "tolua_ubox");
            lua_rawget(L, LUA_REGISTRYINDEX);
        }
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, object);
            lua_rawget(L, -2);
            const bool mapped = lua_rawequal(L, -1, index) != 0;
            lua_pop(L, 1);
            if (mapped) {
                lua_pushlightuserdata(L, object);
                lua_pushnil(L);
                lua_rawset(L, -3);
            }
        }
    }
    lua_settop(L, top);
    *box = nullptr;

    eng::LuaEngineBindings::pushRegistryTable(L, &g_partsKey, "k");
    const int parts = lua_gettop(L);
    lua_pushvalue(L, index);
    lua_rawget(L, parts);
    if (lua_istable(L, -1)) {
        const int own = lua_gettop(L);
        lua_pushnil(L);
        while (lua_next(L, own) != 0) {
            lua_pop(L, 1);
            cutOff(L, -1);
        }
        lua_pushvalue(L, index);
        lua_pushnil(L);
        lua_rawset(L, parts);
    }
    lua_settop(L, top);
}

// A part of a script-made object (its parts are parts of that object too).
bool isPart(lua_State* L, int index)
{
    eng::LuaEngineBindings::pushRegistryTable(L, &g_anchorsKey, "k");
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    const bool part = !lua_isnil(L, -1);
    lua_pop(L, 2);
    return part;
}

} // namespace

void BattleScriptObjects::charge(lua_State* L, std::size_t bytes)
{
    if (!eng::LuaStateLimits::charge(L, bytes)) {
        lua_pushliteral(L, "not enough memory");
        lua_error(L);
    }
}

void BattleScriptObjects::refund(lua_State* L, std::size_t bytes) { eng::LuaStateLimits::refund(L, bytes); }

void BattleScriptObjects::destroy(lua_State* L, void* object, const Kind* kind)
{
    refund(L, kind->bytes(object));
    kind->destroy(object);
}

void BattleScriptObjects::keep(lua_State* L, eng::Ref* object)
{
    if (object == nullptr) {
        return;
    }
    const int kept = pushKept(L);
    keepIn(L, kept, object);
    popKept(L);
}

int BattleScriptObjects::pushKept(lua_State* L)
{
    // The sweeper lets go of what is kept; it is there before anything is.
    lua_pushlightuserdata(L, &g_keptKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        installSweeper(L);
        eng::LuaEngineBindings::pushRegistryTable(L, &g_keptKey, nullptr);
    }
    return lua_gettop(L);
}

void BattleScriptObjects::popKept(lua_State* L) { lua_pop(L, 1); }

void BattleScriptObjects::keepIn(lua_State* L, int kept, eng::Ref* object)
{
    if (object == nullptr) {
        return;
    }
    lua_pushlightuserdata(L, object);
    lua_rawget(L, kept);
    const bool known = !lua_isnil(L, -1);
    lua_pop(L, 1);
    if (known) {
        return;
    }
    lua_pushlightuserdata(L, object);
    lua_pushboolean(L, 1);
    lua_rawset(L, kept);
    object->retain();
}

void BattleScriptObjects::adopt(lua_State* L, void* object, const Kind* kind)
{
    if (object == nullptr) {
        return;
    }
    installSweeper(L);
    eng::LuaEngineBindings::pushRegistryTable(L, &g_ownedKey, nullptr);
    lua_pushlightuserdata(L, object);
    lua_pushlightuserdata(L, const_cast<Kind*>(kind));
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

namespace {

// Pushes tolua++'s table of the objects its collector frees.
void pushCollected(lua_State* L)
{
    lua_pushlightuserdata(L, &g_collectedKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_pushliteral(L, "tolua_gc");
        lua_rawget(L, LUA_REGISTRYINDEX);
        lua_pushlightuserdata(L, &g_collectedKey);
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
}

} // namespace

void BattleScriptObjects::collect(lua_State* L, int index)
{
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    void* object = objectOf(L, index);
    pushCollected(L);
    if (object != nullptr && lua_istable(L, -1)) {
        // As tolua_register_gc: the collector of the userdata's type.
        lua_pushlightuserdata(L, object);
        lua_rawget(L, -2);
        const bool owned = !lua_isnil(L, -1);
        lua_pop(L, 1);
        if (!owned) {
            lua_pushlightuserdata(L, object);
            lua_getmetatable(L, index);
            lua_rawset(L, -3);
        }
    }
    lua_pop(L, 1);
}

bool BattleScriptObjects::isScriptMade(lua_State* L, void* object)
{
    if (object == nullptr) {
        return false;
    }
    eng::LuaEngineBindings::pushRegistryTable(L, &g_ownedKey, nullptr);
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    bool made = !lua_isnil(L, -1);
    lua_pop(L, 2);
    if (!made) {
        pushCollected(L);
        if (lua_istable(L, -1)) {
            lua_pushlightuserdata(L, object);
            lua_rawget(L, -2);
            made = !lua_isnil(L, -1);
            lua_pop(L, 1);
        }
        lua_pop(L, 1);
    }
    return made;
}

void BattleScriptObjects::markScriptMade(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TUSERDATA) {
        return;
    }
    if (!isMarked(L, index)) {
        index = index < 0 ? lua_gettop(L) + index + 1 : index;
        lua_newtable(L);
        lua_setfenv(L, index);
    }
}

void BattleScriptObjects::push(lua_State* L, void* object, const char* type, int parentIndex)
{
    if (parentIndex < 0) {
        parentIndex = lua_gettop(L) + parentIndex + 1;
    }
    // A new userdata for an object the script still owns (its first was
    // collected) is marked as the first was.
    if (eng::LuaEngineBindings::pushLiteralUsertype(L, object, type) && isScriptMade(L, object)) {
        markScriptMade(L, -1);
    }
    if (parentIndex != 0) {
        anchorPart(L, parentIndex);
    }
}

bool BattleScriptObjects::anchorPart(lua_State* L, int parentIndex)
{
    // The battle's own parents (unmarked) are nearly all: looked at first.
    if (!isMarked(L, parentIndex) || lua_isnil(L, -1) || lua_rawequal(L, -1, parentIndex)) {
        return false;
    }
    if (!(isScriptMade(L, objectOf(L, parentIndex)) || isPart(L, parentIndex))) {
        return false;
    }
    const int part = lua_gettop(L);
    markScriptMade(L, part);
    eng::LuaEngineBindings::pushRegistryTable(L, &g_anchorsKey, "k");
    lua_pushvalue(L, part);
    lua_pushvalue(L, parentIndex);
    lua_rawset(L, -3);
    lua_pop(L, 1);

    eng::LuaEngineBindings::pushRegistryTable(L, &g_partsKey, "k");
    lua_pushvalue(L, parentIndex);
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_createtable(L, 0, 1);
        lua_pushliteral(L, "k");
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
        lua_pushvalue(L, parentIndex);
        lua_pushvalue(L, -2);
        lua_rawset(L, -4);
    }
    lua_pushvalue(L, part);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_settop(L, part);
    return true;
}

bool BattleScriptObjects::isMarked(lua_State* L, int index)
{
    lua_getfenv(L, index);
    const bool marked = !lua_rawequal(L, -1, TOLUA_NOPEER) && lua_istable(L, -1);
    lua_pop(L, 1);
    return marked;
}

const BattleScriptObjects::Kind* BattleScriptObjects::disown(lua_State* L, int index)
{
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    void* object = objectOf(L, index);
    if (object == nullptr) {
        return nullptr;
    }
    eng::LuaEngineBindings::pushRegistryTable(L, &g_ownedKey, nullptr);
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    const auto* kind = static_cast<const Kind*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (kind == nullptr) {
        lua_pop(L, 1);
        return nullptr;
    }
    lua_pushlightuserdata(L, object);
    lua_pushnil(L);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    cutOff(L, index);
    return kind;
}

} // namespace velkaris
