#include "BattleScriptFixture.h"
#include "support/GameServerData.h"
#include "support/SkillClasses.h"

#include "battle/log/ActionCharacterLogSummary.h"
#include "battle/log/ChainImageLogSummary.h"
#include "battle/log/ChainResultLogSummary.h"
#include "battle/log/ChainSkillResultLogSummary.h"
#include "battle/log/EnemyMoveLogSummary.h"
#include "battle/log/LineNarrationLogSummary.h"
#include "battle/log/TargetCharacterLogSummary.h"
#include "battle/log/TurnBehindCharacterLogSummary.h"
#include "battle/log/TurnBehindLogSummary.h"
#include "battle/log/VarEffectEndCharacterLogSummary.h"
#include "battle/log/VarEffectEndSkillLogSummary.h"
#include "battle/log/VarEffectStartSkillLogSummary.h"
#include "battle/model/QuestBattleModel.h"
#include "battle/model/QuestBattlePlayback.h"
#include "battle/model/QuestBattleScriptBridge.h"
#include "battle/model/QuestCardModel.h"
#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestWaveModel.h"
#include "battle/script/LuaBattleManager.h"
#include "store/S2logModel.h"
#include "tools/gameserver/GameServer.h"

#include <picojson.h>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// Reads and parses the file anew on each call, so callers get a tree of their own and share no
// state.
picojson::value document(const std::string& path)
{
    const std::vector<unsigned char> bytes = gameServerDataFile(path);
    picojson::value value;
    picojson::parse(value, std::string(bytes.begin(), bytes.end()));
    return value;
}

// The card documents of the stand-in, whose rows the battles are made of.
const char* const kCardDocuments[] = {
    "api/newquest/deck.json", "api/newquest/friend_deck.json", "api/newquest/deck/deck_id/tutorial.json",
    "api/newquest/enemy.json", "api/newquest/enemy/enemy_id/12500000.json",
    "api/newquest/enemy/enemy_id/12500001.json", "api/newquest/enemy/enemy_id/13200000.json",
    "api/newquest/enemy/enemy_id/13200002.json", "api/newquest/enemy/enemy_id/14100003.json",
};

// Going through text accepts a value written either as a number or as a quoted string. A key the
// row lacks yields the text "null", which atoi turns into 0.
int number(const picojson::value& row, const char* key) { return std::atoi(row.get(key).to_str().c_str()); }

// What the playback is handed, finished at once.
class RecordingPlayback final : public QuestBattlePlayback {
public:
    // These lists hold borrowed pointers in the order of arrival, one entry per init call. The
    // tests index them by turn: entry 0 of actions comes from the player's attack step, entry 1
    // from the enemies'.
    std::vector<VarEffectEndCharacterLogSummary*> varEffectEnds;
    std::vector<ActionCharacterLogSummary*> actions;
    std::vector<TurnBehindLogSummary*> turnBehinds;
    std::vector<LineNarrationLogSummary*> narrations;

    void initAnimation(Model) override {}
    // Since nothing is played, each animation counts as finished the first time the wave asks, and
    // the wave can go on without waiting for frames to pass.
    bool isAnimationFinished(Model) override { return true; }
    void executeWaveStartAnimation(eng::Node*, int, int) override {}
    void initVarEffectEndAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*,
                                   VarEffectEndCharacterLogSummary* summary) override
    {
        varEffectEnds.push_back(summary);
    }
    void executeVarEffectEndAnimation() override {}
    void executeTurnSwitchAnimation(eng::Node*, int) override {}
    void initAttackSortInitAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*,
                                     QuestBattleModelDelegate*) override
    {
    }
    void executeAttackSortInitAnimation() override {}
    // One summary covers a whole attack step with the actions of several cards, so the size of the
    // list counts steps and not cards.
    void initActionAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*, QuestCardModel*,
                             ActionCharacterLogSummary* summary, bool) override
    {
        actions.push_back(summary);
    }
    void executeActionAnimationSelf() override {}
    void updateBuffPlayTimer(float) override {}
    // This also receives an action summary but does not record it. Adding it to actions would
    // upset the turn test, which reads the size of that list as the number of attack steps.
    void initVarEffectStartAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*, QuestCardModel*,
                                     ActionCharacterLogSummary*, bool) override
    {
    }
    void executeVarEffectStartAnimationSelf() override {}
    void initTurnBehindAnimation(eng::Node*, QuestMassNormalModel*, QuestCardModel*,
                                 TurnBehindLogSummary* summary) override
    {
        turnBehinds.push_back(summary);
    }
    void executeTurnBehindAnimation() override {}
    void initLineNarrationAnimation(eng::Node*, LineNarrationLogSummary* summary) override
    {
        narrations.push_back(summary);
    }
    void executeLineNarrationAnimation() override {}
    void executeGameClearAnimation(eng::Node*) override {}
    void executeWaveWinAnimation(eng::Node*) override {}
    void executeGameOverAnimation(eng::Node*) override {}
};

// The stand-in's own rule set, read where the download puts it (the media
// tree is laid out as the writable folder after the downloads).
class BattleRuleSetTest : public BattleScriptFixture {
protected:
    void SetUp() override
    {
        BattleScriptFixture::SetUp();
        // The rule set is looked up below this folder, so paths such as lua/src/main.lua resolve
        // as they would after a download. It must be set before openAndLoad; the loading itself is
        // left to startBattle or to the test, because it needs the list of skill classes.
        eng::FileUtils::getInstance()->setSearchPaths({gameserver::GameServer::defaultDataDir() + "/media/ios_velka/"});
    }

