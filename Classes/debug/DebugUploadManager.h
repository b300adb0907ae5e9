#pragma once

#include "common/download/CommonBaseDownload.h"

#include <string>
#include <vector>

namespace eng {
class Array;
class Dictionary;
} // namespace eng

namespace velkaris {

// The developer build's builder of sample server documents: each builder
// makes one document from fixed sample rows, turns it into JSON text (every
// value a JSON string, every text escaped as JSON requires) and posts it to
// the web API root's "kanvo_debug/appli_save" with the document's name as
// the form's key and an empty tag, not waiting for the answer. Nothing in
// the game calls it; execute posts the story document only, the host's
// --open DebugUploadManager every document (createAll).
class DebugUploadManager {
public:
    using Texts = std::vector<std::string>;

    static const char* const kSavePath;

    // Created on first use (without init), kept for the life of the process.
    static DebugUploadManager* getInstance();

    // True.
    bool init();
    // createStory.
    void execute();
    // Every document, in the order below.
    void createAll();

    // "setting" (an object), "queststory", "bundle", "deleteimage".
    void createSetting();
    void createStory();
    void createBundle();
    void createDeleteImage();
    // "questmission", "questinfo", "questmissionprogress", "questinfoprogress".
    void createQuestMission();
    void createQuestInfo();
    void createQuestMissionProgress();
    void createQuestInfoProgress();
    // "questdeck", "questfrienddeck", "questenemy", "questfriend",
    // "questdeckscheme", then the objects "questbattleid",
    // "questbattlestart", "questrecoveryitemconfirm", "questrecoverybattle",
    // "questresultsetting".
    void createQuestDeck();
    void createQuestFriendDeck();
    void createQuestEnemy();
    void createQuestFriend();
    void createQuestDeckScheme();
    void createQuestBattleId();
    void createQuestBattleStart();
    void createQuestRecoveryItemConfirm();
    void createQuestRecoveryBattle();
    void createQuestResultSetting();

    // Row builders: the texts of one row in the order of its document's
    // keys (a missing text is ""), integers as their decimal text. Each
    // gives a new autoreleased dictionary; add it to a container to keep it.
    eng::Dictionary* createStoryJson(const Texts& texts);
    eng::Dictionary* createBundleInfoJson(const Texts& texts, corvane::CommonBaseDownload::CommonFileKindType kind,
                                          int lastVersionNo);
    eng::Dictionary* createDeleteImageInfoJson(const Texts& texts, int lastVersionNo);
    // "file_name" repeats the sixth text ("mission_button_layout_id").
    eng::Dictionary* createQuestMissionJson(const Texts& texts, int lastVersionNo);
    eng::Dictionary* createQuestInfoJson(const Texts& texts, int lastVersionNo);
    eng::Dictionary* createQuestMissionProgressJson(const Texts& texts);
    eng::Dictionary* createQuestInfoProgressJson(const Texts& texts);
    // The 22 texts of a card row, then its own list "skill_key" of the
    // skills 560 and 561.
    eng::Dictionary* createQuestDeckJson(const Texts& texts);
    eng::Dictionary* createQuestCardSkillJson(const Texts& texts);
    eng::Dictionary* createQuestFriendJson(const Texts& texts);
    // "deck_id", then its own list "deck_key" of the two card summaries.
    eng::Dictionary* createQuestDeckSchemeJson(const std::string& deckId);
    eng::Dictionary* createQuestDeckSchemeDetailJson(const Texts& texts);
    eng::Dictionary* createQuestBattleIdJson(const std::string& battleId);
    eng::Dictionary* createQuestBattleStartJson(const std::string& resultType);
    eng::Dictionary* createQuestRecoveryItemConfirmJson(const std::string& itemCount, const std::string& recoveryId);
    eng::Dictionary* createQuestRecoveryBattleJson(const std::string& resultType);
    eng::Dictionary* createQuestResultSettingJson();

private:
    DebugUploadManager() = default;

    // A dictionary of texts under keys, in order.
    static eng::Dictionary* createRow(const std::vector<const char*>& keys, const Texts& texts);
    // A list of card rows, one per row of per-row values.
    eng::Array* createCardRows(const std::vector<Texts>& perRow);
    // The document's JSON text, posted under name.
    void postArray(const std::string& name, eng::Array* document);
    void postDictionary(const std::string& name, eng::Dictionary* document);
    void post(const std::string& name, const std::string& json);

    static DebugUploadManager* m_instance;
};

} // namespace velkaris
