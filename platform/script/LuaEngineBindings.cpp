#include "platform/script/LuaEngineBindings.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/nodes/Node.h"

#include <tolua++.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace eng {

namespace {

// Registry keys: the "registered" flag of a state, and the set of objects the
// state holds a reference to.
char g_registeredKey;
char g_retainedKey;
// A bound type's metatable -> tolua++'s table of its userdata by address.
char g_uboxesKey;

enum class Arg { Number, String, Boolean };

// tolua++'s checks of a member entry: self of `type`, the arguments' kinds,
// nothing more. A mismatch raises "#ferror in function '<name>'." (tolua++
// expands it to name the argument), a null self "invalid 'self' in function
// '<name>'". Null only after raising.
template <typename T>
T* checkedSelf(lua_State* L, const char* type, const char* name, std::initializer_list<Arg> args)
{
    tolua_Error error;
    bool ok = tolua_isusertype(L, 1, type, 0, &error) != 0;
    int index = 2;
    for (const Arg arg : args) {
        if (!ok) {
            break;
        }
        switch (arg) {
        case Arg::Number:
            ok = tolua_isnumber(L, index, 0, &error) != 0;
            break;
        case Arg::String:
            ok = tolua_isstring(L, index, 0, &error) != 0;
            break;
        case Arg::Boolean:
            ok = tolua_isboolean(L, index, 0, &error) != 0;
            break;
        }
        ++index;
    }
    if (ok) {
        ok = tolua_isnoobj(L, index, &error) != 0;
    }
    // The message is built off the stack: tolua++ names the type of the
    // value at the failing index, which a pushed message would become.
    char message[96];
    if (!ok) {
        std::snprintf(message, sizeof(message), "#ferror in function '%s'.", name);
        tolua_error(L, message, &error);
        return nullptr;
    }
    T* self = static_cast<T*>(tolua_tousertype(L, 1, nullptr));
    if (self == nullptr) {
        std::snprintf(message, sizeof(message), "invalid 'self' in function '%s'", name);
        tolua_error(L, message, nullptr);
    }
    return self;
}

int refGetReferenceCount(lua_State* L)
{
    Ref* self = checkedSelf<Ref>(L, LuaEngineBindings::kRefType, "getReferenceCount", {});
    if (self == nullptr) {
        return 0;
    }
    tolua_pushnumber(L, self->getReferenceCount());
    return 1;
}

int nodeGetName(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "getName", {});
    if (self == nullptr) {
        return 0;
    }
    tolua_pushstring(L, self->getName().c_str());
    return 1;
}

int nodeSetName(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "setName", {Arg::String});
    if (self == nullptr) {
        return 0;
    }
    const char* name = tolua_tostring(L, 2, nullptr);
    self->setName(name != nullptr ? name : "");
    return 0;
}

int nodeGetTag(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "getTag", {});
    if (self == nullptr) {
        return 0;
    }
    tolua_pushnumber(L, self->getTag());
    return 1;
}

int nodeSetTag(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "setTag", {Arg::Number});
    if (self == nullptr) {
        return 0;
    }
    self->setTag(LuaEngineBindings::numberToInt(tolua_tonumber(L, 2, 0)));
    return 0;
}

int nodeGetLocalZOrder(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "getLocalZOrder", {});
    if (self == nullptr) {
        return 0;
    }
    tolua_pushnumber(L, self->getLocalZOrder());
    return 1;
}

int nodeSetLocalZOrder(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "setLocalZOrder", {Arg::Number});
    if (self == nullptr) {
        return 0;
    }
    self->setLocalZOrder(LuaEngineBindings::numberToInt(tolua_tonumber(L, 2, 0)));
    return 0;
}

int nodeGetPositionX(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "getPositionX", {});
    if (self == nullptr) {
        return 0;
    }
    tolua_pushnumber(L, self->getPositionX());
    return 1;
}

int nodeGetPositionY(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "getPositionY", {});
    if (self == nullptr) {
        return 0;
    }
    tolua_pushnumber(L, self->getPositionY());
    return 1;
}

int nodeSetPosition(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "setPosition", {Arg::Number, Arg::Number});
    if (self == nullptr) {
        return 0;
    }
    self->setPosition(LuaEngineBindings::numberToFloat(tolua_tonumber(L, 2, 0)),
                      LuaEngineBindings::numberToFloat(tolua_tonumber(L, 3, 0)));
    return 0;
}

int nodeIsVisible(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "isVisible", {});
    if (self == nullptr) {
        return 0;
    }
    tolua_pushboolean(L, self->isVisible());
    return 1;
}