    void TearDown() override
    {
        // Both global pointers are cleared first. The playback is a member of this fixture and
        // would be left dangling for the next test, and the bridge must not be reached once the
        // Lua state is closed.
        QuestBattleScriptBridge::setInstance(nullptr);
        QuestBattlePlayback::setInstance(nullptr);
        // The scripts were handed the battle by main, so their state is closed while the battle
        // still exists.
        LuaConnectionManager::getInstance()->close();
        // Tests that only load the scripts do not call startBattle, and then there is nothing to
        // give back.
        if (m_battle != nullptr) {
            m_battle->release();
            // The qualified call names the reference counter's release explicitly and balances the
            // retain in startBattle. It has to be the last use of the battle, as the object may be
            // gone afterwards.
            m_battle->eng::Ref::release();
        }
        BattleScriptFixture::TearDown();
    }

    // Every non-empty skill class of the stand-in's card rows, in order.
    static std::vector<std::string> skillClasses()
    {
        std::vector<std::string> names;
        // Files are visited in table order and their names appended. The tests that need distinct
        // classes put the result into a set.
        for (const char* path : kCardDocuments) {
            skillclasses::append(document(path), &names);
        }
        return names;
    }

    // Returns a copy, because the parsed document lives only inside this call. An index past the
    // last row throws from at instead of giving an empty row.
    static picojson::value row(const char* path, std::size_t index)
    {
        const picojson::value rows = document(path);
        return rows.get<picojson::array>().at(index);
    }

    // A card of a row of the stand-in, set up as the battle screen does.
    QuestCardSprite* addCardOfRow(QuestCardModel* side, QuestCardSprite::SideType sideType, int massNo,
                                  const picojson::value& cardRow, bool withSkills = true)
    {
        // The base helper places the card on its square with its HP and card id. The setters below
        // add what the rules read beyond that.
        QuestCardSprite* card = addCard(side, sideType, massNo, number(cardRow, "hp_value"), number(cardRow, "card_id"));
        card->setCardName(cardRow.get("card_name").to_str());
        card->setAttackValue(number(cardRow, "attack_value"));
        card->setDefenceValue(number(cardRow, "defence_value"));
        card->setAttackRangeType(number(cardRow, "attack_range_type"));
        card->setCardMoveRange(number(cardRow, "card_move_range"));
        card->setCardMoveType(number(cardRow, "card_move_type"));
        card->setCardSpeed(number(cardRow, "card_speed"));
        card->setCardLevel(number(cardRow, "card_level"));
        card->setDropItemType(number(cardRow, "drop_item_type"));
        card->setDropGold(number(cardRow, "drop_gold"));
        card->setChainImagePath(cardRow.get("chain_image_path").to_str());
        card->setChainImageFile(cardRow.get("chain_image_file").to_str());
        // Without skills a card has just what giveSkill adds later, which keeps a test's outcome
        // independent of the skills listed in its row.
        if (withSkills) {
            for (const picojson::value& skillRow : cardRow.get("skill_key").get<picojson::array>()) {
                auto* skill = new QuestCardSkillDto();
                skill->setSkillClass(skillRow.get("skill_class").to_str());
                skill->setSkillName(skillRow.get("skill_name").to_str());
                skill->setSkillRate(number(skillRow, "skill_rate"));
                skill->setSkillLevel(number(skillRow, "skill_level"));
                skill->setSkillEffectValue(number(skillRow, "skill_effect_value"));
                skill->setQuestUseFlag(number(skillRow, "quest_use_flag"));
                skill->setSkillNameTop(skillRow.get("skill_name_top").to_str());
                skill->setSkillNameMiddle(skillRow.get("skill_name_middle").to_str());
                skill->setSkillNameLast(skillRow.get("skill_name_last").to_str());
                // The range squares are filled in before the skill is handed to the card, so the
                // card gets a complete record.
                for (const picojson::value& pos : skillRow.get("skill_range_key").get<picojson::array>()) {
                    skill->addSkillRangePos(pos.get("pos").to_str());
                }
                card->addQuestCardSkillDto(skill);
            }
        }
        // Comes after the values, as the running status starts from them. The tutorial test calls
        // it again once it has lowered the HP, so that the current HP follows.
        card->initStatus();
        return card;
    }

    // A skill record the rules know, that always fires.
    static void giveSkill(QuestCardSprite* card, const std::string& skillClass, int effectValue = 0)
    {
        // The class name doubles as the display name, which lets the turn test recognise the
        // action by "PoisonAttack". No range squares are set, and the effect value is 0 unless the
        // caller gives one.
        auto* skill = new QuestCardSkillDto();
        skill->setSkillClass(skillClass);
        skill->setSkillName(skillClass);
        skill->setSkillRate(10000);
        skill->setQuestUseFlag(1);
        skill->setSkillEffectValue(effectValue);
        card->addQuestCardSkillDto(skill);
    }

