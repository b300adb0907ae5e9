#include "api/ApiFixture.h"
#include "api/SingletonUserCache.h"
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
#include "api/requests/VelkarisHttpDataRequest.h"
#include "api/requests/VelkarisHttpEndpoint.h"
#include "common/app/CommonAppManager.h"
#include "common/store/SingletonCommonCache.h"
#include "platform/engine/director/Director.h"
#include "platform/engine/base/Log.h"

#include <picojson.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace velkaris;

// Sends one request of an endpoint with the given tag to the delegate.
using Send = std::function<void(corvane::CommonHttpJsonDelegate*, const std::string&)>;

template <class Node, class... Arguments>
Send sender(Arguments... arguments)
{
    return [=](corvane::CommonHttpJsonDelegate* delegate, const std::string& tag) {
        Node* node = Node::create();
        ASSERT_NE(node, nullptr);
        node->setDelegate(delegate);
        node->execute(tag, arguments...);
    };
}

struct EndpointCase {
    const char* path;
    Send send;
    // The json_data text exactly as the server received it.
    std::string json;
    // The "key" form field; "" when the body must carry none.
    const char* key;
};

std::vector<std::string> fieldNames(const gameserver::RequestRecord& record)
{
    std::vector<std::string> names;
    for (const auto& field : record.getFields()) {
        names.push_back(field.first);
    }
    return names;
}

class VelkarisHttpEndpointTest : public ApiFixture {
protected:
    // Sends every case with its own tag; each must be answered by its
    // document and reach the server exactly as the case says.
    void check(const std::vector<EndpointCase>& cases)
    {
        RecordingDelegate delegate;
        for (size_t i = 0; i < cases.size(); ++i) {
            cases[i].send(&delegate, "tag" + std::to_string(i));
        }
        ASSERT_TRUE(waitForCalls(delegate, cases.size()));
        for (size_t i = 0; i < cases.size(); ++i) {
            const EndpointCase& c = cases[i];
            const Completion* completion = nullptr;
            for (const Completion& call : delegate.calls) {
                if (call.tag == "tag" + std::to_string(i)) {
                    completion = &call;
                }
            }
            ASSERT_NE(completion, nullptr) << c.path;
            EXPECT_TRUE(completion->succeeded) << c.path;
            EXPECT_EQ(completion->url, rootUrl() + c.path);
            EXPECT_EQ(completion->json, dataFile(std::string("api/") + c.path + ".json")) << c.path;

            const gameserver::RequestRecord record = onlyRecord(c.path);
            EXPECT_EQ(record.getMethod(), "POST") << c.path;
            EXPECT_EQ(record.getError(), "") << c.path;
            EXPECT_EQ(record.getField("json_data"), c.json) << c.path;
            if (*c.key != '\0') {
                EXPECT_EQ(fieldNames(record), (std::vector<std::string>{"json_data", "key", "signature"})) << c.path;
                EXPECT_EQ(record.getField("key"), c.key) << c.path;
            } else {
                EXPECT_EQ(fieldNames(record), (std::vector<std::string>{"json_data", "signature"})) << c.path;
            }
        }
    }
};

TEST_F(VelkarisHttpEndpointTest, EachEndpointPostsItsPathAndParameters)
{
    corvane::SingletonCommonCache* common = corvane::SingletonCommonCache::getInstance();
    common->setJsonSettingLastVersionNo(7);
    common->setImageDeleteLastVersionNo(3);
    common->setJsonBundleLastVersionNo(12);
    // Stored list versions never reach the master list requests.
    SingletonUserCache::getInstance()->setJsonQuestMissionLastVersionNo(9);
    SingletonUserCache::getInstance()->setJsonQuestInfoLastVersionNo(9);
    eng::Director::getInstance()->setFrameSize(720.0f, 1280.0f);
    corvane::CommonAppManager* app = corvane::CommonAppManager::getInstance();
    ASSERT_TRUE(app->init(true));
    const std::string resolution = app->getResolutionName();
    ASSERT_FALSE(resolution.empty());

    check({
        {"setting/get_info", sender<HttpJsonDownloadSetting>(), R"({"last_version_no":"7"})", ""},
        {"tutorial/get_info", sender<HttpJsonNewTutorialGetInfo>(), "{}", ""},
        {"device/api/delete_image_info", sender<HttpJsonDeleteImage>(), R"({"last_version_no":"3"})", ""},
        {"newquest/mission", sender<HttpJsonDownloadQuestMission>(), R"({"last_version_no":"0"})", ""},
        {"newquest/quest", sender<HttpJsonDownloadQuestInfo>(), R"({"last_version_no":"0"})", ""},
        {"bundle/get_info", sender<HttpJsonDownloadBundle>(),
         R"({"resolution_name":")" + resolution +
             R"(","last_version_no":"12","frame_size_width":"720.000000","frame_size_height":"1280.000000"})",
         "bundle"},
        {"tutorial/end_tutorial", sender<HttpJsonNewTutorialEndTutorial>(), "{}", ""},
        {"tutorial/get_reward_info", sender<HttpJsonNewTutorialGetRewardInfo>(), "{}", ""},
        {"setting/get_app_settings", sender<HttpJsonSettingGetAppSettings>(), "{}", ""},
        {"setting/update_app_settings", sender<HttpJsonSettingUpdateAppSettings>(0), R"({"draw_type":"0"})", ""},
        {"user/json/get_header", sender<HttpJsonUserGetHeader>(), "{}", ""},
    });
    // The settings parameter objects say when they go.
    EXPECT_TRUE(eng::Log::getInstance()->contains("HttpDataSettingGetAppSettingsRequest destructor"));
    EXPECT_TRUE(eng::Log::getInstance()->contains("HttpDataSettingUpdateAppSettingsRequest destructor"));
}

