/*
 * Registers the battle's script entries as tolua++ closures and does the untemplated part of their
 * calls: finding 'self', reusing earlier answers and raising errors. What an entry remembers lives
 * in its own upvalues, so the helpers that use them work only while that entry is the running C
 * function. Its first call passes the full checks, after which keepSelfType stores the metatable
 * that lets takeSelf accept later calls quickly. Registration must nest: module, class, entries,
 * then the ends in reverse, since each begin leaves on the stack the table that the next step
 * writes to.
 */
#include "battle/script/BattleScriptBinding.h"

#include <cstdio>
#include <cstring>
#include <new>

namespace velkaris {

namespace {

const char* const kModule = "velkaris";

} // namespace

void BattleScriptBinding::beginModule(lua_State* L, std::initializer_list<const char*> types, bool global)
{
    tolua_open(L);
    for (const char* type : types) {
        tolua_usertype(L, type);
    }
    // A null name stands for the global table, which must be on the stack before the named module
    // can be found or made in it.
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    if (!global) {
        // An existing module table is reused, so modules opened one after another add their
        // classes to the same "velkaris".
        tolua_module(L, kModule, 0);
        tolua_beginmodule(L, kModule);
    }
}

void BattleScriptBinding::beginClass(lua_State* L, const char* name, const char* type, lua_CFunction collector)
{
    tolua_cclass(L, name, type, "", collector);
    tolua_beginmodule(L, name);
}

void BattleScriptBinding::entries(lua_State* L, std::initializer_list<Entry> list)
{
    // As tolua_function, with the upvalues of an entry.
    for (const Entry& entry : list) {
        // This first push is the key for the rawset below. The seven values after it become
        // upvalues 1 to 7, so their order must match the k...Upvalue constants.
        lua_pushstring(L, entry.name);
        lua_pushnil(L);
        lua_pushstring(L, entry.name);
        if (entry.nativeName != nullptr) {
            lua_pushstring(L, entry.nativeName);
        } else {
            // The nil holds the place of upvalue 3; without it the later ones would shift down by
            // one.
            lua_pushnil(L);
        }
        lua_pushnil(L);
        lua_pushnil(L);
        lua_pushnil(L);
        // WayIn holds two plain pointers and needs no destructor, so the userdata has no
        // collector.
        new (lua_newuserdata(L, sizeof(WayIn))) WayIn();
        lua_pushcclosure(L, entry.function, kEntryUpvalues);
        lua_rawset(L, -3);
    }
}

void BattleScriptBinding::constant(lua_State* L, const char* name, double value) { tolua_constant(L, name, value); }

void BattleScriptBinding::endClass(lua_State* L) { tolua_endmodule(L); }

int BattleScriptBinding::endModule(lua_State* L, bool global)
{
    // Pops as many tables as beginModule pushed, so both must get the same value of global.
    if (!global) {
        tolua_endmodule(L);
    }
    tolua_endmodule(L);
    return 1;
}

const char* BattleScriptBinding::upvalueName(lua_State* L, int upvalue)
{
    const char* name = lua_tostring(L, lua_upvalueindex(upvalue));
    return name != nullptr ? name : "?";
}

// The texts are built off the Lua stack: tolua++ names the type of the value
// at the failing index, which a pushed text would become.
int BattleScriptBinding::argumentError(lua_State* L, tolua_Error* error)
{
    return argumentError(L, error, upvalueName(L, kNameUpvalue));
}

int BattleScriptBinding::argumentError(lua_State* L, tolua_Error* error, const char* name)
{
    char message[160];
    // A name too long for the buffer is cut, not overrun. tolua_error leaves by a Lua error, so
    // the return only satisfies the signature.
    std::snprintf(message, sizeof(message), "#ferror in function '%s'.", name);
    tolua_error(L, message, error);
    return 0;
}

int BattleScriptBinding::selfError(lua_State* L)
{
    const bool native = lua_type(L, lua_upvalueindex(kNativeNameUpvalue)) == LUA_TSTRING;
    return selfError(L, upvalueName(L, native ? kNativeNameUpvalue : kNameUpvalue));
}

int BattleScriptBinding::selfError(lua_State* L, const char* name)
{
    char message[160];
    std::snprintf(message, sizeof(message), "invalid 'self' in function '%s'", name);
    tolua_error(L, message, nullptr);
    return 0;
}

int BattleScriptBinding::refuse(lua_State* L, const char* reason)
{
    return luaL_error(L, "error in function '%s': %s", upvalueName(L, kNameUpvalue), reason);
}

void* BattleScriptBinding::takeSelf(lua_State* L, int expected)
{
    // A null answer is no error: memberOf then runs the full checks. For a method with two
    // parameters expected is 3.
    if (lua_gettop(L) != expected) {
        return nullptr;
    }
    void* const* block = static_cast<void* const*>(lua_touserdata(L, 1));
    auto* wayIn = static_cast<WayIn*>(lua_touserdata(L, lua_upvalueindex(kWayInUpvalue)));
    if (block == nullptr || wayIn == nullptr) {
        return nullptr;
    }
    // That userdata held the type then, and no userdata of the battle's
    // changes to another type.
    if (block == wayIn->firstSelf) {
        // The object is read from the block on every call, so a block emptied since then gives
        // null and the full checks decide.
        return *block;
    }
    // selfType is still null until a call has passed the full checks.
    if (wayIn->selfType == nullptr || !lua_getmetatable(L, 1)) {
        return nullptr;
    }
    // The metatable stays above the arguments when it is the kept one: the
    // entry's results go on top of it.
    if (lua_topointer(L, -1) != wayIn->selfType || *block == nullptr) {
        lua_settop(L, expected);
        return nullptr;
    }
    // The first userdata under exactly the type is kept (once per entry).
    if (wayIn->firstSelf == nullptr) {
        // Holding the userdata in the upvalue keeps its address from being reused, which the
        // comparison with firstSelf relies on.
        lua_pushvalue(L, 1);
        lua_replace(L, lua_upvalueindex(kFirstSelfUpvalue));
        wayIn->firstSelf = block;
    }
    return *block;
}

void BattleScriptBinding::keepSelfType(lua_State* L, const char* type)
{
    if (eng::LuaEngineBindings::pushLiteralTypeMetatable(L, type)) {
        auto* wayIn = static_cast<WayIn*>(lua_touserdata(L, lua_upvalueindex(kWayInUpvalue)));
        if (wayIn != nullptr) {
            // The address is read before lua_replace pops the metatable; the upvalue then keeps it
            // alive and the address valid.
            wayIn->selfType = lua_topointer(L, -1);
        }
        lua_replace(L, lua_upvalueindex(kSelfTypeUpvalue));
    }
}

// Every class of the battle's is bound without a base, so each type has its
// own table of userdata by address: a userdata holding the address is the
// one tolua++ would answer under the type.
bool BattleScriptBinding::pushAnswer(lua_State* L, void* object)
{
    const auto* last = static_cast<void* const*>(lua_touserdata(L, lua_upvalueindex(kLastAnswerUpvalue)));
    if (last != nullptr && *last == object) {
        lua_pushvalue(L, lua_upvalueindex(kLastAnswerUpvalue));
        return true;
    }
    const int answers = lua_upvalueindex(kAnswersUpvalue);
    if (!lua_istable(L, answers)) {
        return false;
    }
    lua_pushlightuserdata(L, object);
    lua_rawget(L, answers);
    const auto* box = static_cast<void* const*>(lua_touserdata(L, -1));
    // The box is compared again because it may have been emptied or changed since it was
    // remembered.
    if (box != nullptr && *box == object) {
        return true;
    }
    lua_pop(L, 1);
    return false;
}

void BattleScriptBinding::rememberAnswer(lua_State* L, void* object, const char* type)
{
    if (lua_type(L, -1) != LUA_TUSERDATA || BattleScriptObjects::isMarked(L, -1)) {
        return;
    }
    const int answer = lua_gettop(L);
    const int answers = lua_upvalueindex(kAnswersUpvalue);
    if (!lua_istable(L, answers)) {
        if (!eng::LuaEngineBindings::pushLiteralTypeMetatable(L, type)) {
            return;
        }
        // The new table goes below the metatable, which then becomes its element 1. Objects are
        // keyed by light userdata, so no address can clash with that number.
        lua_newtable(L);
        lua_insert(L, -2);
        lua_rawseti(L, -2, 1);
        lua_replace(L, answers);
    }
    if (lua_getmetatable(L, answer)) {
        lua_rawgeti(L, answers, 1);
        if (lua_rawequal(L, -1, -2)) {
            lua_pushlightuserdata(L, object);
            lua_pushvalue(L, answer);
            lua_rawset(L, answers);
            lua_pushvalue(L, answer);
            lua_replace(L, lua_upvalueindex(kLastAnswerUpvalue));
        }
    }
    // Drops whatever the comparison left, so the answer is on top again as the entry's result.
    lua_settop(L, answer);
}

void BattleScriptBinding::forgetAnswer(lua_State* L, void* object)
{
    const int answers = lua_upvalueindex(kAnswersUpvalue);
    if (lua_istable(L, answers)) {
        lua_pushlightuserdata(L, object);
        lua_pushnil(L);
        lua_rawset(L, answers);
    }
    // Cleared without looking at which object it holds; for another object this costs only a table
    // look-up next time.
    lua_pushnil(L);
    lua_replace(L, lua_upvalueindex(kLastAnswerUpvalue));
}

bool BattleScriptBinding::pushListType(lua_State* L, const char* type)
{
    // This upvalue has the number of the answers table. They do not meet, because an entry answers
    // either lists or objects.
    const int kept = lua_upvalueindex(kListTypeUpvalue);
    if (lua_istable(L, kept)) {
        lua_pushvalue(L, kept);
        return true;
    }
    if (!eng::LuaEngineBindings::pushLiteralTypeMetatable(L, type)) {
        return false;
    }
    // Two copies are needed: lua_replace pops one into the upvalue, the other stays for the
    // caller.
    lua_pushvalue(L, -1);
    lua_replace(L, kept);
    return true;
}

// The last list's bytes are a userdata of the entry: its size, then them.
bool BattleScriptBinding::isLastList(lua_State* L, const void* elements, std::size_t bytes)
{
    const auto* last = static_cast<const unsigned char*>(lua_touserdata(L, lua_upvalueindex(kLastListUpvalue)));
    if (last == nullptr) {
        return false;
    }
    std::size_t size = 0;
    std::memcpy(&size, last, sizeof(size));
    // Same length and same bytes, so the same pointers in another order count as a new list. Empty
    // lists match without memcmp, whose pointer could be null.
    return size == bytes && (bytes == 0 || std::memcmp(last + sizeof(size), elements, bytes) == 0);
}

void BattleScriptBinding::rememberList(lua_State* L, const void* elements, std::size_t bytes)
{
    // A userdata cannot grow, so each new list gets its own block: three 8-byte pointers after an
    // 8-byte size take 32 bytes.
    auto* last = static_cast<unsigned char*>(lua_newuserdata(L, sizeof(bytes) + bytes));
    std::memcpy(last, &bytes, sizeof(bytes));
    if (bytes > 0) {
        std::memcpy(last + sizeof(bytes), elements, bytes);
    }
    lua_replace(L, lua_upvalueindex(kLastListUpvalue));
}

std::string BattleScriptBinding::toText(lua_State* L, int index)
{
    // The text is read as a C string and ends at its first zero byte.
    const char* text = tolua_tostring(L, index, nullptr);
    return text != nullptr ? std::string(text) : std::string();
}

} // namespace velkaris
