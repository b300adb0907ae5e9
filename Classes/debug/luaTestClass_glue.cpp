/*
 * Makes sampleClass usable from Lua scripts through tolua++. The open function registers the class
 * and its entries; each entry fetches the C++ object behind the script's handle, raises a Lua
 * error when that fails, and then acts on it. Ownership depends on how the object was made: "new"
 * leaves it to the script until "delete", while "new_local" and calling the class give it to Lua's
 * collector, which ends in collect.
 */
#include "debug/luaTestClass_glue.h"

#include "debug/sampleClass.h"
#include "platform/script/LuaEngineBindings.h"

#include <tolua++.h>

namespace study {

namespace {

// Registration, type checks and the metatable lookup in forgetAddress all go by this one name and
// must agree on it.
const char* const kType = "sampleClass";

// self of the class and the kinds of the arguments after it, or null after
// raising the entry's argument error (or its invalid-self error).
sampleClass* checkedSelf(lua_State* L, int argumentCount, bool numbers, const char* argumentError,
                         const char* selfError)
{
    tolua_Error error;
    bool ok = tolua_isusertype(L, 1, kType, 0, &error) != 0;
    // Arguments start at index 2, after self. For sum, with two numbers, indexes 2 and 3 are
    // checked and index 4 must then be empty.
    for (int index = 2; ok && index < 2 + argumentCount; ++index) {
        ok = numbers ? tolua_isnumber(L, index, 0, &error) != 0 : tolua_isstring(L, index, 0, &error) != 0;
    }
    if (ok) {
        ok = tolua_isnoobj(L, 2 + argumentCount, &error) != 0;
    }
    if (!ok) {
        // tolua_error raises a Lua error and does not come back; the return after it is a
        // formality. A text starting with "#" is completed from the error record, which is why the
        // plain self texts can pass null for it.
        tolua_error(L, argumentError, &error);
        return nullptr;
    }
    auto* self = static_cast<sampleClass*>(tolua_tousertype(L, 1, nullptr));
    // A handle whose object was deleted still has the right type and passes the check above, but
    // reads as null.
    if (self == nullptr) {
        tolua_error(L, selfError, nullptr);
    }
    return self;
}

// tolua++ keeps an object's userdata by its address (in "tolua_ubox") and
// its collector (in "tolua_gc"); once the object is deleted both must forget
// the address, or a later object at the same address would be taken for it.
void forgetAddress(lua_State* L, void* address)
{
    // Needs the class to be registered already, since the metatable is indexed at once.
    luaL_getmetatable(L, kType);
    lua_pushstring(L, "tolua_ubox");
    lua_rawget(L, -2);
    // The box table is looked for in the class's metatable first and in the registry second. Both
    // ways leave two values on the stack, the metatable and the result, which the pop of 2 below
    // removes.
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_pushstring(L, "tolua_ubox");
        lua_rawget(L, LUA_REGISTRYINDEX);
    }
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, address);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 2);
    lua_pushstring(L, "tolua_gc");
    lua_rawget(L, LUA_REGISTRYINDEX);
    // An object made with "new" was never entered here; setting an absent key to nil changes
    // nothing.
    if (lua_istable(L, -1)) {
        lua_pushlightuserdata(L, address);
        lua_pushnil(L);
        lua_rawset(L, -3);
    }
    lua_pop(L, 1);
}

int collect(lua_State* L)
{
    // After "delete" the handle is null, and deleting null does nothing, so an object is not freed
    // twice.
    delete static_cast<sampleClass*>(tolua_tousertype(L, 1, nullptr));
    return 0;
}

int construct(lua_State* L, bool collected)
{
    tolua_Error error;
    // Index 1 is the class table itself, as in sampleClass:new("a"). The name at index 2 may be
    // left out and is then "".
    if (!tolua_isusertable(L, 1, kType, 0, &error) || !tolua_isstring(L, 2, 1, &error)
        || !tolua_isnoobj(L, 3, &error)) {
        tolua_error(L, "#ferror in function 'new'.", &error);
        return 0;
    }
    const char* name = tolua_tostring(L, 2, "");
    // tolua_tostring gives null for a nil argument, which must not reach std::string.
    sampleClass* object = new sampleClass(name != nullptr ? name : "");
    tolua_pushusertype(L, object, kType);
    // Only here do the two kinds of construction part: the collector is told of the object just
    // pushed on top of the stack.
    if (collected) {
        tolua_register_gc(L, lua_gettop(L));
    }
    return 1;
}

int newObject(lua_State* L) { return construct(L, false); }

int newLocalObject(lua_State* L) { return construct(L, true); }

