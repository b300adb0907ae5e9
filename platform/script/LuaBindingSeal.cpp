#include "platform/script/LuaBindingSeal.h"

#include "platform/script/LuaEngineBindings.h"

#include <lua.hpp>
#include <tolua++.h>

#include <cstring>

namespace eng {

namespace {

// Registry tables of the seal, keyed by the addresses of these bytes:
// bound type metatable -> its stand-in (or true while it has none),
char g_sealedTypesKey;
// stand-in -> { entry wrappers by name, the entries they wrap by name }.
char g_standInsKey;
// bound type metatable -> { tolua++'s __index, tolua++'s __newindex }.
char g_eventsKey;
// bound type metatable -> the table its objects are read through (below).
char g_mirrorsKey;
// bound type metatable -> its form for objects with fields of their own,
// and that form -> the metatable.
char g_peeredKey;
char g_plainKey;
// In a bound type's metatable: its reader by number (setNumberReader).
char g_numberReaderKey;
// bound type metatable -> the table its reader by number keeps things in.
char g_readerTablesKey;

// Below the global table, module tables are searched this deep.
const int kModuleDepth = 4;

bool isReservedKey(lua_State* L, int index)
{
    if (lua_type(L, index) != LUA_TSTRING) {
        return false;
    }
    const char* key = lua_tostring(L, index);
    return key[0] == '.' || (key[0] == '_' && key[1] == '_') || std::strncmp(key, "tolua_", 6) == 0;
}

// Pushes the registry table's value under the value at index (nil if none).
void pushMapped(lua_State* L, void* key, int index)
{
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    LuaEngineBindings::pushRegistryTable(L, key);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    lua_remove(L, -2);
}

// True when a text key may read as a number (lua_isnumber looked at it
// whole): a name that starts with a letter other than those of "inf" and
// "nan", or with an underscore, never does.
bool mayBeNumeric(const char* key)
{
    const char c = key[0];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return !(c == '_' || (letter && c != 'i' && c != 'I' && c != 'n' && c != 'N'));
}

// __index of a bound type (upvalues: tolua++'s own, the type's reader by
// number or nil, the reader's table): objects do not show the reserved
// fields of their class table. Each closure is the __index of one
// metatable only, so the object it is called for has exactly that type.
int filteredIndex(lua_State* L)
{
    const int keyType = lua_type(L, 2);
    if (keyType == LUA_TSTRING && isReservedKey(L, 2)) {
        lua_pushnil(L);
        return 1;
    }
    lua_settop(L, 2);
    // An object without a peer table: what tolua++ answers from the
    // object's own class table (an entry by name, a list read by number)
    // is found here without calling tolua++'s lookup first.
    if (lua_type(L, 1) == LUA_TUSERDATA && (keyType == LUA_TSTRING || keyType == LUA_TNUMBER)) {
        lua_getfenv(L, 1);
        const bool noPeer = lua_rawequal(L, -1, TOLUA_NOPEER) != 0;
        lua_pop(L, 1);
        if (noPeer && keyType == LUA_TNUMBER) {
            lua_CFunction reader = lua_tocfunction(L, lua_upvalueindex(2));
            if (reader != nullptr) {
                lua_pushvalue(L, lua_upvalueindex(3));
                if (reader(L) == 1) {
                    return 1;
                }
            }
            lua_settop(L, 2);
        }
        if (noPeer && lua_getmetatable(L, 1)) {
            if (keyType == LUA_TSTRING) {
                lua_pushvalue(L, 2);
                lua_rawget(L, -2);
                // tolua++ reads a numeric text as an index.
                if (!lua_isnil(L, -1) && !(mayBeNumeric(lua_tostring(L, 2)) && lua_isnumber(L, 2))) {
                    return 1;
                }
            } else {
                lua_pushliteral(L, ".geti");
                lua_rawget(L, -2);
                if (lua_isfunction(L, -1)) {
                    lua_pushvalue(L, 1);
                    lua_pushvalue(L, 2);
                    lua_call(L, 2, 1);
                    return 1;
                }
            }
            lua_settop(L, 2);
        }
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, 2, 1);
    return 1;
}

// An entry reached through a stand-in (upvalues: the entry, the stand-in,
// the class table): tolua++ checks static entries against the real class
// table, so the stand-in given as the first argument is swapped for it.
int forwardEntry(lua_State* L)
{
    if (lua_gettop(L) >= 1 && lua_rawequal(L, 1, lua_upvalueindex(2))) {
        lua_pushvalue(L, lua_upvalueindex(3));
        lua_replace(L, 1);
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void pushStandIn(lua_State* L, int classIndex);

// Replaces a bound class table at the top by its stand-in; other values stay.
void replaceByStandIn(lua_State* L)
{
    if (!lua_istable(L, -1)) {
        return;
    }
    LuaEngineBindings::pushRegistryTable(L, &g_sealedTypesKey);
    lua_pushvalue(L, -2);
    lua_rawget(L, -2);
    if (lua_istable(L, -1)) {
        lua_replace(L, -3);
        lua_pop(L, 1);
        return;
    }
    const bool sealedType = !lua_isnil(L, -1);
    lua_pop(L, 2);
    if (sealedType) {
        pushStandIn(L, lua_gettop(L));
        lua_replace(L, -2);
    }
}

// __index of a stand-in (upvalues: class table, wrappers, wrapped entries).
int standInIndex(lua_State* L)
{
    if (isReservedKey(L, 2)) {
        lua_pushnil(L);
        return 1;
    }
    lua_settop(L, 2);
    lua_pushvalue(L, 2);
    lua_rawget(L, lua_upvalueindex(1));
    // What tolua++ adds to a raw read (module variables) is not there for
    // a class read through a mirror, whose base's entries its metatable
    // would otherwise offer: static entries stay on their own class.
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushvalue(L, lua_upvalueindex(1));
        pushMapped(L, &g_mirrorsKey, -1);
        const bool mirrored = !lua_isnil(L, -1);
        lua_settop(L, 2);
        lua_pushnil(L);
        if (!mirrored) {
            lua_pop(L, 1);
            lua_pushvalue(L, 2);
            lua_gettable(L, lua_upvalueindex(1));
        }
    }
    if (lua_iscfunction(L, -1)) {
        lua_pushvalue(L, 2);
        lua_rawget(L, lua_upvalueindex(3));
        const bool wrapped = lua_rawequal(L, -1, -2) != 0;
        lua_pop(L, 1);
        if (wrapped) {
            lua_pushvalue(L, 2);
            lua_rawget(L, lua_upvalueindex(2));
        }
        return 1;
    }
    replaceByStandIn(L);
    return 1;
}

// __newindex of a stand-in (upvalue: class table): scripts may add entries
// of their own, not touch tolua++'s.
int standInNewIndex(lua_State* L)
{
    if (isReservedKey(L, 2)) {
        return luaL_error(L, "field '%s' of a bound class cannot be changed", lua_tostring(L, 2));
    }
    lua_settop(L, 3);
    // tolua++'s own store runs only for a variable it set up (".set"): for
    // anything else it walks its class chain back into itself when the
    // class has a base, so the field is stored as it would store it.
    lua_pushliteral(L, ".set");
    lua_rawget(L, lua_upvalueindex(1));
    bool variable = false;
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, 2);
        lua_rawget(L, -2);
        variable = !lua_isnil(L, -1);
    }
    lua_settop(L, 3);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    if (variable) {
        lua_settable(L, lua_upvalueindex(1));
    } else {
        lua_rawset(L, lua_upvalueindex(1));
    }
    // Its objects see the new entry at once.
    lua_pushvalue(L, lua_upvalueindex(1));
    pushMapped(L, &g_mirrorsKey, -1);
    if (lua_istable(L, -1) && !lua_isnumber(L, 2)) {
        lua_pushvalue(L, 2);
        lua_pushvalue(L, 2);
        lua_rawget(L, lua_upvalueindex(1));
        replaceByStandIn(L);
        lua_rawset(L, -3);
    }
    return 0;
}

// __call of a stand-in (upvalue: class table): calling the class, as tolua++
// does for ".call".
int standInCall(lua_State* L)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_replace(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// Wraps the class table's C entries that have no wrapper yet (entries added
// by a module registered after the last seal).
void refreshEntries(lua_State* L, int classIndex, int standInIndex)
{
    LuaEngineBindings::pushRegistryTable(L, &g_standInsKey);
    lua_pushvalue(L, standInIndex);
    lua_rawget(L, -2);
    lua_rawgeti(L, -1, 1);
    const int wrappers = lua_gettop(L);
    lua_rawgeti(L, -2, 2);
    const int wrapped = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, classIndex) != 0) {
        if (lua_iscfunction(L, -1) && !isReservedKey(L, -2)) {
            lua_pushvalue(L, -2);
            lua_rawget(L, wrapped);
            const bool current = lua_rawequal(L, -1, -2) != 0;
            lua_pop(L, 1);
            if (!current) {
                lua_pushvalue(L, -2);
                lua_pushvalue(L, -2);
                lua_rawset(L, wrapped);
                lua_pushvalue(L, -2);
                lua_pushvalue(L, -2);
                lua_pushvalue(L, standInIndex);
                lua_pushvalue(L, classIndex);
                lua_pushcclosure(L, forwardEntry, 3);
                lua_rawset(L, wrappers);
            }
        }
        lua_pop(L, 1);
    }
    lua_settop(L, wrappers - 3);
}

