#include "story/QuestStorySummary.h"

#include "common/util/StringUtils.h"
#include "platform/engine/base/Logging.h"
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

#include <utility>

namespace velkaris {

QuestStorySummary::QuestStorySummary() = default;

QuestStorySummary::~QuestStorySummary()
{
    eng::log("QuestStorySummary destructor");
    for (StoryActionBase* action : m_storyActionList) {
        delete action;
    }
}

void QuestStorySummary::addStory(std::string funcName, std::string settingName, std::string charaId,
                                 std::string charaName, std::string message)
{
    const StoryActionBase::FUNC_TYPE type = StoryActionBase::getStaticFuncType(funcName);
    switch (type) {
    case StoryActionBase::FUNC_TYPE_BG_IMG_DATA:
        m_bgImgDataList = corvane::StringUtils::split(settingName, ",");
        return;
    case StoryActionBase::FUNC_TYPE_BG_EFFECT_DATA:
        m_bgEffectDataList = corvane::StringUtils::split(settingName, ",");
        return;
    case StoryActionBase::FUNC_TYPE_CHARA_IMG_DATA:
        m_charaImgDataList = corvane::StringUtils::split(settingName, ",");
        return;
    case StoryActionBase::FUNC_TYPE_CG_IMG_DATA:
        m_cgImgDataList = corvane::StringUtils::split(settingName, ",");
        return;
    case StoryActionBase::FUNC_TYPE_BGM_DATA:
        m_bgmDataList = corvane::StringUtils::split(settingName, ",");
        return;
    default:
        break;
    }
    StoryActionBase* action = createAction(type, settingName);
    if (action == nullptr) {
        return;
    }
    action->setQuestStorySummaryDelegate(this);
    action->setFuncType(type);
    action->setFuncName(std::move(funcName));
    action->setSettingName(std::move(settingName));
    action->setCharaId(charaId);
    action->setCharaName(std::move(charaName));
    action->setMessage(std::move(message));
    action->init();
    action->setActiveCharacterTagId(-1);
    if (!charaId.empty() && corvane::StringUtils::isInteger(charaId)) {
        action->setActiveCharacterTagId(corvane::StringUtils::toInt(charaId));
    }
    m_storyActionList.push_back(action);
}

StoryActionBase* QuestStorySummary::createAction(int funcType, const std::string& settingName)
{
    switch (funcType) {
    case StoryActionBase::FUNC_TYPE_SET_BG:
        return new StoryActionSetBg(settingName);
    case StoryActionBase::FUNC_TYPE_START_BGM:
        return new StoryActionStartBgm(settingName);
    case StoryActionBase::FUNC_TYPE_CHARA_SET:
        return new StoryActionCharaSet(settingName);
    case StoryActionBase::FUNC_TYPE_CHARA_DISP:
        return new StoryActionCharaDisp(settingName);
    case StoryActionBase::FUNC_TYPE_TALK:
        return new StoryActionTalk(settingName);
    case StoryActionBase::FUNC_TYPE_FADE_IN:
        return new StoryActionFadeIn(settingName);
    case StoryActionBase::FUNC_TYPE_FADE_OUT:
        return new StoryActionFadeOut(settingName);
    case StoryActionBase::FUNC_TYPE_MOVE_BY:
        return new StoryActionMoveBy(settingName);
    case StoryActionBase::FUNC_TYPE_MOVE_TO:
        return new StoryActionMoveTo(settingName);
    case StoryActionBase::FUNC_TYPE_SCALE_BY:
        return new StoryActionScaleBy(settingName);
    case StoryActionBase::FUNC_TYPE_SHAKE:
        return new StoryActionShake(settingName);
    case StoryActionBase::FUNC_TYPE_WAIT:
        return new StoryActionWait(settingName);
    default:
        // "", "scaleTo" and unknown words.
        return nullptr;
    }
}

std::vector<std::string> QuestStorySummary::getBgImgDataList() { return m_bgImgDataList; }

std::vector<std::string> QuestStorySummary::getBgEffectDataList() { return m_bgEffectDataList; }

std::vector<std::string> QuestStorySummary::getCharaImgDataList() { return m_charaImgDataList; }

std::vector<std::string> QuestStorySummary::getCgImgDataList() { return m_cgImgDataList; }

std::vector<std::string> QuestStorySummary::getBgmDataList() { return m_bgmDataList; }

std::vector<StoryActionBase*> QuestStorySummary::getStoryActionList() const { return m_storyActionList; }

} // namespace velkaris