int nodeSetVisible(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "setVisible", {Arg::Boolean});
    if (self == nullptr) {
        return 0;
    }
    self->setVisible(tolua_toboolean(L, 2, 0) != 0);
    return 0;
}

int nodeGetChildrenCount(lua_State* L)
{
    Node* self = checkedSelf<Node>(L, LuaEngineBindings::kNodeType, "getChildrenCount", {});
    if (self == nullptr) {
        return 0;
    }
    tolua_pushnumber(L, static_cast<lua_Number>(self->getChildrenCount()));
    return 1;
}

// True (and forgotten) when the state held a reference to the object.
bool dropRetained(lua_State* L, Ref* object)
{
    lua_pushlightuserdata(L, &g_retainedKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        return false;
    }
    lua_pushlightuserdata(L, object);
    lua_rawget(L, -2);
    const bool retained = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    if (retained) {
        lua_pushlightuserdata(L, object);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
    return retained;
}

void markRetained(lua_State* L, Ref* object)
{
    lua_pushlightuserdata(L, &g_retainedKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        lua_newtable(L);
        lua_pushlightuserdata(L, &g_retainedKey);
        lua_pushvalue(L, -2);
        lua_rawset(L, LUA_REGISTRYINDEX);
    }
    lua_pushlightuserdata(L, object);
    lua_pushboolean(L, 1);
    lua_rawset(L, -3);
    lua_pop(L, 1);
}

// The collector of every engine class: gives back the state's reference.
// Engine objects are never deleted by a script state.
int collectRef(lua_State* L)
{
    Ref* object = static_cast<Ref*>(tolua_tousertype(L, 1, nullptr));
    if (object != nullptr && dropRetained(L, object)) {
        object->release();
    }
    return 0;
}

void registerClass(lua_State* L, const char* name, const char* type, const char* base,
                   std::initializer_list<luaL_Reg> entries)
{
    tolua_cclass(L, name, type, base, collectRef);
    tolua_beginmodule(L, name);
    for (const luaL_Reg& entry : entries) {
        tolua_function(L, entry.name, entry.func);
    }
    tolua_endmodule(L);
}

int registerAll(lua_State* L)
{
    lua_pushlightuserdata(L, &g_registeredKey);
    lua_rawget(L, LUA_REGISTRYINDEX);
    const bool registered = lua_toboolean(L, -1) != 0;
    lua_pop(L, 1);
    if (registered) {
        return 0;
    }
    tolua_open(L);
    tolua_usertype(L, LuaEngineBindings::kRefType);
    tolua_usertype(L, LuaEngineBindings::kNodeType);
    tolua_usertype(L, LuaEngineBindings::kLayerType);
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_module(L, "eng", 0);
    tolua_beginmodule(L, "eng");
    registerClass(L, "Ref", LuaEngineBindings::kRefType, "", {
        {"getReferenceCount", refGetReferenceCount},
    });
    registerClass(L, "Node", LuaEngineBindings::kNodeType, LuaEngineBindings::kRefType, {
        {"getName", nodeGetName},
        {"setName", nodeSetName},
        {"getTag", nodeGetTag},
        {"setTag", nodeSetTag},
        {"getLocalZOrder", nodeGetLocalZOrder},
        {"setLocalZOrder", nodeSetLocalZOrder},
        {"getPositionX", nodeGetPositionX},
        {"getPositionY", nodeGetPositionY},
        {"setPosition", nodeSetPosition},
        {"isVisible", nodeIsVisible},
        {"setVisible", nodeSetVisible},
        {"getChildrenCount", nodeGetChildrenCount},
    });
    registerClass(L, "Layer", LuaEngineBindings::kLayerType, LuaEngineBindings::kNodeType, {});
    tolua_endmodule(L);
    tolua_endmodule(L);

    lua_pushlightuserdata(L, &g_registeredKey);
    lua_pushboolean(L, 1);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return 0;
}

} // namespace

bool LuaEngineBindings::registerEngineBindings(lua_State* L)
{
    if (lua_cpcall(L, registerAll, nullptr) != 0) {
        lua_pop(L, 1);
        return false;
    }
    return true;
}

void LuaEngineBindings::pushRegistryTable(lua_State* L, void* key, const char* mode)
{
    lua_pushlightuserdata(L, key);
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) {
        return;
    }
    lua_pop(L, 1);
    lua_newtable(L);
    if (mode != nullptr) {
        lua_createtable(L, 0, 1);
        lua_pushstring(L, mode);
        lua_setfield(L, -2, "__mode");
        lua_setmetatable(L, -2);
    }
    lua_pushlightuserdata(L, key);
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
}