    // A one-wave battle over the stage's layer and grid, its wave current,
    // the scripts loaded and told of it by main (which finds no grid in the
    // battle yet, as in a first wave).
    void startBattle(bool tutorial = false)
    {
        // The skill classes of all card documents are loaded, not just those of the cards a test
        // places. Loading has to precede the call of main at the end.
        ASSERT_EQ(openAndLoad(skillClasses()), "");
        m_battle = QuestBattleModel::create();
        // Keeps the battle alive across the frames a test runs; TearDown gives this reference
        // back.
        m_battle->retain();
        m_battle->setQuestId(1001);
        m_self = addSide(QuestCardSprite::SIDE_TYPE_SELF);
        m_enemies = addSide(QuestCardSprite::SIDE_TYPE_ENEMY);
        m_wave = QuestWaveModel::create();
        m_wave->setTutorialFlag(tutorial);
        // The link back to the battle lets the wave and its logs reach it. The turn test checks
        // that the action summary carries the same battle.
        m_wave->setQuestBattleModelDelegate(m_battle);
        m_wave->setWaveNo(1);
        // The only wave is also the last one, which is why the enemies' turn opens with the
        // warning line the turn test expects.
        m_wave->setLastWave(true);
        m_wave->setQuestMassModel(m_grid);
        m_wave->setQuestCardSelfModel(m_self);
        m_wave->setQuestCardEnemyModel(m_enemies);
        m_wave->setLayer(m_layer);
        m_battle->addQuestWaveModel(m_wave);
        // At this moment both sides are still empty. Cards added afterwards are seen because the
        // wave holds the side models themselves.
        ASSERT_TRUE(LuaBattleManager::getInstance()->main(m_layer, m_battle, m_battle->getQuestMassModel()))
            << LuaBattleManager::getInstance()->getLuaErrorMessage();
    }

    // Starts the wave's own loop. Bridge and playback are installed before the first update, since
    // the wave reaches the scripts and the animations through them. Tests that call the scripts
    // directly do not need this. Cards should be on the grid before it is called.
    void runWave()
    {
        QuestBattleScriptBridge::setInstance(LuaBattleManager::getInstance());
        QuestBattlePlayback::setInstance(&m_playback);
        m_layer->addChild(m_wave, -20);
        m_wave->executeUpdate(false);
    }

    // Frames until the wave is in the state; false after 30 virtual seconds.
    bool runUntilState(int state)
    {
        // At 60 frames a second, 1800 frames are the 30 seconds named above. The state is looked
        // at before a frame is run, so a wave already in the wanted state returns at once. To wait
        // for the same state a second time, a test must first wait for another one in between, as
        // the turn test does.
        for (int i = 0; i < 1800; ++i) {
            if (m_wave->getWaveBattleState() == state) {
                return true;
            }
            // A script error does not mend itself with more frames, so the loop ends here and
            // reports the Lua message instead of running into the limit.
            if (m_wave->getWaveBattleState() == QuestWaveModel::SCRIPT_ERROR) {
                ADD_FAILURE() << LuaBattleManager::getInstance()->getLuaErrorMessage();
                return false;
            }
            frame();
        }
        // The last pass ran a frame after its check, so the state is compared once more.
        return m_wave->getWaveBattleState() == state;
    }

    // The player drags the card to the square, as the battle screen does.
    void moveCard(QuestCardSprite* card, int massNo)
    {
        // The old square is freed first, while the card still knows its number. Setting the new
        // square first would lose it and leave the card registered in two places. The sprite's
        // position is set as well, so that screen and grid agree.
        card->deleteCurrentMassNo(card->getCurrentMassNo());
        card->setCurrentMassNo(massNo, card->getSideType());
        card->setPosition(squarePosition(massNo));
    }

    // Only the battle is retained by this fixture. The wave and the sides are plain pointers,
    // valid while the battle that was given them lives.
    QuestBattleModel* m_battle = nullptr;
    QuestWaveModel* m_wave = nullptr;
    QuestCardModel* m_self = nullptr;
    QuestCardModel* m_enemies = nullptr;
    RecordingPlayback m_playback;
};

TEST_F(BattleRuleSetTest, TheStandInServesEveryScriptTheBridgeRunsThroughItsBundleList)
{
    std::set<std::string> listed;
    const picojson::value bundle = document("api/bundle/get_info.json");
    for (const picojson::value& bundleRow : bundle.get<picojson::array>()) {
        const std::string path = bundleRow.get("path").to_str();
        // Only media rows below lua/ count. The prefix test works by searching backwards from
        // position 0, where a match can only be at the start.
        if (bundleRow.get("host_type").to_str() == "media" && path.rfind("lua/", 0) == 0) {
            // Stored below the writable folder as they lie below the bundle root.
            EXPECT_EQ(bundleRow.get("dir").to_str() + "/", path);
            listed.insert(path + bundleRow.get("file_name").to_str());
        }
    }
    // What the loader asks for: every fixed and entry script, and one
    // skill script per skill class of the card rows.
    openAndLoad(skillClasses());
    // A set folds the repeated class names of the rows, so the size check below counts distinct
    // skill scripts before the fixed ones are added.
    std::set<std::string> asked;
    for (const std::string& name : skillClasses()) {
        asked.insert("lua/src/skill/" + name + ".lua");
    }
    EXPECT_EQ(asked.size(), 2u) << "the stand-in's cards use two skill classes";
    // BaseNarration stands here without an extension because it is requested under exactly that
    // name. The last check of the test makes sure the list does not offer it with .lua instead.
    for (const char* name : {"constants.lua", "GlobalRef.lua", "BaseNarration", "skill/NormalAttack.lua",
                             "skill/test/PoisonAttack.lua", "skill/TurnSkill155.lua", "skill/TurnSkill2087.lua",
                             "action.lua", "action_tutorial.lua", "narration.lua", "main.lua", "move.lua",
                             "move_tutorial.lua", "QuestChainModel.lua", "turn_behind.lua", "var_effect_end.lua"}) {
        asked.insert(std::string("lua/src/") + name);
    }
    // A script must pass twice: its path is in the bundle list, and the media folder has a file
    // there that is not empty. Either one alone would leave the loader without a script.
    for (const std::string& path : asked) {
        EXPECT_EQ(listed.count(path), 1u) << path;
        EXPECT_FALSE(gameServerMediaFile(path).empty()) << path;
    }
    EXPECT_EQ(listed.count("lua/src/BaseNarration.lua"), 0u) << "fixed script 12 has no extension";
}

