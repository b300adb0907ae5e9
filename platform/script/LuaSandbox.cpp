#include "platform/script/LuaSandbox.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/script/LuaEngineBindings.h"
#include "platform/script/LuaStateLimits.h"

#include <lua.hpp>

#include <cmath>
#include <cstring>
#include <ctime>

namespace eng {

namespace {

// A chunk starting with ESC is bytecode to LuaJIT, which it does not verify:
// loading one can break out of the state.
const char* const kTextChunksOnly = "t";

// The strftime conversions os.date passes on; anything else is refused, as
// an unknown conversion is undefined in C.
const char* const kDateConversions = "aAbBcCdDeFgGhHIjmMnprRStTuUVwWxXyYzZ%";

// Seconds beyond which a time is not turned into a date (far past year 9999,
// still exact in a double and in time_t).
const double kLargestTime = 1e15;

// Registry key of the names tostring gives to tables, functions, threads
// and userdata (weak keys), and the key of their count within it.
char g_namesKey;
const char* const kNameCount = "count";

int returnLoadFailure(lua_State* L)
{
    lua_pushnil(L);
    lua_insert(L, -2);
    return 2;
}

int loadChunk(lua_State* L, const char* text, std::size_t size, const char* chunkName)
{
    const int envIndex = 4;
    if (LuaSandbox::loadText(L, text, size, chunkName) != 0) {
        return returnLoadFailure(L);
    }
    if (!lua_isnoneornil(L, envIndex)) {
        lua_pushvalue(L, envIndex);
        lua_setfenv(L, -2);
    }
    return 1;
}

// load(chunk [, chunkname [, mode [, env]]]): chunk is a string or a function
// giving the text in pieces; only text chunks load.
int baseLoad(lua_State* L)
{
    const char* mode = luaL_optstring(L, 3, "bt");
    if (!lua_isnoneornil(L, 4)) {
        luaL_checktype(L, 4, LUA_TTABLE);
    }
    if (std::strchr(mode, 't') == nullptr) {
        lua_pushnil(L);
        lua_pushliteral(L, "attempt to load chunk with wrong mode");
        return 2;
    }
    if (lua_type(L, 1) == LUA_TSTRING) {
        std::size_t size = 0;
        const char* text = lua_tolstring(L, 1, &size);
        return loadChunk(L, text, size, luaL_optstring(L, 2, text));
    }
    luaL_checktype(L, 1, LUA_TFUNCTION);
    // A reader may call load again: each level is a C frame.
    const LuaStateLimits::Nesting nesting(L);
    const char* chunkName = luaL_optstring(L, 2, "=(load)");
    lua_settop(L, 4);
    // The pieces are joined first, so that the whole text is checked at once.
    lua_pushliteral(L, "");
    for (;;) {
        lua_pushvalue(L, 1);
        lua_call(L, 0, 1);
        if (lua_isnil(L, -1) || (lua_isstring(L, -1) && lua_objlen(L, -1) == 0)) {
            lua_pop(L, 1);
            break;
        }
        if (!lua_isstring(L, -1)) {
            lua_pushnil(L);
            lua_pushliteral(L, "reader function must return a string");
            return 2;
        }
        lua_concat(L, 2);
    }
    std::size_t size = 0;
    const char* text = lua_tolstring(L, -1, &size);
    return loadChunk(L, text, size, chunkName);
}

// loadstring(text [, chunkname])
int baseLoadstring(lua_State* L)
{
    std::size_t size = 0;
    const char* text = luaL_checklstring(L, 1, &size);
    const char* chunkName = luaL_optstring(L, 2, text);
    lua_settop(L, 2);
    return loadChunk(L, text, size, chunkName);
}

// print(...): one line in the engine log, the values separated by tabs.
int basePrint(lua_State* L)
{
    const LuaStateLimits::Nesting nesting(L);
    const int count = lua_gettop(L);
    lua_getglobal(L, "tostring");
    lua_pushliteral(L, "");
    for (int i = 1; i <= count; ++i) {
        lua_pushvalue(L, count + 1);
        lua_pushvalue(L, i);
        lua_call(L, 1, 1);
        if (!lua_isstring(L, -1)) {
            return luaL_error(L, "'tostring' must return a string to 'print'");
        }
        if (i > 1) {
            lua_pushliteral(L, "\t");
            lua_insert(L, -2);
            lua_concat(L, 3);
        } else {
            lua_concat(L, 2);
        }
    }
    log("%s", lua_tostring(L, -1));
    return 0;
}

// The name of a table, function, thread or userdata: its type and a number
// of its own, the same for the same object, so that a script never sees a
// native address (which would help aim at memory).
void pushObjectName(lua_State* L, int index)
{
    LuaEngineBindings::pushRegistryTable(L, &g_namesKey, "k");
    const int names = lua_gettop(L);
    lua_pushvalue(L, index);
    lua_rawget(L, names);
    if (lua_isnil(L, -1)) {
        lua_pop(L, 1);
        lua_getfield(L, names, kNameCount);
        const lua_Number number = lua_tonumber(L, -1) + 1;
        lua_pop(L, 1);
        lua_pushnumber(L, number);
        lua_setfield(L, names, kNameCount);
        lua_pushfstring(L, "%s: %d", luaL_typename(L, index), static_cast<int>(number));
        lua_pushvalue(L, index);
        lua_pushvalue(L, -2);
        lua_rawset(L, names);
    }
    lua_replace(L, names);
}

// The text of the value at index as tostring gives it, pushed.
void pushText(lua_State* L, int index)
{
    index = index < 0 ? lua_gettop(L) + index + 1 : index;
    if (luaL_getmetafield(L, index, "__tostring")) {
        const LuaStateLimits::Nesting nesting(L);
        lua_pushvalue(L, index);
        lua_call(L, 1, 1);
        return;
    }
    switch (lua_type(L, index)) {
    case LUA_TNUMBER:
    case LUA_TSTRING:
        lua_pushvalue(L, index);
        lua_tostring(L, -1);
        break;
    case LUA_TBOOLEAN:
        lua_pushstring(L, lua_toboolean(L, index) ? "true" : "false");
        break;
    case LUA_TNIL:
        lua_pushliteral(L, "nil");
        break;
    default:
        pushObjectName(L, index);
        break;
    }
}

// tostring(value)
int baseTostring(lua_State* L)
{
    luaL_checkany(L, 1);
    pushText(L, 1);
    return 1;
}

// string.format (upvalue: LuaJIT's own): "%p" is refused and a "%s" of a
// value that is no text goes through tostring above, since LuaJIT's own
// formatting of both shows the object's address.
int stringFormat(lua_State* L)
{
    std::size_t size = 0;
    const char* format = luaL_checklstring(L, 1, &size);
    const char* const end = format + size;
    int argument = 1;
    for (const char* at = format; at < end; ++at) {
        if (*at != '%') {
            continue;
        }
        if (++at < end && *at == '%') {
            continue;
        }
        while (at < end && std::strchr("-+ #0123456789.", *at) != nullptr) {
            ++at;
        }
        if (at == end) {
            break;
        }
        ++argument;
        if (*at == 'p') {
            return luaL_error(L, "invalid option '%%p' to 'format'");
        }
        const int type = lua_type(L, argument);
        if (*at == 's' && type != LUA_TSTRING && type != LUA_TNUMBER && type != LUA_TNONE) {
            pushText(L, argument);
            if (!lua_isstring(L, -1)) {
                return luaL_error(L, "'tostring' must return a string to 'format'");
            }
            lua_replace(L, argument);
        }
    }
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    return 1;
}

// coroutine.wrap (upvalue: LuaJIT's own): each resume of the coroutine it
// makes is a C frame, so the function it gives is guarded like resume.
int coroutineWrap(lua_State* L)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    lua_pushcclosure(L, LuaStateLimits::callGuarded, 1);
    return 1;
}

// Library functions whose work runs in C, out of the count hook's sight:
// each counts an estimate of it against the call's budget before it runs
// (LuaStateLimits::spend), then calls the function it replaces (upvalue 1),
// as one level of callback nesting where that function may call back. The
// estimates are in instructions: a text scanned, 4 bytes each; a sort, 4
// per comparison; a list shifted, 1 per element; a collection, 4 bytes of
// the state's memory each. A pattern that backtracks for long is seen only
// by the processor time budget, once it is done (the matcher is LuaJIT's).
long long textCost(lua_State* L)
{
    std::size_t size = 0;
    luaL_checklstring(L, 1, &size);
    return static_cast<long long>(size / 4);
}

int callCharged(lua_State* L)
{
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

// string.rep(text, count [, separator]): the text it makes, 8 bytes an
// instruction (LuaJIT builds it in a buffer of its own, which the state's
// allocator does not see again once it is large enough).
int stringRep(lua_State* L)
{
    std::size_t size = 0;
    std::size_t separator = 0;
    luaL_checklstring(L, 1, &size);
    luaL_optlstring(L, 3, "", &separator);
    const double count = luaL_checknumber(L, 2);
    if (count > 0) {
        const double bytes = static_cast<double>(size + separator) * count;
        LuaStateLimits::spend(L, bytes > 1e15 ? static_cast<long long>(1e15) : static_cast<long long>(bytes / LuaStateLimits::kBytesPerInstruction));
    }
    return callCharged(L);
}

// string.find, string.match, string.gmatch
int stringScan(lua_State* L)
{
    LuaStateLimits::spend(L, textCost(L));
    return callCharged(L);
}

int stringGsub(lua_State* L)
{
    LuaStateLimits::spend(L, textCost(L));
    return LuaStateLimits::callGuarded(L);
}

int tableSort(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    const double count = static_cast<double>(lua_objlen(L, 1));
    if (count > 1) {
        LuaStateLimits::spend(L, static_cast<long long>(4 * count * std::log2(count)));
    }
    return LuaStateLimits::callGuarded(L);
}

// table.insert(list, position, value) shifts the elements after position.
int tableInsert(lua_State* L)
{
    if (lua_gettop(L) >= 3 && lua_istable(L, 1)) {
        LuaStateLimits::spend(L, static_cast<long long>(lua_objlen(L, 1)));
    }
    return callCharged(L);
}

// collectgarbage(): a whole collection (or a step, which may finish one)
// goes through the state's memory.
int baseCollectgarbage(lua_State* L)
{
    const char* option = luaL_optstring(L, 1, "collect");
    const LuaStateLimits* limits = LuaStateLimits::of(L);
    if (limits != nullptr && (std::strcmp(option, "collect") == 0 || std::strcmp(option, "step") == 0)) {
        LuaStateLimits::spend(L, static_cast<long long>(limits->getMemoryInUse() / 4));
    }
    return callCharged(L);
}

// Replaces table[name] by a closure of wrapper whose upvalue is the
// function it replaces.
void wrapField(lua_State* L, const char* table, const char* name, lua_CFunction wrapper)
{
    lua_getglobal(L, table);
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, wrapper, 1);
    lua_setfield(L, -2, name);
    lua_pop(L, 1);
}

int clampField(lua_Number value)
{
    // Far enough for any date, and no overflow when the month and year are
    // shifted to struct tm's origin.
    const int limit = 1 << 30;
    if (std::isnan(value)) {
        return 0;
    }
    if (value < -limit) {
        return -limit;
    }
    if (value > limit) {
        return limit;
    }
    return static_cast<int>(value);
}

int dateField(lua_State* L, const char* key, int fallback, bool required)
{
    lua_getfield(L, 1, key);
    int value = fallback;
    if (lua_isnumber(L, -1)) {
        value = clampField(lua_tonumber(L, -1));
    } else if (required) {
        return luaL_error(L, "field '%s' missing in date table", key);
    }
    lua_pop(L, 1);
    return value;
}

// os.time([table]): the virtual clock's epoch seconds; a date table is read
// as UTC (the stand-in has no time zone).
int osTime(lua_State* L)
{
    if (lua_isnoneornil(L, 1)) {
        lua_pushnumber(L, static_cast<lua_Number>(Clock::getInstance()->epochSeconds()));
        return 1;
    }
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 1);
    std::tm parts{};
    parts.tm_sec = dateField(L, "sec", 0, false);
    parts.tm_min = dateField(L, "min", 0, false);
    parts.tm_hour = dateField(L, "hour", 12, false);
    parts.tm_mday = dateField(L, "day", 0, true);
    parts.tm_mon = dateField(L, "month", 0, true) - 1;
    parts.tm_year = dateField(L, "year", 0, true) - 1900;
    const std::time_t seconds = timegm(&parts);
    if (seconds == static_cast<std::time_t>(-1)) {
        lua_pushnil(L);
    } else {
        lua_pushnumber(L, static_cast<lua_Number>(seconds));
    }
    return 1;
}

