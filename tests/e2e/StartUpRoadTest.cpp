#include "e2e/StartUpRoadFixture.h"

#include "support/CheckedRun.h"
#include "support/GameServerData.h"

#include "battle/script/LuaConnectionManager.h"
#include "common/native/CommonNativeInfoManager.h"
#include "platform/engine/scheduling/Clock.h"
#include "platform/engine/files/FileUtils.h"
#include "platform/http/HttpClient.h"
#include "platform/settings/Settings.h"

#include <gtest/gtest.h>
#include <picojson.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using Fields = std::map<std::string, std::string>;

// One frame of the virtual clock, about 16.7 ms. Screen changes are seen only at frame ends, so
// expected times are compared with a tolerance of 1.5 frames, which is 25 ms.
const double kFrame = 1.0 / 60.0;

std::string documentText(const std::string& path)
{
    const std::vector<unsigned char> bytes = gameServerDataFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Reads through the engine's file layer, so a downloaded file is seen as the app would see it. The
// text is built from the whole byte range, so zero bytes in binary files do not cut it short.
std::string fileText(const std::string& path)
{
    const std::vector<unsigned char> bytes = eng::FileUtils::getInstance()->getDataFromFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// The JSON object of json_data as name -> text; a value that is not a text
// shows as "(not a text)".
Fields jsonFields(const std::string& json)
{
    picojson::value root;
    Fields fields;
    // picojson's parse returns an error text, empty on success. Bad input becomes a single marker
    // field holding the raw text, so a comparison with the expected fields fails and shows what
    // was sent. An empty object gives an empty map, which is what requests without parameters are
    // compared with.
    if (!picojson::parse(root, json).empty() || !root.is<picojson::object>()) {
        fields["(not an object)"] = json;
        return fields;
    }
    for (const auto& entry : root.get<picojson::object>()) {
        fields[entry.first] = entry.second.is<std::string>() ? entry.second.get<std::string>() : "(not a text)";
    }
    return fields;
}

// Keeps the order and any repeated names, so comparing the result with a list also checks the
// order of the form fields.
std::vector<std::string> fieldNames(const gameserver::RequestRecord& record)
{
    std::vector<std::string> names;
    for (const auto& field : record.getFields()) {
        names.push_back(field.first);
    }
    return names;
}

// The percentage of a progress text ("17.39％"), -1 for any other text.
double percentOf(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Accepts a number followed by exactly the full-width sign. For "17.39％" strtod stops at the
    // sign and 17.39 is returned; "loading..." has no number and "17.39%" ends in another sign, so
    // both give -1.
    return end != text.c_str() && std::string(end) == "％" ? value : -1.0;
}

// Adds the request check and the held download to the road. An ASSERT inside a helper would leave
// only that helper, so the helpers use EXPECT or return a bool for the scenario to assert on.
class StartUpRoadTest : public StartUpRoadFixture {
protected:
    // What a request of the road must carry to the game server, as the
    // stand-in recorded it: the form fields in order, the signature over the
    // salt and the JSON text, and the device's header lines.
    void expectSignedWithDeviceLines(const gameserver::RequestRecord& record, bool withKey)
    {
        SCOPED_TRACE(record.getPath());
        EXPECT_EQ(record.getMethod(), "POST");
        EXPECT_EQ(record.getStatus(), 200);
        EXPECT_EQ(record.getError(), "") << "the stand-in refused it";
        EXPECT_EQ(fieldNames(record), withKey ? std::vector<std::string>({"json_data", "key", "signature"})
                                              : std::vector<std::string>({"json_data", "signature"}));
        const settings::Settings* appSettings = settings::Settings::getInstance();
        // The signature is recomputed from the JSON text exactly as received, since parsing and
        // writing it again could change the bytes and so the hash.
        EXPECT_EQ(record.getField("signature"),
                  sha1Hex(appSettings->getSigningSalt() + "&" + record.getField("json_data")));

        EXPECT_EQ(record.getHeader("Content-Type"), "application/x-www-form-urlencoded");
        EXPECT_EQ(record.getHeader("User-Agent"),
                  "velkaris/1.0.0 (" + corvane::CommonNativeInfoManager::getInstance()->getSystemNameVersion() + ")");
        const std::string timestamp = record.getHeader("Timestamp");
        // The digit check below also passes for an empty text, so emptiness is checked on its own.
        EXPECT_FALSE(timestamp.empty());
        EXPECT_EQ(timestamp.find_first_not_of("0123456789"), std::string::npos) << timestamp;
        const std::string uiid = appSettings->getDeviceValue("uiid");
        const std::string newUiid = appSettings->getDeviceValue("new_uiid");
        EXPECT_EQ(record.getHeader("Uiid"), uiid);
        // Both id hashes take in this request's own Timestamp line. For an id "abc" and a
        // timestamp "123" the hashed text is "abc:123", so a hash kept from an earlier request
        // with another timestamp would not match.
        EXPECT_EQ(record.getHeader("Uiid-Hash"), sha256Hex(uiid + ":" + timestamp));
        EXPECT_EQ(record.getHeader("app_version"), appSettings->getDeviceValue("app_version"));
        EXPECT_EQ(record.getHeader("New-Uiid"), newUiid);
        EXPECT_EQ(record.getHeader("New-Uiid-Hash"), sha256Hex(newUiid + ":" + timestamp));
        // Only the presence of the two sizes is checked here, because their values depend on
        // whether the home screen has been built. The caller compares them where they are known.
        EXPECT_TRUE(record.hasHeader("header-size"));
        EXPECT_TRUE(record.hasHeader("footer-size"));
    }

    // Starts the road with the bundle list's last file held until the screen
    // shows every other file in (4 + 103 of 4 + 104 steps), so that it shows
    // the files coming in; true when it did.
    bool startHoldingTheLastBundleFile()
    {
        const std::vector<BundleFile> files = bundleFiles();
        // The awaited text below is tied to this count: 107 of 108 steps is 99.07 %. With another
        // number of files it would not come up, and the wait would run to its time limit.
        if (files.size() != 104) {
            ADD_FAILURE() << files.size() << " bundle files";
            return false;
        }
        // The hold is set before the start, so the last file cannot slip through before the screen
        // has shown the others.
        hold(files.back().served);
        start();
        const bool allButOne = runUntil([this] { return !progress().empty() && progress().back().second == "99.07％"; });
        // Released whether or not the text was seen, so the transfer is not left waiting after a
        // failed wait.
        release(files.back().served);
        return allButOne;
    }

    // Drops the percentages and joins neighbouring equal messages only. Texts A 0.1, A 0.2, B 0.3,
    // A 0.4 give A, B, A, so a message that comes back later still shows up in the comparison.
    static std::vector<std::string> messagesInOrder(const std::vector<std::pair<std::string, std::string>>& seen)
    {
        std::vector<std::string> messages;
        for (const auto& texts : seen) {
            if (messages.empty() || messages.back() != texts.first) {
                messages.push_back(texts.first);
            }
        }
        return messages;
    }
};

TEST_F(StartUpRoadTest, FromTheHookThroughTheDownloadsToMyPage)
{
    // Taken before the start, as the stacks carry absolute virtual times and the expected ones
    // count from launch.
    const double launched = eng::Clock::getInstance()->now();
    ASSERT_TRUE(startHoldingTheLastBundleFile()) << ::testing::PrintToString(progress());
    ASSERT_TRUE(runUntilTitle()) << stack();

    // Splash 2.0 s, caution page 4.0 s from its entry, each left through a
    // 0.5 s white fade; the downloads; the home screen under the title.
    const std::vector<std::pair<std::string, double>> expectedStacks = {
        {"[CorvaneSplashScene]", 0.0},
        {"[TransitionFade] through 255,255,255", 2.0},
        {"[CautionSplashScene]", 2.5},
        {"[TransitionFade] through 255,255,255", 6.0},
        {"[DownloadScene]", 6.5},
        {"[WebViewScene, TitleScene]", -1.0},
    };
    // Stops here on a different count, because the loop indexes both lists with the same i.
    ASSERT_EQ(stacks().size(), expectedStacks.size()) << ::testing::PrintToString(stacks());
    for (size_t i = 0; i < expectedStacks.size(); ++i) {
        EXPECT_EQ(stacks()[i].first, expectedStacks[i].first);
        // The title's time is marked -1.0, since it depends on how long the downloads take on the
        // wire; only its stack is compared. The caution page's 4.0 s count from the start of the
        // fade that brings it in: 2.0 + 4.0 = 6.0, and the next fade ends at 6.5.
        if (expectedStacks[i].second >= 0.0) {
            EXPECT_NEAR(stacks()[i].second - launched, expectedStacks[i].second, 1.5 * kFrame) << stacks()[i].first;
        }
    }

    // The six steps with their progress: the list steps at 0.10 % to 0.50 %,
    // then the files of a first download up to 100 %, never going back.
    EXPECT_EQ(messagesInOrder(progress()),
              std::vector<std::string>({"loading...", "ダウンロードの準備をしています", "ファイルリスト取得中",
                                        "初回データダウンロード中", "ダウンロードが完了しました"}));
    std::vector<double> percents;
    for (const auto& texts : progress()) {
        const double percent = percentOf(texts.second);
        ASSERT_GE(percent, 0.0) << texts.second;
        // A message can change while the percentage stays, so equal neighbours count once. Any
        // other value must be higher than the last one.
        if (percents.empty() || percents.back() != percent) {
            EXPECT_TRUE(percents.empty() || percent > percents.back()) << texts.second;
            percents.push_back(percent);
        }
    }
    // Six list steps, at least one step while files come in, and the final 100 %. This also
    // guarantees that the first six can be taken below.
    ASSERT_GE(percents.size(), 8u) << ::testing::PrintToString(progress());
    // Comparing doubles exactly works here because the shown text and the literal are both rounded
    // to the nearest double, so "0.10" and 0.1 give the same value.
    EXPECT_EQ(std::vector<double>(percents.begin(), percents.begin() + 6),
              std::vector<double>({0.0, 0.1, 0.2, 0.3, 0.4, 0.5}));
    EXPECT_EQ(progress().back(), std::make_pair(std::string("ダウンロードが完了しました"), std::string("100.00％")));

    // The title's button opens my page: the stored tutorial state says done.
    ASSERT_TRUE(tapTitleUntilPage("mypage")) << stack() << " " << shownPage();
    EXPECT_EQ(stacks().back().first, "[WebViewScene]");
    std::vector<std::string> entered;
    for (const auto& entry : sceneEntries()) {
        entered.push_back(entry.first);
    }
    // The home screen enters when the title leaves it on top.
    EXPECT_EQ(entered, std::vector<std::string>({"CorvaneSplashScene", "CautionSplashScene", "DownloadScene",
                                                 "TitleScene", "WebViewScene"}));
    EXPECT_TRUE(traced("dialog").empty()) << ::testing::PrintToString(traced("dialog"));

    // Every request as the stand-in saw it.
    ASSERT_TRUE(runUntil([] { return eng::HttpClient::getInstance()->getPendingCount() == 0; }));
    const std::vector<BundleFile> files = bundleFiles();
    int bundleVersion = 0;
    for (const BundleFile& file : files) {
        // The highest version among the rows is the one the device must have stored after the
        // download.
        bundleVersion = std::max(bundleVersion, file.version);
    }
    // With 0 the stored version could not be told from the "0" that a first start sends.
    ASSERT_GT(bundleVersion, 0);
    const std::string frame = "1080.000000";
    struct Sent {
        const char* path;
        Fields fields;
    };
    // In the order of arrival: the six start-up requests, then the home screen's own. An empty
    // field list means that json_data must be an object without members.
    const Sent expected[] = {
        {kSetting, {{"last_version_no", "0"}}},
        {kTutorial, {}},
        {kDeleteImage, {{"last_version_no", "0"}}},
        {kMission, {{"last_version_no", "0"}}},
        {kQuest, {{"last_version_no", "0"}}},
        {kBundle,
         {{"resolution_name", "iPhone5"},
          {"last_version_no", "0"},
          {"frame_size_width", "1080.000000"},
          {"frame_size_height", "1920.000000"}}},
        {kHeader, {}},
    };
    std::vector<gameserver::RequestRecord> posted;
    for (const gameserver::RequestRecord& record : server().getRecords()) {
        EXPECT_EQ(record.getStatus(), 200) << record.getMethod() << " " << record.getPath();
        EXPECT_EQ(record.getError(), "") << record.getPath();
        // The file downloads are GETs and are checked per file further down; here they only have
        // to have succeeded.
        if (record.getMethod() == "POST") {
            posted.push_back(record);
        }
    }
    // An exact count rules out repeated or additional posts, and it keeps the index below within
    // the expected table.
    ASSERT_EQ(posted.size(), sizeof expected / sizeof expected[0]);
    for (size_t i = 0; i < posted.size(); ++i) {
        EXPECT_EQ(posted[i].getPath(), expected[i].path);
        EXPECT_EQ(jsonFields(posted[i].getField("json_data")), expected[i].fields) << expected[i].path;
        const bool bundle = posted[i].getPath() == kBundle;
        expectSignedWithDeviceLines(posted[i], bundle);
        if (bundle) {
            EXPECT_EQ(posted[i].getField("key"), "bundle");
        }
        if (posted[i].getPath() != kHeader) {
            // The bars store their heights once the home screen is built.
            EXPECT_EQ(posted[i].getHeader("header-size"), "0") << expected[i].path;
            EXPECT_EQ(posted[i].getHeader("footer-size"), "0") << expected[i].path;
        }
    }

    // Every listed file was fetched once and lies in the writable folder.
    for (const BundleFile& file : files) {
        SCOPED_TRACE(file.served);
        const std::vector<gameserver::RequestRecord> fetched = server().getRecords(file.served);
        // A second record would mean that the file was requested again, a missing one that it was
        // never requested.
        ASSERT_EQ(fetched.size(), 1u);
        EXPECT_EQ(fetched[0].getMethod(), "GET");
        const std::string served = documentText(file.served);
        // Without this, two failed reads would both be empty and compare as equal.
        ASSERT_FALSE(served.empty());
        // Compared inside EXPECT_TRUE so that a mismatch prints the path and not the contents of
        // two possibly binary files.
        EXPECT_TRUE(fileText(devicePath() + file.stored) == served) << devicePath() + file.stored;
    }

    // The battle rules came with them: the search paths find the scripts in
    // the writable folder, and a battle's state loads them all.
    EXPECT_EQ(eng::FileUtils::getInstance()->fullPathForFilename("lua/src/main.lua"), devicePath() + "lua/src/main.lua");
    velkaris::LuaConnectionManager* scripts = velkaris::LuaConnectionManager::getInstance();
    // The scripts are loaded between init and close. A non-empty result of loadLua would appear in
    // the failure message.
    scripts->init();
    EXPECT_EQ(scripts->loadLua(std::vector<std::string>{"logics.battle.actions.BeforeSkill005",
                                                         "logics.battle.actions.BeforeSkill006"}),
              "");
    scripts->close();

    // What the caches wrote through to the device's store. The home screen's
    // header answer takes the server settings' slot, and with it the bundle
    // version becomes the settings version.
    const std::map<std::string, std::string> stored = storedValues();
    const std::string version = std::to_string(bundleVersion);
    // The versions stored here are the ones the next start sends back. Bundle and setting share
    // the highest row version, while the image, mission and quest versions stay at "0".
    const std::pair<const char*, std::string> keys[] = {
        {"singleton_common_cache_is_init", "1"},
        {"singleton_common_cache_writable_path", devicePath()},
        {"singleton_common_cache_json_bundle_last_version_no", version},
        {"singleton_common_cache_json_setting_last_version_no", version},
        {"singleton_common_cache_json_setting_string", documentText("api/user/json/get_header.json")},
        {"singleton_common_cache_image_delete_last_version_no", "0"},
        {"singleton_common_cache_force_update_url", ""},
        {"singleton_user_cache_is_init", "1"},
        {"singleton_user_cache_tutorial_complete_flag_00", "1"},
        {"singleton_user_cache_tutorial_save_point_00", "0"},
        {"singleton_user_cache_json_quest_mission_string", documentText("api/newquest/mission.json")},
        {"singleton_user_cache_json_quest_mission_last_version_no", "0"},
        {"singleton_user_cache_json_quest_info_string", documentText("api/newquest/quest.json")},
        {"singleton_user_cache_json_quest_info_last_version_no", "0"},
    };
    for (const auto& key : keys) {
        const auto found = stored.find(key.first);
        // Stops at a missing key, as the iterator is dereferenced on the next line.
        ASSERT_NE(found, stored.end()) << key.first;
        EXPECT_EQ(found->second, key.second) << key.first;
    }
    // Only the existence of the volume entries is checked, not their values.
    for (const char* volume : {"singleton_common_cache_bgm_volume", "singleton_common_cache_se_volume",
                               "singleton_common_cache_voice_volume"}) {
        EXPECT_NE(stored.count(volume), 0u) << volume;
    }
}

TEST_F(StartUpRoadTest, ANewPlayerLandsOnTheTutorialPage)
{
    // The document is replaced before the start, so the road's tutorial request already gets
    // progress "0". The title then leads to the tutorial page instead of my page, and the stored
    // complete flag is "0" where a finished player has "1".
    replaceDocuments({{"api/tutorial/get_info.json", "{\"tutorial_progress\": \"0\"}\n"}});
    start();
    ASSERT_TRUE(runUntilTitle()) << stack();
    ASSERT_TRUE(tapTitleUntilPage("tutorial/v2")) << stack() << " " << shownPage();
    const std::map<std::string, std::string> stored = storedValues();
    EXPECT_EQ(stored.at("singleton_user_cache_tutorial_complete_flag_00"), "0");
    EXPECT_EQ(stored.at("singleton_user_cache_tutorial_save_point_00"), "0");
}

// The second start of the device a first start left behind.
TEST_F(StartUpRoadTest, ASecondStartSendsTheStoredVersions)
{
    // Without a given folder the fixture uses a fresh one, which holds no stored versions to send.
    if (std::getenv(kDeviceVariable) == nullptr) {
        GTEST_SKIP() << "needs the device of a first start (" << kDeviceVariable << ")";
    }
    // Read before the start, because the road writes these values anew. The iterators below point
    // into this copy, so they keep the first start's values to the end of the test.
    const std::map<std::string, std::string> before = storedValues();
    const auto bundle = before.find("singleton_common_cache_json_bundle_last_version_no");
    const auto setting = before.find("singleton_common_cache_json_setting_last_version_no");
    const auto image = before.find("singleton_common_cache_image_delete_last_version_no");
    ASSERT_NE(bundle, before.end()) << "no first start on " << devicePath();
    ASSERT_NE(setting, before.end());
    ASSERT_NE(image, before.end());
    ASSERT_NE(bundle->second, "0") << "the first start stored no bundle version";

    // Waiting for the same 99.07％ means that all 104 files are expected to come in again, even
    // though the device now sends a bundle version.
    ASSERT_TRUE(startHoldingTheLastBundleFile()) << ::testing::PrintToString(progress());
    ASSERT_TRUE(runUntilTitle()) << stack();
    ASSERT_TRUE(tapTitleUntilPage("mypage")) << stack() << " " << shownPage();

    // Each endpoint is paired with the version stored for it before this start. The mission and
    // quest requests are not compared here.
    const std::map<std::string, std::string> sent = {
        {kSetting, setting->second}, {kDeleteImage, image->second}, {kBundle, bundle->second}};
    for (const auto& path : sent) {
        const std::vector<gameserver::RequestRecord> records = server().getRecords(path.first);
        ASSERT_EQ(records.size(), 1u) << path.first;
        EXPECT_EQ(jsonFields(records[0].getField("json_data")).at("last_version_no"), path.second) << path.first;
    }
    // Not a first download any more.
    EXPECT_EQ(messagesInOrder(progress()),
              std::vector<std::string>({"loading...", "ダウンロードの準備をしています", "ファイルリスト取得中",
                                        "データダウンロード中", "ダウンロードが完了しました"}));
    EXPECT_TRUE(traced("dialog").empty());
}

// Each scenario launches the one application of a process: one child each.
TEST(StartUpRoadChecks, AFirstThenASecondStartOfOneDevice)
{
    // Inside a child this case has nothing to do; without the return, a child that ran it would
    // start children of its own.
    if (javatest::isCheckedChild()) {
        return;
    }
    // mkdtemp writes the chosen name into this array, so it has to be writable, and device points
    // into it until the folder is removed.
    char pattern[] = "/tmp/velkaris-e2e-device-XXXXXX";
    const char* device = mkdtemp(pattern);
    ASSERT_NE(device, nullptr);
    // The children inherit the environment, which is how both find the same folder.
    setenv(StartUpRoadFixture::kDeviceVariable, device, 1);
    // The first start must come before the second, which reads its store. EXPECT lets the clean-up
    // below run even when a scenario fails.
    EXPECT_EQ(StartUpRoadFixture::runScenario("StartUpRoadTest.FromTheHookThroughTheDownloadsToMyPage"), "");
    EXPECT_EQ(StartUpRoadFixture::runScenario("StartUpRoadTest.ASecondStartSendsTheStoredVersions"), "");
    // Taken back so that children started by later cases do not inherit this folder, which is
    // about to be deleted.
    unsetenv(StartUpRoadFixture::kDeviceVariable);
    // With an error code passed in, remove_all reports a file system error there instead of
    // throwing, so a failed clean-up does not fail the case.
    std::error_code ignored;
    std::filesystem::remove_all(device, ignored);
}

TEST(StartUpRoadChecks, ANewPlayer)
{
    if (javatest::isCheckedChild()) {
        return;
    }
    // An empty result means the child passed; otherwise the comparison prints what went wrong in
    // it.
    EXPECT_EQ(StartUpRoadFixture::runScenario("StartUpRoadTest.ANewPlayerLandsOnTheTutorialPage"), "");
}

} // namespace
