#pragma once

struct lua_State;

namespace velkaris {

// Who owns the native objects that cross into a battle script state.
//
// The battle's own objects (the manager, cards, skills, statuses, models,
// summaries) are pushed without collection and are never freed by a script.
// A script owns only what it makes: an object from a class's "new" is
// adopted here and may be freed by the script's "delete" (what the script
// leaves is freed when the state closes); one from "new_local", ".call" or a
// copy that an entry hands out belongs to the collector alone. "delete" of
// anything else is refused, so a downloaded script cannot free what native
// code still uses, nor free anything twice.
//
// A part of a script-made object (a status of a summary the script made,
// the summaries of a card it made) keeps that object alive while the script
// holds the part, and the part's userdata is cut off (reads as null, so
// "invalid 'self'") when the script deletes the object.
class BattleScriptObjects {
public:
    // How an adopted object is freed.
    struct Kind {
        void (*destroy)(void* object);
    };
    template <typename T>
    static const Kind* kindOf()
    {
        static const Kind kind{[](void* object) { delete static_cast<T*>(object); }};
        return &kind;
    }

    // The object a script made with "new"; it is on top of the stack.
    static void adopt(lua_State* L, void* object, const Kind* kind);
    // Made by the script (adopted, or registered for collection).
    static bool isScriptMade(lua_State* L, void* object);
    // Pushes a native object under a type the state knows, not collected;
    // null pushes nil. When the value at parentIndex (0: none) is a
    // script-made object, the pushed one is its part.
    static void push(lua_State* L, void* object, const char* type, int parentIndex = 0);
    // For "delete" of the userdata at index: when the script adopted its
    // object, cuts the userdata and its parts off, forgets the object and
    // answers how to free it; null (and nothing changes) otherwise.
    static const Kind* disown(lua_State* L, int index);

private:
    BattleScriptObjects() = delete;
};

} // namespace velkaris
