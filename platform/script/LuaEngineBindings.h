#pragma once

struct lua_State;

namespace eng {

class Ref;

// The engine's own classes as the scripts see them, bound through tolua++:
// the module table `eng` holds the classes `Ref`, `Node` (base Ref) and
// `Layer` (base Node), under the type names below. Engine objects cross as
// their class pointer (single inheritance: a Layer*, its Node* and its Ref*
// are one address).
class LuaEngineBindings {
public:
    static constexpr const char* kRefType = "eng::Ref";
    static constexpr const char* kNodeType = "eng::Node";
    static constexpr const char* kLayerType = "eng::Layer";

    // Registers the classes into the state (tolua_open included). Once per
    // state: later calls do nothing. False when the state ran out of memory.
    static bool registerEngineBindings(lua_State* L);

    // True when tolua++ knows the type name in this state. Pushing under any
    // other name crashes the tolua++ runtime.
    static bool isRegisteredType(lua_State* L, const char* typeName);

    // Pushes an engine object under a registered type name. The state keeps a
    // reference to it until the scripts let go of it (it is collected) or the
    // state is closed, so a script never holds a freed object. Null, or an
    // unknown type name (logged), pushes nil.
    static void pushObject(lua_State* L, Ref* object, const char* typeName);

    // Pushes any native pointer under a registered type name, not owned by
    // the state. Null, or an unknown type name (logged), pushes nil.
    static void pushUsertype(lua_State* L, void* object, const char* typeName);

    // The fast forms, for a type name that lives as long as the program (a
    // string literal): after the first look-up by name, the type's metatable
    // is found by the address of the text, with no string made.
    // Pushes the type's metatable; false (nothing pushed) for a name tolua++
    // does not know.
    static bool pushLiteralTypeMetatable(lua_State* L, const char* literalName);
    // True when the value at index is a userdata under exactly that type's
    // metatable. False says nothing more: tolua++'s own check decides (a
    // derived or const type, a table, and the error it raises).
    static bool hasLiteralType(lua_State* L, int index, const char* literalName);
    // pushUsertype under a literal name. True unless it answered a userdata
    // the state already held under exactly that type (a new one, or one
    // given a more specific type).
    static bool pushLiteralUsertype(lua_State* L, void* object, const char* literalName);

    // Pushes the registry's table under the address key, made on first use
    // (with weak keys or values when mode is "k", "v" or "kv").
    static void pushRegistryTable(lua_State* L, void* key, const char* mode = nullptr);

    // A script number for an int parameter: truncated toward zero, saturated
    // at the int range, NaN as 0.
    static int numberToInt(double value);
    // For a float parameter: saturated at the float range (NaN stays NaN).
    static float numberToFloat(double value);

private:
    LuaEngineBindings() = delete;
    // Pushes the object's userdata under the type's metatable (at the
    // index) as tolua++ would: the one it holds when that has the type's
    // metatable, a new one when it holds none; false (nothing pushed) for
    // any other case, which tolua++'s own push handles.
    static bool pushKnownUserdata(lua_State* L, void* object, int metatable);
    // The push after the type's metatable was found (at top + 1).
    static void pushUnderMetatable(lua_State* L, void* object, const char* typeName, int top);
};

} // namespace eng
