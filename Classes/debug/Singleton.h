#pragma once

struct lua_State;

namespace eng {
class Layer;
class LuaStack;
} // namespace eng

namespace study {

// The script test harness's holder of one script state: create opens it
// with the test script "test01" and calls its "main" with a layer;
// showImage calls its "main2". The state stays open for later calls.
class Singleton {
public:
    static Singleton* getInstance();
    // Deletes the instance and lets the held state go, with the layers the
    // scripts still hold; the harness stays marked created.
    static void destroyInstance();
    // Nothing.
    void clear();

    // A new state (the one before is let go), the engine's classes and the
    // module "luaTestClass"; when "LuaFile/test01/src/main.lua" loads and
    // its main chunk runs, main(layer). Logs "★みっしょんこんぷりーと",
    // "エラーでござる:%d %s" or "読み込み失敗ぷ～:%s". Marks the harness
    // created whatever happened.
    static void create(eng::Layer* layer);
    // main2(layer), logged as main; nothing before the first create.
    static void showImage(eng::Layer* layer);

    // The state opened by the last create; null before.
    static lua_State* getLuaState();
    static bool isCreated();

private:
    Singleton() = default;
    // Pushes the layer (kept by the state while the scripts hold it) and
    // calls the global function with it.
    static void callWithLayer(const char* function, eng::Layer* layer);

    static Singleton* _instance;
    // Retained: its state lives as long as the harness holds it.
    static eng::LuaStack* m_LStack;
    static lua_State* m_LState;
    static bool isCreateFlag;
};

} // namespace study
