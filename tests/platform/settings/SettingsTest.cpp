#include "platform/settings/Settings.h"
#include "support/SourceTree.h"

#include <picojson.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// The project's settings file with one value replaced (or removed, when the
// replacement is null), as JSON text.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::ifstream in(testsupport::sourcePath(settings::Settings::defaultPath()), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ASSERT_TRUE(picojson::parse(m_root, text.str()).empty());
        ASSERT_TRUE(m_root.is<picojson::object>());
    }

    std::string with(const std::string& key, const picojson::value& value) const
    {
        picojson::value root = m_root;
        picojson::object& object = root.get<picojson::object>();
        if (value.is<picojson::null>()) {
            object.erase(key);
        } else {
            object[key] = value;
        }
        return root.serialize();
    }

    std::string withDevice(const std::string& key, const picojson::value& value) const
    {
        picojson::value device = m_root.get("device");
        picojson::object& object = device.get<picojson::object>();
        if (value.is<picojson::null>()) {
            object.erase(key);
        } else {
            object[key] = value;
        }
        return with("device", device);
    }

    picojson::value m_root;
};

const picojson::value kRemoved;

picojson::value text(const std::string& value) { return picojson::value(value); }

TEST_F(SettingsTest, TheProjectFileLoadsWithItsDeviceProfile)
{
    settings::Settings loaded;
    std::string error;
    ASSERT_TRUE(loaded.load(testsupport::sourcePath(settings::Settings::defaultPath()), &error)) << error;
    EXPECT_EQ(loaded.getSigningSalt().size(), 32u);
    EXPECT_EQ(loaded.getDeviceValue("platform"), "android");
    EXPECT_EQ(loaded.getDevice().size(), m_root.get("device").get<picojson::object>().size());
}

// Every refusal names the key and what it must be; the settings loaded
// before stay as they were.
TEST_F(SettingsTest, AMissingKeyOrAMalformedValueIsRefusedByName)
{
    struct Case {
        std::string json;
        std::string message;
    };
    const Case cases[] = {
        {with("signing_salt", kRemoved), "missing key \"signing_salt\""},
        {with("signing_salt", text("dev0Salt1Only2For3Local4Stand5i")), "\"signing_salt\" must be 32 letters and digits"},
        {with("signing_salt", text("dev0Salt1Only2For3Local4Stand5-n")), "\"signing_salt\" must be 32 letters and digits"},
        {with("game_server_root", text("http://127.0.0.1:8080")), "\"game_server_root\" must be an http or https URL"},
        {with("recording_key", picojson::value(1.0)), "\"recording_key\" must be a text"},
        {with("device", kRemoved), "missing key \"device\""},
        {with("device", text("android")), "\"device\" must be an object of texts"},
        {withDevice("uiid", kRemoved), "missing key \"device\" \"uiid\""},
        {withDevice("kindle", kRemoved), "missing key \"device\" \"kindle\""},
        {withDevice("app_version", text("1..0")), "\"device\" value \"app_version\" must be numbers joined by dots"},
        {withDevice("app_version", text("v1.0")), "\"device\" value \"app_version\" must be numbers joined by dots"},
        {withDevice("build_version", text("100a")), "\"device\" value \"build_version\" must be a number"},
        {withDevice("device_model", text("")), "\"device\" value \"device_model\" must be a text that is not empty"},
        {withDevice("uiid", text("dev uiid")), "\"device\" value \"uiid\" must be a text without blanks"},
        {withDevice("new_uiid", text("")), "\"device\" value \"new_uiid\" must be a text without blanks"},
        {withDevice("network_available", text("yes")), "\"device\" value \"network_available\" must be \"0\" or \"1\""},
        {withDevice("kindle", picojson::value(true)), "\"device\" value \"kindle\" must be a text"},
        // A line break would end the request header that carries the value.
        {withDevice("uiid", text("dev\r\nX-Injected: 1")), "\"device\" value \"uiid\" holds a line break"},
        {withDevice("carrier", text("docomo\n")), "\"device\" value \"carrier\" holds a line break"},
    };
    settings::Settings current;
    std::string error;
    ASSERT_TRUE(current.loadFromText(m_root.serialize(), &error)) << error;
    for (const Case& c : cases) {
        error.clear();
        EXPECT_FALSE(current.loadFromText(c.json, &error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(current.getDeviceValue("uiid"), m_root.get("device").get("uiid").get<std::string>()) << c.message;
    }
}

TEST_F(SettingsTest, AnEmptyCarrierAndKeysOfItsOwnAreAccepted)
{
    settings::Settings loaded;
    std::string error;
    ASSERT_TRUE(loaded.loadFromText(withDevice("carrier", text("")), &error)) << error;
    EXPECT_EQ(loaded.getDeviceValue("carrier"), "");
    ASSERT_TRUE(loaded.loadFromText(withDevice("screen", text("xxhdpi")), &error)) << error;
    EXPECT_EQ(loaded.getDeviceValue("screen"), "xxhdpi");
}

} // namespace
