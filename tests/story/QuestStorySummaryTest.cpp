/*
 * Builds quest stories row by row through addStory and checks what each row turns into. Resource
 * rows fill one of five lists of file names, command rows append an action object, and a word that
 * is not recognised adds nothing. A setBg or startBgm command looks its index up while its row is
 * being added, so the order of rows decides the result. Most tests go through storyOf or
 * oneCommand and then read the actions through getters of the base class.
 */
#include "platform/engine/base/Log.h"
#include "story/QuestStorySummary.h"
#include "story/StoryActionBase.h"
#include "story/StoryActionFadeIn.h"
#include "story/StoryActionMoveTo.h"
#include "story/StoryActionShake.h"
#include "story/StoryActionTalk.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using velkaris::QuestStorySummary;
using velkaris::StoryActionBase;

// The five text cells of one story row, in the order in which addStory takes them. The tables
// below fill it by position, so a new or moved member would shift each of them.
struct Row {
    std::string funcName;
    std::string settingName;
    std::string charaId;
    std::string charaName;
    std::string message;
};

// Adds the rows strictly in the order given, which matters because an index is resolved against
// the lists as they stand at that moment.
std::unique_ptr<QuestStorySummary> storyOf(const std::vector<Row>& rows)
{
    std::unique_ptr<QuestStorySummary> story(new QuestStorySummary());
    for (const Row& row : rows) {
        story->addStory(row.funcName, row.settingName, row.charaId, row.charaName, row.message);
    }
    return story;
}

// The one command a row makes.
std::unique_ptr<QuestStorySummary> oneCommand(const Row& row, StoryActionBase** action)
{
    // The pointer handed out comes from the story that is returned, so callers keep that story in
    // a local variable for as long as they read the action. With no command or more than one the
    // pointer is null, and the caller's ASSERT_NE stops the test there.
    std::unique_ptr<QuestStorySummary> story = storyOf({row});
    const std::vector<StoryActionBase*> actions = story->getStoryActionList();
    *action = actions.size() == 1 ? actions[0] : nullptr;
    return story;
}