// Pushes the stand-in of the bound class table at classIndex, made on first use.
void pushStandIn(lua_State* L, int classIndex)
{
    classIndex = classIndex < 0 ? lua_gettop(L) + classIndex + 1 : classIndex;
    LuaEngineBindings::pushRegistryTable(L, &g_sealedTypesKey);
    lua_pushvalue(L, classIndex);
    lua_rawget(L, -2);
    if (lua_istable(L, -1)) {
        lua_replace(L, -2);
        return;
    }
    lua_pop(L, 1);
    const int sealedTypes = lua_gettop(L);

    lua_newtable(L);
    const int standIn = lua_gettop(L);
    lua_newtable(L);
    const int wrappers = lua_gettop(L);
    lua_newtable(L);
    const int wrapped = lua_gettop(L);

    lua_createtable(L, 0, 4);
    lua_pushvalue(L, classIndex);
    lua_pushvalue(L, wrappers);
    lua_pushvalue(L, wrapped);
    lua_pushcclosure(L, standInIndex, 3);
    lua_setfield(L, -2, "__index");
    lua_pushvalue(L, classIndex);
    lua_pushcclosure(L, standInNewIndex, 1);
    lua_setfield(L, -2, "__newindex");
    lua_pushvalue(L, classIndex);
    lua_pushcclosure(L, standInCall, 1);
    lua_setfield(L, -2, "__call");
    lua_pushboolean(L, 0);
    lua_setfield(L, -2, "__metatable");
    lua_setmetatable(L, standIn);

    LuaEngineBindings::pushRegistryTable(L, &g_standInsKey);
    lua_pushvalue(L, standIn);
    lua_createtable(L, 2, 0);
    lua_pushvalue(L, wrappers);
    lua_rawseti(L, -2, 1);
    lua_pushvalue(L, wrapped);
    lua_rawseti(L, -2, 2);
    lua_rawset(L, -3);
    lua_pop(L, 1);

    lua_pushvalue(L, classIndex);
    lua_pushvalue(L, standIn);
    lua_rawset(L, sealedTypes);

    refreshEntries(L, classIndex, standIn);
    lua_settop(L, standIn);
    lua_replace(L, sealedTypes);
}

