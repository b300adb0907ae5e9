/*
 * Opens the battle's Lua state, fills it with bindings and scripts, and closes it again. Calls go
 * in the order init, loadLua with the skill classes, the script calls made through getLuaState,
 * then close. loadLua registers the binding modules, seals them, and runs the fixed, skill and
 * entry scripts one after another in the same state, so later scripts can use globals that earlier
 * ones set. It stops at the first failure and answers that script's name, or an empty string when
 * everything ran. m_scriptStack holds the one reference that keeps the state, and its being null
 * means no state is open.
 */
#include "battle/script/LuaConnectionManager.h"

#include "battle/script/BattleLogKeeper.h"
#include "battle/script/BattleScriptGlue.h"
#include "platform/engine/base/Logging.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/script/LuaBindingSeal.h"
#include "platform/script/LuaEngine.h"
#include "platform/script/LuaEngineBindings.h"
#include "platform/script/LuaStack.h"
#include "platform/script/LuaStateLimits.h"
#include "platform/script/ScriptEngineManager.h"

#include <lua.hpp>

#include <sstream>

namespace velkaris {

namespace {

// Paths built from these are relative; loadLua has FileUtils turn them into full paths.
// kSkillFolder serves only the skill classes given by name, since the fixed scripts carry their
// folder in the table.
const char* const kScriptFolder = "lua/src/";
const char* const kSkillFolder = "lua/src/skill/";
const char* const kExtension = ".lua";

// The binding modules, in the order the scripts rely on.
const lua_CFunction kModules[] = {
    tolua_QuestMassNormalModel_glue_open,
    tolua_QuestCardSprite_glue_open,
    tolua_QuestCardSkillDto_glue_open,
    tolua_QuestCardVarEffectStatus_glue_open,
    tolua_QuestCardVarEffectStatusSummary_glue_open,
    tolua_QuestCardNormalStatus_glue_open,
    tolua_QuestCardNormalStatusSummary_glue_open,
    tolua_QuestCardAbnormalStatus_glue_open,
    tolua_QuestCardAbnormalStatusSummary_glue_open,
    tolua_QuestCardModel_glue_open,
    tolua_QuestWaveModel_glue_open,
    tolua_QuestBattleModel_glue_open,
    tolua_vector_glue_open,
    tolua_LuaBattleManager_glue_open,
    tolua_EnemyMoveLogSummary_glue_open,
    tolua_ActionCharacterLogSummary_glue_open,
    tolua_TargetCharacterLogSummary_glue_open,
    tolua_VarEffectStartSkillLogSummary_glue_open,
    tolua_ChainImageLogSummary_glue_open,
    tolua_ChainResultLogSummary_glue_open,
    tolua_ChainSkillResultLogSummary_glue_open,
    tolua_TurnBehindCharacterLogSummary_glue_open,
    tolua_TurnBehindLogSummary_glue_open,
    tolua_VarEffectEndCharacterLogSummary_glue_open,
    tolua_VarEffectEndSkillLogSummary_glue_open,
    tolua_LineNarrationLogSummary_glue_open,
};

// The fixed scripts, in the order they run: folder below "lua/src/" and
// name. BaseNarration is looked for without an extension; TurnSkill155 runs
// twice.
struct FixedScript {
    // The parts are simply joined: "lua/src/", "skill/", "NormalAttack" and ".lua" give
    // "lua/src/skill/NormalAttack.lua".
    const char* folder;
    const char* name;
    // Kept per entry because one script has none: BaseNarration is looked up as
    // "lua/src/BaseNarration".
    const char* extension;
};

// Run from top to bottom, so an entry must stand below those whose globals it uses while loading.
// A failure is reported by name alone, without the folder.
const FixedScript kFixedScripts[] = {
    {"", "constants", kExtension},
    {"", "GlobalRef", kExtension},
    {"", "TargetDto", kExtension},
    {"", "TargetDtoSummary", kExtension},
    {"", "dto", kExtension},
    {"", "SkillClassManager", kExtension},
    {"", "TutorialSkillClassManager", kExtension},
    {"", "BodyBlowManager", kExtension},
    {"", "DamageManager", kExtension},
    {"", "BaseSkill", kExtension},
    {"", "SkillFactory", kExtension},
    {"", "BaseNarration", ""},
    {"skill/", "NormalAttack", kExtension},
    {"skill/", "DefaultSkill", kExtension},
    {"skill/", "Trash1001", kExtension},
    {"skill/", "Trash1002", kExtension},
    {"skill/test/", "AttackBuf", kExtension},
    {"skill/test/", "AttackDeBuf", kExtension},
    {"skill/test/", "DefenceBuf", kExtension},
    {"skill/test/", "DefenceDeBuf", kExtension},
    {"skill/test/", "ShortDistanceDefenceBuf", kExtension},
    {"skill/test/", "LongDistanceDefenceBuf", kExtension},
    {"skill/test/", "FlightDefenceBuf", kExtension},
    {"skill/test/", "OneRecovery", kExtension},
    {"skill/test/", "TestAttack", kExtension},
    {"skill/test/", "BurnAttack", kExtension},
    {"skill/test/", "PoisonAttack", kExtension},
    {"skill/test/", "PalsyAttack", kExtension},
    {"skill/test/", "SilentAttack", kExtension},
    {"skill/test/", "SleepAttack", kExtension},
    {"skill/test/", "InstantDeath", kExtension},
    {"skill/test/", "ConfusionAttack", kExtension},
    {"skill/test/", "ExplodingHeatAttack", kExtension},
    {"skill/test/", "FreezingAttack", kExtension},
    {"skill/test/", "TemptationAttack", kExtension},
    {"skill/test/", "CharmAttack", kExtension},
    {"skill/test/", "OtoriAttack", kExtension},
    {"skill/", "TurnSkill008", kExtension},
    {"skill/", "TurnSkill009", kExtension},
    {"skill/", "TurnSkill010", kExtension},
    {"skill/", "TurnSkill011", kExtension},
    {"skill/", "TurnSkill012", kExtension},
    {"skill/", "TurnSkill013", kExtension},
    {"skill/", "TurnSkill014", kExtension},
    {"skill/", "TurnSkill015", kExtension},
    {"skill/", "TurnSkill021", kExtension},
    {"skill/", "TurnSkill026", kExtension},
    {"skill/", "TurnSkill027", kExtension},
    {"skill/", "TurnSkill110", kExtension},
    {"skill/", "TurnSkill127", kExtension},
    {"skill/", "TurnSkill135", kExtension},
    {"skill/", "TurnSkill140", kExtension},
    {"skill/", "TurnSkill141", kExtension},
    {"skill/", "TurnSkill142", kExtension},
    {"skill/", "TurnSkill143", kExtension},
    {"skill/", "TurnSkill144", kExtension},
    {"skill/", "TurnSkill147", kExtension},
    {"skill/", "TurnSkill148", kExtension},
    {"skill/", "TurnSkill151", kExtension},
    {"skill/", "TurnSkill153", kExtension},
    {"skill/", "TurnSkill155", kExtension},
    {"skill/", "TurnSkill158", kExtension},
    {"skill/", "TurnSkill163", kExtension},
    {"skill/", "TurnSkill174", kExtension},
    {"skill/", "TurnSkill203", kExtension},
    {"skill/", "TurnSkill2077", kExtension},
    {"skill/", "TurnSkill226", kExtension},
    {"skill/", "TurnSkill312", kExtension},
    {"skill/", "TurnSkill3001", kExtension},
    {"skill/", "TurnSkill5000", kExtension},
    {"skill/", "TurnSkill5001", kExtension},
    {"skill/", "TurnSkill5002", kExtension},
    {"skill/", "BeforeSkill173", kExtension},
    {"skill/", "TurnSkill155", kExtension},
    {"skill/", "TurnSkill2087", kExtension},
};

// The entry scripts, after the skill scripts.
const char* const kEntryScripts[] = {
    "action", "action_tutorial", "narration", "main", "move", "move_tutorial", "QuestChainModel", "turn_behind",
    "var_effect_end",
};

// Skill class names come from the server: one naming another folder (or a
// way out of this one) could run any script the search paths reach.
bool isSafeSkillClass(const std::string& name)
{
    // "TurnSkill500" passes, while "test/AttackBuf" and "../main" are refused. Two dots in a row
    // are refused anywhere in the name, even as in "a..b"; a single dot is allowed.
    return name.find('/') == std::string::npos && name.find('\\') == std::string::npos
           && name.find("..") == std::string::npos;
}

// Reads the error value without removing it, so the caller has to clear the stack afterwards.
// Copying by length keeps zero bytes inside the message.
std::string messageOnTop(lua_State* L)
{
    const int type = lua_type(L, -1);
    if (type == LUA_TSTRING || type == LUA_TNUMBER) {
        std::size_t length = 0;
        const char* text = lua_tolstring(L, -1, &length);
        return std::string(text, length);
    }
    return std::string("(error object is a ") + luaL_typename(L, -1) + " value)";
}

// Registers one module, protected: running out of memory while registering
// leaves the module out instead of ending the process.
void openModule(lua_State* L, lua_CFunction open)
{
    // A failed module is logged and the others are still opened, so loadLua does not report it.
    // The message is read before the pop, while Lua still holds the string.
    if (lua_cpcall(L, open, nullptr) != 0) {
        eng::log("LuaConnectionManager::loadLua a binding module failed: %s", messageOnTop(L).c_str());
        lua_pop(L, 1);
    }
}

} // namespace

LuaConnectionManager* LuaConnectionManager::getInstance()
{
    // Created once and never deleted, so it can be used until the process ends.
    static LuaConnectionManager* instance = new LuaConnectionManager();
    return instance;
}

bool LuaConnectionManager::init()
{
    eng::ScriptEngineManager::getInstance()->setScriptEngine(eng::LuaEngine::getInstance());
    // A battle left without close() would keep its whole state otherwise.
    close();
    // Comes after close(), so the old state is given up before the objects its scripts could still
    // point to are freed.
    BattleLogKeeper::getInstance()->releaseAll();
    m_scriptStack = eng::LuaStack::create();
    if (m_scriptStack == nullptr) {
        eng::log("LuaConnectionManager::init no script state could be made");
        // True is answered here as well, so the result does not tell whether a state exists.
        // getLuaState then gives null, and loadLua fails at its first script and answers
        // "constants".
        return true;
    }
    // Takes the reference that close() gives back; without it the stack could be freed while
    // m_scriptStack still points to it.
    m_scriptStack->retain();
    m_luaState = m_scriptStack->getLuaState();
    // The engine's own bindings go in here, ahead of the battle modules that loadLua registers.
    eng::LuaEngineBindings::registerEngineBindings(m_luaState);
    return true;
}

std::string LuaConnectionManager::loadLua(std::vector<std::string> skillClasses)
{
    lua_State* L = getLuaState();
    // Without a state the modules are skipped, and the first script load below reports the
    // failure.
    if (L != nullptr) {
        for (const lua_CFunction open : kModules) {
            openModule(L, open);
        }
        // Sealing waits until every module has had its turn and is done before the first script
        // runs.
        eng::LuaBindingSeal::seal(L);
    }
    for (const FixedScript& script : kFixedScripts) {
        if (!loadLua(std::string(kScriptFolder) + script.folder + script.name + script.extension)) {
            return script.name;
        }
    }
    for (const std::string& name : skillClasses) {
        // Each name is checked just before its own load, so the classes listed ahead of a refused
        // one have already run.
        if (!isSafeSkillClass(name)) {
            eng::log("LuaConnectionManager::loadLua refused the skill class %s", name.c_str());
            return name;
        }
        if (!loadLua(kSkillFolder + name + kExtension)) {
            return name;
        }
    }
    // These come last, once the fixed scripts and the battle's skill classes have all run in the
    // state.
    for (const char* name : kEntryScripts) {
        if (!loadLua(std::string(kScriptFolder) + name + kExtension)) {
            return name;
        }
    }
    return "";
}

// Compiles one file and runs it on the main thread. True means that both steps gave status 0.
bool LuaConnectionManager::loadLua(std::string path)
{
    lua_State* L = getLuaState();
    if (L == nullptr) {
        eng::log("Luaファイルの読み込みに失敗しました:%d:%d:%s", 0, 0, "no script state");
        return false;
    }
    // A main thread that a script left suspended (a yield at the top
    // level) or dead would resume that script instead of this one.
    if (lua_status(L) != 0) {
        // The first number is the compile status, 0 here because nothing was compiled; the second
        // is the status that blocks the state.
        eng::log("Luaファイルの読み込みに失敗しました:%d:%d:%s", 0, lua_status(L), "the state stopped at an earlier script");
        return false;
    }
    // A path without a file gives an empty text, which compiles to a chunk that does nothing, so
    // it counts as loaded.
    const std::string text = getScriptFileVectorData(eng::FileUtils::getInstance()->fullPathForFilename(path));
    // One time limit covers both compiling and running, and endCall is reached whether or not the
    // compile step succeeded.
    eng::LuaStateLimits::beginCall(L);
    const int compileStatus = luaL_loadstring(L, text.c_str());
    // lua_resume runs the chunk as a coroutine on the main thread. A yield returns a status other
    // than 0 and so counts as a failure. After a yield or a runtime error lua_status stays
    // non-zero, and later loads and LuaBattleManager calls are turned away; a compile error leaves
    // it at 0.
    const int runStatus = compileStatus == 0 ? lua_resume(L, 0) : 0;
    const bool ranTooLong = eng::LuaStateLimits::endCall(L);
    const bool failed = compileStatus != 0 || runStatus != 0;
    if (failed) {
        // The message is taken from the stack here, so this has to come before the stack is
        // cleared.
        eng::log("Luaファイルの読み込みに失敗しました:%d:%d:%s", compileStatus, runStatus,
                 ranTooLong ? eng::LuaStateLimits::kRanTooLong : messageOnTop(L).c_str());
    }
    // What a chunk returns, or its error, is read by nobody.
    lua_settop(L, 0);
    return !failed;
}

// Answers the file's text, or an empty string when the path is empty or names no file.
std::string LuaConnectionManager::getScriptFileVectorData(const std::string& fullPath)
{
    eng::FileUtils* files = eng::FileUtils::getInstance();
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        return "";
    }
    std::istringstream lines(files->getStringFromFile(fullPath));
    std::string text;
    std::string line;
    while (std::getline(lines, line)) {
        text += "\n";
        text += line;
    }
    return text;
}

lua_State* LuaConnectionManager::getLuaState() const
{
    // Asks the stack each time, and answers null before init and after close, which callers have
    // to check.
    return m_scriptStack != nullptr ? m_scriptStack->getLuaState() : nullptr;
}

void LuaConnectionManager::close()
{
    // Makes a second close harmless, and lets init call it when no state was ever opened.
    if (m_scriptStack == nullptr) {
        return;
    }
    // The state is closed while our reference still holds the stack object; only then is that
    // reference given back.
    m_scriptStack->close();
    m_scriptStack->release();
    // Clearing the pointer makes getLuaState answer null, which LuaBattleManager reports as a
    // closed state instead of using a freed one.
    m_scriptStack = nullptr;
    m_luaState = nullptr;
}

} // namespace velkaris