// os.clock(): virtual seconds since the clock started (no processor time, so
// that a run repeats).
int osClock(lua_State* L)
{
    lua_pushnumber(L, Clock::getInstance()->now());
    return 1;
}

void setDateField(lua_State* L, const char* key, int value)
{
    lua_pushinteger(L, value);
    lua_setfield(L, -2, key);
}

// os.date([format [, time]]): always UTC, with or without the leading "!";
// the time defaults to the virtual clock's.
int osDate(lua_State* L)
{
    const char* format = luaL_optstring(L, 1, "%c");
    std::time_t seconds = static_cast<std::time_t>(Clock::getInstance()->epochSeconds());
    if (!lua_isnoneornil(L, 2)) {
        const lua_Number value = luaL_checknumber(L, 2);
        if (!(value >= -kLargestTime && value <= kLargestTime)) {
            lua_pushnil(L);
            return 1;
        }
        seconds = static_cast<std::time_t>(value);
    }
    if (*format == '!') {
        ++format;
    }
    std::tm parts{};
    if (gmtime_r(&seconds, &parts) == nullptr) {
        lua_pushnil(L);
        return 1;
    }
    if (std::strcmp(format, "*t") == 0) {
        lua_createtable(L, 0, 9);
        setDateField(L, "sec", parts.tm_sec);
        setDateField(L, "min", parts.tm_min);
        setDateField(L, "hour", parts.tm_hour);
        setDateField(L, "day", parts.tm_mday);
        setDateField(L, "month", parts.tm_mon + 1);
        setDateField(L, "year", parts.tm_year + 1900);
        setDateField(L, "wday", parts.tm_wday + 1);
        setDateField(L, "yday", parts.tm_yday + 1);
        lua_pushboolean(L, 0);
        lua_setfield(L, -2, "isdst");
        return 1;
    }
    luaL_Buffer text;
    luaL_buffinit(L, &text);
    for (const char* at = format; *at != '\0'; ++at) {
        if (*at != '%') {
            luaL_addchar(&text, *at);
            continue;
        }
        ++at;
        if (*at == '\0' || std::strchr(kDateConversions, *at) == nullptr) {
            return luaL_error(L, "invalid conversion specifier '%%%c'", *at == '\0' ? ' ' : *at);
        }
        const char conversion[3] = {'%', *at, '\0'};
        char piece[128];
        const std::size_t length = std::strftime(piece, sizeof(piece), conversion, &parts);
        luaL_addlstring(&text, piece, length);
    }
    luaL_pushresult(&text);
    return 1;
}