// A type whose objects tolua++ reads only from its class tables (no
// variables, no reads or writes by number, in it or a base) is read through
// a plain table: a mirror of its class table without the reserved fields,
// whose own __index is its base's mirror. The interpreter then finds an
// entry without calling any C function. An object given a field of its own
// moves to the type's peered form, whose __index looks at its fields first.
bool readsFromTablesOnly(lua_State* L, int metatable)
{
    const char* const accessors[] = {".get", ".set", ".geti", ".seti"};
    const int top = lua_gettop(L);
    lua_pushvalue(L, metatable);
    bool plain = true;
    while (plain && lua_istable(L, -1)) {
        for (const char* accessor : accessors) {
            lua_pushstring(L, accessor);
            lua_rawget(L, -2);
            plain = plain && lua_isnil(L, -1);
            lua_pop(L, 1);
        }
        if (!lua_getmetatable(L, -1)) {
            break;
        }
        lua_remove(L, -2);
    }
    lua_settop(L, top);
    return plain;
}

// Fills the mirror at mirrorIndex from the class table at classIndex.
void fillMirror(lua_State* L, int classIndex, int mirrorIndex)
{
    lua_pushnil(L);
    while (lua_next(L, mirrorIndex) != 0) {
        lua_pop(L, 1);
        lua_pushvalue(L, -1);
        lua_pushnil(L);
        lua_rawset(L, mirrorIndex);
    }
    lua_pushnil(L);
    while (lua_next(L, classIndex) != 0) {
        // tolua++ reads a numeric text as an index: never an entry.
        if (!isReservedKey(L, -2) && !(lua_type(L, -2) == LUA_TSTRING && lua_isnumber(L, -2))) {
            replaceByStandIn(L);
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, mirrorIndex);
        } else {
            lua_pop(L, 1);
        }
    }
}

