/*
 * Bounds the memory, instructions, processor time and callback depth of a Lua state through its
 * allocator and a count hook. The allocator's opaque pointer is the limits object, so the static
 * functions find their counters from a bare lua_State by way of of(). beginCall zeroes the budget
 * and arms the hook, and endCall disarms it. In between, the hook, allocate and spend all add to
 * the same m_ticks, and m_stopped marks the call as over. Memory counted by charge shares m_inUse
 * with the state's own heap.
 */
#include "platform/script/LuaStateLimits.h"

#include <lua.hpp>

#include <cstdlib>
#include <ctime>

namespace eng {

namespace {

// Instructions between two looks at the budget; a few long texts joined
// between two looks take milliseconds.
const int kHookInterval = 1000;

// The processor time of this thread, in seconds.
double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

lua_State* LuaStateLimits::newState()
{
    m_state = lua_newstate(allocate, this);
    return m_state;
}

LuaStateLimits* LuaStateLimits::of(lua_State* L)
{
    // The allocator's address serves as the mark of a state made by newState; with any other
    // allocator the opaque pointer is of an unknown type and must not be cast.
    void* limits = nullptr;
    return lua_getallocf(L, &limits) == allocate ? static_cast<LuaStateLimits*>(limits) : nullptr;
}

void* LuaStateLimits::allocate(void* opaque, void* block, std::size_t oldSize, std::size_t newSize)
{
    auto* limits = static_cast<LuaStateLimits*>(opaque);
    const std::size_t held = block != nullptr ? oldSize : 0;
    if (newSize == 0) {
        std::free(block);
        limits->m_inUse -= held;
        return nullptr;
    }
    // With 60 MiB in use during a call, growing a 2 MiB block to 5 MiB gives 60 - 2 + 5 = 63 and
    // passes; growing it to 8 MiB gives 66 and is refused, leaving the old block valid. Shrinking
    // is never refused.
    const std::size_t bound = limits->m_calls > 0 ? kMemoryBound : kMemoryBound + kNativeReserve;
    if (newSize > held && limits->m_inUse - held + newSize > bound) {
        return nullptr;
    }
    if (limits->m_calls > 0 && newSize > held && !limits->m_stopped) {
        // Filling memory is work the hook does not count: past the budget,
        // the next instruction stops the call.
        limits->m_ticks += static_cast<long long>((newSize - held) / kBytesPerInstruction);
        // An allocator can only answer with a pointer or null, so the error is left to onCount,
        // which the hook now reaches after one instruction.
        if (limits->m_ticks > kInstructionBudget && limits->m_state != nullptr) {
            lua_sethook(limits->m_state, onCount, LUA_MASKCOUNT, 1);
        }
    }
    void* grown = std::realloc(block, newSize);
    // When realloc fails the old block is still held, so the counters stay as they were.
    if (grown != nullptr) {
        limits->m_inUse = limits->m_inUse - held + newSize;
        if (limits->m_inUse > limits->m_peak) {
            limits->m_peak = limits->m_inUse;
        }
    }
    return grown;
}

// Past the budget every later instruction raises again, so that a script
// catching the error with pcall cannot go on.
void LuaStateLimits::onCount(lua_State* L, lua_Debug* /*debug*/)
{
    LuaStateLimits* limits = of(L);
    if (limits == nullptr || limits->m_calls == 0) {
        return;
    }
    if (!limits->m_stopped) {
        limits->m_ticks += kHookInterval;
        // On instructions alone, 20,000 looks of 1,000 reach exactly 20,000,000 and still pass;
        // the next look stops the call. The clock counts this thread's processor time, so time
        // spent waiting is not charged.
        if (limits->m_ticks <= kInstructionBudget && processorSeconds() - limits->m_startedAt <= kTimeBudget) {
            return;
        }
        limits->m_stopped = true;
        lua_sethook(L, onCount, LUA_MASKCOUNT, 1);
    }
    lua_pushstring(L, kRanTooLong);
    lua_error(L);
}

void LuaStateLimits::spend(lua_State* L, long long instructions)
{
    LuaStateLimits* limits = of(L);
    if (limits == nullptr || limits->m_calls == 0) {
        return;
    }
    limits->m_ticks += instructions;
    if (limits->m_ticks > kInstructionBudget && !limits->m_stopped) {
        limits->m_stopped = true;
        lua_sethook(L, onCount, LUA_MASKCOUNT, 1);
    }
    // Unlike allocate, this raises at once, and raises again on each later use in a stopped call,
    // however small the amount. lua_error does not return.
    if (limits->m_stopped) {
        lua_pushstring(L, kRanTooLong);
        lua_error(L);
    }
}

void LuaStateLimits::beginCall(lua_State* L)
{
    LuaStateLimits* limits = of(L);
    // Only the step from 0 to 1 resets the counters; a nested call just raises m_calls, so it
    // cannot win a fresh budget.
    if (limits == nullptr || limits->m_calls++ > 0) {
        return;
    }
    limits->m_ticks = 0;
    limits->m_startedAt = processorSeconds();
    limits->m_stopped = false;
    limits->m_depth = 0;
    lua_sethook(L, onCount, LUA_MASKCOUNT, kHookInterval);
}

bool LuaStateLimits::endCall(lua_State* L)
{
    LuaStateLimits* limits = of(L);
    // The zero test comes before the decrement, so an unmatched endCall cannot take m_calls below
    // zero. m_stopped is kept until the next outermost beginCall.
    if (limits == nullptr || limits->m_calls == 0 || --limits->m_calls > 0) {
        return limits != nullptr && limits->m_stopped;
    }
    lua_sethook(L, nullptr, 0, 0);
    return limits->m_stopped;
}

bool LuaStateLimits::charge(lua_State* L, std::size_t bytes)
{
    LuaStateLimits* limits = of(L);
    if (limits == nullptr) {
        return true;
    }
    // Testing bytes alone first keeps a huge size from wrapping the sum around to a small number.
    // Landing exactly on the bound is allowed.
    if (bytes > kMemoryBound || limits->m_inUse + bytes > kMemoryBound) {
        return false;
    }
    limits->m_inUse += bytes;
    if (limits->m_inUse > limits->m_peak) {
        limits->m_peak = limits->m_inUse;
    }
    return true;
}

void LuaStateLimits::refund(lua_State* L, std::size_t bytes)
{
    LuaStateLimits* limits = of(L);
    if (limits != nullptr) {
        // Clamped at zero, because the unsigned counter would otherwise wrap and every later
        // allocation would look past the bound.
        limits->m_inUse -= bytes < limits->m_inUse ? bytes : limits->m_inUse;
    }
}

LuaStateLimits::Nesting::Nesting(lua_State* L) : m_limits(of(L))
{
    if (m_limits == nullptr) {
        return;
    }
    // Tested before the increment, so a refused level leaves m_depth unchanged: at depth 32 the
    // 33rd level raises.
    if (m_limits->m_depth >= kCallbackDepth) {
        m_limits = nullptr;
        luaL_error(L, "%s", kTooDeep);
        return;
    }
    ++m_limits->m_depth;
}

LuaStateLimits::Nesting::~Nesting()
{
    if (m_limits != nullptr) {
        --m_limits->m_depth;
    }
}

int LuaStateLimits::callGuarded(lua_State* L)
{
    const Nesting nesting(L);
    // With arguments a, b the stack becomes f, a, b, so lua_call gets 3 - 1 = 2 arguments. It
    // replaces all three with the results, and the new top is their count.
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

} // namespace eng