bool LuaEngineBindings::isRegisteredType(lua_State* L, const char* typeName)
{
    // tolua++ maps a type's name to its metatable and back; a table under
    // the name alone is someone else's.
    lua_getfield(L, LUA_REGISTRYINDEX, typeName);
    bool registered = false;
    if (lua_istable(L, -1)) {
        lua_pushvalue(L, -1);
        lua_rawget(L, LUA_REGISTRYINDEX);
        registered = lua_type(L, -1) == LUA_TSTRING && std::strcmp(lua_tostring(L, -1), typeName) == 0;
        lua_pop(L, 1);
    }
    lua_pop(L, 1);
    return registered;
}

void LuaEngineBindings::pushUsertype(lua_State* L, void* object, const char* typeName)
{
    if (object == nullptr) {
        lua_pushnil(L);
        return;
    }
    // The name is looked up once: its metatable, checked as
    // isRegisteredType checks it (the interned names compared by identity).
    const int top = lua_gettop(L);
    lua_pushstring(L, typeName);
    lua_pushvalue(L, top + 1);
    lua_rawget(L, LUA_REGISTRYINDEX);
    bool registered = false;
    if (lua_istable(L, top + 2)) {
        lua_pushvalue(L, top + 2);
        lua_rawget(L, LUA_REGISTRYINDEX);
        registered = lua_rawequal(L, -1, top + 1) != 0;
        lua_pop(L, 1);
    }
    if (!registered) {
        lua_settop(L, top);
        log("Lua: no bound type \"%s\"", typeName);
        lua_pushnil(L);
        return;
    }
    lua_remove(L, top + 1);
    pushUnderMetatable(L, object, typeName, top);
}

namespace {

// Pushes the record of a type found by the address of its name: { its
// metatable, tolua++'s table of its userdata by address }; false when
// tolua++ does not know the type or has not made that table yet.
bool pushLiteralRecord(lua_State* L, const char* literalName)
{
    lua_pushlightuserdata(L, const_cast<char*>(literalName));
    lua_rawget(L, LUA_REGISTRYINDEX);
    if (lua_istable(L, -1)) {
        return true;
    }
    lua_pop(L, 1);
    if (!LuaEngineBindings::isRegisteredType(L, literalName)) {
        return false;
    }
    lua_getfield(L, LUA_REGISTRYINDEX, literalName);
    lua_pushliteral(L, "tolua_ubox");
    lua_rawget(L, -2);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 2);
        return false;
    }
    // A type's metatable and its table of userdata never change in a state.
    lua_createtable(L, 2, 0);
    lua_insert(L, -3);
    lua_rawseti(L, -3, 2);
    lua_rawseti(L, -2, 1);
    lua_pushlightuserdata(L, const_cast<char*>(literalName));
    lua_pushvalue(L, -2);
    lua_rawset(L, LUA_REGISTRYINDEX);
    return true;
}

} // namespace

bool LuaEngineBindings::pushLiteralTypeMetatable(lua_State* L, const char* literalName)
{
    if (pushLiteralRecord(L, literalName)) {
        lua_rawgeti(L, -1, 1);
        lua_remove(L, -2);
        return true;
    }
    if (!isRegisteredType(L, literalName)) {
        return false;
    }
    lua_getfield(L, LUA_REGISTRYINDEX, literalName);
    return true;
}

bool LuaEngineBindings::hasLiteralType(lua_State* L, int index, const char* literalName)
{
    if (lua_type(L, index) != LUA_TUSERDATA || !lua_getmetatable(L, index)) {
        return false;
    }
    if (!pushLiteralTypeMetatable(L, literalName)) {
        lua_pop(L, 1);
        return false;
    }
    const bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same;
}

