/*
 * Opens the battle screen on a prepared battle model and checks what it builds: squares, cards,
 * counters, grid, voice and buttons. Each test fills the model and the input before the screen is
 * created, because the build takes its values from them. Time is then stepped with runFor, so the
 * cards' landing can be checked at chosen moments, and voices are counted from the audio engine's
 * call log. One test follows a first wave in detail, a parameterised one varies wave, resume and
 * tutorial, and the last one seeds the random numbers to pin the start voice.
 */
#include "BattleSceneStage.h"

#include "battle/model/QuestCardCloneDto.h"
#include "battle/model/QuestCardSkillDto.h"
#include "battle/model/QuestMassNormalModel.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/ui/Helper.h"
#include "platform/ui/Text.h"

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using velkaris::QuestCardSprite;
using velkaris::QuestNormalBattleScene;

std::string textAt(eng::Node* root, const std::string& path)
{
    auto* text = dynamic_cast<ui::Text*>(ui::Helper::seekWidgetByPath(root, path));
    return text != nullptr ? text->getString() : "<none>";
}

int voicesPlayed(const std::string& part)
{
    // Matches by substring, so a prefix such as "voice/quest_start_" counts every numbered voice.
    // The log grows until clearCalls empties it.
    int count = 0;
    for (const std::string& call : eng::AudioEngine::getInstance()->getCalls()) {
        count += call.find(part) != std::string::npos ? 1 : 0;
    }
    return count;
}

class QuestNormalBattleSceneBuildTest : public BattleSceneStage {};

