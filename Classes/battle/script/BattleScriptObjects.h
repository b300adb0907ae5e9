#pragma once

#include "platform/engine/nodes/Node.h"

#include <cstddef>
#include <string>
#include <type_traits>
#include <vector>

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
//
// An engine object of the battle (a card) that reaches a script is kept
// (retained) until the state closes: a script may hold a card past its
// wave's screen. What scripts make counts against the state's memory bound.
class BattleScriptObjects {
public:
    // How a script-made object is freed, and the native memory it holds.
    struct Kind {
        void (*destroy)(void* object);
        std::size_t (*bytes)(const void* object);
    };
    template <typename T>
    static const Kind* kindOf()
    {
        static const Kind kind{[](void* object) { destroyObject(static_cast<T*>(object)); },
                               [](const void* object) { return footprint(*static_cast<const T*>(object)); }};
        return &kind;
    }

    // An engine object is reference-counted, and its actions or schedules
    // may hold it: they stop and it is released, never deleted outright.
    template <typename T>
    static void destroyObject(T* object)
    {
        if constexpr (std::is_base_of_v<eng::Node, T>) {
            object->cleanup();
            object->release();
        } else if constexpr (std::is_base_of_v<eng::Ref, T>) {
            object->release();
        } else {
            delete object;
        }
    }

    // The native memory an object of a script's holds.
    template <typename T>
    static std::size_t footprint(const T& /*object*/)
    {
        return sizeof(T);
    }
    template <typename E>
    static std::size_t footprint(const std::vector<E>& list)
    {
        std::size_t bytes = sizeof(list) + list.capacity() * sizeof(E);
        if constexpr (std::is_same_v<E, std::string>) {
            for (const std::string& text : list) {
                bytes += text.capacity();
            }
        }
        return bytes;
    }

    // Counts bytes against the memory bound; past it, a script error ("not
    // enough memory") and nothing is counted.
    static void charge(lua_State* L, std::size_t bytes);
    static void refund(lua_State* L, std::size_t bytes);
    // Frees a script-made object and gives back what it counted.
    static void destroy(lua_State* L, void* object, const Kind* kind);
    // Retains the battle's engine object until the state closes (once).
    static void keep(lua_State* L, eng::Ref* object);
    // The same for every object of a list.
    template <typename T>
    static void keepAll(lua_State* L, const std::vector<T*>& objects)
    {
        if (objects.empty()) {
            return;
        }
        const int kept = pushKept(L);
        for (T* object : objects) {
            keepIn(L, kept, object);
        }
        popKept(L);
    }

    // The object a script made with "new" (before its userdata is pushed).
    static void adopt(lua_State* L, void* object, const Kind* kind);
    // The userdata at index holds an object the script owns (adopted, or
    // registered for collection): it is given a peer table of its own. A
    // userdata without one is neither script-made nor a part (so push
    // looks no further for the objects it answers); the userdata of a list
    // result is not marked, as no list entry answers parts.
    static void markScriptMade(lua_State* L, int index);
    // Registers the userdata at index for tolua++'s collector, as
    // tolua_register_gc does.
    static void collect(lua_State* L, int index);
    // Made by the script (adopted, or registered for collection).
    static bool isScriptMade(lua_State* L, void* object);
    // Pushes a native object under a type the state knows (its name a
    // text that lives as long as the program: BattleScriptType's), not collected;
    // null pushes nil. When the value at parentIndex (0: none) is a
    // script-made object, the pushed one is its part.
    static void push(lua_State* L, void* object, const char* type, int parentIndex = 0);
    // The object on top of the stack was answered by the object at
    // parentIndex: when that is script-made (or a part), it becomes its
    // part (true).
    static bool anchorPart(lua_State* L, int parentIndex);
    // The userdata at index is marked (markScriptMade, or a peer table of
    // fields the script gave it).
    static bool isMarked(lua_State* L, int index);
    // For "delete" of the userdata at index: when the script adopted its
    // object, cuts the userdata and its parts off, forgets the object and
    // answers how to free it; null (and nothing changes) otherwise.
    static const Kind* disown(lua_State* L, int index);

private:
    BattleScriptObjects() = delete;

    // The table of kept objects, pushed (its index answered), and popped.
    static int pushKept(lua_State* L);
    static void popKept(lua_State* L);
    static void keepIn(lua_State* L, int kept, eng::Ref* object);
};

} // namespace velkaris