bool LuaEngineBindings::pushLiteralUsertype(lua_State* L, void* object, const char* literalName)
{
    if (object == nullptr) {
        lua_pushnil(L);
        return false;
    }
    const int top = lua_gettop(L);
    if (pushLiteralRecord(L, literalName)) {
        // The userdata tolua++ holds for the address, when it has exactly
        // this type's metatable, is the answer as it is.
        lua_rawgeti(L, top + 1, 2);
        lua_pushlightuserdata(L, object);
        lua_rawget(L, -2);
        if (lua_isnil(L, -1)) {
            // None yet: a new one, made as tolua++ makes it (no peer table).
            lua_pop(L, 1);
            *static_cast<void**>(lua_newuserdata(L, sizeof(void*))) = object;
            lua_rawgeti(L, top + 1, 1);
            lua_setmetatable(L, -2);
            lua_pushvalue(L, TOLUA_NOPEER);
            lua_setfenv(L, -2);
            lua_pushlightuserdata(L, object);
            lua_pushvalue(L, -2);
            lua_rawset(L, top + 2);
            lua_replace(L, top + 1);
            lua_settop(L, top + 1);
            return true;
        }
        if (lua_getmetatable(L, -1)) {
            lua_rawgeti(L, top + 1, 1);
            const bool same = lua_rawequal(L, -1, -2) != 0 && *static_cast<void**>(lua_touserdata(L, -3)) == object;
            if (same) {
                lua_pop(L, 2);
                lua_replace(L, top + 1);
                lua_settop(L, top + 1);
                return false;
            }
        }
        lua_settop(L, top + 1);
        lua_rawgeti(L, top + 1, 1);
        lua_replace(L, top + 1);
    } else if (!pushLiteralTypeMetatable(L, literalName)) {
        log("Lua: no bound type \"%s\"", literalName);
        lua_pushnil(L);
        return false;
    }
    pushUnderMetatable(L, object, literalName, top);
    return true;
}

void LuaEngineBindings::pushUnderMetatable(lua_State* L, void* object, const char* typeName, int top)
{
    if (pushKnownUserdata(L, object, top + 1)) {
        lua_replace(L, top + 1);
        lua_settop(L, top + 1);
        return;
    }
    lua_settop(L, top);
    tolua_pushusertype(L, object, typeName);
}

bool LuaEngineBindings::pushKnownUserdata(lua_State* L, void* object, int metatable)
{
    const int top = lua_gettop(L);
    pushRegistryTable(L, &g_uboxesKey, "k");
    lua_pushvalue(L, metatable);
    lua_rawget(L, top + 1);
    if (!lua_istable(L, -1)) {
        lua_pop(L, 1);
        // Only a class's own table is kept: the registry's is the fallback
        // of a class not yet given one.
        lua_pushliteral(L, "tolua_ubox");
        lua_rawget(L, metatable);
        if (!lua_istable(L, -1)) {
            lua_settop(L, top);
            return false;
        }
        lua_pushvalue(L, metatable);
        lua_pushvalue(L, -2);
        lua_rawset(L, top + 1);
    }
    const int ubox = lua_gettop(L);
    lua_pushlightuserdata(L, object);
    lua_rawget(L, ubox);
    if (lua_isnil(L, -1)) {
        // None yet: a new one, made as tolua++ makes it (no peer table).
        lua_pop(L, 1);
        *static_cast<void**>(lua_newuserdata(L, sizeof(void*))) = object;
        lua_pushvalue(L, metatable);
        lua_setmetatable(L, -2);
        lua_pushvalue(L, TOLUA_NOPEER);
        lua_setfenv(L, -2);
        lua_pushlightuserdata(L, object);
        lua_pushvalue(L, -2);
        lua_rawset(L, ubox);
    } else {
        // tolua++ answers the one it holds as it is when that has the type's
        // metatable; any other case (a base class's, a cut-off object's) is
        // tolua++'s own push.
        bool known = false;
        if (lua_type(L, -1) == LUA_TUSERDATA && *static_cast<void**>(lua_touserdata(L, -1)) == object
            && lua_getmetatable(L, -1)) {
            known = lua_rawequal(L, -1, metatable) != 0;
            lua_pop(L, 1);
        }
        if (!known) {
            lua_settop(L, top);
            return false;
        }
    }
    lua_replace(L, top + 1);
    lua_settop(L, top + 1);
    return true;
}

void LuaEngineBindings::pushObject(lua_State* L, Ref* object, const char* typeName)
{
    pushUsertype(L, object, typeName);
    if (lua_isnil(L, -1)) {
        return;
    }
    // Only the engine's collector gives the reference back; under another
    // class's collector the object would be deleted by the state.
    lua_getfield(L, LUA_REGISTRYINDEX, typeName);
    lua_pushliteral(L, ".collector");
    lua_rawget(L, -2);
    const bool engineClass = lua_tocfunction(L, -1) == collectRef;
    lua_pop(L, 2);
    if (engineClass && tolua_register_gc(L, lua_gettop(L)) != 0) {
        object->retain();
        markRetained(L, object);
    }
}

int LuaEngineBindings::numberToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= static_cast<double>(INT_MAX)) {
        return INT_MAX;
    }
    if (value <= static_cast<double>(INT_MIN)) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

float LuaEngineBindings::numberToFloat(double value)
{
    if (value > static_cast<double>(FLT_MAX)) {
        return FLT_MAX;
    }
    if (value < -static_cast<double>(FLT_MAX)) {
        return -FLT_MAX;
    }
    return static_cast<float>(value);
}

} // namespace eng
