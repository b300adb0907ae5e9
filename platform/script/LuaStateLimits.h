#pragma once

#include <cstddef>

struct lua_State;
struct lua_Debug;

namespace eng {

// What one script state may take from the process, so that a downloaded
// script cannot freeze or exhaust it: memory (the state's own allocator),
// the virtual machine instructions and the processor time of one call from
// the game into the scripts (a count hook; LuaJIT runs no hooks in compiled
// code, so a state never opens the jit library and its compiler stays off),
// and the nesting of C functions that call back into Lua (each level is a C
// stack frame).
// Each limit ends as an ordinary Lua error in the call that crossed it.
//
// LuaStack makes every state through newState and owns its limits; states
// made otherwise (luaL_newstate) have none, and the functions below leave
// them be.
class LuaStateLimits {
public:
    // The memory a state may hold while a script runs.
    static constexpr std::size_t kMemoryBound = 64u << 20;
    // Room above the bound for the game's own pushes between calls, so that
    // native code never meets a memory error outside a protected call.
    static constexpr std::size_t kNativeReserve = 1u << 20;
    // The instructions one call from the game may run: the stand-in's rule
    // set needs at most about 7,000 in one call (its heap stays under 1 MiB).
    static constexpr long long kInstructionBudget = 20000000;
    // The processor time one call may take, for instructions that cost far
    // more than others (joining or interning long texts): the one reading of
    // a real clock, which a call of the rules never comes near.
    static constexpr double kTimeBudget = 1.0;
    // Nested C functions that call back into Lua (gsub with a function,
    // sort comparators, load readers, tostring's and format's metamethods,
    // coroutine resumes). A gsub level takes about 9 KiB of C stack, and a
    // phone's render thread may have no more than a megabyte.
    static constexpr int kCallbackDepth = 32;
    // The error of a call that ran past its budget.
    static constexpr const char* kRanTooLong = "the script ran too long";
    // The error of a callback nested too deep.
    static constexpr const char* kTooDeep = "C stack overflow (callbacks nested too deep)";

    LuaStateLimits() = default;
    LuaStateLimits(const LuaStateLimits&) = delete;
    LuaStateLimits& operator=(const LuaStateLimits&) = delete;

    // A new state allocating through these limits (null without memory).
    // The limits must outlive the state.
    lua_State* newState();
    // The limits of the state (of any of its threads); null for a state
    // made otherwise.
    static LuaStateLimits* of(lua_State* L);

    // Arms the budget for one call from the game into the scripts; nested
    // calls share the outer call's budget. endCall disarms it and answers
    // whether the call was stopped for running too long.
    static void beginCall(lua_State* L);
    static bool endCall(lua_State* L);

    // Native work a script asks for that the hook does not see (a file
    // written, a long text scanned, a big sort) counts against the budget of
    // the call as that many instructions; past it, kRanTooLong is raised as
    // by the hook. Memory a call allocates counts too, one instruction per
    // kBytesPerInstruction, and stops the call at its next instruction.
    static void spend(lua_State* L, long long instructions);
    static constexpr std::size_t kBytesPerInstruction = 8;

    // Native objects that scripts make count against the memory bound:
    // false (and nothing is charged) when the bound would be passed.
    static bool charge(lua_State* L, std::size_t bytes);
    static void refund(lua_State* L, std::size_t bytes);

    // A C function for a closure whose upvalue is a function: calls it, as
    // one level of callback nesting; past kCallbackDepth it raises kTooDeep
    // instead.
    static int callGuarded(lua_State* L);
    // One level of callback nesting for native code that calls back into
    // Lua itself; raises kTooDeep past the limit. Unwinds with the error.
    class Nesting {
    public:
        explicit Nesting(lua_State* L);
        ~Nesting();
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        LuaStateLimits* m_limits;
    };

    std::size_t getMemoryInUse() const { return m_inUse; }
    std::size_t getMemoryPeak() const { return m_peak; }

private:
    static void* allocate(void* limits, void* block, std::size_t oldSize, std::size_t newSize);
    static void onCount(lua_State* L, lua_Debug* debug);

    lua_State* m_state = nullptr;
    std::size_t m_inUse = 0;
    std::size_t m_peak = 0;
    int m_calls = 0;
    long long m_ticks = 0;
    double m_startedAt = 0.0;
    bool m_stopped = false;
    int m_depth = 0;
};

} // namespace eng
