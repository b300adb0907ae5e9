#include "debug/DebugUploadManager.h"

#include "api/requests/VelkarisHttpJson.h"
#include "common/store/CommonConfigManager.h"
#include "common/util/JsonUtils.h"
#include "platform/engine/base/Array.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

namespace velkaris {

namespace {

// Placeholders under the reserved example domains: nothing fetches them.
const char* const kPublicPage1 = "https://www.example.com/";
const char* const kPublicDownloadPage = "https://www.example.org/download/";
const char* const kPublicPage3 = "https://www.example.net/";

const std::vector<const char*> kStoryKeys = {"func_name", "setting_name", "chara_id", "chara_name", "message"};
const std::vector<const char*> kBundleKeys = {"host_type", "path", "dir", "file_name", "file_kind_type",
                                              "last_version_no"};
const std::vector<const char*> kDeleteImageKeys = {"path", "file_name", "last_version_no"};
const std::vector<const char*> kQuestMissionKeys = {
    "mission_id", "mission_name", "mission_name1", "mission_name2", "mission_description",
    "mission_button_layout_id", "mission_road_id", "map_id", "file_name", "last_version_no"};
const std::vector<const char*> kQuestInfoKeys = {
    "quest_id", "quest_name", "quest_description", "quest_type", "mission_id", "bgm_path", "enemy_id1",
    "bgm_path1", "enemy_id2", "bgm_path2", "enemy_id3", "bgm_path3", "enemy_id4", "bgm_path4",
    "enemy_id5", "bgm_path5", "enemy_id6", "bgm_path6", "last_version_no"};
const std::vector<const char*> kQuestMissionProgressKeys = {"mission_id", "progress_type", "visible_flag"};
const std::vector<const char*> kQuestInfoProgressKeys = {
    "quest_id", "progress_type", "visible_flag", "kadai_type1", "kadai_type2",
    "kadai_type3", "kadai_type4", "kadai_type5", "kadai_type6"};
const std::vector<const char*> kCardKeys = {
    "position_no", "user_id", "user_name", "friend_type", "drop_item_type", "drop_gold",
    "damage_cut", "card_id", "card_name", "card_move_type", "card_move_range", "card_speed",
    "card_level", "card_rank", "card_love_pt", "card_attribute", "img_path", "img_file",
    "hp_value", "attack_value", "defence_value", "attack_rate"};
const std::vector<const char*> kSkillKeys = {
    "skill_id", "skill_name", "skill_plist_dir", "skill_plist_file", "skill_class",
    "skill_effect_key", "skill_effect_value", "skill_type", "skill_cooperation", "skill_effect_type",
    "skill_range_type", "skill_range_cnt", "skill_name_top", "skill_name_middle", "skill_name_last",
    "skill_avoid_rate", "skill_level", "skill_rate"};
const std::vector<const char*> kFriendKeys = {"user_id", "user_name", "friend_type", "level", "leader_img_path",
                                              "leader_img_file"};
const std::vector<const char*> kDeckSummaryKeys = {"card_id", "card_name", "card_attribute", "img_path", "img_file"};
const std::vector<const char*> kItemKeys = {"item_name", "item_count", "item_img_path", "item_img_file"};
const std::vector<const char*> kExpKeys = {"lower_limit_exp", "higher_limit_exp"};

const std::vector<DebugUploadManager::Texts> kSkills = {
    {"560", "波動砲", "lua/res/", "aaaaa.plist", "logics.battle.actions.BeforeSkill005", "df_up", "12000", "0", "0",
     "fire", "1", "1", "toptop1", "middle1", "lastlast1", "3000", "11", "3000"},
    {"561", "真先攻", "lua/res/", "aaaaa.plist", "logics.battle.actions.BeforeSkill006", "df_up", "12000", "0", "0",
     "fire", "1", "1", "toptop1", "middle1", "lastlast1", "3000", "11", "3000"},
};

// The per-row values of a card row: position, id, name, move type, move
// range, speed, love points, attribute, picture file, hit points.
enum CardValue { POSITION, ID, NAME, MOVE_TYPE, MOVE_RANGE, SPEED, LOVE, ATTRIBUTE, IMAGE, HP };

DebugUploadManager::Texts cardTexts(const DebugUploadManager::Texts& v)
{
    // user, friend type, drop item and gold, damage cut; level and rank;
    // picture folder; attack, defence and attack rate: the same in every row.
    return {v[POSITION], "11", "aiueo", "1", "0", "1250", "0", v[ID], v[NAME], v[MOVE_TYPE], v[MOVE_RANGE],
            v[SPEED], "13", "3", v[LOVE], v[ATTRIBUTE], "box/", v[IMAGE], v[HP], "2000", "500", "10000"};
}

} // namespace

const char* const DebugUploadManager::kSavePath = "kanvo_debug/appli_save";

DebugUploadManager* DebugUploadManager::m_instance = nullptr;

DebugUploadManager* DebugUploadManager::getInstance()
{
    if (m_instance == nullptr) {
        m_instance = new DebugUploadManager();
    }
    return m_instance;
}

bool DebugUploadManager::init() { return true; }

void DebugUploadManager::execute() { createStory(); }

void DebugUploadManager::createAll()
{
    createSetting();
    createStory();
    createBundle();
    createDeleteImage();
    createQuestMission();
    createQuestInfo();
    createQuestMissionProgress();
    createQuestInfoProgress();
    createQuestDeck();
    createQuestFriendDeck();
    createQuestEnemy();
    createQuestFriend();
    createQuestDeckScheme();
    createQuestBattleId();
    createQuestBattleStart();
    createQuestRecoveryItemConfirm();
    createQuestRecoveryBattle();
    createQuestResultSetting();
}

// --- documents -------------------------------------------------------------

void DebugUploadManager::createSetting()
{
    eng::Dictionary* document = createRow(
        {"last_version_no", "media_server_bak_flag", "hoge1_app", "hoge1_store", "hoge2_app", "hoge2_store",
         "hoge3_app", "hoge3_store", "hoge4_app", "hoge4_store"},
        {"1", "0", kPublicPage1, "", "", kPublicDownloadPage, kPublicPage3, kPublicPage1, "", ""});
    postDictionary("setting", document);
}

void DebugUploadManager::createStory()
{
    eng::Array* document = eng::Array::create();
    document->addObject(createStoryJson({"bgImgData", "bg/1_640x960.jpg,bg/2_640x960.jpg"}));
    document->addObject(createStoryJson({"charaImgData", "chara/charis.png,chara/rine.png,chara/satanachia.png"}));
    document->addObject(createStoryJson({"bgmData", "bgm/hanyou,bgm/menu"}));
    postArray("queststory", document);
}

void DebugUploadManager::createBundle()
{
    using corvane::CommonBaseDownload;
    eng::Array* document = eng::Array::create();
    for (int i = 1; i <= 7; ++i) {
        document->addObject(createBundleInfoJson({"media", "top/type1/sp/", "sp", "0" + std::to_string(i) + ".jpg"},
                                                 CommonBaseDownload::COMMON_FILE_KIND_TYPE_IMAGE, 1));
    }
    document->addObject(createBundleInfoJson({"media", "voice/", "voice", "65.m4a"},
                                             CommonBaseDownload::COMMON_FILE_KIND_TYPE_SOUND, 1));
    document->addObject(createBundleInfoJson({"web", "debug/Title2/", "Title2", "TitleUi_2.json"},
                                             CommonBaseDownload::COMMON_FILE_KIND_TYPE_LAYOUT, 1));
    for (const char* file : {"btn03_short.png", "emblem_170man.png", "logo_500.png", "space.png",
                             "tap_the_screen.png", "top_1410_640x787.jpg", "ver2_500.png", "white.png"}) {
        document->addObject(createBundleInfoJson({"media", "debug/Title2/", "Title2", file},
                                                 CommonBaseDownload::COMMON_FILE_KIND_TYPE_IMAGE, 1));
    }
    for (const char* file : {"silver_80.png", "silver_40.png"}) {
        document->addObject(
            createBundleInfoJson({"media", "box/", "box", file}, CommonBaseDownload::COMMON_FILE_KIND_TYPE_IMAGE, 1));
    }
    postArray("bundle", document);
}

void DebugUploadManager::createDeleteImage()
{
    const struct {
        const char* file;
        int version;
    } rows[] = {{"silver_80.png", 1}, {"silver_40.png", 1}, {"normal_80.png", 1}, {"normal_40.png", 1},
                {"daemon_80.png", 3}, {"daemon_40.png", 3}, {"beast_80.png", 2},  {"beast_40.png", 2}};
    eng::Array* document = eng::Array::create();
    for (const auto& row : rows) {
        document->addObject(createDeleteImageInfoJson({"box/", row.file}, row.version));
    }
    postArray("deleteimage", document);
}

void DebugUploadManager::createQuestMission()
{
    const std::vector<Texts> rows = {
        {"1", "初回ミッション", "ミッション1", "リイネの野望", "なし", "mission001", "", "1"},
        {"2", "hogeミッション", "ミッション2", "魔王の野望", "なし", "mission002", "roadTo002", "1"},
        {"3", "hageミッション", "ミッション3", "大人の事情", "なし", "mission003", "roadTo003", "1"},
        {"4", "ahoミッション", "ミッション4", "プリンを食べた犯人", "なし", "mission004", "roadTo004", "1"},
        {"5", "testミッション", "ミッション5", "にゅわ〜のだ", "なし", "mission005", "roadTo005", "1"},
    };
    eng::Array* document = eng::Array::create();
    for (const Texts& row : rows) {
        document->addObject(createQuestMissionJson(row, 1));
    }
    postArray("questmission", document);
}

void DebugUploadManager::createQuestInfo()
{
    // quest id, name, type, mission, first enemy, second enemy and its music.
    const std::vector<Texts> quests = {
        {"1", "1-1 クエスト", "2", "1", "12500000", "13200000", "bgm/battle"},
        {"2", "1-2 クエスト", "2", "1", "12500001", "13200002", "bgm/battle"},
        {"3", "1-3 クエスト", "1", "1", "12500003", "", ""},
        {"4", "2-1 クエスト", "2", "2", "12500003", "", ""},
        {"5", "2-2 クエスト", "2", "2", "12500003", "", ""},
        {"6", "3-1 クエスト", "2", "3", "12500003", "", ""},
        {"7", "4-1 クエスト", "2", "4", "12500003", "", ""},
    };
    eng::Array* document = eng::Array::create();
    for (const Texts& q : quests) {
        document->addObject(createQuestInfoJson(
            {q[0], q[1], "", q[2], q[3], "bgm/quest", q[4], "bgm/battle", q[5], q[6], "", "", "", "", "", "", "", ""},
            1));
    }
    postArray("questinfo", document);
}

void DebugUploadManager::createQuestMissionProgress()
{
    const std::vector<Texts> rows = {
        {"1", "3", "1"}, {"2", "2", "1"}, {"3", "2", "1"}, {"4", "0", "1"}, {"5", "0", "0"}};
    eng::Array* document = eng::Array::create();
    for (const Texts& row : rows) {
        document->addObject(createQuestMissionProgressJson(row));
    }
    postArray("questmissionprogress", document);
}

void DebugUploadManager::createQuestInfoProgress()
{
    eng::Array* document = eng::Array::create();
    document->addObject(createQuestInfoProgressJson({"1", "0", "1", "1", "1", "1", "1", "1", "1"}));
    postArray("questinfoprogress", document);
}

void DebugUploadManager::createQuestDeck()
{
    postArray("questdeck", createCardRows({
                               {"21", "5100", "リイネ", "2", "2", "3", "100", "2", "dragon_40.png", "79520"},
                               {"25", "5102", "魔王", "1", "2", "2", "459000", "1", "68710.png", "100"},
                               {"28", "5103", "魔女", "1", "2", "2", "650601", "1", "beast_40.png", "99999"},
                               {"30", "5104", "リ稲", "3", "4", "3", "968700", "3", "beast_40.png", "126400"},
                           }));
}

void DebugUploadManager::createQuestFriendDeck()
{
    postArray("questfrienddeck",
              createCardRows({{"31", "5100", "リイネ", "2", "2", "3", "84600", "1", "dragon_40.png", "358000"}}));
}

void DebugUploadManager::createQuestEnemy()
{
    postArray("questenemy", createCardRows({
                                {"2", "5100", "リイネ", "2", "2", "3", "245000", "1", "beast_40.png", "785000"},
                                {"3", "5102", "魔王", "1", "1", "2", "378000", "1", "beast_40.png", "698000"},
                                {"10", "5103", "魔女", "1", "1", "2", "469000", "1", "beast_40.png", "754000"},
                            }));
}

void DebugUploadManager::createQuestFriend()
{
    const std::vector<Texts> rows = {
        {"7", "テストユーザー7", "1", "65", "box/", "beast_40.png"},
        {"8", "テストユーザー8", "1", "77", "box/", "beast_40.png"},
        {"9", "テストユーザー9", "2", "77", "box/", "beast_40.png"},
    };
    eng::Array* document = eng::Array::create();
    for (const Texts& row : rows) {
        document->addObject(createQuestFriendJson(row));
    }
    postArray("questfriend", document);
}

void DebugUploadManager::createQuestDeckScheme()
{
    eng::Array* document = eng::Array::create();
    document->addObject(createQuestDeckSchemeJson("250"));
    document->addObject(createQuestDeckSchemeJson("251"));
    postArray("questdeckscheme", document);
}

void DebugUploadManager::createQuestBattleId() { postDictionary("questbattleid", createQuestBattleIdJson("1")); }

void DebugUploadManager::createQuestBattleStart()
{
    postDictionary("questbattlestart", createQuestBattleStartJson("1"));
}

void DebugUploadManager::createQuestRecoveryItemConfirm()
{
    postDictionary("questrecoveryitemconfirm", createQuestRecoveryItemConfirmJson("150", "abcdefg"));
}

void DebugUploadManager::createQuestRecoveryBattle()
{
    postDictionary("questrecoverybattle", createQuestRecoveryBattleJson("1"));
}

void DebugUploadManager::createQuestResultSetting()
{
    postDictionary("questresultsetting", createQuestResultSettingJson());
}

// --- rows ------------------------------------------------------------------

eng::Dictionary* DebugUploadManager::createStoryJson(const Texts& texts) { return createRow(kStoryKeys, texts); }

eng::Dictionary* DebugUploadManager::createBundleInfoJson(const Texts& texts,
                                                          corvane::CommonBaseDownload::CommonFileKindType kind,
                                                          int lastVersionNo)
{
    Texts row = texts;
    row.resize(4);
    row.push_back(std::to_string(static_cast<int>(kind)));
    row.push_back(std::to_string(lastVersionNo));
    return createRow(kBundleKeys, row);
}

eng::Dictionary* DebugUploadManager::createDeleteImageInfoJson(const Texts& texts, int lastVersionNo)
{
    Texts row = texts;
    row.resize(2);
    row.push_back(std::to_string(lastVersionNo));
    return createRow(kDeleteImageKeys, row);
}

eng::Dictionary* DebugUploadManager::createQuestMissionJson(const Texts& texts, int lastVersionNo)
{
    Texts row = texts;
    row.resize(8);
    row.push_back(row[5]);
    row.push_back(std::to_string(lastVersionNo));
    return createRow(kQuestMissionKeys, row);
}

eng::Dictionary* DebugUploadManager::createQuestInfoJson(const Texts& texts, int lastVersionNo)
{
    Texts row = texts;
    row.resize(18);
    row.push_back(std::to_string(lastVersionNo));
    return createRow(kQuestInfoKeys, row);
}

eng::Dictionary* DebugUploadManager::createQuestMissionProgressJson(const Texts& texts)
{
    return createRow(kQuestMissionProgressKeys, texts);
}

eng::Dictionary* DebugUploadManager::createQuestInfoProgressJson(const Texts& texts)
{
    return createRow(kQuestInfoProgressKeys, texts);
}

eng::Dictionary* DebugUploadManager::createQuestDeckJson(const Texts& texts)
{
    eng::Dictionary* row = createRow(kCardKeys, texts);
    // A list of its own for every card row.
    eng::Array* skills = eng::Array::create();
    for (const Texts& skill : kSkills) {
        skills->addObject(createQuestCardSkillJson(skill));
    }
    row->setObject(skills, "skill_key");
    return row;
}

eng::Dictionary* DebugUploadManager::createQuestCardSkillJson(const Texts& texts)
{
    return createRow(kSkillKeys, texts);
}

eng::Dictionary* DebugUploadManager::createQuestFriendJson(const Texts& texts) { return createRow(kFriendKeys, texts); }

eng::Dictionary* DebugUploadManager::createQuestDeckSchemeJson(const std::string& deckId)
{
    eng::Dictionary* row = createRow({"deck_id"}, {deckId});
    eng::Array* cards = eng::Array::create();
    cards->addObject(createQuestDeckSchemeDetailJson({"560", "リイネ", "2", "box/", "beast_40.png"}));
    cards->addObject(createQuestDeckSchemeDetailJson({"561", "悪魔", "3", "box/", "beast_40.png"}));
    row->setObject(cards, "deck_key");
    return row;
}

eng::Dictionary* DebugUploadManager::createQuestDeckSchemeDetailJson(const Texts& texts)
{
    return createRow(kDeckSummaryKeys, texts);
}

eng::Dictionary* DebugUploadManager::createQuestBattleIdJson(const std::string& battleId)
{
    return createRow({"battle_id"}, {battleId});
}

eng::Dictionary* DebugUploadManager::createQuestBattleStartJson(const std::string& resultType)
{
    return createRow({"result_type"}, {resultType});
}

eng::Dictionary* DebugUploadManager::createQuestRecoveryItemConfirmJson(const std::string& itemCount,
                                                                       const std::string& recoveryId)
{
    return createRow({"recovery_item_cnt", "recovery_id"}, {itemCount, recoveryId});
}

eng::Dictionary* DebugUploadManager::createQuestRecoveryBattleJson(const std::string& resultType)
{
    return createRow({"result_type"}, {resultType});
}

eng::Dictionary* DebugUploadManager::createQuestResultSettingJson()
{
    eng::Dictionary* document = createRow(
        {"result_type", "before_exp", "after_exp", "gain_exp", "before_level", "after_level", "level_max_flag"},
        {"1", "90000", "120000", "30000", "60", "61", "0"});
    eng::Array* items = eng::Array::create();
    items->addObject(createRow(kItemKeys, {"回復薬1", "10", "box/", "dragon_40.png"}));
    items->addObject(createRow(kItemKeys, {"体力回復", "5", "box/", "dragon_40.png"}));
    items->addObject(createRow(kItemKeys, {"MP回復", "1", "box/", "dragon_40.png"}));
    document->setObject(items, "item_key");
    eng::Array* exp = eng::Array::create();
    exp->addObject(createRow(kExpKeys, {"6520000", "6940000"}));
    document->setObject(exp, "exp_key");
    return document;
}

// --- frame -----------------------------------------------------------------

eng::Dictionary* DebugUploadManager::createRow(const std::vector<const char*>& keys, const Texts& texts)
{
    eng::Dictionary* row = eng::Dictionary::create();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        row->setObject(eng::String::create(i < texts.size() ? texts[i] : std::string()), keys[i]);
    }
    return row;
}

eng::Array* DebugUploadManager::createCardRows(const std::vector<Texts>& perRow)
{
    eng::Array* rows = eng::Array::create();
    for (const Texts& values : perRow) {
        rows->addObject(createQuestDeckJson(cardTexts(values)));
    }
    return rows;
}

void DebugUploadManager::postArray(const std::string& name, eng::Array* document)
{
    post(name, corvane::JsonUtils::parseCCArrayToJson(document));
}

void DebugUploadManager::postDictionary(const std::string& name, eng::Dictionary* document)
{
    post(name, corvane::JsonUtils::parseCCDictionaryToJson(document));
}

void DebugUploadManager::post(const std::string& name, const std::string& json)
{
    VelkarisHttpJson* request = VelkarisHttpJson::create();
    if (request == nullptr) {
        return;
    }
    // No delegate: nobody hears the answer.
    request->execute(corvane::CommonConfigManager::getInstance()->getWebApiRootUrl() + kSavePath, name, json, "");
}

} // namespace velkaris
