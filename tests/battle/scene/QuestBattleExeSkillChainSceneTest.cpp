/*
 * Opens the page that lists a battle's skill chains and checks how it groups and pages them, when
 * it takes taps and where it leaves for. The fixture prepares a battle and a parsed result with
 * one reward. A test adds chains or sets input flags first and then calls open(), which hands the
 * result over, so it can be called once per test. Each accepted tap turns a page, and the one on
 * the last page leaves for the quest map or, in the tutorial, for its clear screen.
 */
#include "BattleSceneStage.h"

#include "api/requests/HttpJsonNewQuestResultSetting.h"
#include "battle/log/ChainResultLogSummary.h"
#include "battle/log/ChainSkillResultLogSummary.h"
#include "battle/scene/QuestBattleExeSkillChainScene.h"
#include "battle/script/BattleLogKeeper.h"
#include "common/store/CommonConfigManager.h"
#include "platform/engine/textures/Label.h"
#include "quest/QuestMapScene.h"
#include "story/TutorialClearScene.h"
#include "ui/VelkarisSprite.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using velkaris::QuestBattleExeSkillChainScene;

class QuestBattleExeSkillChainSceneTest : public BattleSceneStage {
protected:
    void SetUp() override
    {
        BattleSceneStage::SetUp();
        // A fatal assertion ends just the function it stands in, so control returns here even when
        // the base setup failed. Without this check the battle would be built on a stage that is
        // not ready.
        if (HasFatalFailure()) {
            return;
        }
        makeUsualBattle();
        m_result = std::make_unique<velkaris::HttpDataNewQuestResultSettingNormalResponse>();
        m_result->init("{\"result_type\": \"1\", \"mission_clear_key\": [{\"mission_item_name\": \"チケット\", "
                       "\"mission_item_count\": \"2\", \"mission_item_img_path\": \"mission_clear/\", "
                       "\"mission_item_img_file\": \"ticket_80.png\"}]}");
    }

    // A chain of that many skills, each skill's picture at path + file
    // ("" for none); the records are the battle's (kept as the bridge keeps
    // what the scripts make).
    void addChain(int length, const std::string& name, const std::string& path = "", const std::string& file = "")
    {
        velkaris::BattleLogKeeper* keeper = velkaris::BattleLogKeeper::getInstance();
        velkaris::ChainSkillResultLogSummary* skills = keeper->keep(velkaris::ChainSkillResultLogSummary::create());
        for (int i = 0; i < length; ++i) {
            // Each of the chain's skills gets the same picture, so a chain of 2 asks for two
            // pictures even though the file is one.
            skills->addChainSkillResultLog("s", "", "", "", path, file);
            keeper->keep(skills->getChainSkillResultLog(i));
        }
        velkaris::ChainResultLogSummary* chains = m_battle->getChainResultLogSummary();
        chains->addChainResultLog(length, name, skills);
        // The new record was appended, so it is the last one, at count - 1.
        keeper->keep(chains->getChainResultLog(chains->getChainResultLogListCount() - 1));
    }

    // The page, which takes the result over.
    QuestBattleExeSkillChainScene* open()
    {
        // release() leaves m_result empty: the page has the result from here on, and a second call
        // would pass null.
        eng::Director::getInstance()->pushScene(
            QuestBattleExeSkillChainScene::createScene(&m_webView, m_input, m_battle, m_result.release()));
        screentest::frame();
        return screenOf<QuestBattleExeSkillChainScene>();
    }

    // A tap on the background, the page's tap target.
    static void tapPage(QuestBattleExeSkillChainScene* screen)
    {
        screentest::tap(eng::Vec2(320.0f, 600.0f));
        // Runs well past the 0.15 s in which a further tap is ignored, so that consecutive calls
        // count as separate taps.
        screentest::runFor(0.4);
        (void)screen;
    }

    // The group titles of a page, each as "<length>:<names of its rows>".
    static std::vector<std::string> groupsOf(QuestBattleExeSkillChainScene* screen, int page)
    {
        std::vector<std::string> groups;
        eng::Node* node = screen->getChildByName("page" + std::to_string(page));
        // A missing page gives the same empty list as a page without titles. Tests that care about
        // the difference look the page up by name.
        if (node == nullptr) {
            return groups;
        }
        for (eng::Node* title : node->getChildren()) {
            std::string text;
            for (eng::Node* part : title->getChildren()) {
                if (auto* label = dynamic_cast<eng::Label*>(part)) {
                    text += (text.empty() ? "" : ",") + label->getString();
                } else if (auto* sprite = dynamic_cast<eng::Sprite*>(part)) {
                    const std::string key = sprite->getTextureKey();
                    const std::string::size_type at = key.find("sub_ttl_chain_");
                    if (at != std::string::npos) {
                        // The marker is 14 characters long and the digit after it is the chain
                        // length. It is put in front of the names gathered so far, so the title's
                        // picture has to come after the row labels: "Alpha,Beta" becomes
                        // "3:Alpha,Beta", whereas a picture met first would give "3:,Alpha,Beta".
                        text = key.substr(at + 14, 1) + ":" + text;
                    }
                }
            }
            groups.push_back(text);
        }
        return groups;
    }

