// The four list types that the bound operations take and give, as global
// classes: lists of squares and numbers, of range texts, of cards and of
// skills. Indexes count from 0 and are checked; a list of cards or skills
// never frees them, and takes only the battle's own (not what a script
// made, which the script may free while the list still points to it).
#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestCardSprite.h"
#include "battle/script/BattleScriptBinding.h"
#include "battle/script/BattleScriptGlue.h"
#include "platform/script/LuaBindingSeal.h"

#include <cstdio>

using B = velkaris::BattleScriptBinding;
using velkaris::BattleScriptObjects;
using velkaris::BattleScriptType;
using velkaris::QuestCardSkillDto;
using velkaris::QuestCardSprite;

namespace {

template <typename E>
struct Element;

template <>
struct Element<int> {
    static bool check(lua_State* L, int i, tolua_Error* e) { return B::isNumber(L, i, e); }
    static int get(lua_State* L, int i) { return eng::LuaEngineBindings::numberToInt(tolua_tonumber(L, i, 0)); }
    static bool isForeign(lua_State*, int) { return false; }
    static void push(lua_State* L, int value, bool) { tolua_pushnumber(L, static_cast<lua_Number>(value)); }
    static void pushRead(lua_State* L, int value, int) { push(L, value, false); }
};

template <>
struct Element<std::string> {
    static bool check(lua_State* L, int i, tolua_Error* e) { return tolua_isstring(L, i, 0, e) != 0; }
    static std::string get(lua_State* L, int i) { return B::toText(L, i); }
    static bool isForeign(lua_State*, int) { return false; }
    static void push(lua_State* L, const std::string& value, bool) { tolua_pushstring(L, value.c_str()); }
    static void pushRead(lua_State* L, const std::string& value, int) { push(L, value, false); }
};

template <typename T, const char* ConstName>
struct PointerElement {
    static bool check(lua_State* L, int i, tolua_Error* e) { return B::isType(L, i, BattleScriptType<T>::name, e); }
    static T* get(lua_State* L, int i) { return static_cast<T*>(tolua_tousertype(L, i, nullptr)); }
    static bool isForeign(lua_State* L, int i) { return BattleScriptObjects::isScriptMade(L, get(L, i)); }
    static void push(lua_State* L, T* value, bool constForm)
    {
        BattleScriptObjects::push(L, value, constForm ? ConstName : BattleScriptType<T>::name);
    }
    // push for a read by number, with the reader's table at kept: the
    // battle's own elements it pushed (unmarked, under exactly the type) are
    // kept there by address and pushed again at once, as an entry's answers
    // are.
    static void pushRead(lua_State* L, T* value, int kept)
    {
        if (value != nullptr) {
            lua_pushlightuserdata(L, value);
            lua_rawget(L, kept);
            const auto* box = static_cast<void* const*>(lua_touserdata(L, -1));
            if (box != nullptr && *box == value) {
                return;
            }
            lua_pop(L, 1);
        }
        push(L, value, false);
        if (value != nullptr && lua_type(L, -1) == LUA_TUSERDATA && !BattleScriptObjects::isMarked(L, -1)
            && eng::LuaEngineBindings::hasLiteralType(L, -1, BattleScriptType<T>::name)) {
            lua_pushlightuserdata(L, value);
            lua_pushvalue(L, -2);
            lua_rawset(L, kept);
        }
    }
};

constexpr char kConstCard[] = "const velkaris::QuestCardSprite";
constexpr char kConstSkill[] = "const velkaris::QuestCardSkillDto";

template <>
struct Element<QuestCardSprite*> : PointerElement<QuestCardSprite, kConstCard> {};
template <>
struct Element<QuestCardSkillDto*> : PointerElement<QuestCardSkillDto, kConstSkill> {};

template <typename E>
struct VectorGlue {
    using List = std::vector<E>;

    static const char* type() { return BattleScriptType<List>::name; }
    // Built once: size() and the reads check against it on every call.
    static const char* constType()
    {
        static const std::string name = std::string("const ") + type();
        return name.c_str();
    }

    static List* self(lua_State* L) { return static_cast<List*>(tolua_tousertype(L, 1, nullptr)); }

    // The list at position 1, in its const form or not: a plain list is
    // also a const one.
    static bool isList(lua_State* L, bool constForm, tolua_Error* error)
    {
        return constForm ? B::isSelfType(L, type(), error) || tolua_isusertype(L, 1, constType(), 0, error) != 0
                         : B::isSelfType(L, type(), error);
    }

    // Every list a script holds is its own and counts against the memory
    // bound: a change counts what it grew by or gave back.
    static void account(lua_State* L, std::size_t before, std::size_t after)
    {
        if (after > before) {
            BattleScriptObjects::charge(L, after - before);
        } else {
            BattleScriptObjects::refund(L, before - after);
        }
    }
    // The memory of one element beyond its slot (a text's characters).
    static std::size_t heldBy(const E& element)
    {
        if constexpr (std::is_same_v<E, std::string>) {
            return element.capacity();
        } else {
            return 0;
        }
    }
    static std::size_t slots(const List& list) { return list.capacity() * sizeof(E); }

    // The index at position 2 when it names an element, else a script error.
    static std::size_t index(lua_State* L, const List& list)
    {
        const int index = eng::LuaEngineBindings::numberToInt(tolua_tonumber(L, 2, 0));
        if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
            char reason[96];
            std::snprintf(reason, sizeof(reason), "index %d is outside the list (size %zu)", index, list.size());
            B::refuse(L, reason);
        }
        return static_cast<std::size_t>(index);
    }

