#include "platform/script/LuaSandbox.h"

#include "platform/engine/base/Logging.h"
#include "platform/engine/scheduling/Clock.h"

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
