/*
 * Checks the table of story words from both of its ends: the text of a row, which leads to a kind,
 * a filled list or a new command object, and the kind, which leads back to the table row that the
 * scene plays from. The word table in the first test must name every entry, so a word added to the
 * program has to be added here as well. The second test covers words and kinds outside the table.
 */
#include "story/QuestStorySummary.h"
#include "story/StoryActionBase.h"
#include "story/StoryActionCharaDisp.h"
#include "story/StoryActionCharaSet.h"
#include "story/StoryActionFadeIn.h"
#include "story/StoryActionFadeOut.h"
#include "story/StoryActionMoveBy.h"
#include "story/StoryActionMoveTo.h"
#include "story/StoryActionScaleBy.h"
#include "story/StoryActionSetBg.h"
#include "story/StoryActionShake.h"
#include "story/StoryActionStartBgm.h"
#include "story/StoryActionTalk.h"
#include "story/StoryActionWait.h"
#include "story/StoryCommand.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

namespace {

using velkaris::QuestStorySummary;
using velkaris::StoryActionBase;
using velkaris::StoryCommand;

// The resource lists of a story, in the order of their words.
std::vector<std::vector<std::string>> listsOf(QuestStorySummary& story)
{
    // The place in the outer vector is what the list column of the word table refers to, so the
    // two orders must be changed together.
    return {story.getBgImgDataList(), story.getBgEffectDataList(), story.getCharaImgDataList(),
            story.getCgImgDataList(), story.getBgmDataList()};
}

// Every word a row may carry, with what a row of it does: its kind, the
// resource list it fills (-1: none), the class of the command it makes (null:
// none) and whether the story waits after playing it.
TEST(StoryCommandTest, EveryWordMakesWhatItNamesAndPlaysOnOrWaits)
{
    struct Word {
        const char* word;
        StoryActionBase::FUNC_TYPE type;
        int list;
        // Objects returned by typeid live until the program ends, so the table may keep their
        // addresses.
        const std::type_info* command;
        bool waits;
    };
    const Word words[] = {
        {"", StoryActionBase::FUNC_TYPE_NONE, -1, nullptr, false},
        {"bgImgData", StoryActionBase::FUNC_TYPE_BG_IMG_DATA, 0, nullptr, false},
        {"bgEffectData", StoryActionBase::FUNC_TYPE_BG_EFFECT_DATA, 1, nullptr, false},
        {"charaImgData", StoryActionBase::FUNC_TYPE_CHARA_IMG_DATA, 2, nullptr, false},
        {"cgImgData", StoryActionBase::FUNC_TYPE_CG_IMG_DATA, 3, nullptr, false},
        {"bgmData", StoryActionBase::FUNC_TYPE_BGM_DATA, 4, nullptr, false},
        {"setBg", StoryActionBase::FUNC_TYPE_SET_BG, -1, &typeid(velkaris::StoryActionSetBg), false},
        {"startBgm", StoryActionBase::FUNC_TYPE_START_BGM, -1, &typeid(velkaris::StoryActionStartBgm), false},
        {"charaSet", StoryActionBase::FUNC_TYPE_CHARA_SET, -1, &typeid(velkaris::StoryActionCharaSet), false},
        {"charaDisp", StoryActionBase::FUNC_TYPE_CHARA_DISP, -1, &typeid(velkaris::StoryActionCharaDisp), false},
        {"talk", StoryActionBase::FUNC_TYPE_TALK, -1, &typeid(velkaris::StoryActionTalk), true},
        {"fadeIn", StoryActionBase::FUNC_TYPE_FADE_IN, -1, &typeid(velkaris::StoryActionFadeIn), false},
        {"fadeOut", StoryActionBase::FUNC_TYPE_FADE_OUT, -1, &typeid(velkaris::StoryActionFadeOut), false},
        {"moveBy", StoryActionBase::FUNC_TYPE_MOVE_BY, -1, &typeid(velkaris::StoryActionMoveBy), false},
        {"moveTo", StoryActionBase::FUNC_TYPE_MOVE_TO, -1, &typeid(velkaris::StoryActionMoveTo), false},
        {"scaleBy", StoryActionBase::FUNC_TYPE_SCALE_BY, -1, &typeid(velkaris::StoryActionScaleBy), false},
        {"scaleTo", StoryActionBase::FUNC_TYPE_SCALE_TO, -1, nullptr, false},
        {"shake", StoryActionBase::FUNC_TYPE_SHAKE, -1, &typeid(velkaris::StoryActionShake), false},
        {"wait", StoryActionBase::FUNC_TYPE_WAIT, -1, &typeid(velkaris::StoryActionWait), true},
    };
    // The table has 19 entries, the empty word included, so kinds run from 0 to 18.
    ASSERT_EQ(StoryCommand::count(), static_cast<int>(sizeof words / sizeof words[0])) << "a word more or less";
    for (const Word& w : words) {
        SCOPED_TRACE(std::string("\"") + w.word + "\"");
        EXPECT_EQ(StoryActionBase::getStaticFuncType(w.word), w.type);
        // Looking up by word and then by kind has to come back to the same word, which fails if a
        // table row sits at the place of another kind.
        const StoryCommand& command = StoryCommand::of(w.type);
        EXPECT_STREQ(command.word, w.word) << "the scene plays by kind: the row of a kind is its word's";

        QuestStorySummary story;
        // "0,1" splits into two entries, which makes a filled list easy to tell from an empty one.
        // Command words get the same setting whether or not it suits them, since a command is made
        // either way.
        story.addStory(w.word, "0,1", "", "", "");
        const std::vector<std::vector<std::string>> lists = listsOf(story);
        for (int list = 0; list < static_cast<int>(lists.size()); ++list) {
            // All five lists are checked for each word, so a row that filled a second list as well
            // would be caught.
            EXPECT_EQ(lists[static_cast<std::size_t>(list)].size(), list == w.list ? 2u : 0u) << "list " << list;
        }
        const std::vector<StoryActionBase*> actions = story.getStoryActionList();
        // Words that make no command end here, so their waits column is not compared with
        // anything.
        if (w.command == nullptr) {
            EXPECT_TRUE(actions.empty());
            continue;
        }
        ASSERT_EQ(actions.size(), 1u);
        const StoryActionBase& action = *actions[0];
        // typeid on a reference gives the class of the object itself and must match exactly; a
        // dynamic_cast would also accept a class derived from it.
        EXPECT_EQ(typeid(action), *w.command);
        EXPECT_EQ(action.getFuncType(), w.type);
        // Only talk and wait stop the story; after any other command the scene goes on to the next
        // one at once.
        EXPECT_EQ(command.goesOn, !w.waits);
        // moveTo alone is kept without a player.
        EXPECT_EQ(command.play == nullptr, w.type == StoryActionBase::FUNC_TYPE_MOVE_TO);
    }
}

TEST(StoryCommandTest, AnyOtherWordOrKindIsTheRowOfNothing)
{
    // A word has to match as a whole, so a different case or a blank before or after it is enough
    // to make it unknown.
    for (const char* word : {"Wait", "talk ", " talk", "moveto", "BGMDATA", "scaleto", "unknown"}) {
        SCOPED_TRACE(word);
        EXPECT_EQ(StoryActionBase::getStaticFuncType(word), StoryActionBase::FUNC_TYPE_NONE);
        QuestStorySummary story;
        story.addStory(word, "0", "0", "", "");
        EXPECT_TRUE(story.getStoryActionList().empty());
        for (const std::vector<std::string>& list : listsOf(story)) {
            EXPECT_TRUE(list.empty());
        }
    }
    // -1 lies just below the table, 19 just past its last kind and 1000 far outside. Each gives
    // the row of the empty word and does not index out of range. That row has no player, so
    // whoever plays it must test for null, and it goes on, so it cannot hold up a story.
    for (int type : {-1, 19, 1000}) {
        SCOPED_TRACE(type);
        const StoryCommand& command = StoryCommand::of(type);
        EXPECT_EQ(command.type, StoryActionBase::FUNC_TYPE_NONE);
        EXPECT_TRUE(command.play == nullptr);
        EXPECT_TRUE(command.goesOn);
    }
}

} // namespace