    // The stand-in's path of a picture below the media root.
    std::string mediaPath(const std::string& file) const
    {
        // hold() and release() take the path on the server, so the root URL is cut off the front.
        // This relies on the media root beginning with that URL.
        return corvane::CommonConfigManager::getInstance()->getActiveMediaRootUrl().substr(rootUrl().size()) + file;
    }

    // The quest map the page left for, with the mission-clear flag and
    // rewards it was given; null while another screen runs.
    static velkaris::QuestMapScene* questMap() { return screenOf<velkaris::QuestMapScene>(); }

    std::unique_ptr<velkaris::HttpDataNewQuestResultSettingNormalResponse> m_result;
};

TEST_F(QuestBattleExeSkillChainSceneTest, NoChainsMeansOnePageAndTheFirstTapLeaves)
{
    m_input->setMissionId(1);
    QuestBattleExeSkillChainScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // With no chains at all the counter still says one page, although no page node exists.
    EXPECT_EQ(screen->getPageCounterText(), "1 / 1");
    EXPECT_EQ(screen->getChildByName("page1"), nullptr);
    EXPECT_TRUE(screen->isReady());
    EXPECT_EQ(m_battle->getMaxWaveNo(), 0) << "the battle model let its waves go on entry";
    // The screen is read after it has been left, so the test needs its own reference until the
    // checks are done.
    screen->retain();
    tapPage(screen);
    EXPECT_NE(questMap(), nullptr) << "the quest map follows";
    ASSERT_EQ(screen->getRewards().size(), 1u);
    EXPECT_EQ(screen->getRewards()[0].itemName, "チケット");
    EXPECT_EQ(screen->getRewards()[0].itemCount, 2);
    EXPECT_EQ(screen->getRewards()[0].itemImgFile, "ticket_80.png");
    EXPECT_TRUE(screen->isMissionCleared()) << "quest 1 is the last of type 1 of mission 1";
    screen->release();
    battleReleasedByTheGame();
}

TEST_F(QuestBattleExeSkillChainSceneTest, GroupsGoLongestFirstWithTheirRowsInNameOrder)
{
    // The chains are added out of order on purpose. Length 1 gives no group, the two equal "Same"
    // chains share one row, and "Alpha" comes before "Beta" though it was added later.
    addChain(3, "Beta");
    addChain(5, "Gamma");
    addChain(3, "Alpha");
    addChain(6, "Omega");
    addChain(4, "Same");
    addChain(4, "Same");
    addChain(1, "Alone");
    QuestBattleExeSkillChainScene* screen = open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getPageCounterText(), "1 / 1");
    EXPECT_EQ(groupsOf(screen, 1), (std::vector<std::string>{"6:Omega", "5:Gamma", "4:Same", "3:Alpha,Beta"}));
}

TEST_F(QuestBattleExeSkillChainSceneTest, OnlyShortChainsGiveNoPageAtAll)
{
    addChain(1, "Alone");
    QuestBattleExeSkillChainScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // The battle does have a chain here, so this is not the "1 / 1" case, but a length of 1 gives
    // no row and therefore no page. One tap still leaves.
    EXPECT_EQ(screen->getPageCounterText(), "1 / 0");
    EXPECT_EQ(screen->getChildByName("page1"), nullptr);
    tapPage(screen);
    EXPECT_NE(questMap(), nullptr);
    battleReleasedByTheGame();
}

TEST_F(QuestBattleExeSkillChainSceneTest, SixteenRowsFillTwoPagesAndShowAnEmptyThird)
{
    for (int i = 0; i < 16; ++i) {
        // The leading zero makes name order equal to number order; without it "chain10" would come
        // before "chain2".
        addChain(2, "chain" + std::string(i < 10 ? "0" : "") + std::to_string(i));
    }
    QuestBattleExeSkillChainScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // A page holds 8 rows, so 16 rows fill two exactly, and the third opens without any.
    EXPECT_EQ(screen->getPageCount(), 3);
    const std::vector<std::string> first = groupsOf(screen, 1);
    const std::vector<std::string> second = groupsOf(screen, 2);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u) << "the group's title again";
    EXPECT_EQ(first[0], "2:chain00,chain01,chain02,chain03,chain04,chain05,chain06,chain07");
    EXPECT_EQ(second[0], "2:chain08,chain09,chain10,chain11,chain12,chain13,chain14,chain15");
    EXPECT_TRUE(groupsOf(screen, 3).empty());
    EXPECT_EQ(screen->getPageCounterText(), "1 / 3");
    tapPage(screen);
    EXPECT_EQ(screen->getPageCounterText(), "2 / 3");
    EXPECT_FALSE(screen->getChildByName("page1")->isVisible()) << "slid out to the left";
    tapPage(screen);
    EXPECT_EQ(screen->getPageCounterText(), "3 / 3");
    // Reading the position also proves that the third page exists, which the empty group list
    // above does not.
    EXPECT_EQ(screen->getChildByName("page3")->getPosition(), eng::Vec2(0.0f, 0.0f));
    tapPage(screen);
    EXPECT_NE(questMap(), nullptr);
    battleReleasedByTheGame();
}