TEST_F(VelkarisHttpEndpointTest, FirstStartSendsVersionZero)
{
    check({
        {"setting/get_info", sender<HttpJsonDownloadSetting>(), R"({"last_version_no":"0"})", ""},
        {"device/api/delete_image_info", sender<HttpJsonDeleteImage>(), R"({"last_version_no":"0"})", ""},
        {"setting/update_app_settings", sender<HttpJsonSettingUpdateAppSettings>(1), R"({"draw_type":"1"})", ""},
    });
}

// A parameter object of the kind every endpoint declares, with a value of
// each kind the endpoints send.
class MixedValuesRequest : public VelkarisHttpDataRequest {
public:
    void init(const std::string& text, int number, float width, int lovePt)
    {
        VelkarisHttpDataRequest::init();
        setText("story_id", text);
        setInteger("quest_id", number);
        setDecimal("frame_size_width", width);
        eng::Dictionary* settings = setDictionary("battle_reward_settings");
        setInteger(settings, "love_pt", lovePt);
    }
    std::string getPath() override { return "newquest/story"; }
};

class HttpJsonMixedValues : public VelkarisHttpEndpoint<HttpJsonMixedValues, MixedValuesRequest> {};

// Text values from the caller are escaped as JSON requires: the server
// parses the parameters back to the very same texts.
TEST_F(VelkarisHttpEndpointTest, ParametersTravelAsJsonStringsWithTextsEscaped)
{
    const std::string text = std::string("say \"はい\" \\ back/slash\n\ttab\x01\x1f end");
    const struct {
        int number;
        const char* numberText;
        float width;
        const char* widthText;
    } rows[] = {{12, "12", 640.0f, "640.000000"}, {0, "0", 0.5f, "0.500000"}, {-3, "-3", -1.25f, "-1.250000"}};
    for (const auto& row : rows) {
        server().clearRecords();
        RecordingDelegate delegate;
        sender<HttpJsonMixedValues>(text, row.number, row.width, 1)(&delegate, "mixed");
        ASSERT_TRUE(waitForCalls(delegate));
        EXPECT_TRUE(delegate.calls[0].succeeded);

        const gameserver::RequestRecord record = onlyRecord("newquest/story");
        EXPECT_EQ(record.getError(), "");
        picojson::value parsed;
        const std::string error = picojson::parse(parsed, record.getField("json_data"));
        ASSERT_TRUE(error.empty()) << error;
        ASSERT_TRUE(parsed.is<picojson::object>());
        const picojson::object& object = parsed.get<picojson::object>();
        ASSERT_EQ(object.size(), 4u);
        EXPECT_EQ(object.at("story_id").get<std::string>(), text);
        EXPECT_EQ(object.at("quest_id").get<std::string>(), row.numberText);
        EXPECT_EQ(object.at("frame_size_width").get<std::string>(), row.widthText);
        const picojson::object& nested = object.at("battle_reward_settings").get<picojson::object>();
        ASSERT_EQ(nested.size(), 1u);
        EXPECT_EQ(nested.at("love_pt").get<std::string>(), "1");
        // Keys in the order they were set.
        EXPECT_EQ(record.getField("json_data").rfind("{\"story_id\":", 0), 0u);
    }
}

} // namespace