int deleteObject(lua_State* L)
{
    sampleClass* self =
        checkedSelf(L, 0, false, "#ferror in function 'delete'.", "invalid 'self' in function 'delete'");
    if (self == nullptr) {
        return 0;
    }
    // Kept because self is gone after the delete. From then on the address serves only as a table
    // key and is not read through.
    void* address = self;
    delete self;
    // The script's handle now reads as no object: a second delete, a call
    // or the collector meets "invalid 'self'" or nothing, never the freed one.
    *static_cast<void**>(lua_touserdata(L, 1)) = nullptr;
    forgetAddress(L, address);
    return 0;
}

int addName(lua_State* L)
{
    sampleClass* self =
        checkedSelf(L, 1, false, "#ferror in function 'addName'.", "invalid 'self' in function 'addName'");
    if (self == nullptr) {
        return 0;
    }
    const char* name = tolua_tostring(L, 2, "");
    self->addName(name != nullptr ? name : "");
    return 0;
}

int sum(lua_State* L)
{
    sampleClass* self = checkedSelf(L, 2, true, "#ferror in function 'sum'.", "invalid 'self' in function 'sum'");
    if (self == nullptr) {
        return 0;
    }
    // Nothing is returned to the script: after sum(2, 3) it reads the 5 from the variable val.
    self->sum(eng::LuaEngineBindings::numberToInt(tolua_tonumber(L, 2, 0)),
              eng::LuaEngineBindings::numberToInt(tolua_tonumber(L, 3, 0)));
    return 0;
}

// Shared by the getters and setters, which have no argument count to check; the setters test their
// new value at index 2 themselves.
sampleClass* variableSelf(lua_State* L, const char* error)
{
    auto* self = static_cast<sampleClass*>(tolua_tousertype(L, 1, nullptr));
    if (self == nullptr) {
        tolua_error(L, error, nullptr);
    }
    return self;
}

int getClassName(lua_State* L)
{
    sampleClass* self = variableSelf(L, "invalid 'self' in accessing variable 'm_className'");
    if (self == nullptr) {
        return 0;
    }
    // Lua makes its own copy of the text, so a later addName does not alter a value the script
    // already holds.
    tolua_pushstring(L, self->m_className.c_str());
    return 1;
}

int setClassName(lua_State* L)
{
    sampleClass* self = variableSelf(L, "invalid 'self' in accessing variable 'm_className'");
    if (self == nullptr) {
        return 0;
    }
    tolua_Error error;
    // Checked before the assignment, so a wrong type leaves m_className as it was.
    if (!tolua_isstring(L, 2, 0, &error)) {
        tolua_error(L, "#vinvalid type in variable assignment.", &error);
        return 0;
    }
    const char* name = tolua_tostring(L, 2, "");
    self->m_className = name != nullptr ? name : "";
    return 0;
}

int getVal(lua_State* L)
{
    sampleClass* self = variableSelf(L, "invalid 'self' in accessing variable 'val'");
    if (self == nullptr) {
        return 0;
    }
    tolua_pushnumber(L, self->val);
    return 1;
}

int setVal(lua_State* L)
{
    sampleClass* self = variableSelf(L, "invalid 'self' in accessing variable 'val'");
    if (self == nullptr) {
        return 0;
    }
    tolua_Error error;
    if (!tolua_isnumber(L, 2, 0, &error)) {
        tolua_error(L, "#vinvalid type in variable assignment.", &error);
        return 0;
    }
    self->val = eng::LuaEngineBindings::numberToInt(tolua_tonumber(L, 2, 0));
    return 0;
}

} // namespace

int tolua_luaTestClass_glue_open(lua_State* L)
{
    // The order counts: tolua's own tables first, then the type name, then the class that uses it.
    tolua_open(L);
    tolua_usertype(L, kType);
    // A null name stands for the global table, which puts the class at the top level.
    tolua_module(L, nullptr, 0);
    tolua_beginmodule(L, nullptr);
    tolua_cclass(L, kType, kType, "", collect);
    tolua_beginmodule(L, kType);
    tolua_variable(L, "m_className", getClassName, setClassName);
    tolua_variable(L, "val", getVal, setVal);
    tolua_function(L, "new", newObject);
    tolua_function(L, "new_local", newLocalObject);
    // Makes sampleClass("a") the same as new_local: the object is collected with its handle.
    tolua_function(L, ".call", newLocalObject);
    tolua_function(L, "delete", deleteObject);
    tolua_function(L, "addName", addName);
    tolua_function(L, "sum", sum);
    // Closes the class, and the next line the global module; each begin needs its end to keep the
    // stack level.
    tolua_endmodule(L);
    tolua_endmodule(L);
    return 1;
}

int luaopen_luaTestClass_glue(lua_State* L) { return tolua_luaTestClass_glue_open(L); }

} // namespace study