// __index of a type's peered form (upvalue: the type's mirror): the
// object's own fields first, then its class's entries, as tolua++ reads.
int peeredIndex(lua_State* L)
{
    if (isReservedKey(L, 2)) {
        lua_pushnil(L);
        return 1;
    }
    lua_settop(L, 2);
    lua_getfenv(L, 1);
    if (!lua_rawequal(L, -1, TOLUA_NOPEER) && lua_istable(L, -1)) {
        lua_pushvalue(L, 2);
        lua_gettable(L, -2);
        if (!lua_isnil(L, -1)) {
            return 1;
        }
    }
    lua_settop(L, 2);
    lua_gettable(L, lua_upvalueindex(1));
    return 1;
}

// The peered form takes the type's own fields (collector, events, ubox)
// but reads through peeredIndex.
void fillPeered(lua_State* L, int metatable, int peered)
{
    lua_pushnil(L);
    while (lua_next(L, metatable) != 0) {
        if (isReservedKey(L, -2)) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, peered);
        } else {
            lua_pop(L, 1);
        }
    }
    lua_pushliteral(L, "__index");
    pushMapped(L, &g_mirrorsKey, metatable);
    lua_pushcclosure(L, peeredIndex, 1);
    lua_rawset(L, peered);
    lua_pushliteral(L, "__newindex");
    pushMapped(L, &g_eventsKey, metatable);
    lua_rawgeti(L, -1, 2);
    lua_remove(L, -2);
    lua_rawset(L, peered);
    if (lua_getmetatable(L, metatable)) {
        lua_setmetatable(L, peered);
    }
}