TEST_F(QuestNormalBattleSceneBuildTest, TheFirstWaveLaysOutSquaresCardsAndCounters)
{
    makeUsualBattle();
    m_battle->setDropItemBronzeCnt(3);
    m_battle->setDropItemGoldCnt(1);
    m_battle->setDropGold(250);
    QuestNormalBattleScene* screen = openBattle();
    ASSERT_NE(screen, nullptr);

    // 35 squares tagged 1 to 35 at z 10, laid out in rows of five.
    for (int massNo = 1; massNo <= 35; ++massNo) {
        eng::Node* square = screen->getChildByTag(massNo);
        ASSERT_NE(square, nullptr) << massNo;
        EXPECT_EQ(square->getLocalZOrder(), 10);
    }
    // Squares 1 and 2 share the top row; square 6 opens the second one, since (6 - 1) / 5 = 1, and
    // lies lower because Y grows upwards.
    EXPECT_EQ(screen->getChildByTag(2)->getPositionY(), screen->getChildByTag(1)->getPositionY());
    EXPECT_GT(screen->getChildByTag(1)->getPositionY(), screen->getChildByTag(6)->getPositionY());

    velkaris::QuestCardModel* own = screen->getQuestCardSelfModel();
    velkaris::QuestCardModel* enemies = screen->getQuestCardEnemyModel();
    ASSERT_EQ(own->getQuestCardSpriteCnt(), 4) << "three deck cards and the friend's";
    ASSERT_EQ(enemies->getQuestCardSpriteCnt(), 2);
    // Screen and wave model must share the same card models, not equal copies, or a change made
    // through one would not show in the other.
    EXPECT_EQ(screen->getWaveModel()->getQuestCardSelfModel(), own);
    EXPECT_EQ(screen->getWaveModel()->getQuestCardEnemyModel(), enemies);
    const float height = eng::Director::getInstance()->getWinSize().height;
    for (QuestCardSprite* card : own->getQuestCardSpriteList()) {
        EXPECT_EQ(card->getLocalZOrder(), 20);
        EXPECT_FLOAT_EQ(card->getPositionX(), screen->getChildByTag(card->getCurrentMassNo())->getPositionX());
        EXPECT_LT(card->getPositionY(), 0.0f) << "own cards start below the screen";
        EXPECT_NE(screen->getChildByName("labelSpriteAttackIcon" + std::to_string(card->getSpriteId())), nullptr);
    }
    // Own sprite ids count up from 100, so the friend, fourth after three deck cards, is 103.
    QuestCardSprite* friendCard = own->getQuestCardSpriteWithSpriteId(103);
    ASSERT_NE(friendCard, nullptr);
    EXPECT_EQ(friendCard->getUserId(), "u9");
    EXPECT_EQ(friendCard->getCurrentMassNo(), 32);
    for (QuestCardSprite* card : enemies->getQuestCardSpriteList()) {
        EXPECT_FLOAT_EQ(card->getPositionY(), height + 100.0f);
        EXPECT_EQ(card->getDropGold(), 50);
        EXPECT_EQ(screen->getChildByName("labelSpriteAttackIcon" + std::to_string(card->getSpriteId())), nullptr);
    }
    ASSERT_EQ(own->getQuestCardSpriteList()[0]->getQuestCardSkillDtoListCnt(), 1);
    EXPECT_EQ(own->getQuestCardSpriteList()[0]->getQuestCardSkillDto(0)->getSkillRangePosCnt(), 2);

    // Own cards land together after 0.3 s; the n-th enemy after n x 0.4 + 0.3 s.
    const double start = now();
    QuestCardSprite* firstEnemy = enemies->getQuestCardSpriteList()[0];
    QuestCardSprite* secondEnemy = enemies->getQuestCardSpriteList()[1];
    // At 0.35 s the own cards, due at 0.3 s, have landed, while the first enemy does not set off
    // before 0.4 s.
    runFor(0.35);
    for (QuestCardSprite* card : own->getQuestCardSpriteList()) {
        EXPECT_EQ(card->getPosition(), screen->getChildByTag(card->getCurrentMassNo())->getPosition());
    }
    EXPECT_FLOAT_EQ(firstEnemy->getPositionY(), height + 100.0f) << "still waiting its 0.4 s";
    // Now at 0.75 s: the first enemy was due at 0.4 + 0.3 = 0.7 s, the second is due at 0.8 + 0.3
    // = 1.1 s and lands within the next step, which ends at 1.15 s.
    runFor(0.4);
    EXPECT_EQ(firstEnemy->getPosition(), screen->getChildByTag(3)->getPosition());
    EXPECT_NE(secondEnemy->getPosition(), screen->getChildByTag(8)->getPosition());
    runFor(0.4);
    EXPECT_EQ(secondEnemy->getPosition(), screen->getChildByTag(8)->getPosition());
    EXPECT_GE(now() - start, 1.1);

    // The counters go on from the battle model; "exp" is hidden.
    eng::Node* layout = screen->getChildByTag(QuestNormalBattleScene::kLayoutRootTag);
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(textAt(layout, "treasure_normal/num"), "3");
    EXPECT_EQ(textAt(layout, "treasure_silver/num"), "0");
    EXPECT_EQ(textAt(layout, "treasure_gold/num"), "1");
    EXPECT_EQ(textAt(layout, "pokke/num"), "250");
    EXPECT_FALSE(ui::Helper::seekWidgetByName(layout, "exp")->isVisible());
    EXPECT_EQ(textAt(layout, "exp/num_1"), "-");
    EXPECT_FALSE(ui::Helper::seekWidgetByName(layout, "frame")->isVisible()) << "drawn into the shading";
    EXPECT_TRUE(screen->getMenuButton()->isVisible());
    EXPECT_TRUE(screen->getPhaseButton()->isVisible());

    // The wave's grid is the screen's, handed to the battle model.
    EXPECT_EQ(m_battle->getQuestMassModel(), screen->getMassModel());
    // The second argument picks the side: 1 finds the own card 100 on square 31, 2 the enemy 200
    // on square 3.
    EXPECT_EQ(screen->getMassModel()->getSpriteIdWithMassNoAndExistsType(31, 1), 100);
    EXPECT_EQ(screen->getMassModel()->getSpriteIdWithMassNoAndExistsType(3, 2), 200);
    EXPECT_EQ(m_battle->getQuestBattleSceneDelegate(), screen);
    EXPECT_EQ(screen->getWaveModel()->getLayer(), screen);
}

// (wave, resume, tutorial) -> main started, own clone applied, enemy clone
// applied, start voice, menu and phase buttons shown.
using BuildCase = std::tuple<int, bool, bool, bool, bool, bool, bool, bool, bool>;

