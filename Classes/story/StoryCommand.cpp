/*
 * Keeps the one table that ties a row's word to its kind, to the list or command the row makes and
 * to the scene method that plays it. Reading a story searches the table by word, and playing it
 * indexes the table by kind, so the order of the rows has to follow the FUNC_TYPE values. Both
 * lookups fall back to row 0, so a caller gets a row in every case and never has to test for null.
 */
#include "story/StoryCommand.h"

#include "story/QuestStorySummary.h"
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
#include "story/StoryScene.h"

#include <cstddef>
#include <utility>

namespace velkaris {

namespace {

// One instance per command class gives the table a plain function pointer to store. The
// constructor keeps the text and parses nothing, because init needs the delegate and the row's
// other fields first. The caller owns the new object.
template <class Action>
StoryActionBase* parsed(std::string setting)
{
    return new Action(std::move(setting));
}

using Base = StoryActionBase;
using Scene = StoryScene;
using Summary = QuestStorySummary;

} // namespace

// By kind: a row's place is its kind.
const StoryCommand StoryCommand::kCommands[] = {
    {"", Base::FUNC_TYPE_NONE, nullptr, nullptr, nullptr, true},
    {"bgImgData", Base::FUNC_TYPE_BG_IMG_DATA, &Summary::m_bgImgDataList, nullptr, nullptr, true},
    {"bgEffectData", Base::FUNC_TYPE_BG_EFFECT_DATA, &Summary::m_bgEffectDataList, nullptr, nullptr, true},
    {"charaImgData", Base::FUNC_TYPE_CHARA_IMG_DATA, &Summary::m_charaImgDataList, nullptr, nullptr, true},
    {"cgImgData", Base::FUNC_TYPE_CG_IMG_DATA, &Summary::m_cgImgDataList, nullptr, nullptr, true},
    {"bgmData", Base::FUNC_TYPE_BGM_DATA, &Summary::m_bgmDataList, nullptr, nullptr, true},
    {"setBg", Base::FUNC_TYPE_SET_BG, nullptr, &parsed<StoryActionSetBg>, &Scene::changeBG, true},
    {"startBgm", Base::FUNC_TYPE_START_BGM, nullptr, &parsed<StoryActionStartBgm>, &Scene::changeBGM, true},
    {"charaSet", Base::FUNC_TYPE_CHARA_SET, nullptr, &parsed<StoryActionCharaSet>, &Scene::setCharacterPos, true},
    {"charaDisp", Base::FUNC_TYPE_CHARA_DISP, nullptr, &parsed<StoryActionCharaDisp>, &Scene::showCharacter, true},
    {"talk", Base::FUNC_TYPE_TALK, nullptr, &parsed<StoryActionTalk>, &Scene::addTalkMessage, false},
    {"fadeIn", Base::FUNC_TYPE_FADE_IN, nullptr, &parsed<StoryActionFadeIn>, &Scene::playFadeIn, true},
    {"fadeOut", Base::FUNC_TYPE_FADE_OUT, nullptr, &parsed<StoryActionFadeOut>, &Scene::playFadeOut, true},
    {"moveBy", Base::FUNC_TYPE_MOVE_BY, nullptr, &parsed<StoryActionMoveBy>, &Scene::playMoveBy, true},
    // Parsed and kept; nothing plays it.
    {"moveTo", Base::FUNC_TYPE_MOVE_TO, nullptr, &parsed<StoryActionMoveTo>, nullptr, true},
    {"scaleBy", Base::FUNC_TYPE_SCALE_BY, nullptr, &parsed<StoryActionScaleBy>, &Scene::playScaleBy, true},
    // A known word without a command class: the row adds nothing.
    {"scaleTo", Base::FUNC_TYPE_SCALE_TO, nullptr, nullptr, nullptr, true},
    {"shake", Base::FUNC_TYPE_SHAKE, nullptr, &parsed<StoryActionShake>, &Scene::playShake, true},
    {"wait", Base::FUNC_TYPE_WAIT, nullptr, &parsed<StoryActionWait>, &Scene::playWait, false},
};

// Stands after the table because sizeof needs the finished array. Row 0 is counted too, so kinds 0
// to 18 make 19.
const std::size_t StoryCommand::kCount = sizeof kCommands / sizeof kCommands[0];

const StoryCommand& StoryCommand::find(const std::string& word)
{
    // An empty word matches row 0 at once; "charaSet" is found at the ninth row, whose kind is 8.
    for (const StoryCommand& command : kCommands) {
        if (word == command.word) {
            return command;
        }
    }
    return kCommands[0];
}

const StoryCommand& StoryCommand::of(int type)
{
    // The sign is tested before the cast to an unsigned type. Kind -1 or 19 gets row 0, which has
    // no player and goes on, so the scene passes over such a command.
    if (type < 0 || static_cast<std::size_t>(type) >= kCount) {
        return kCommands[0];
    }
    return kCommands[static_cast<std::size_t>(type)];
}

int StoryCommand::count() { return static_cast<int>(kCount); }

} // namespace velkaris
