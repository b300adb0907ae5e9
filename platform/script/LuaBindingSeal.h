#pragma once

struct lua_State;
typedef int (*lua_CFunction)(lua_State* L);

namespace eng {

// Hides tolua++'s machinery from the scripts of a state. tolua++ makes each
// bound class table the metatable of its objects, so a script could reach
// "__gc", ".collector" and "tolua_ubox" through a class table or an object
// and free, retype or forge native objects. After seal():
// - the class tables that modules put into the global table (or into module
//   tables below it) are replaced by empty stand-ins that look the class's
//   entries up, forward calls with the real class table, and refuse to change
//   the reserved fields;
// - reading a reserved field ("__…", ".…", "tolua_…") through an object of
//   a bound type gives nil; objects of a type read from class tables only
//   find its entries in a plain copy of the class table (an object given
//   fields of its own moves to a form of its type that reads them first);
// - getmetatable() gives an object's class stand-in, never the real table;
// - tolua++'s own "tolua" table (cast, takeownership, …) is gone.
// Entries, constants, ".call", collectors and garbage collection work as
// before. Iterating a class table from a script finds nothing.
class LuaBindingSeal {
public:
    // Seals every tolua++ type registered so far. Call it after registering
    // the binding modules and before any script runs; a module registered
    // later needs another seal() (it is safe to call repeatedly). False when
    // the state ran out of memory.
    static bool seal(lua_State* L);

    // A read by number of the type's objects (a list's [i]) that the sealed
    // __index serves without tolua++'s lookup: reader is called as a plain
    // C function (no upvalues of its own) with the object, the number and a
    // table of the type's own on the stack (the reader may keep what it
    // likes there, for as long as the state lives), for an object under
    // exactly the type's metatable with no fields of its own. It pushes the value and answers 1, or answers 0
    // and the read takes tolua++'s way (its checks and error texts). Null
    // takes the reader out. Nothing happens for a name tolua++ does not know.
    static void setNumberReader(lua_State* L, const char* type, lua_CFunction reader);

private:
    LuaBindingSeal() = delete;
};

} // namespace eng
