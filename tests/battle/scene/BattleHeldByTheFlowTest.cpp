#include "BattleSceneStage.h"

#include "support/RecordingSceneFlow.h"
#include "support/StateCloseFinalizer.h"

#include "battle/script/LuaConnectionManager.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/nodes/Scene.h"


#include <string>
#include <vector>

namespace {

using velkaris::KanvoSceneDelegate;
using velkaris::QuestBattleModel;
using velkaris::QuestNormalBattleInputDto;
using velkaris::VelkarisSceneFlow;

// The references the battle model had when the script state closed (-1:
// it did not close), and whether the next screen was in place by then.
int g_referencesAtClose = -1;
bool g_nextScreenAtClose = false;
QuestBattleModel* g_watched = nullptr;
eng::Scene* g_holdingScene = nullptr;

int noteTheBattleAtClose(lua_State*)
{
    g_referencesAtClose = static_cast<int>(g_watched->getReferenceCount());
    // (The stage's own end closes it too, with no scene left.)
    const std::vector<eng::Scene*> stack = eng::Director::getInstance()->getSceneStack();
    g_nextScreenAtClose = !stack.empty() && stack.back() != g_holdingScene;
    return 0;
}

// A hand-over the screens ask of the flow while it holds the battle,
// whether it leaves the battle and, if so, whether the next screen is made
// and in place before the battle ends (else after).
struct HandOver {
    const char* name;
    void (*ask)(VelkarisSceneFlow* flow, KanvoSceneDelegate* home, QuestNormalBattleInputDto* input,
                QuestBattleModel* model);
    bool leaves;
    bool madeFirst = false;
};

void PrintTo(const HandOver& handOver, std::ostream* out) { *out << handOver.name; }

const HandOver kHandOvers[] = {
    {"battleGivenUp", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto*,
                         QuestBattleModel*) { f->battleGivenUp(h); },
     true, true},
    {"battleRetired", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto*,
                         QuestBattleModel*) { f->battleRetired(h, 1, 4); },
     true, true},
    {"openRecordsSend", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto*,
                           QuestBattleModel*) { f->openRecordsSend(h); },
     true},
    {"openTutorialClear", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto*,
                             QuestBattleModel*) { f->openTutorialClear(h); },
     true},
    {"openQuestMap", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto*,
                        QuestBattleModel*) { f->openQuestMap(h, false, false, {}); },
     true},
    {"openQuestList", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto*,
                         QuestBattleModel*) { f->openQuestList(h, 1, 4, 0.0f, 0.0f, false); },
     true},
    {"openTitle", [](VelkarisSceneFlow* f, KanvoSceneDelegate*, QuestNormalBattleInputDto*,
                     QuestBattleModel*) { f->openTitle(); },
     true},
    {"closeNativeScreen", [](VelkarisSceneFlow* f, KanvoSceneDelegate*, QuestNormalBattleInputDto*,
                             QuestBattleModel*) { f->closeNativeScreen(); },
     true},
    {"battleAbandoned", [](VelkarisSceneFlow* f, KanvoSceneDelegate*, QuestNormalBattleInputDto*,
                           QuestBattleModel*) { f->battleAbandoned(); },
     true},
    {"startBattle", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto* i,
                       QuestBattleModel* m) { f->startBattle(h, i, m, false); },
     false},
    {"waveWon", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto* i,
                   QuestBattleModel* m) { f->waveWon(h, i, m, false); },
     false},
    {"waveLost", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto* i,
                    QuestBattleModel* m) { f->waveLost(h, i, m); },
     false},
    {"openItemUse", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto* i,
                       QuestBattleModel* m) { f->openItemUse(h, i, m); },
     false},
    {"openCoinPurchase", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto* i,
                            QuestBattleModel* m) { f->openCoinPurchase(h, i, m); },
     false},
    {"resumeBattle", [](VelkarisSceneFlow* f, KanvoSceneDelegate* h, QuestNormalBattleInputDto* i,
                        QuestBattleModel* m) { f->resumeBattle(h, i, m); },
     false},
    // The same battle begun again.
    {"beginBattle", [](VelkarisSceneFlow* f, KanvoSceneDelegate*, QuestNormalBattleInputDto* i,
                       QuestBattleModel* m) { f->beginBattle(i, m); },
     false},
};