int openAll(lua_State* L)
{
    const struct {
        const char* name;
        lua_CFunction open;
    } libraries[] = {
        {"", luaopen_base},
        {LUA_TABLIBNAME, luaopen_table},
        {LUA_STRLIBNAME, luaopen_string},
        {LUA_MATHLIBNAME, luaopen_math},
        {LUA_BITLIBNAME, luaopen_bit},
    };
    for (const auto& library : libraries) {
        lua_pushcfunction(L, library.open);
        lua_pushstring(L, library.name);
        lua_call(L, 1, 0);
    }
    // Files are reached only through the engine, never from a script.
    lua_pushnil(L);
    lua_setglobal(L, "dofile");
    lua_pushnil(L);
    lua_setglobal(L, "loadfile");
    lua_register(L, "load", baseLoad);
    lua_register(L, "loadstring", baseLoadstring);
    lua_register(L, "print", basePrint);
    lua_register(L, "tostring", baseTostring);
    // A finalizer could run at any collection, or when the state closes
    // after what it reaches was freed; no rule needs one.
    lua_pushnil(L);
    lua_setglobal(L, "newproxy");
    // The C functions that call back into Lua (each a C frame per level) and
    // those whose work the count hook does not see.
    wrapField(L, LUA_STRLIBNAME, "gsub", stringGsub);
    wrapField(L, LUA_TABLIBNAME, "sort", tableSort);
    wrapField(L, LUA_STRLIBNAME, "rep", stringRep);
    wrapField(L, LUA_STRLIBNAME, "find", stringScan);
    wrapField(L, LUA_STRLIBNAME, "match", stringScan);
    wrapField(L, LUA_STRLIBNAME, "gmatch", stringScan);
    wrapField(L, LUA_TABLIBNAME, "insert", tableInsert);
    lua_getglobal(L, "collectgarbage");
    lua_pushcclosure(L, baseCollectgarbage, 1);
    lua_setglobal(L, "collectgarbage");
    wrapField(L, LUA_COLIBNAME, "resume", LuaStateLimits::callGuarded);
    wrapField(L, LUA_COLIBNAME, "wrap", coroutineWrap);
    wrapField(L, LUA_STRLIBNAME, "format", stringFormat);

    lua_createtable(L, 0, 3);
    lua_pushcfunction(L, osTime);
    lua_setfield(L, -2, "time");
    lua_pushcfunction(L, osClock);
    lua_setfield(L, -2, "clock");
    lua_pushcfunction(L, osDate);
    lua_setfield(L, -2, "date");
    lua_setglobal(L, "os");
    return 0;
}

} // namespace

bool LuaSandbox::openLibraries(lua_State* L)
{
    if (lua_cpcall(L, openAll, nullptr) != 0) {
        lua_pop(L, 1);
        return false;
    }
    return true;
}

int LuaSandbox::loadText(lua_State* L, const char* chunk, std::size_t size, const char* chunkName)
{
    return luaL_loadbufferx(L, chunk, size, chunkName, kTextChunksOnly);
}

} // namespace eng