TEST_F(QuestBattleExeSkillChainSceneTest, TapsWaitForEveryPictureToReport)
{
    const std::vector<std::string> pictures = {mediaPath("box/dragon_40.png"), mediaPath("box/no_such_picture.png")};
    // The pictures are held before the page opens, since opening it starts the downloads. Both
    // stay unfinished until released below.
    for (const std::string& picture : pictures) {
        hold(picture);
    }
    addChain(2, "Pictured", "box/", "dragon_40.png");
    addChain(2, "Missing", "box/", "no_such_picture.png");
    QuestBattleExeSkillChainScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // Two chains of two skills each make 2 * 2 = 4 pictures: they are counted per skill, not per
    // file.
    EXPECT_EQ(screen->getPendingImageCount(), 4);
    EXPECT_FALSE(screen->isReady());
    // This tap is dropped, not saved up: once the pictures have reported, another tap is needed to
    // leave.
    tapPage(screen);
    EXPECT_EQ(screen->getPageCounterText(), "1 / 1") << "taps wait";
    EXPECT_FALSE(screen->isReady());
    for (const std::string& picture : pictures) {
        release(picture);
    }
    ASSERT_TRUE(pumpUntil([screen] { return screen->isReady(); }));
    EXPECT_EQ(screen->getFinishedImageCount(), 4) << "a failed download counts as an end";
    tapPage(screen);
    EXPECT_NE(questMap(), nullptr);
    battleReleasedByTheGame();
}

TEST_F(QuestBattleExeSkillChainSceneTest, DownloadsEndingAfterThePageWentAreHarmless)
{
    addChain(3, "Late", "box/", "beast_40.png");
    hold(mediaPath("box/beast_40.png"));
    QuestBattleExeSkillChainScene* late = open();
    ASSERT_NE(late, nullptr);
    eng::Director::getInstance()->replaceScene(eng::Scene::create());
    screentest::frame();
    screentest::frame();
    EXPECT_EQ(screenOf<QuestBattleExeSkillChainScene>(), nullptr);
    // The download can end only now, after its page has been replaced, and waiting for the client
    // makes that happen within this test.
    release(mediaPath("box/beast_40.png"));
    ASSERT_TRUE(waitForClient());
}

TEST_F(QuestBattleExeSkillChainSceneTest, TheTutorialEndsOnItsClearScreen)
{
    m_input->setIsTutorialFlag(true);
    QuestBattleExeSkillChainScene* screen = open();
    ASSERT_NE(screen, nullptr);
    tapPage(screen);
    // The tutorial flag changes where the last tap leads, and the save point has moved to 2 by the
    // time the clear screen runs.
    EXPECT_EQ(velkaris::SingletonUserCache::getInstance()->getTutorialSavePoint(), 2);
    EXPECT_NE(screenOf<velkaris::TutorialClearScene>(), nullptr);
    battleReleasedByTheGame();
}

TEST_F(QuestBattleExeSkillChainSceneTest, AQuestOfProgressType2NeverClearsItsMission)
{
    // The same mission as in the test without chains, where it counts as cleared. Only the
    // progress type differs, so that alone must turn the answer to false.
    m_input->setMissionId(1);
    m_input->setQuestProgressType(2);
    QuestBattleExeSkillChainScene* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->retain();
    screentest::tap(eng::Vec2(320.0f, 600.0f));
    // A tap after the leaving one within 0.15 s is ignored.
    screentest::tap(eng::Vec2(320.0f, 600.0f));
    screentest::runFor(0.4);
    EXPECT_FALSE(screen->isMissionCleared());
    ASSERT_NE(questMap(), nullptr);
    EXPECT_TRUE(pumpUntil([this] { return !server().getRecords("newquest/mission_progress").empty(); }));
    // Leaves time for a second request to appear, so that a count of 1 shows the ignored tap
    // opened no second map.
    runFor(0.2);
    EXPECT_EQ(server().getRecords("newquest/mission_progress").size(), 1u) << "one quest map";
    screen->release();
    battleReleasedByTheGame();
}

} // namespace