// Pushes the peered form of the type's metatable at index, made on first
// use: tolua++ takes it for the type (its name, its bases and the type
// itself among its supers, so that a push under the type keeps it).
void pushPeered(lua_State* L, int metatable)
{
    metatable = metatable < 0 ? lua_gettop(L) + metatable + 1 : metatable;
    pushMapped(L, &g_peeredKey, metatable);
    if (lua_istable(L, -1)) {
        return;
    }
    lua_pop(L, 1);
    lua_newtable(L);
    const int peered = lua_gettop(L);
    fillPeered(L, metatable, peered);

    lua_pushvalue(L, peered);
    lua_pushvalue(L, metatable);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_rawset(L, LUA_REGISTRYINDEX);

    lua_pushliteral(L, "tolua_super");
    lua_rawget(L, LUA_REGISTRYINDEX);
    const int supers = lua_gettop(L);
    lua_newtable(L);
    const int own = lua_gettop(L);
    lua_pushvalue(L, metatable);
    lua_rawget(L, supers);
    if (lua_istable(L, -1)) {
        lua_pushnil(L);
        while (lua_next(L, -2) != 0) {
            lua_pushvalue(L, -2);
            lua_insert(L, -2);
            lua_rawset(L, own);
        }
    }
    lua_pop(L, 1);
    lua_pushvalue(L, metatable);
    lua_rawget(L, LUA_REGISTRYINDEX);
    lua_pushboolean(L, 1);
    lua_rawset(L, own);
    lua_pushvalue(L, peered);
    lua_pushvalue(L, own);
    lua_rawset(L, supers);
    lua_settop(L, peered);

    LuaEngineBindings::pushRegistryTable(L, &g_peeredKey);
    lua_pushvalue(L, metatable);
    lua_pushvalue(L, peered);
    lua_rawset(L, -3);
    lua_pop(L, 1);
    LuaEngineBindings::pushRegistryTable(L, &g_plainKey);
    lua_pushvalue(L, peered);
    lua_pushvalue(L, metatable);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// Pushes the table the reader by number of the type at metatable keeps
// things in, made on first use; the same one at every seal.
void pushReaderTable(lua_State* L, int metatable)
{
    pushMapped(L, &g_readerTablesKey, metatable);
    if (lua_istable(L, -1)) {
        return;
    }
    lua_pop(L, 1);
    lua_newtable(L);
    LuaEngineBindings::pushRegistryTable(L, &g_readerTablesKey);
    lua_pushvalue(L, metatable);
    lua_pushvalue(L, -3);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// __newindex of a type read through its mirror (upvalues: tolua++'s
// __newindex, the type's metatable): tolua++ stores the field in the
// object's peer table; the object then moves to the peered form.
int mirroredNewIndex(lua_State* L)
{
    const bool object = lua_type(L, 1) == LUA_TUSERDATA;
    lua_settop(L, 3);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_pushvalue(L, 1);
    lua_pushvalue(L, 2);
    lua_pushvalue(L, 3);
    lua_call(L, 3, 0);
    if (object && lua_getmetatable(L, 1)) {
        const bool plain = lua_rawequal(L, -1, lua_upvalueindex(2)) != 0;
        lua_pop(L, 1);
        lua_getfenv(L, 1);
        const bool peer = !lua_rawequal(L, -1, TOLUA_NOPEER);
        lua_pop(L, 1);
        if (plain && peer) {
            lua_pushvalue(L, lua_upvalueindex(2));
            pushPeered(L, -1);
            lua_setmetatable(L, 1);
            lua_pop(L, 1);
        }
    }
    return 0;
}

// Gives the bound type at metatable its __index and __newindex for this
// seal: the mirror when its objects read from tables only, tolua++'s
// lookup behind the filter otherwise.
void sealType(lua_State* L, int metatable)
{
    pushMapped(L, &g_eventsKey, metatable);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_createtable(L, 2, 0);
        lua_pushliteral(L, "__index");
        lua_rawget(L, metatable);
        lua_rawseti(L, -2, 1);
        lua_pushliteral(L, "__newindex");
        lua_rawget(L, metatable);
        lua_rawseti(L, -2, 2);
        LuaEngineBindings::pushRegistryTable(L, &g_eventsKey);
        lua_pushvalue(L, metatable);
        lua_pushvalue(L, -3);
        lua_rawset(L, -3);
        lua_pop(L, 1);
    }
    const int events = lua_gettop(L);
    lua_rawgeti(L, events, 1);
    const bool toluaIndex = lua_isfunction(L, -1);
    lua_pop(L, 1);
    if (!toluaIndex) {
        lua_pop(L, 1);
        return;
    }
    if (readsFromTablesOnly(L, metatable)) {
        pushMapped(L, &g_mirrorsKey, metatable);
        if (!lua_istable(L, -1)) {
            lua_pop(L, 1);
            lua_newtable(L);
            LuaEngineBindings::pushRegistryTable(L, &g_mirrorsKey);
            lua_pushvalue(L, metatable);
            lua_pushvalue(L, -3);
            lua_rawset(L, -3);
            lua_pop(L, 1);
        }
        fillMirror(L, metatable, lua_gettop(L));
        lua_pushliteral(L, "__index");
        lua_insert(L, -2);
        lua_rawset(L, metatable);
        lua_pushliteral(L, "__newindex");
        lua_rawgeti(L, events, 2);
        lua_pushvalue(L, metatable);
        lua_pushcclosure(L, mirroredNewIndex, 2);
        lua_rawset(L, metatable);
        // Objects that had fields of their own keep reading them.
        pushMapped(L, &g_peeredKey, metatable);
        if (lua_istable(L, -1)) {
            fillPeered(L, metatable, lua_gettop(L));
        }
        lua_pop(L, 1);
    } else {
        LuaEngineBindings::pushRegistryTable(L, &g_mirrorsKey);
        lua_pushvalue(L, metatable);
        lua_pushnil(L);
        lua_rawset(L, -3);
        lua_pop(L, 1);
        lua_pushliteral(L, "__index");
        lua_rawgeti(L, events, 1);
        lua_pushlightuserdata(L, &g_numberReaderKey);
        lua_rawget(L, metatable);
        pushReaderTable(L, metatable);
        lua_pushcclosure(L, filteredIndex, 3);
        lua_rawset(L, metatable);
        lua_pushliteral(L, "__newindex");
        lua_rawgeti(L, events, 2);
        lua_rawset(L, metatable);
    }
    lua_settop(L, events - 1);
}

// Links each mirror to its base type's (a type's metatable's metatable).
void linkMirrors(lua_State* L)
{
    LuaEngineBindings::pushRegistryTable(L, &g_mirrorsKey);
    const int mirrors = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, mirrors) != 0) {
        lua_pushnil(L);
        if (lua_getmetatable(L, -3)) {
            lua_replace(L, -2);
            lua_rawget(L, mirrors);
        }
        if (lua_istable(L, -1)) {
            lua_createtable(L, 0, 1);
            lua_insert(L, -2);
            lua_setfield(L, -2, "__index");
        } else {
            lua_pop(L, 1);
            lua_pushnil(L);
        }
        lua_setmetatable(L, -2);
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

// Every metatable tolua++ made for a type (it maps name -> metatable and
// metatable -> name in the registry) is sealed, again at every seal (a
// module registered since may have added entries).
void sealTypes(lua_State* L)
{
    LuaEngineBindings::pushRegistryTable(L, &g_sealedTypesKey);
    const int sealedTypes = lua_gettop(L);
    lua_pushnil(L);
    while (lua_next(L, LUA_REGISTRYINDEX) != 0) {
        if (lua_type(L, -2) == LUA_TSTRING && lua_istable(L, -1)
            && std::strcmp(lua_tostring(L, -2), "tolua_commonclass") != 0) {
            lua_pushvalue(L, -1);
            lua_rawget(L, LUA_REGISTRYINDEX);
            const bool boundType = lua_rawequal(L, -1, -3) != 0;
            lua_pop(L, 1);
            lua_pushvalue(L, -1);
            lua_rawget(L, sealedTypes);
            const bool sealed = !lua_isnil(L, -1);
            lua_pop(L, 1);
            if (boundType && !sealed) {
                lua_pushvalue(L, -1);
                lua_pushboolean(L, 1);
                lua_rawset(L, sealedTypes);
            }
        }
        lua_pop(L, 1);
    }
    // Once every type is known: a mirror may name another class's stand-in.
    lua_pushnil(L);
    while (lua_next(L, sealedTypes) != 0) {
        lua_pop(L, 1);
        sealType(L, lua_gettop(L));
    }
    linkMirrors(L);
    // Classes sealed before may have gained entries since.
    LuaEngineBindings::pushRegistryTable(L, &g_standInsKey);
    lua_pushnil(L);
    while (lua_next(L, sealedTypes) != 0) {
        if (lua_istable(L, -1)) {
            refreshEntries(L, lua_gettop(L) - 1, lua_gettop(L));
        }
        lua_pop(L, 1);
    }
    lua_settop(L, sealedTypes - 1);
}

bool isStandIn(lua_State* L, int index)
{
    LuaEngineBindings::pushRegistryTable(L, &g_standInsKey);
    lua_pushvalue(L, index);
    lua_rawget(L, -2);
    const bool standIn = !lua_isnil(L, -1);
    lua_pop(L, 2);
    return standIn;
}

// Puts stand-ins in place of the bound class tables found in a module table.
void sealModule(lua_State* L, int moduleIndex, int visited, int depth)
{
    lua_pushnil(L);
    while (lua_next(L, moduleIndex) != 0) {
        if (lua_istable(L, -1)) {
            const int value = lua_gettop(L);
            LuaEngineBindings::pushRegistryTable(L, &g_sealedTypesKey);
            lua_pushvalue(L, value);
            lua_rawget(L, -2);
            const bool boundClass = !lua_isnil(L, -1);
            lua_pop(L, 2);
            if (boundClass) {
                lua_pushvalue(L, -2);
                pushStandIn(L, value);
                lua_rawset(L, moduleIndex);
            } else if (depth < kModuleDepth && !isStandIn(L, value)) {
                lua_pushvalue(L, value);
                lua_rawget(L, visited);
                const bool seen = !lua_isnil(L, -1);
                lua_pop(L, 1);
                if (!seen) {
                    lua_pushvalue(L, value);
                    lua_pushboolean(L, 1);
                    lua_rawset(L, visited);
                    sealModule(L, value, visited, depth + 1);
                }
            }
        }
        lua_pop(L, 1);
    }
}

// getmetatable(value): an object of a bound type gives its class's stand-in
// (nil for a type without one); everything else as usual.
int guardedGetmetatable(lua_State* L)
{
    luaL_checkany(L, 1);
    if (!lua_getmetatable(L, 1)) {
        lua_pushnil(L);
        return 1;
    }
    pushMapped(L, &g_plainKey, -1);
    if (lua_istable(L, -1)) {
        lua_replace(L, -2);
    } else {
        lua_pop(L, 1);
    }
    LuaEngineBindings::pushRegistryTable(L, &g_sealedTypesKey);
    lua_pushvalue(L, -2);
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
        if (!lua_istable(L, -1)) {
            lua_pushnil(L);
        }
        return 1;
    }
    lua_pop(L, 2);
    lua_pushliteral(L, "__metatable");
    lua_rawget(L, -2);
    if (!lua_isnil(L, -1)) {
        return 1;
    }
    lua_pop(L, 1);
    return 1;
}