TEST_F(BattleRuleSetTest, EveryScriptOfTheRuleSetLoadsInItsOrder)
{
    EXPECT_EQ(openAndLoad(skillClasses()), "");
    // The text is the log line for a Lua file that could not be read. It is checked besides the
    // return value, so a failure that is only logged is caught too.
    EXPECT_FALSE(logged("Luaファイルの読み込みに失敗しました"));
    // These are the global entry points the C++ side calls by name. A script that loads but
    // defines its function under another name would be noticed only here.
    for (const char* global : {"createAiLogSelfAction", "createAiLogSelfActionTutorial", "createAiLogEnemyAction",
                               "createAiLogEnemyMove", "createAiLogEnemyMoveTutorial",
                               "createTurnBehindAiLogSelfAction", "createTurnBehindAiLogEnemyAction",
                               "createVarEffectEndAiLogSelfAction", "createVarEffectEndAiLogEnemyAction",
                               "createNarrationLogSelfAction", "createNarrationLogEnemyAction", "main"}) {
        EXPECT_EQ(eval("type(" + std::string(global) + ")"), "function") << global;
    }
    // One class is registered under a dotted name and the other under a bare one, and find must
    // resolve both.
    EXPECT_EQ(eval("SkillClassManager.find('logics.battle.actions.BeforeSkill005') ~= nil"), "true");
    EXPECT_EQ(eval("SkillClassManager.find('TurnSkill2087') ~= nil"), "true");
    EXPECT_EQ(eval("type(BaseNarration)"), "table");
}