class QuestNormalBattleSceneWaveCaseTest : public BattleSceneStage, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(QuestNormalBattleSceneWaveCaseTest, ScriptsClonesVoiceAndButtonsFollowTheWave)
{
    const auto [waveNo, resume, tutorial, mainRuns, ownClone, enemyClone, voice, menuShown, phaseShown] = GetParam();
    makeBattle({{31, 5100}, {33, 5102}}, {}, {{{3, 6001}}, {{4, 6002}}}, tutorial);
    m_input->setIsTutorialFlag(tutorial);
    // The model starts at wave 1 and has to be moved on before the screen is built for it.
    if (waveNo == 2) {
        m_battle->nextWave();
    }
    // Carried from an earlier screen: the first own card at 7 HP, the
    // second dead; the enemy at 11 HP.
    auto* ownFirst = new velkaris::QuestCardCloneDto();
    ownFirst->setSpriteId(100);
    ownFirst->setCurHpValue(7);
    ownFirst->setAliveState(1);
    auto* ownSecond = new velkaris::QuestCardCloneDto();
    ownSecond->setSpriteId(101);
    ownSecond->setCurHpValue(0);
    ownSecond->setAliveState(0);
    auto* enemy = new velkaris::QuestCardCloneDto();
    enemy->setSpriteId(200);
    enemy->setCurHpValue(11);
    enemy->setAliveState(1);
    m_battle->addPreserveQuestCardCloneSelfDto(ownFirst);
    m_battle->addPreserveQuestCardCloneSelfDto(ownSecond);
    m_battle->addPreserveQuestCardCloneEnemyDto(enemy);
    // The counter lives in the script state and may not start at zero, so only its growth during
    // the build is compared.
    const double mainCalls = scriptNumber("MAIN_CALLS");

    QuestNormalBattleScene* screen = openBattle(resume, tutorial);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(scriptNumber("MAIN_CALLS") - mainCalls, mainRuns ? 1 : 0);
    QuestCardSprite* first = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(100);
    QuestCardSprite* second = screen->getQuestCardSelfModel()->getQuestCardSpriteWithSpriteId(101);
    QuestCardSprite* foe = screen->getQuestCardEnemyModel()->getQuestCardSpriteWithSpriteId(200);
    // 1000 is the full HP of these cards. The three clones are supplied in each case, so 7 or 11
    // appears only where the build chose to apply them.
    EXPECT_EQ(first->getCurHpValue(), ownClone ? 7 : 1000);
    EXPECT_EQ(second->isDead(), ownClone);
    EXPECT_EQ(foe->getCurHpValue(), enemyClone ? 11 : 1000);
    // Adding both kinds accepts a numbered start voice or the boss voice, but not the two
    // together.
    EXPECT_EQ(voicesPlayed("voice/quest_start_") + voicesPlayed("voice/quest_BOSS"), voice ? 1 : 0);
    EXPECT_EQ(screen->getMenuButton()->isVisible(), menuShown);
    EXPECT_EQ(screen->getPhaseButton()->isVisible(), phaseShown);
    // Longer than the 0.3 s landing, so an own card still below the screen now was held back and
    // is not just on its way.
    runFor(0.4);
    // A card that died in an earlier wave stays below the screen.
    EXPECT_EQ(second->getPositionY() < 0.0f, ownClone);
}

// In these rows the own clones apply only in a second wave that is not a resume, and the enemy
// clone only on a resume, where the party is back at full HP and main is not started again. The
// voice plays in wave 1 or on a resume. The tutorial hides the menu button in both waves but the
// phase button only in the first.
INSTANTIATE_TEST_SUITE_P(Waves, QuestNormalBattleSceneWaveCaseTest,
                         ::testing::Values(BuildCase{1, false, false, true, false, false, true, true, true},
                                           BuildCase{2, false, false, true, true, false, false, true, true},
                                           BuildCase{2, true, false, false, false, true, true, true, true},
                                           BuildCase{1, false, true, true, false, false, true, false, false},
                                           BuildCase{2, false, true, true, true, false, false, false, true}));

TEST_F(QuestNormalBattleSceneBuildTest, TheStartVoiceFollowsTheQuestMaster)
{
    // r = lrand48() / 2^31 x 3, truncated.
    makeUsualBattle();
    // The seed is set twice: once to learn the draw here, and again so that the screen gets the
    // same one. Another lrand48 call before the voice's own would shift the result.
    srand48(11);
    const long draw = lrand48();
    // The draw is below 2^31, so the quotient stays under 1 and r is 0, 1 or 2. A draw of
    // 1500000000 gives about 0.698 x 3 = 2.1, cut to 2, which means voice 3.
    const int r = static_cast<int>(static_cast<double>(draw) / 2147483648.0 * 3.0);
    srand48(11);
    ASSERT_NE(openBattle(), nullptr);
    EXPECT_EQ(voicesPlayed("voice/quest_start_" + std::to_string(r + 1)), 1);

    // A quest the master does not know: the boss voice.
    eng::AudioEngine::getInstance()->clearCalls();
    m_input->setQuestId(99);
    eng::Director::getInstance()->replaceScene(
        QuestNormalBattleScene::createScene(&m_webView, m_input, m_battle, true, false));
    // replaceScene only queues the new scene, so the director needs a little time to bring it up.
    runFor(0.1);
    EXPECT_EQ(voicesPlayed("voice/quest_BOSS"), 1);
}

} // namespace