int sealAll(lua_State* L)
{
    sealTypes(L);
    lua_newtable(L);
    const int visited = lua_gettop(L);
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    lua_pushboolean(L, 1);
    lua_rawset(L, visited);
    sealModule(L, LUA_GLOBALSINDEX, visited, 0);
    lua_pop(L, 1);

    lua_pushnil(L);
    lua_setglobal(L, "tolua");
    lua_pushcfunction(L, guardedGetmetatable);
    lua_setglobal(L, "getmetatable");
    return 0;
}

} // namespace

void LuaBindingSeal::setNumberReader(lua_State* L, const char* type, lua_CFunction reader)
{
    luaL_getmetatable(L, type);
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, &g_numberReaderKey);
        if (reader != nullptr) {
            lua_pushcfunction(L, reader);
        } else {
            lua_pushnil(L);
        }
        lua_rawset(L, -3);
        // A type sealed already reads with the new reader at once.
        lua_pushliteral(L, "__index");
        lua_rawget(L, -2);
        if (lua_tocfunction(L, -1) == filteredIndex) {
            lua_pushlightuserdata(L, &g_numberReaderKey);
            lua_rawget(L, -3);
            lua_setupvalue(L, -2, 2);
        }
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
}

bool LuaBindingSeal::seal(lua_State* L)
{
    if (lua_cpcall(L, sealAll, nullptr) != 0) {
        lua_pop(L, 1);
        return false;
    }
    return true;
}

} // namespace eng