TEST_F(BattleRuleSetTest, APlayerTurnAndAnEnemyTurnOfTheStandInsRules)
{
    startBattle();
    // Both player cards come from the same row and differ only in sprite id and skill, so the
    // checks below tell them apart by sprite id.
    const picojson::value hero = row("api/newquest/deck.json", 0);
    QuestCardSprite* fighter = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 31, hero, false);
    QuestCardSprite* poisoner = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 32, hero, false);
    giveSkill(poisoner, "PoisonAttack");
    QuestCardSprite* golem =
        addCardOfRow(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, 3, row("api/newquest/enemy/enemy_id/13200000.json", 0));
    QuestCardSprite* slime =
        addCardOfRow(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, 21, row("api/newquest/enemy/enemy_id/12500000.json", 0));
    runWave();

    // The player's turn: both cards are dragged next to the golem; one
    // attacks, the other poisons.
    ASSERT_TRUE(runUntilState(QuestWaveModel::SELF_MOVE));
    ASSERT_EQ(m_playback.varEffectEnds.size(), 1u);
    EXPECT_EQ(m_playback.varEffectEnds[0]->getVarEffectEndCharacterLogListCount(), 0) << "nothing to end yet";
    // A row of the grid is five squares wide, so square 8 lies directly below the golem on 3, and
    // square 4 is beside it. The slime on 21 stays out of reach.
    moveCard(fighter, 8);
    moveCard(poisoner, 4);
    // Stands for the end of the player's dragging; the wave then goes on to the attack step. The
    // state waited for next lies behind both the attacks and the end of the player's turn.
    m_self->endOperateAll();
    ASSERT_TRUE(runUntilState(QuestWaveModel::ENEMY_VAR_EFFECT_END));

    ASSERT_EQ(m_playback.actions.size(), 1u);
    ActionCharacterLogSummary* attacks = m_playback.actions[0];
    EXPECT_EQ(attacks->getQuestBattleModelDelegate(), m_battle);
    ASSERT_EQ(attacks->getActionCharacterLogListCount(), 2);
    // The actors are gathered in a set because the order in which the two cards act is not part of
    // this check.
    std::set<int> actors;
    // Adds up the targets of both actions, to be compared with the number of record files on disk.
    int records = 0;
    for (int i = 0; i < 2; ++i) {
        const ActionCharacterLog* action = attacks->getActionCharacterLog(i);
        actors.insert(action->getSpriteId());
        ASSERT_NE(action->getChainImageLogSummary(), nullptr);
        const TargetCharacterLogSummary* targets = action->getTargetCharacterLogSummary();
        ASSERT_NE(targets, nullptr);
        ASSERT_GE(targets->getTargetCharacterLogListCount(), 1);
        records += targets->getTargetCharacterLogListCount();
        const TargetCharacterLog* hit = targets->getTargetCharacterLog(0);
        EXPECT_EQ(hit->getSpriteId(), golem->getSpriteId()) << "the only enemy within reach";
        EXPECT_EQ(hit->getTargetType(), 2) << "on the other side of the acting card";
        EXPECT_EQ(hit->getDamageFlag(), 1);
        // Holds for the golem because neither hit takes it below zero; the damage shown and the HP
        // lost are then the same number.
        EXPECT_EQ(hit->getBeforeHpValue() - hit->getAfterHpValue(), hit->getDamageValue());
        ASSERT_NE(hit->getVarEffectStartSkillLogSummary(), nullptr);
        // Only the poisoning card's hit must carry a status start. The fighter's list is merely
        // required to exist.
        if (action->getSpriteId() == poisoner->getSpriteId()) {
            EXPECT_EQ(action->getSkillName(), "PoisonAttack");
            ASSERT_EQ(hit->getVarEffectStartSkillLogSummary()->getVarEffectStartSkillLogListCount(), 1);
            EXPECT_EQ(hit->getVarEffectStartSkillLogSummary()->getVarEffectStartSkillLog(0)->getVarEffectKindType(),
                      51)
                << "the poison icon";
        }
    }
    EXPECT_EQ(actors, (std::set<int>{fighter->getSpriteId(), poisoner->getSpriteId()}));
    EXPECT_EQ(static_cast<int>(eng::FileUtils::getInstance()->listFiles(S2logModel::getS2logDirPath()).size()),
              records)
        << "one battle record per target";

    // The end of the player's turn: the poison hurts the golem, 5 % of its HP.
    ASSERT_EQ(m_playback.turnBehinds.size(), 1u);
    const TurnBehindLogSummary* poison = m_playback.turnBehinds[0];
    ASSERT_EQ(poison->getTurnBehindLogListCount(), 1);
    EXPECT_EQ(poison->getTurnBehindLog(0)->getTurnBehindType(), 1);
    const TurnBehindCharacterLog* hurt =
        poison->getTurnBehindLog(0)->getTurnBehindCharacterLogSummary()->getTurnBehindCharacterLog(0);
    EXPECT_EQ(hurt->getSpriteId(), golem->getSpriteId());
    // The golem's full HP is 5000, and 5 percent of that is 250.
    EXPECT_EQ(hurt->getDamageValue(), 250);
    // The rules change the card model itself, so the HP in the log and on the card must agree
    // after the step.
    EXPECT_EQ(golem->getCurHpValue(), hurt->getAfterHpValue());
    // The count after the first tick. The poison therefore goes on beyond this turn.
    EXPECT_EQ(golem->getQuestCardAbnormalStatusSummary()->getPoison()->getTurn(), 2);

    // The enemies' turn: the last wave's warning, the slime walks toward the
    // player, the golem strikes where it stands.
    ASSERT_TRUE(runUntilState(QuestWaveModel::SELF_MOVE));
    ASSERT_EQ(m_playback.narrations.size(), 1u);
    ASSERT_EQ(m_playback.narrations[0]->getLineNarrationLogListCount(), 1);
    EXPECT_EQ(m_playback.narrations[0]->getLineNarrationLog(0)->getLineMessage(), "強敵が現れた！");
    EXPECT_EQ(golem->getCurrentMassNo(), 3);
    // The squares are numbered row by row, five to a row, so one step up from 21 is 21 - 5 = 16.
    EXPECT_EQ(slime->getCurrentMassNo(), 16) << "one step (its move range) up, toward the cards";
    // The grid keeps its own record of who stands where. The new square must name the slime and
    // the old one must be free, or later moves would find a blocked square.
    EXPECT_EQ(m_grid->getSpriteIdWithMassNo(16), slime->getSpriteId());
    EXPECT_FALSE(m_grid->isExistsCharcterOnMass(21));

    ASSERT_EQ(m_playback.actions.size(), 2u);
    ActionCharacterLogSummary* strikes = m_playback.actions[1];
    ASSERT_EQ(strikes->getActionCharacterLogListCount(), 1) << "the slime is not within reach yet";
    const ActionCharacterLog* strike = strikes->getActionCharacterLog(0);
    EXPECT_EQ(strike->getSpriteId(), golem->getSpriteId());
    const TargetCharacterLog* struck = strike->getTargetCharacterLogSummary()->getTargetCharacterLog(0);
    // Both player cards are next to the golem, so the test accepts either as the one struck.
    const std::set<int> cards = {fighter->getSpriteId(), poisoner->getSpriteId()};
    EXPECT_EQ(cards.count(struck->getSpriteId()), 1u);
    // The playback looks for a target of type 1 among the actor's own cards:
    // the player's card struck by an enemy is on the other side.
    EXPECT_EQ(struck->getTargetType(), 2);
    EXPECT_LT(struck->getAfterHpValue(), struck->getMaxHpValue());
    ASSERT_EQ(m_playback.turnBehinds.size(), 2u);
    EXPECT_EQ(m_playback.turnBehinds[1]->getTurnBehindLogListCount(), 0) << "no card of the player is poisoned";
    // The player's second turn has begun while the enemies have finished one, which is the state
    // after a full round.
    EXPECT_EQ(m_wave->getSelfTurnCnt(), 2);
    EXPECT_EQ(m_wave->getEnemyTurnCnt(), 1);
}