// The flow holds the stage's battle, as after the preparation, under a
// plain scene standing for the screen that borrows it.
class BattleHeldByTheFlowTest : public BattleSceneStage, public ::testing::WithParamInterface<HandOver> {
protected:
    void SetUp() override
    {
        BattleSceneStage::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        makeUsualBattle();
        g_holdingScene = eng::Scene::create();
        eng::Director::getInstance()->pushScene(g_holdingScene);
        screentest::frame();
        lua_State* L = velkaris::LuaConnectionManager::getInstance()->getLuaState();
        ASSERT_NE(L, nullptr);
        testsupport::runAtClose(L, noteTheBattleAtClose);
        g_watched = m_battle;
        g_referencesAtClose = -1;
    }

    void TearDown() override
    {
        BattleSceneStage::TearDown();
        g_watched = nullptr;
        g_holdingScene = nullptr;
    }

    // The calls noted from the given one on.
    std::vector<std::string> namesFrom(std::size_t first) const
    {
        std::vector<std::string> names;
        for (std::size_t i = first; i < m_flow.calls.size(); ++i) {
            names.push_back(m_flow.calls[i].name);
        }
        return names;
    }

    RecordingSceneFlow m_flow;
};

// Each hand-over that leaves the battle ends it once, by the flow, in the
// safe order: the script state closes while the model is still whole, then
// the model lets its waves and the preparation's reference go, then the
// input is deleted (the sanitizer tree sees a second delete); the give-up
// and the retire make their screen first. A hand-over that carries the
// battle on never ends it.
TEST_P(BattleHeldByTheFlowTest, OnlyAHandOverThatLeavesTheBattleEndsIt)
{
    const HandOver& handOver = GetParam();
    VelkarisSceneFlow* flow = VelkarisSceneFlow::getInstance();
    ASSERT_EQ(flow->getBattleModel(), m_battle);
    ASSERT_EQ(flow->getBattleInput(), m_input);
    const int waves = m_battle->getMaxWaveNo();
    ASSERT_GT(waves, 0);
    const std::size_t first = m_flow.calls.size();
    handOver.ask(flow, &m_webView, m_input, m_battle);
    const std::string asked = handOver.name;
    if (!handOver.leaves) {
        screentest::runFor(0.2);
        EXPECT_EQ(namesFrom(first), std::vector<std::string>{asked});
        EXPECT_EQ(flow->getBattleModel(), m_battle);
        EXPECT_EQ(flow->getBattleInput(), m_input);
        EXPECT_EQ(m_battle->getMaxWaveNo(), waves) << "the model is whole";
        EXPECT_EQ(g_referencesAtClose, -1) << "the script state is open";
        return;
    }
    EXPECT_EQ(namesFrom(first), (std::vector<std::string>{asked, "battleEnded"}));
    const RecordingSceneFlow::Call& ended = m_flow.calls.back();
    EXPECT_EQ(ended.input, m_input);
    EXPECT_EQ(ended.model, m_battle);
    EXPECT_EQ(flow->getBattleModel(), nullptr);
    EXPECT_EQ(flow->getBattleInput(), nullptr);
    EXPECT_EQ(velkaris::LuaConnectionManager::getInstance()->getLuaState(), nullptr);
    EXPECT_EQ(g_referencesAtClose, 2) << "the preparation's and the stage's: the state closed first";
    EXPECT_EQ(g_nextScreenAtClose, handOver.madeFirst);
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0) << "the waves let go";
    battleReleasedByTheGame();
    // Nothing is held any more: a later way out ends nothing.
    flow->battleAbandoned();
    screentest::runFor(0.2);
    EXPECT_EQ(m_flow.callsOf("battleEnded").size(), 1u) << "ended twice";
}

INSTANTIATE_TEST_SUITE_P(HandOvers, BattleHeldByTheFlowTest, ::testing::ValuesIn(kHandOvers),
                         [](const ::testing::TestParamInfo<HandOver>& info) { return std::string(info.param.name); });

} // namespace