    static int clear(lua_State* L)
    {
        tolua_Error error;
        if (!isList(L, false, &error) || !B::isNoObject(L, 2, &error)) {
            return B::argumentError(L, &error);
        }
        List* list = self(L);
        if (list == nullptr) {
            return B::selfError(L);
        }
        const std::size_t before = BattleScriptObjects::footprint(*list);
        list->clear();
        account(L, before, BattleScriptObjects::footprint(*list));
        return 0;
    }

    static int size(lua_State* L)
    {
        tolua_Error error;
        if (!isList(L, true, &error) || !B::isNoObject(L, 2, &error)) {
            return B::argumentError(L, &error);
        }
        const List* list = self(L);
        if (list == nullptr) {
            return B::selfError(L);
        }
        tolua_pushnumber(L, static_cast<lua_Number>(list->size()));
        return 1;
    }

    // The read of a list known in its const form.
    static int getConst(lua_State* L)
    {
        tolua_Error error;
        if (!isList(L, true, &error) || !B::isNumber(L, 2, &error) || !B::isNoObject(L, 3, &error)) {
            return B::argumentError(L, &error);
        }
        const List* list = self(L);
        if (list == nullptr) {
            return B::selfError(L);
        }
        Element<E>::push(L, (*list)[index(L, *list)], true);
        return 1;
    }

    static int set(lua_State* L)
    {
        tolua_Error error;
        if (!isList(L, false, &error) || !B::isNumber(L, 2, &error) || !Element<E>::check(L, 3, &error)
            || !B::isNoObject(L, 4, &error)) {
            return B::argumentError(L, &error);
        }
        List* list = self(L);
        if (list == nullptr) {
            return B::selfError(L);
        }
        const std::size_t at = index(L, *list);
        if (Element<E>::isForeign(L, 3)) {
            return B::refuse(L, "a list holds only the battle's own objects");
        }
        const std::size_t before = heldBy((*list)[at]);
        (*list)[at] = Element<E>::get(L, 3);
        account(L, before, heldBy((*list)[at]));
        return 0;
    }

    // Registered after getConst under the same name; hands it any call that
    // is not a read of a plain list.
    static int get(lua_State* L)
    {
        tolua_Error error;
        if (!isList(L, false, &error) || !B::isNumber(L, 2, &error) || !B::isNoObject(L, 3, &error)) {
            return getConst(L);
        }
        List* list = self(L);
        if (list == nullptr) {
            return B::selfError(L);
        }
        Element<E>::push(L, (*list)[index(L, *list)], false);
        return 1;
    }

    // The sealed __index's read of a plain list by number (the list at 1,
    // under exactly its type; the number at 2; the reader's table at 3): an
    // element in range is pushed as get pushes it; anything else is left to
    // get and its errors.
    static int readByNumber(lua_State* L)
    {
        const List* list = self(L);
        if (list == nullptr) {
            return 0;
        }
        const int at = eng::LuaEngineBindings::numberToInt(lua_tonumber(L, 2));
        if (at < 0 || static_cast<std::size_t>(at) >= list->size()) {
            return 0;
        }
        Element<E>::pushRead(L, (*list)[static_cast<std::size_t>(at)], 3);
        return 1;
    }

    static int pushBack(lua_State* L)
    {
        tolua_Error error;
        if (!isList(L, false, &error) || !Element<E>::check(L, 2, &error) || !B::isNoObject(L, 3, &error)) {
            return B::argumentError(L, &error);
        }
        List* list = self(L);
        if (list == nullptr) {
            return B::selfError(L);
        }
        if (Element<E>::isForeign(L, 2)) {
            return B::refuse(L, "a list holds only the battle's own objects");
        }
        const std::size_t before = slots(*list);
        list->push_back(Element<E>::get(L, 2));
        account(L, before, slots(*list) + heldBy(list->back()));
        return 0;
    }

    static void registerClass(lua_State* L, const char* name)
    {
        B::beginClass(L, name, type(), B::collect<List>);
        B::entries(L, {
            {"clear", clear},
            {"size", size},
            {".geti", getConst, "operator[]"},
            {".seti", set, "operator&[]"},
            {".geti", get, "operator[]"},
            {"push_back", pushBack},
        });
        B::constructionEntries<List>(L);
        B::endClass(L);
        B::collectListsInPlace<E>(L);
        eng::LuaBindingSeal::setNumberReader(L, type(), readByNumber);
    }
};

} // namespace

int tolua_vector_glue_open(lua_State* L)
{
    B::beginModule(L,
                   {BattleScriptType<std::vector<std::string>>::name, BattleScriptType<std::vector<int>>::name,
                    BattleScriptType<QuestCardSprite>::name, BattleScriptType<std::vector<QuestCardSprite*>>::name,
                    BattleScriptType<QuestCardSkillDto>::name,
                    BattleScriptType<std::vector<QuestCardSkillDto*>>::name},
                   true);
    VectorGlue<int>::registerClass(L, "vector_int_");
    VectorGlue<std::string>::registerClass(L, "vector_string_");
    VectorGlue<QuestCardSprite*>::registerClass(L, "vector_velkaris__QuestCardSprite__");
    VectorGlue<QuestCardSkillDto*>::registerClass(L, "vector_velkaris__QuestCardSkillDto__");
    return B::endModule(L, true);
}

int luaopen_vector_glue(lua_State* L) { return tolua_vector_glue_open(L); }