TEST_F(BattleRuleSetTest, SkillsUsedOneAfterAnotherChainAndTheChainIsKept)
{
    startBattle();
    const picojson::value hero = row("api/newquest/deck.json", 0);
    // Squares 8 and 4 touch the enemy on 3, while 33 is several rows away. Two cards therefore use
    // the same skill in a row and the third has no target.
    QuestCardSprite* first = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 8, hero, false);
    QuestCardSprite* second = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 4, hero, false);
    QuestCardSprite* third = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 33, hero, false);
    giveSkill(first, "TurnSkill008");
    giveSkill(second, "TurnSkill008");
    addCardOfRow(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, 3, row("api/newquest/enemy/enemy_id/14100003.json", 0),
                 false);

    // The script is called directly, without the wave, so there is no playback and the returned
    // summary is examined at once.
    ActionCharacterLogSummary* actions = LuaBattleManager::getInstance()->createAiLogSelfAction(1, false);
    ASSERT_NE(actions, nullptr) << LuaBattleManager::getInstance()->getLuaErrorMessage();
    ASSERT_EQ(actions->getActionCharacterLogListCount(), 2) << "the third card has nobody within reach";
    const ActionCharacterLog* head = actions->getActionCharacterLog(0);
    const ActionCharacterLog* follower = actions->getActionCharacterLog(1);
    EXPECT_EQ(head->getSpriteId(), first->getSpriteId());
    // Within the actions the head of a chain has 0 and the follower 1, so the number is a place in
    // the chain. The result log below gives the length instead, which is 2.
    EXPECT_EQ(head->getChainCnt(), 0);
    EXPECT_EQ(follower->getChainCnt(), 1) << "plays inside the head's cut-in";
    // The head carries the cut-in rows of the whole chain, its own first and the follower's
    // second. The follower's list is empty, so the cut-in is shown once.
    ASSERT_EQ(head->getChainImageLogSummary()->getChainImageLogListCount(), 2);
    EXPECT_EQ(head->getChainImageLogSummary()->getChainImageLog(1)->getImgFile(), second->getChainImageFile());
    EXPECT_EQ(follower->getChainImageLogSummary()->getChainImageLogListCount(), 0);
    // The second skill of the chain hits harder (crit aside, which the rules
    // show with the text size).
    const TargetCharacterLog* firstHit = head->getTargetCharacterLogSummary()->getTargetCharacterLog(0);
    const TargetCharacterLog* secondHit = follower->getTargetCharacterLogSummary()->getTargetCharacterLog(0);
    // A critical hit is random and changes the damage as well as the text type. The two values are
    // comparable only when both hits are of the same kind.
    if (firstHit->getDamageTextType() == secondHit->getDamageTextType()) {
        EXPECT_GT(secondHit->getDamageValue(), firstHit->getDamageValue());
    }
    // The chain result is stored on the battle, not in the returned actions, so it outlasts this
    // one step.
    ChainResultLogSummary* results = m_battle->getChainResultLogSummary();
    ASSERT_EQ(results->getChainResultLogListCount(), 1);
    EXPECT_EQ(results->getChainResultLog(0)->getChainCnt(), 2);
    EXPECT_EQ(results->getChainResultLog(0)->getChainSkillResultLogSummary()->getChainSkillResultLogListCount(), 2);
    EXPECT_EQ(third->getCurHpValue(), third->getHpValue());
}

TEST_F(BattleRuleSetTest, RaisesAndStatusesEndWhenTheirTurnsRunOut)
{
    startBattle();
    const picojson::value hero = row("api/newquest/deck.json", 0);
    // The two cards stand side by side on 8 and 7, so the raise of one reaches the other. The
    // dragon on 12 is one row below 7, next to the poisoning card.
    QuestCardSprite* cheerer = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 8, hero, false);
    QuestCardSprite* poisoner = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 7, hero, false);
    giveSkill(cheerer, "AttackBuf");
    giveSkill(poisoner, "TurnSkill027");
    QuestCardSprite* dragon = addCardOfRow(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, 12,
                                           row("api/newquest/enemy/enemy_id/14100003.json", 0), false);
    LuaBattleManager* scripts = LuaBattleManager::getInstance();
    ASSERT_NE(scripts->createAiLogSelfAction(1, false), nullptr) << scripts->getLuaErrorMessage();
    // A magnification of 10000 is the plain value, so 12000 means 120 percent. The last check of
    // the test expects 10000 again.
    EXPECT_EQ(cheerer->getQuestCardVarEffectStatusSummary()->getAttack()->getCurMagn(), 12000);
    EXPECT_EQ(poisoner->getQuestCardVarEffectStatusSummary()->getAttack()->getCurMagn(), 12000) << "its neighbour";

    // Poison of 10 % for two turns, counted at the ends of the player's turns.
    for (int turn = 1; turn <= 2; ++turn) {
        SCOPED_TRACE(turn);
        const int before = dragon->getCurHpValue();
        TurnBehindLogSummary* behind = scripts->createTurnBehindAiLogSelfAction();
        ASSERT_NE(behind, nullptr) << scripts->getLuaErrorMessage();
        ASSERT_EQ(behind->getTurnBehindLogListCount(), 1);
        // Ten percent of the dragon's 120000 HP is 12000 per tick. The HP is read anew in each
        // pass, so both ticks are measured on their own. The number has nothing to do with the
        // magnification above.
        EXPECT_EQ(before - dragon->getCurHpValue(), 12000);
    }
    // The third call finds no poison left to count and returns an empty summary, not null.
    EXPECT_EQ(scripts->createTurnBehindAiLogSelfAction()->getTurnBehindLogListCount(), 0) << "the poison is over";
    // Its icon goes at the start of the enemies' next turn.
    VarEffectEndCharacterLogSummary* enemyEnds = scripts->createVarEffectEndAiLogEnemyAction();
    ASSERT_NE(enemyEnds, nullptr);
    // The poison stopped hurting at the player's turn end, but its end is logged here, in the
    // enemies' own effect step. The two calls must come in this order for the entry to exist.
    ASSERT_EQ(enemyEnds->getVarEffectEndCharacterLogListCount(), 1);
    const VarEffectEndSkillLog* poisonEnd =
        enemyEnds->getVarEffectEndCharacterLog(0)->getVarEffectEndSkillLogSummary()->getVarEffectEndSkillLog(0);
    EXPECT_EQ(poisonEnd->getVarEffectKindType(), 51);
    EXPECT_EQ(poisonEnd->getSkillSsbsAnimeName(), "battle_var_effect") << "the effect file";

    // The raise lasts two of the player's turn starts.
    VarEffectEndCharacterLogSummary* selfEnds = scripts->createVarEffectEndAiLogSelfAction();
    // The first turn start only counts the raise down. The second one ends it and logs both cards,
    // the one that used the skill and its neighbour.
    EXPECT_EQ(selfEnds->getVarEffectEndCharacterLogListCount(), 0);
    selfEnds = scripts->createVarEffectEndAiLogSelfAction();
    ASSERT_EQ(selfEnds->getVarEffectEndCharacterLogListCount(), 2);
    const VarEffectEndSkillLog* raiseEnd =
        selfEnds->getVarEffectEndCharacterLog(0)->getVarEffectEndSkillLogSummary()->getVarEffectEndSkillLog(0);
    EXPECT_EQ(raiseEnd->getVarEffectKindType(), 4);
    EXPECT_EQ(raiseEnd->getVarEffectStatus(), 1);
    EXPECT_EQ(cheerer->getQuestCardVarEffectStatusSummary()->getAttack()->getCurMagn(), 10000);
}

