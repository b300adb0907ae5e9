#include "api/ApiFixture.h"
#include "api/requests/HttpJsonDeleteImage.h"
#include "api/requests/HttpJsonDownloadBundle.h"
#include "api/requests/HttpJsonDownloadQuestInfo.h"
#include "api/requests/HttpJsonDownloadQuestMission.h"
#include "api/requests/HttpJsonDownloadSetting.h"
#include "api/requests/HttpJsonNewTutorialEndTutorial.h"
#include "api/requests/HttpJsonNewTutorialGetInfo.h"
#include "api/requests/HttpJsonNewTutorialGetRewardInfo.h"
#include "api/requests/HttpJsonSettingGetAppSettings.h"
#include "api/requests/HttpJsonSettingUpdateAppSettings.h"
#include "api/requests/HttpJsonUserGetHeader.h"
#include "common/store/CommonSettingManager.h"
#include "platform/engine/base/Dictionary.h"
#include "platform/engine/base/String.h"

#include <string>

namespace {

using namespace velkaris;

class VelkarisHttpDataResponseTest : public ApiFixture {
protected:
    template <class Response>
    void load(Response* response, const std::string& endpoint)
    {
        const std::string text = dataFile("api/" + endpoint + ".json");
        ASSERT_FALSE(text.empty()) << endpoint;
        response->init(text);
    }
};

// The getters of each answer, read from the stand-in's documents.
TEST_F(VelkarisHttpDataResponseTest, GettersReadTheirKeysFromTheServersDocuments)
{
    HttpDataDownloadSettingNormalResponse setting;
    load(&setting, "setting/get_info");
    ASSERT_NE(setting.getDictionary(), nullptr);
    EXPECT_EQ(setting.getDictionary()->valueForKey("media_server_bak_flag")->getString(), "0");

    HttpDataNewTutorialGetInfoNormalResponse tutorial;
    load(&tutorial, "tutorial/get_info");
    EXPECT_EQ(tutorial.getTutorialProgress(), 1);

    HttpDataDeleteImageArrayResponse images;
    load(&images, "device/api/delete_image_info");
    ASSERT_EQ(images.getDictsSize(), 8);
    EXPECT_EQ(images.getPath(4), "box/");
    EXPECT_EQ(images.getFileName(4), "daemon_80.png");
    EXPECT_EQ(images.getLastVersionNo(4), 3);
    EXPECT_EQ(images.getFileName(7), "beast_40.png");

    HttpDataDownloadQuestMissionArrayResponse missions;
    load(&missions, "newquest/mission");
    ASSERT_GE(missions.getDictsSize(), 2);
    EXPECT_EQ(missions.getLastVersionNo(0), 1);

    HttpDataDownloadQuestInfoArrayResponse quests;
    load(&quests, "newquest/quest");
    EXPECT_GE(quests.getDictsSize(), 1);

    HttpDataDownloadBundleArrayResponse bundle;
    load(&bundle, "bundle/get_info");
    ASSERT_GE(bundle.getDictsSize(), 1);
    EXPECT_EQ(bundle.getHostType(0), "media");
    EXPECT_EQ(bundle.getPath(0), "top/type1/sp/");
    EXPECT_EQ(bundle.getDir(0), "sp");
    EXPECT_EQ(bundle.getFileName(0), "01.jpg");
    EXPECT_EQ(bundle.getFileKindType(0), "1");
    EXPECT_EQ(bundle.getLastVersionNo(0), 1);

    HttpDataNewTutorialEndTutorialNormalResponse end;
    load(&end, "tutorial/end_tutorial");
    EXPECT_EQ(end.getResultType(), 1);

    HttpDataNewTutorialGetRewardInfoNormalResponse reward;
    load(&reward, "tutorial/get_reward_info");
    EXPECT_EQ(reward.getResultType(), 1);
    ASSERT_EQ(reward.getTutorialClearKeyCnt(), 2);
    EXPECT_EQ(reward.getTutorialItemName(0), "回復薬");
    EXPECT_EQ(reward.getTutorialItemCount(0), 3);
    EXPECT_EQ(reward.getTutorialItemCount(1), 1000);
    EXPECT_EQ(reward.getTutorialItemImgPath(1), "box/");
    EXPECT_EQ(reward.getTutorialItemImgFile(1), "normal_80.png");

    HttpDataSettingGetAppSettingsNormalResponse appSettings;
    load(&appSettings, "setting/get_app_settings");
    EXPECT_EQ(appSettings.getDrawType(), 1);

    HttpDataSettingUpdateAppSettingsNormalResponse update;
    load(&update, "setting/update_app_settings");
    EXPECT_EQ(update.getResultType(), 1);

    HttpDataUserGetHeaderNormalResponse header;
    load(&header, "user/json/get_header");
    EXPECT_EQ(header.getName(), "テストユーザー");
    EXPECT_EQ(header.getLavel(), "12");
    EXPECT_EQ(header.getVitality(), 30);
    EXPECT_EQ(header.getMaxVitality(), 50);
    EXPECT_EQ(header.getNextCurExp(), 120);
    EXPECT_EQ(header.getNextMaxExp(), 300);
    EXPECT_EQ(header.getLeaderImgPath(), "box/");
    EXPECT_EQ(header.getLeaderImgFileName(), "beast_80.png");
    EXPECT_EQ(header.getLeaderImageURL(), server().getMediaRootUrl() + "box/beast_80.png");
}

// The leader image follows the media root in use: the backup root once the
// server settings ask for it.
TEST_F(VelkarisHttpDataResponseTest, LeaderImageAddressJoinsTheActiveMediaRootFolderAndFile)
{
    HttpDataUserGetHeaderNormalResponse header;
    header.init(R"({"leader_img_dir":"images/card/","leader_img_file":"1001.png"})");
    EXPECT_EQ(header.getLeaderImageURL(), server().getMediaRootUrl() + "images/card/1001.png");

    HttpDataDownloadSettingNormalResponse settings;
    settings.init(R"({"media_server_bak_flag":"1"})");
    ASSERT_NE(settings.getDictionary(), nullptr);
    corvane::CommonSettingManager::getInstance()->setDictionary(settings.getDictionary());
    EXPECT_EQ(header.getLeaderImageURL(), rootUrl() + "static/img/images/card/1001.png");
    corvane::CommonSettingManager::getInstance()->setDictionary(nullptr);
}

// Answers the server should never send: nothing crashes, every getter
// reads "" or 0 and every missing list counts 0.
TEST_F(VelkarisHttpDataResponseTest, GettersOnUnexpectedAnswersReadEmpty)
{
    const char* const headers[] = {
        "",
        "not json",
        "[]",
        R"(["name"])",
        R"({"name":"x","vitality":12})", // a number anywhere: no answer object at all
        R"({"name":{"a":"b"},"level":["1"],"vitality":{},"max_vitality":"abc","leader_img_dir":[]})",
    };
    for (const char* text : headers) {
        HttpDataUserGetHeaderNormalResponse header;
        header.init(text);
        EXPECT_EQ(header.getName(), "") << text;
        EXPECT_EQ(header.getLavel(), "") << text;
        EXPECT_EQ(header.getVitality(), 0) << text;
        EXPECT_EQ(header.getMaxVitality(), 0) << text;
        EXPECT_EQ(header.getNextCurExp(), 0) << text;
        EXPECT_EQ(header.getLeaderImgPath(), "") << text;
    }

    const char* const rewards[] = {
        "{}",
        R"({"tutorial_clear_key":"3"})",
        R"({"tutorial_clear_key":{"item_name":"n"}})",
        R"({"tutorial_clear_key":[]})",
    };
    for (const char* text : rewards) {
        HttpDataNewTutorialGetRewardInfoNormalResponse reward;
        reward.init(text);
        EXPECT_EQ(reward.getTutorialClearKeyCnt(), 0) << text;
        EXPECT_EQ(reward.getTutorialItemName(0), "") << text;
        EXPECT_EQ(reward.getTutorialItemCount(0), 0) << text;
    }

    // A list with an element of another kind: it counts, but reads empty.
    HttpDataNewTutorialGetRewardInfoNormalResponse reward;
    reward.init(R"({"tutorial_clear_key":["item",{"item_name":"n","item_count":"4"},[]]})");
    EXPECT_EQ(reward.getTutorialClearKeyCnt(), 3);
    EXPECT_EQ(reward.getTutorialItemName(0), "");
    EXPECT_EQ(reward.getTutorialItemName(1), "n");
    EXPECT_EQ(reward.getTutorialItemCount(1), 4);
    EXPECT_EQ(reward.getTutorialItemCount(2), 0);
    for (int outside : {-1, 3, 1 << 30}) {
        EXPECT_EQ(reward.getTutorialItemName(outside), "") << outside;
        EXPECT_EQ(reward.getTutorialItemCount(outside), 0) << outside;
    }

    HttpDataDeleteImageArrayResponse images;
    images.init(R"([{"path":"box/","file_name":{"x":"y"}},{"last_version_no":"x7"}])");
    ASSERT_EQ(images.getDictsSize(), 2);
    EXPECT_EQ(images.getPath(0), "box/");
    EXPECT_EQ(images.getFileName(0), "");
    EXPECT_EQ(images.getLastVersionNo(0), 0);
    EXPECT_EQ(images.getLastVersionNo(1), 0);
    for (int outside : {-1, 2, 1 << 30}) {
        EXPECT_EQ(images.getPath(outside), "") << outside;
        EXPECT_EQ(images.getLastVersionNo(outside), 0) << outside;
    }
}

// Rows two lists deep, as the deck answers have them.
class NestedRows : public VelkarisHttpDataArrayResponse {
public:
    using VelkarisHttpDataArrayResponse::getListCount;
    using VelkarisHttpDataArrayResponse::getListInteger;
    using VelkarisHttpDataArrayResponse::getListText;
};

TEST_F(VelkarisHttpDataResponseTest, NestedListsReadByIndexAndCountEmptyWhenMissing)
{
    NestedRows rows;
    rows.init(R"([
        {"deck_id":"7","deck_key":[
            {"card_id":"11","skill_key":[{"skill_name":"炎","quest_use_flag":"1"},{"skill_name":"氷"}]},
            {"card_id":"12","skill_key":[]},
            {"card_id":"13"}]},
        {"deck_id":"8","deck_key":[]},
        {"deck_id":"9"}])");
    ASSERT_EQ(rows.getDictsSize(), 3);
    EXPECT_EQ(rows.getListCount(0, "deck_key"), 3);
    EXPECT_EQ(rows.getListInteger(0, "deck_key", 1, "card_id"), 12);
    EXPECT_EQ(rows.getListCount(0, "deck_key", 0, "skill_key"), 2);
    EXPECT_EQ(rows.getListText(0, "deck_key", 0, "skill_key", 1, "skill_name"), "氷");
    EXPECT_EQ(rows.getListInteger(0, "deck_key", 0, "skill_key", 0, "quest_use_flag"), 1);
    EXPECT_EQ(rows.getListInteger(0, "deck_key", 0, "skill_key", 1, "quest_use_flag"), 0);
    EXPECT_EQ(rows.getListCount(0, "deck_key", 1, "skill_key"), 0);
    EXPECT_EQ(rows.getListCount(0, "deck_key", 2, "skill_key"), 0);
    EXPECT_EQ(rows.getListText(0, "deck_key", 2, "skill_key", 0, "skill_name"), "");
    EXPECT_EQ(rows.getListCount(1, "deck_key"), 0);
    EXPECT_EQ(rows.getListCount(2, "deck_key"), 0);
    EXPECT_EQ(rows.getListText(2, "deck_key", 0, "card_id"), "");
    EXPECT_EQ(rows.getListText(3, "deck_key", 0, "skill_key", 0, "skill_name"), "");
    EXPECT_EQ(rows.getListText(0, "deck_key", 5, "skill_key", 0, "skill_name"), "");
    EXPECT_EQ(rows.getListText(0, "deck_key", 0, "skill_key", 2, "skill_name"), "");
}

} // namespace
