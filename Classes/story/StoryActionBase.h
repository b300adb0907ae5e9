#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velkaris {

class QuestStorySummaryDelegate;

// One command of a story, made from one server row ("func_name",
// "setting_name", "chara_id", "chara_name", "message") with its parameters
// parsed once by init. The story scene only reads it. A subclass per command
// word parses its own setting text; the base's init parses nothing.
class StoryActionBase {
public:
    // The row kinds, by the exact "func_name" word.
    enum FUNC_TYPE : int32_t {
        FUNC_TYPE_NONE = 0,
        FUNC_TYPE_BG_IMG_DATA = 1,
        FUNC_TYPE_BG_EFFECT_DATA = 2,
        FUNC_TYPE_CHARA_IMG_DATA = 3,
        FUNC_TYPE_CG_IMG_DATA = 4,
        FUNC_TYPE_BGM_DATA = 5,
        FUNC_TYPE_SET_BG = 6,
        FUNC_TYPE_START_BGM = 7,
        FUNC_TYPE_CHARA_SET = 8,
        FUNC_TYPE_CHARA_DISP = 9,
        FUNC_TYPE_TALK = 10,
        FUNC_TYPE_FADE_IN = 11,
        FUNC_TYPE_FADE_OUT = 12,
        FUNC_TYPE_MOVE_BY = 13,
        FUNC_TYPE_MOVE_TO = 14,
        FUNC_TYPE_SCALE_BY = 15,
        // Known word, but no command class exists for it.
        FUNC_TYPE_SCALE_TO = 16,
        FUNC_TYPE_SHAKE = 17,
        FUNC_TYPE_WAIT = 18
    };
    enum TALK_LINES : int32_t { TALK_LINES_NORMAL = 0, TALK_LINES_SHOUT = 1 };
    enum DISP_TYPE : int32_t { DISP_TYPE_HIDE = 0, DISP_TYPE_SHOW = 1 };

    // Stage positions (getPosTagId).
    static constexpr int kPosRight = 10;
    static constexpr int kPosCenter = 11;
    static constexpr int kPosLeft = 12;
    static constexpr int kPosRightOut = 13;
    static constexpr int kPosLeftOut = 14;
    // Balloon directions (getHukidashi).
    static constexpr int kHukidashiRight = 0;
    static constexpr int kHukidashiCenter = 1;
    static constexpr int kHukidashiLeft = 2;
    static constexpr int kHukidashiNone = 3;

    StoryActionBase();
    // Virtual: the summary deletes its commands through this base.
    virtual ~StoryActionBase();

    // Every word is matched exactly, case included.
    // "bgImgData" 1 ... "wait" 18 (see FUNC_TYPE); any other word 0.
    static FUNC_TYPE getStaticFuncType(const std::string& word);
    // "right" 10, "center" 11, "left" 12, "rightOut" 13, "leftOut" 14; others 10.
    static int getPosTagId(const std::string& word);
    // "right"/"right2" 0, "center"/"center2" 1, "left"/"left2" 2; others 3.
    static int getHukidashi(const std::string& word);
    // "other2", "left2", "center2", "right2": shout; others normal.
    static TALK_LINES getTalkLines(const std::string& word);
    // "1" show; others hide.
    static DISP_TYPE getStaticCharaDisp(const std::string& word);

    // The story the command belongs to; set before init, not owned.
    void setQuestStorySummaryDelegate(QuestStorySummaryDelegate* delegate);

    virtual FUNC_TYPE getFuncType() const;
    virtual void setFuncType(FUNC_TYPE funcType);
    // Carried only; no command sets it.
    virtual int32_t getCharaImageTagId() const;
    virtual void setCharaImageTagId(int32_t tagId);
    // Balloon direction of a talk.
    virtual int32_t getHukidashi() const;
    virtual void setHukidashi(int32_t hukidashi);
    // Index into the character image list; -1: no character.
    virtual int32_t getActiveCharacterTagId() const;
    virtual void setActiveCharacterTagId(int32_t tagId);
    virtual std::string getCharaName() const;
    virtual void setCharaName(std::string charaName);
    virtual TALK_LINES getTalkLines() const;
    virtual void setTalkLines(TALK_LINES talkLines);
    virtual std::string getTalkMessage() const;
    virtual void setTalkMessage(std::string talkMessage);
    // Target position; 10 (right) until parsed.
    virtual int32_t getActionPosTagId() const;
    virtual void setActionPosTagId(int32_t tagId);
    virtual DISP_TYPE getCharaDisp() const;
    virtual void setCharaDisp(DISP_TYPE charaDisp);
    // Seconds of a fade or move.
    virtual float getActionDuration() const;
    virtual void setActionDuration(float duration);
    // Start position of a moveTo; 10 until parsed.
    virtual int32_t getFirstPosTagIdForMoveTo() const;
    virtual void setFirstPosTagIdForMoveTo(int32_t tagId);
    virtual float getScaleDuration() const;
    virtual void setScaleDuration(float duration);
    virtual float getScaleMagn() const;
    virtual void setScaleMagn(float magn);
    // Seconds in all; negative: a shake without end.
    virtual float getShakeDuration() const;
    virtual void setShakeDuration(float duration);
    // Steps of a shake, a whole number.
    virtual float getShakeCnt() const;
    virtual void setShakeCnt(float count);
    virtual std::string getBgImagePath() const;
    virtual void setBgImagePath(std::string path);
    virtual std::string getBgmPath() const;
    virtual void setBgmPath(std::string path);
    // Seconds of a wait.
    virtual float getTime() const;
    virtual void setTime(float time);
    // The row as the server sent it.
    virtual std::string getFuncName() const;
    virtual void setFuncName(std::string funcName);
    virtual std::string getSettingName() const;
    virtual void setSettingName(std::string settingName);
    virtual std::string getCharaId() const;
    virtual void setCharaId(std::string charaId);
    virtual std::string getMessage() const;
    virtual void setMessage(std::string message);
    // Parses the setting text; the base parses nothing.
    virtual void init();

protected:
    using ResourceList = std::vector<std::string> (QuestStorySummaryDelegate::*)();

    QuestStorySummaryDelegate* getQuestStorySummaryDelegate() const;
    // The element of the story's list at the index that text reads as (the
    // list as built so far); "" for an index outside it or without a story.
    std::string resourceAt(ResourceList list, const std::string& text) const;
    // The setting text cut at ",", or nothing when it has fewer than count
    // parts: a command with too few parts keeps its defaults.
    static std::vector<std::string> settingParts(const std::string& text, std::size_t count);

private:
    QuestStorySummaryDelegate* m_summaryDelegate = nullptr;
    FUNC_TYPE m_funcType = FUNC_TYPE_NONE;
    int32_t m_charaImageTagId = 0;
    int32_t m_hukidashi = kHukidashiRight;
    int32_t m_activeCharacterTagId = -1;
    std::string m_charaName;
    TALK_LINES m_talkLines = TALK_LINES_NORMAL;
    std::string m_talkMessage;
    int32_t m_actionPosTagId = kPosRight;
    DISP_TYPE m_charaDisp = DISP_TYPE_HIDE;
    float m_actionDuration = 0.0f;
    int32_t m_firstPosTagIdForMoveTo = kPosRight;
    float m_scaleDuration = 0.0f;
    float m_scaleMagn = 0.0f;
    float m_shakeDuration = 0.0f;
    float m_shakeCnt = 0.0f;
    std::string m_bgImagePath;
    std::string m_bgmPath;
    float m_time = 0.0f;
    std::string m_funcName;
    std::string m_settingName;
    std::string m_charaId;
    std::string m_message;
};

} // namespace velkaris