TEST_F(BattleRuleSetTest, EverySkillOfTheRuleSetPlaysItsTurn)
{
    startBattle();
    const picojson::value hero = row("api/newquest/deck.json", 0);
    QuestCardSprite* enemy = addCardOfRow(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, 8,
                                          row("api/newquest/enemy/enemy_id/14100003.json", 0), false);
    // The expression wraps a function that is called on the spot, because eval takes a single
    // expression. Sorting matters since pairs has no fixed order, and the names come back as one
    // text that is split at the spaces below.
    const std::string list = eval("(function() local names = {} for name in pairs(SkillClassManager.classes) do "
                                  "names[#names + 1] = name end table.sort(names) "
                                  "return table.concat(names, ' ') end)()");
    std::vector<std::string> names;
    std::istringstream words(list);
    for (std::string name; words >> name;) {
        names.push_back(name);
    }
    // The number of registered skill classes has to be adjusted here whenever the rule set gains
    // or loses one. The full list is printed on a mismatch.
    EXPECT_EQ(names.size(), 64u) << list;
    LuaBattleManager* scripts = LuaBattleManager::getInstance();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A fresh side each time: the skill's card next to the enemy, hurt so
        // that a recovery has work, and an ally beside it.
        QuestCardModel* side = addSide(QuestCardSprite::SIDE_TYPE_SELF);
        // The wave must point to the new side before the scripts run, as they take the player's
        // cards from it. Statuses and skills of the previous round stay behind with the old side.
        m_wave->setQuestCardSelfModel(side);
        QuestCardSprite* card = addCardOfRow(side, QuestCardSprite::SIDE_TYPE_SELF, 13, hero, false);
        QuestCardSprite* ally = addCardOfRow(side, QuestCardSprite::SIDE_TYPE_SELF, 14, hero, false);
        giveSkill(card, name);
        card->attacked(1000);
        // The one enemy is shared by all rounds, so it is reset each time and does not fall from
        // the sum of the hits.
        enemy->initStatus();
        ActionCharacterLogSummary* actions = scripts->createAiLogSelfAction(1, false);
        ASSERT_NE(actions, nullptr) << scripts->getLuaErrorMessage();
        ASSERT_GE(actions->getActionCharacterLogListCount(), 1);
        EXPECT_EQ(actions->getActionCharacterLog(0)->getSpriteId(), card->getSpriteId());
        // Type 1 for the card itself and its ally, 2 for the enemy.
        const TargetCharacterLogSummary* targets = actions->getActionCharacterLog(0)->getTargetCharacterLogSummary();
        // A null list is passed over, as this loop checks only the side of the targets that are
        // there and not how many a skill has.
        for (int i = 0; targets != nullptr && i < targets->getTargetCharacterLogListCount(); ++i) {
            const TargetCharacterLog* target = targets->getTargetCharacterLog(i);
            EXPECT_EQ(target->getTargetType(), target->getSpriteId() == enemy->getSpriteId() ? 2 : 1)
                << target->getSpriteId();
        }
        // The follow-up steps run as well, since a skill may leave a status whose code is reached
        // only there. Only success is required of them, not a particular result.
        ASSERT_NE(scripts->createTurnBehindAiLogSelfAction(), nullptr) << scripts->getLuaErrorMessage();
        ASSERT_NE(scripts->createVarEffectEndAiLogSelfAction(), nullptr) << scripts->getLuaErrorMessage();
        ASSERT_NE(scripts->createVarEffectEndAiLogEnemyAction(), nullptr) << scripts->getLuaErrorMessage();
        // The new cards of the next round go to the same squares, so 13 and 14 have to be freed on
        // the grid first.
        card->deleteCurrentMassNo(13);
        ally->deleteCurrentMassNo(14);
    }
    // The enemies' side of the same rules: moves and strikes.
    ASSERT_NE(scripts->createAiLogEnemyMove(), nullptr) << scripts->getLuaErrorMessage();
    // After the loop the wave still holds the side of the last round. These calls are only
    // expected to finish without a script error.
    ASSERT_NE(scripts->createAiLogEnemyAction(1, false, false), nullptr) << scripts->getLuaErrorMessage();
    ASSERT_NE(scripts->createTurnBehindAiLogEnemyAction(), nullptr) << scripts->getLuaErrorMessage();
}

