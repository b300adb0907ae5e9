/*
 * Holds the values one story command is played from and translates script words into the ids
 * stored in them. The word functions read no field, and the accessors only store and return.
 * resourceAt needs the delegate, which addStory sets right after the command is made. The delegate
 * is not owned and has to outlive its use here.
 */
#include "story/StoryActionBase.h"

#include "common/util/StringUtils.h"
#include "story/QuestStorySummaryDelegate.h"
#include "story/StoryCommand.h"

#include <utility>

namespace velkaris {

StoryActionBase::StoryActionBase() = default;

StoryActionBase::~StoryActionBase() = default;

StoryActionBase::FUNC_TYPE StoryActionBase::getStaticFuncType(const std::string& word)
{
    // addStory takes the type from the same lookup, so a word cannot have one type here and
    // another in a built command.
    return StoryCommand::find(word).type;
}

int StoryActionBase::getPosTagId(const std::string& word)
{
    if (word == "center") {
        return kPosCenter;
    }
    if (word == "left") {
        return kPosLeft;
    }
    if (word == "rightOut") {
        return kPosRightOut;
    }
    if (word == "leftOut") {
        return kPosLeftOut;
    }
    // "right" has no test of its own: it ends here together with empty and unknown words. Matching
    // is exact, so "Left" also lands on the right.
    return kPosRight;
}

int StoryActionBase::getHukidashi(const std::string& word)
{
    // The words ending in 2 name the same side as those without it. The difference counts in
    // getTalkLines: "left2" is kHukidashiLeft here and TALK_LINES_SHOUT there.
    if (word == "right" || word == "right2") {
        return kHukidashiRight;
    }
    if (word == "center" || word == "center2") {
        return kHukidashiCenter;
    }
    if (word == "left" || word == "left2") {
        return kHukidashiLeft;
    }
    // "other2" ends here as well, so it has no side although getTalkLines gives it the shout
    // style.
    return kHukidashiNone;
}

StoryActionBase::TALK_LINES StoryActionBase::getTalkLines(const std::string& word)
{
    if (word == "other2" || word == "left2" || word == "center2" || word == "right2") {
        return TALK_LINES_SHOUT;
    }
    return TALK_LINES_NORMAL;
}

StoryActionBase::DISP_TYPE StoryActionBase::getStaticCharaDisp(const std::string& word)
{
    // Only the exact text "1" shows the character; "", "01" and "true" hide it.
    return word == "1" ? DISP_TYPE_SHOW : DISP_TYPE_HIDE;
}

void StoryActionBase::setQuestStorySummaryDelegate(QuestStorySummaryDelegate* delegate)
{
    // Kept as a plain pointer and not deleted here. The summary that passes itself in owns this
    // command, not the other way round.
    m_summaryDelegate = delegate;
}

QuestStorySummaryDelegate* StoryActionBase::getQuestStorySummaryDelegate() const { return m_summaryDelegate; }

std::string StoryActionBase::resourceAt(ResourceList list, const std::string& text) const
{
    // A parse function runs before addStory sets the delegate, so a lookup made there gives an
    // empty text; init is the earliest point in addStory where one can succeed.
    if (m_summaryDelegate == nullptr) {
        return std::string();
    }
    // list is a pointer to one of the delegate's getters. The getter returns a copy, which is kept
    // in a local so that the element lives until it is returned.
    const std::vector<std::string> resources = (m_summaryDelegate->*list)();
    const int index = corvane::StringUtils::toInt(text);
    // Indexes count from 0: with two resources "1" gives the second, while "2" and "-1" give an
    // empty text.
    if (index < 0 || static_cast<std::size_t>(index) >= resources.size()) {
        return std::string();
    }
    return resources[static_cast<std::size_t>(index)];
}

std::vector<std::string> StoryActionBase::settingParts(const std::string& text, std::size_t count)
{
    std::vector<std::string> parts = corvane::StringUtils::split(text, ",");
    // count is a minimum. Too few parts give an empty vector, so a caller tests once for empty and
    // may then read the parts up to count - 1. "left,0.5" gives nothing for a count of 3 and both
    // parts for 2 or 1; surplus parts are kept.
    if (parts.size() < count) {
        parts.clear();
    }
    return parts;
}

// From here down to setMessage no setter checks its value or touches another field, so ranges and
// agreement between fields are up to the caller.
StoryActionBase::FUNC_TYPE StoryActionBase::getFuncType() const { return m_funcType; }
void StoryActionBase::setFuncType(FUNC_TYPE funcType) { m_funcType = funcType; }
int32_t StoryActionBase::getCharaImageTagId() const { return m_charaImageTagId; }
void StoryActionBase::setCharaImageTagId(int32_t tagId) { m_charaImageTagId = tagId; }
// Without an argument this reads the stored value. The form that takes a word only translates it
// and stores nothing; getTalkLines has the same pair.
int32_t StoryActionBase::getHukidashi() const { return m_hukidashi; }
void StoryActionBase::setHukidashi(int32_t hukidashi) { m_hukidashi = hukidashi; }
int32_t StoryActionBase::getActiveCharacterTagId() const { return m_activeCharacterTagId; }
// addStory stores -1 for a row without an integer charaId, so test for a negative value before
// using this as an index.
void StoryActionBase::setActiveCharacterTagId(int32_t tagId) { m_activeCharacterTagId = tagId; }
std::string StoryActionBase::getCharaName() const { return m_charaName; }
// The text setters take their argument by value and move it in, so a caller that gives up its
// string, as addStory does here, pays for no copy.
void StoryActionBase::setCharaName(std::string charaName) { m_charaName = std::move(charaName); }
StoryActionBase::TALK_LINES StoryActionBase::getTalkLines() const { return m_talkLines; }
void StoryActionBase::setTalkLines(TALK_LINES talkLines) { m_talkLines = talkLines; }
// Separate from the message further down, which addStory fills from the row: setting one leaves
// the other as it was.
std::string StoryActionBase::getTalkMessage() const { return m_talkMessage; }
void StoryActionBase::setTalkMessage(std::string talkMessage) { m_talkMessage = std::move(talkMessage); }
int32_t StoryActionBase::getActionPosTagId() const { return m_actionPosTagId; }
void StoryActionBase::setActionPosTagId(int32_t tagId) { m_actionPosTagId = tagId; }
StoryActionBase::DISP_TYPE StoryActionBase::getCharaDisp() const { return m_charaDisp; }
void StoryActionBase::setCharaDisp(DISP_TYPE charaDisp) { m_charaDisp = charaDisp; }
float StoryActionBase::getActionDuration() const { return m_actionDuration; }
void StoryActionBase::setActionDuration(float duration) { m_actionDuration = duration; }
int32_t StoryActionBase::getFirstPosTagIdForMoveTo() const { return m_firstPosTagIdForMoveTo; }
void StoryActionBase::setFirstPosTagIdForMoveTo(int32_t tagId) { m_firstPosTagIdForMoveTo = tagId; }
float StoryActionBase::getScaleDuration() const { return m_scaleDuration; }
void StoryActionBase::setScaleDuration(float duration) { m_scaleDuration = duration; }
float StoryActionBase::getScaleMagn() const { return m_scaleMagn; }
void StoryActionBase::setScaleMagn(float magn) { m_scaleMagn = magn; }
float StoryActionBase::getShakeDuration() const { return m_shakeDuration; }
void StoryActionBase::setShakeDuration(float duration) { m_shakeDuration = duration; }
float StoryActionBase::getShakeCnt() const { return m_shakeCnt; }
void StoryActionBase::setShakeCnt(float count) { m_shakeCnt = count; }
std::string StoryActionBase::getBgImagePath() const { return m_bgImagePath; }
void StoryActionBase::setBgImagePath(std::string path) { m_bgImagePath = std::move(path); }
std::string StoryActionBase::getBgmPath() const { return m_bgmPath; }
void StoryActionBase::setBgmPath(std::string path) { m_bgmPath = std::move(path); }
float StoryActionBase::getTime() const { return m_time; }
void StoryActionBase::setTime(float time) { m_time = time; }
std::string StoryActionBase::getFuncName() const { return m_funcName; }
void StoryActionBase::setFuncName(std::string funcName) { m_funcName = std::move(funcName); }
std::string StoryActionBase::getSettingName() const { return m_settingName; }
void StoryActionBase::setSettingName(std::string settingName) { m_settingName = std::move(settingName); }
// The row's text as it came, which need not be a number. The converted index is kept in
// m_activeCharacterTagId, and setting this text does not update it.
std::string StoryActionBase::getCharaId() const { return m_charaId; }
void StoryActionBase::setCharaId(std::string charaId) { m_charaId = std::move(charaId); }
std::string StoryActionBase::getMessage() const { return m_message; }
void StoryActionBase::setMessage(std::string message) { m_message = std::move(message); }

// Does nothing at this level. addStory calls it once the delegate, type and row texts are in
// place, but before it sets the active character index.
void StoryActionBase::init() {}

} // namespace velkaris