TEST(QuestStorySummaryTest, ResourceRowsMustComeBeforeTheCommandsThatIndexThem)
{
    // The setting is split at commas, so "a,b" gives two entries and index 1 picks "b".
    std::unique_ptr<QuestStorySummary> ordered = storyOf({{"bgImgData", "a,b", "", "", ""}, {"setBg", "1", "", "", ""}});
    ASSERT_EQ(ordered->getStoryActionList().size(), 1u);
    StoryActionBase* setBg = ordered->getStoryActionList()[0];
    EXPECT_EQ(setBg->getFuncType(), StoryActionBase::FUNC_TYPE_SET_BG);
    EXPECT_EQ(setBg->getBgImagePath(), "b");
    // The chara id cell of this row is empty, and -1 is the index that stands for no character.
    EXPECT_EQ(setBg->getActiveCharacterTagId(), -1);

    // The first setBg is added while the background list is still empty, and filling the list
    // afterwards does not repair its path. The single "m0" then lets startBgm 0 succeed and
    // startBgm 1 miss, and the last row tries a negative index. A miss gives an empty path and
    // still adds the command.
    std::unique_ptr<QuestStorySummary> reversed =
        storyOf({{"setBg", "1", "", "", ""}, {"bgImgData", "a,b", "", "", ""}, {"bgmData", "m0", "", "", ""},
                 {"startBgm", "0", "", "", ""}, {"startBgm", "1", "", "", ""}, {"setBg", "-1", "", "", ""}});
    const std::vector<StoryActionBase*> actions = reversed->getStoryActionList();
    // Two of the six rows are resource rows, so actions 0 to 3 stand for the rows setBg 1,
    // startBgm 0, startBgm 1 and setBg -1.
    ASSERT_EQ(actions.size(), 4u);
    EXPECT_EQ(actions[0]->getBgImagePath(), "") << "the list was not there yet";
    EXPECT_EQ(reversed->getBgImgDataList(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(actions[1]->getBgmPath(), "m0");
    EXPECT_EQ(actions[2]->getBgmPath(), "") << "past the list";
    EXPECT_EQ(actions[3]->getBgImagePath(), "") << "negative";
}

TEST(QuestStorySummaryTest, AResourceRowReplacesItsWholeListAndTheFiveListsAreApart)
{
    // An empty entry between two commas is kept, so "b1,,b3" gives three entries and later indexes
    // do not slide down. A setting that is empty as a whole is different: it gives an empty list
    // and not a list of one empty string.
    std::unique_ptr<QuestStorySummary> story =
        storyOf({{"charaImgData", "x,y", "", "", ""}, {"charaImgData", "z", "", "", ""},
                 {"bgEffectData", "e1,e2", "", "", ""}, {"cgImgData", "c1", "", "", ""},
                 {"bgImgData", "b1,,b3", "", "", ""}, {"bgmData", "", "", "", ""}});
    EXPECT_EQ(story->getCharaImgDataList(), (std::vector<std::string>{"z"}));
    EXPECT_EQ(story->getBgEffectDataList(), (std::vector<std::string>{"e1", "e2"}));
    EXPECT_EQ(story->getCgImgDataList(), (std::vector<std::string>{"c1"}));
    EXPECT_EQ(story->getBgImgDataList(), (std::vector<std::string>{"b1", "", "b3"}));
    EXPECT_TRUE(story->getBgmDataList().empty());
    // Resource rows are consumed while the story is built, so a player walking the command list
    // does not meet them.
    EXPECT_TRUE(story->getStoryActionList().empty());
}

TEST(QuestStorySummaryTest, WordsThatMakeNoCommandAddNothing)
{
    // Words are compared with their exact case, which rules out "MoveBy", "bgimgdata" and "Talk".
    // "scaleTo" fails for another reason: it has a kind of its own but no command class behind it.
    std::unique_ptr<QuestStorySummary> story =
        storyOf({{"scaleTo", "1,2", "0", "", ""}, {"", "x", "", "", ""}, {"MoveBy", "right,2.0", "0", "", ""},
                 {"bgimgdata", "x", "", "", ""}, {"Talk", "right", "", "", "hi"}, {"moveTo", "left,right,1", "", "", ""}});
    const std::vector<StoryActionBase*> actions = story->getStoryActionList();
    ASSERT_EQ(actions.size(), 1u) << "only moveTo is a command";
    EXPECT_EQ(actions[0]->getFuncType(), StoryActionBase::FUNC_TYPE_MOVE_TO);
    EXPECT_TRUE(story->getBgImgDataList().empty());
    // Having a kind is therefore no proof that a row makes a command; only the action list tells.
    EXPECT_EQ(StoryActionBase::getStaticFuncType("scaleTo"), StoryActionBase::FUNC_TYPE_SCALE_TO);
    EXPECT_EQ(StoryActionBase::getStaticFuncType("wait"), StoryActionBase::FUNC_TYPE_WAIT);
    EXPECT_EQ(StoryActionBase::getStaticFuncType("Wait"), StoryActionBase::FUNC_TYPE_NONE);
}

TEST(QuestStorySummaryTest, TalkSettingsGiveTheirBalloonDirectionAndLines)
{
    struct Case {
        std::string setting;
        int hukidashi;
        StoryActionBase::TALK_LINES lines;
    };
    // The name before the optional 2 picks the balloon: right is 0, center 1, left 2, and any
    // other text, "Right" with its capital included, falls to 3. A trailing 2 switches the lines
    // from normal to shout. Only the part before the first comma counts, so "right2,extra" reads
    // as right2 and gives 0 with shout lines.
    const Case cases[] = {
        {"right", 0, StoryActionBase::TALK_LINES_NORMAL},  {"right2", 0, StoryActionBase::TALK_LINES_SHOUT},
        {"center", 1, StoryActionBase::TALK_LINES_NORMAL}, {"center2", 1, StoryActionBase::TALK_LINES_SHOUT},
        {"left", 2, StoryActionBase::TALK_LINES_NORMAL},   {"left2", 2, StoryActionBase::TALK_LINES_SHOUT},
        {"other", 3, StoryActionBase::TALK_LINES_NORMAL},  {"other2", 3, StoryActionBase::TALK_LINES_SHOUT},
        {"Right", 3, StoryActionBase::TALK_LINES_NORMAL},  {"right2,extra", 0, StoryActionBase::TALK_LINES_SHOUT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        StoryActionBase* talk = nullptr;
        std::unique_ptr<QuestStorySummary> story = oneCommand({"talk", c.setting, "", "謎の男１", "ついに"}, &talk);
        ASSERT_NE(talk, nullptr);
        // The getters used here belong to the base class and would compile for any command, so the
        // cast is what proves that a talk object was made.
        EXPECT_NE(dynamic_cast<velkaris::StoryActionTalk*>(talk), nullptr);
        EXPECT_EQ(talk->getHukidashi(), c.hukidashi);
        EXPECT_EQ(talk->getTalkLines(), c.lines);
        EXPECT_EQ(talk->getTalkMessage(), "ついに");
        EXPECT_EQ(talk->getCharaName(), "謎の男１");
    }
    // Without a setting part the talk keeps its defaults, message included.
    StoryActionBase* bare = nullptr;
    // getMessage gives back the raw cell while getTalkMessage gives what the talk parsed, so an
    // empty setting makes the two differ.
    std::unique_ptr<QuestStorySummary> story = oneCommand({"talk", "", "", "", "text"}, &bare);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getHukidashi(), 0);
    EXPECT_EQ(bare->getTalkMessage(), "");
    EXPECT_EQ(bare->getMessage(), "text");
}

TEST(QuestStorySummaryTest, CommandParametersAreParsedOrKeepTheirDefaults)
{
    // One expected value for each parameter getter. Every case checks all of them, so it shows
    // both what its word sets and that the parameters of other words stay at their defaults, which
    // are 10 for the two position tags, 0 for the numbers and hide for the display.
    struct Case {
        Row row;
        int posTag;
        int firstPosTag;
        float duration;
        float scaleDuration;
        float scaleMagn;
        float shakeDuration;
        float shakeCnt;
        float time;
        StoryActionBase::DISP_TYPE disp;
    };
    const auto hide = StoryActionBase::DISP_TYPE_HIDE;
    // Position names map to tags: right 10, center 11, left 12, rightOut 13, leftOut 14.
    // "left,0.5" gives tag 12 and 0.5 s, but "left" alone leaves 10 and 0 because fadeIn takes its
    // parts together or not at all. moveTo needs three parts, start, end and time, so
    // "leftOut,rightOut,1.5" gives first tag 14 and tag 13. A shake count is cut to a whole
    // number, 3.7 to 3, though its getter returns a float.
    const Case cases[] = {
        {{"fadeIn", "left,0.5", "", "", ""}, 12, 10, 0.5f, 0, 0, 0, 0, 0, hide},
        {{"fadeIn", "left", "", "", ""}, 10, 10, 0.0f, 0, 0, 0, 0, 0, hide},
        {{"fadeOut", "rightOut,1.0", "", "", ""}, 13, 10, 1.0f, 0, 0, 0, 0, 0, hide},
        {{"moveBy", "leftOut,2", "", "", ""}, 14, 10, 2.0f, 0, 0, 0, 0, 0, hide},
        {{"moveTo", "leftOut,rightOut,1.5", "", "", ""}, 13, 14, 1.5f, 0, 0, 0, 0, 0, hide},
        {{"moveTo", "leftOut,rightOut", "", "", ""}, 10, 10, 0.0f, 0, 0, 0, 0, 0, hide},
        {{"shake", "-1,4", "", "", ""}, 10, 10, 0, 0, 0, -1.0f, 4.0f, 0, hide},
        {{"shake", "1.0,3.7", "", "", ""}, 10, 10, 0, 0, 0, 1.0f, 3.0f, 0, hide},
        {{"scaleBy", "1.0,2.0", "", "", ""}, 10, 10, 0, 1.0f, 2.0f, 0, 0, 0, hide},
        {{"wait", "2.0", "", "", ""}, 10, 10, 0, 0, 0, 0, 0, 2.0f, hide},
        {{"wait", "", "", "", ""}, 10, 10, 0, 0, 0, 0, 0, 0.0f, hide},
        {{"charaDisp", "1", "", "", ""}, 10, 10, 0, 0, 0, 0, 0, 0, StoryActionBase::DISP_TYPE_SHOW},
        {{"charaDisp", "true", "", "", ""}, 10, 10, 0, 0, 0, 0, 0, 0, hide},
        {{"charaSet", "center", "", "", ""}, 11, 10, 0, 0, 0, 0, 0, 0, hide},
        {{"charaSet", "CENTER", "", "", ""}, 10, 10, 0, 0, 0, 0, 0, 0, hide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.funcName + " " + c.row.settingName);
        StoryActionBase* action = nullptr;
        std::unique_ptr<QuestStorySummary> story = oneCommand(c.row, &action);
        ASSERT_NE(action, nullptr);
        // The kind kept in the action has to agree with the static lookup of the same word, since
        // other code may ask either one.
        EXPECT_EQ(action->getFuncType(), StoryActionBase::getStaticFuncType(c.row.funcName));
        EXPECT_EQ(action->getFuncName(), c.row.funcName);
        EXPECT_EQ(action->getSettingName(), c.row.settingName);
        EXPECT_EQ(action->getActionPosTagId(), c.posTag);
        EXPECT_EQ(action->getFirstPosTagIdForMoveTo(), c.firstPosTag);
        EXPECT_FLOAT_EQ(action->getActionDuration(), c.duration);
        EXPECT_FLOAT_EQ(action->getScaleDuration(), c.scaleDuration);
        EXPECT_FLOAT_EQ(action->getScaleMagn(), c.scaleMagn);
        EXPECT_FLOAT_EQ(action->getShakeDuration(), c.shakeDuration);
        EXPECT_FLOAT_EQ(action->getShakeCnt(), c.shakeCnt);
        EXPECT_FLOAT_EQ(action->getTime(), c.time);
        EXPECT_EQ(action->getCharaDisp(), c.disp);
        // No row of this table is a talk, so the balloon direction stays at its default too.
        EXPECT_EQ(action->getHukidashi(), 0);
        EXPECT_EQ(action->getCharaImageTagId(), 0);
    }
}

TEST(QuestStorySummaryTest, TheCharacterIndexIsTheCharaIdWhenItIsAnIntegerText)
{
    struct Case {
        std::string charaId;
        int index;
    };
    // "-2" is an index too: the scene refuses every negative one.
    const Case cases[] = {{"2", 2}, {"", -1}, {"1.5", -1}, {"abc", -1}, {"-1", -1}, {"-2", -2}, {" 1", 1}, {"--", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("chara_id \"" + c.charaId + "\"");
        StoryActionBase* action = nullptr;
        std::unique_ptr<QuestStorySummary> story = oneCommand({"charaDisp", "1", c.charaId, "", ""}, &action);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->getActiveCharacterTagId(), c.index);
        EXPECT_EQ(action->getCharaId(), c.charaId);
    }
}

// The sample story the developer tools build: 43 rows, 38 of them command
// rows, one of which ("MoveBy") is no command word.
TEST(QuestStorySummaryTest, TheSampleStoryGivesThirtySevenCommands)
{
    std::vector<Row> rows = {
        {"bgImgData", "bg/1_640x200.png,images/ccs/BattleUi_1/battle_bg_01.png", "", "", ""},
        {"bgEffectData", "", "", "", ""},
        {"charaImgData", "images/damage_bg.png,images/loading_card_e_110x110.png,loading_card_100x100.png", "", "",
         ""},
        {"cgImgData", "", "", "", ""},
        {"bgmData", "bgm/quest2,bgm/quest3", "", "", ""},
        {"setBg", "0", "", "", ""},
        {"startBgm", "0", "", "", ""},
        {"charaSet", "right", "0", "", ""},
        {"charaSet", "center", "1", "", ""},
        {"charaSet", "left", "2", "", ""},
    };
    const char* const balloons[] = {"other", "other2", "right", "center", "left", "right2", "center2", "left2"};
    // The eight balloons come round again after i = 7, so the first four are used twice. The two
    // "other" kinds carry no chara id; the rest cycle through characters 0 to 2, for example i = 4
    // gives "left" with character 1.
    for (int i = 0; i < 12; ++i) {
        rows.push_back({"talk", balloons[i % 8], i % 8 < 2 ? "" : std::to_string(i % 3), "謎の男１", "ついにあの日が到来する"});
    }
    rows.push_back({"setBg", "1", "", "", ""});
    rows.push_back({"startBgm", "1", "", "", ""});
    // Each turn adds a fade-in and a talk of the same character, for characters 0, 1, 2 and 0
    // again.
    for (int i = 0; i < 4; ++i) {
        rows.push_back({"fadeIn", "right,1.0", std::to_string(i % 3), "", ""});
        rows.push_back({"talk", "left", std::to_string(i % 3), "謎の男２", "…"});
    }
    rows.push_back({"fadeOut", "rightOut,1.0", "0", "", ""});
    rows.push_back({"fadeOut", "leftOut,1.0", "1", "", ""});
    rows.push_back({"scaleBy", "1.0,2.0", "0", "", ""});
    rows.push_back({"charaDisp", "0", "2", "", ""});
    rows.push_back({"charaDisp", "0", "1", "", ""});
    rows.push_back({"charaDisp", "1", "0", "", ""});
    rows.push_back({"talk", "center", "0", "謎の男３", "…"});
    rows.push_back({"talk", "center", "0", "謎の男３", "…"});
    // The capital M keeps this row from matching moveBy, so it is the one command row that leaves
    // no action: 43 rows less 5 resource rows less this one are 37.
    rows.push_back({"MoveBy", "right,2.0", "0", "", ""});
    rows.push_back({"talk", "right", "0", "謎の男３", "…"});
    rows.push_back({"talk", "right", "0", "謎の男３", "…"});
    ASSERT_EQ(rows.size(), 43u);

    std::unique_ptr<QuestStorySummary> story = storyOf(rows);
    const std::vector<StoryActionBase*> actions = story->getStoryActionList();
    ASSERT_EQ(actions.size(), 37u);
    EXPECT_EQ(story->getBgImgDataList(),
              (std::vector<std::string>{"bg/1_640x200.png", "images/ccs/BattleUi_1/battle_bg_01.png"}));
    EXPECT_EQ(story->getCharaImgDataList(),
              (std::vector<std::string>{"images/damage_bg.png", "images/loading_card_e_110x110.png",
                                        "loading_card_100x100.png"}));
    EXPECT_EQ(story->getBgmDataList(), (std::vector<std::string>{"bgm/quest2", "bgm/quest3"}));
    EXPECT_TRUE(story->getBgEffectDataList().empty());
    // Paths are gathered in command order, so the comparison below also shows that setBg 0 comes
    // before setBg 1 and that both were resolved.
    std::vector<std::string> bgs;
    std::vector<std::string> bgms;
    int talks = 0;
    for (StoryActionBase* action : actions) {
        if (action->getFuncType() == StoryActionBase::FUNC_TYPE_SET_BG) {
            bgs.push_back(action->getBgImagePath());
        } else if (action->getFuncType() == StoryActionBase::FUNC_TYPE_START_BGM) {
            bgms.push_back(action->getBgmPath());
        } else if (action->getFuncType() == StoryActionBase::FUNC_TYPE_TALK) {
            ++talks;
        }
    }
    EXPECT_EQ(bgs, (std::vector<std::string>{"bg/1_640x200.png", "images/ccs/BattleUi_1/battle_bg_01.png"}));
    EXPECT_EQ(bgms, (std::vector<std::string>{"bgm/quest2", "bgm/quest3"}));
    // 12 from the balloon loop, 4 paired with the fade-ins and 4 near the end.
    EXPECT_EQ(talks, 20);

    // Clearing first makes sure that the line looked for is not left over from a story destroyed
    // earlier. The pointers in actions are not read again after the reset.
    eng::Log::getInstance()->clear();
    story.reset();
    EXPECT_TRUE(eng::Log::getInstance()->contains("QuestStorySummary destructor"));
}

TEST(QuestStorySummaryTest, TheListsAndCommandListAreCopies)
{
    std::unique_ptr<QuestStorySummary> story = storyOf({{"bgImgData", "a", "", "", ""}, {"setBg", "0", "", "", ""}});
    std::vector<std::string> list = story->getBgImgDataList();
    list.push_back("b");
    std::vector<StoryActionBase*> actions = story->getStoryActionList();
    // Clearing a vector of raw pointers destroys none of the objects they point to, so the story's
    // own commands are untouched.
    actions.clear();
    EXPECT_EQ(story->getBgImgDataList().size(), 1u);
    EXPECT_EQ(story->getStoryActionList().size(), 1u);
}

} // namespace