TEST_F(BattleRuleSetTest, TheTutorialPlaysItsFixedMovesAndItsCardsDoNotFall)
{
    startBattle(true);
    const picojson::value apprentice = row("api/newquest/deck/deck_id/tutorial.json", 0);
    QuestCardSprite* card = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 18, apprentice, false);
    // The HP is lowered on purpose to a round 100, and the status is set up again so that the
    // current HP becomes 100 too.
    card->setHpValue(100);
    card->initStatus();
    QuestCardSprite* slime =
        addCardOfRow(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, 3, row("api/newquest/enemy/enemy_id/12500000.json", 0));
    LuaBattleManager* scripts = LuaBattleManager::getInstance();
    // The lesson's first enemy step: one row down.
    m_enemies->startOperateAll();
    EnemyMoveLogSummary* moves = scripts->createAiLogEnemyMoveTutorial();
    ASSERT_NE(moves, nullptr) << scripts->getLuaErrorMessage();
    ASSERT_EQ(moves->getEnemyMoveLogListCount(), 1);
    // One row down from square 3 is 3 + 5 = 8. The next position is 0, which marks that no further
    // step follows.
    EXPECT_EQ(moves->getEnemyMoveLog(0)->getNextPos(0), 8);
    EXPECT_EQ(moves->getEnemyMoveLog(0)->getNextPos(1), 0);
    // The enemy next to the card strikes far harder than its 100 HP: the
    // tutorial leaves it 10.
    moveCard(slime, 13);
    slime->setAttackValue(5000);
    // The flags differ from the plain call, which passes false for both. They select the
    // tutorial's treatment, in which a blow of this strength leaves the card standing.
    ActionCharacterLogSummary* strikes = scripts->createAiLogEnemyAction(1, true, true);
    ASSERT_NE(strikes, nullptr) << scripts->getLuaErrorMessage();
    ASSERT_EQ(strikes->getActionCharacterLogListCount(), 1);
    EXPECT_EQ(card->getCurHpValue(), 10);
    // The narration of the tutorial's enemy turn.
    LineNarrationLogSummary* lines = scripts->createNarrationLogEnemyAction();
    ASSERT_NE(lines, nullptr);
    // The first of the two lines announces that it is the enemies' turn.
    EXPECT_EQ(lines->getLineNarrationLogListCount(), 2);
    EXPECT_EQ(lines->getLineNarrationLog(0)->getLineMessage(), "敵のターンです。");
}

// The wave asks for the first tutorial wave's attack step once per card of
// its attack order, each after that card's narration: every call is the
// action of the next card alone, so that each plays on its own.
TEST_F(BattleRuleSetTest, TheTutorialsFirstWaveGivesOneCardsActionPerCall)
{
    startBattle(true);
    const char* const deck = "api/newquest/deck/deck_id/tutorial.json";
    const char* const slimes = "api/newquest/enemy/enemy_id/12500000.json";
    // The deck where the guide hands put it in the first turn, an enemy next
    // to each card.
    QuestCardSprite* first = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 24, row(deck, 0), false);
    QuestCardSprite* second = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 13, row(deck, 1), false);
    QuestCardSprite* third = addCardOfRow(m_self, QuestCardSprite::SIDE_TYPE_SELF, 22, row(deck, 2), false);
    for (int massNo : {19, 8, 17}) {
        addCardOfRow(m_enemies, QuestCardSprite::SIDE_TYPE_ENEMY, massNo, row(slimes, 0), false);
    }
    // Fixes the attack order for the first turn before the script is asked. The loop expects the
    // cards in that order: first, second, third.
    m_self->tutorialAssignAttackSort1();
    LuaBattleManager* scripts = LuaBattleManager::getInstance();
    // The call takes no argument that names a card, so progress from one card to the next has to
    // be kept between the calls. That makes the order and number of calls matter.
    for (QuestCardSprite* card : {first, second, third}) {
        SCOPED_TRACE(card->getCardId());
        ActionCharacterLogSummary* actions = scripts->createAiLogSelfActionTutorial();
        ASSERT_NE(actions, nullptr) << scripts->getLuaErrorMessage();
        ASSERT_EQ(actions->getActionCharacterLogListCount(), 1);
        EXPECT_EQ(actions->getActionCharacterLog(0)->getSpriteId(), card->getSpriteId());
    }
    // The fourth call, after three cards, must give an empty summary and not null. Null would
    // stand for a script failure, as the message shows.
    ActionCharacterLogSummary* after = scripts->createAiLogSelfActionTutorial();
    ASSERT_NE(after, nullptr) << scripts->getLuaErrorMessage();
    EXPECT_EQ(after->getActionCharacterLogListCount(), 0) << "every card of the turn has acted";
}

} // namespace
